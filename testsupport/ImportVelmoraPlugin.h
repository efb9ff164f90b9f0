#pragma once

// The app's QML module, linked in statically: a test that builds screens includes this once (the
// tests of one folder compile as one unit, where a second import would not compile).

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)
