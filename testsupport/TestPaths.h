#pragma once

#include <QString>

// Where this build put a test folder's data and the programs a test may run. Each test program gets a
// small generated source that defines these (tests/CMakeLists.txt), so that the tests' own units name
// no path of the clone: they compile the same in any clone and a second clone takes them from the
// compiler cache.
QString velmoraTestDataDir();
QString velmoraAppBinary();
QString velmoraShareBinary();

// A file or folder under the test folder's data, `path` starting with "/".
#define VELMORA_TEST_DATA(path) (velmoraTestDataDir() + QStringLiteral(path))
