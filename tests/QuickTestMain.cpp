#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

#define VELMORA_STRINGIFY2(x) #x
#define VELMORA_STRINGIFY(x) VELMORA_STRINGIFY2(x)

// Makes the statically linked "Velmora" module visible to the QML tests.
class QuickTestSetup : public QObject {
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine *engine) { engine->addImportPath(QStringLiteral("qrc:/")); }
};

int main(int argc, char **argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    QuickTestSetup setup;
    return quick_test_main_with_setup(argc, argv, VELMORA_STRINGIFY(VELMORA_QUICK_TEST_NAME),
                                      QUICK_TEST_SOURCE_DIR, &setup);
}

#include "QuickTestMain.moc"
