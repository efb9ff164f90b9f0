#pragma once

// The tests of one folder share one program (tests/CMakeLists.txt). Each test file ends with one of the
// macros below in place of QtTest's own QTEST_*_MAIN: it registers the test under its file's name, and
// the folder's program runs the one test its first argument names ("<program> tst_Name [QtTest
// options]"), each in a process of its own as before. The application object is made as QtTest's macro
// of the same name makes it, and the program's name (argv[0], from which Qt takes the application
// name) is the one the test's own program had: "<folder>_tst_Name". A screen opened wrongly fails the
// running test (RefusedScreens.h).

#include "RefusedScreens.h"

#include <QtTest/qtest.h>

namespace TestMain {

using Run = int (*)(int argc, char **argv);

// Registers the test defined in sourceFile (its __FILE__); returns true.
bool add(const char *sourceFile, Run run);

} // namespace TestMain

#define VELMORA_TEST_MAIN_WRAPPER(TestObject, ...)                                                           \
    namespace {                                                                                              \
    int velmoraRun##TestObject(int argc, char *argv[])                                                       \
    {                                                                                                        \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                                   \
        __VA_ARGS__                                                                                          \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return RefusedScreens::exec(&tc, argc, argv);                                                        \
    }                                                                                                        \
    [[maybe_unused]] const bool velmoraRegistered##TestObject =                                              \
        TestMain::add(__FILE__, velmoraRun##TestObject);                                                     \
    }

// QTEST_MAIN: a QGuiApplication when the program links Qt GUI.
#define VELMORA_TEST_MAIN(TestObject) VELMORA_TEST_MAIN_WRAPPER(TestObject, QTEST_MAIN_SETUP())
// QTEST_GUILESS_MAIN: a QCoreApplication.
#define VELMORA_TEST_GUILESS_MAIN(TestObject)                                                                \
    VELMORA_TEST_MAIN_WRAPPER(TestObject, QTEST_QAPP_SETUP(QCoreApplication))
// QTEST_APPLESS_MAIN: no application object.
#define VELMORA_TEST_APPLESS_MAIN(TestObject) VELMORA_TEST_MAIN_WRAPPER(TestObject)
// Tests that show web views: the web engine starts before the application object, as in the app (the
// file includes "media/WebEngineStart.h").
#define VELMORA_TEST_WEB_MAIN(TestObject)                                                                    \
    VELMORA_TEST_MAIN_WRAPPER(TestObject, WebEngineStart::beforeApplication();                               \
                              QGuiApplication app(argc, argv);)
