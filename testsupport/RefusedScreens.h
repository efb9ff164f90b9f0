#pragma once

#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>
#include <QtTest/qtestcase.h>

#include <cstring>

// A screen that the registry refused to open is a fault of its opener: the refusal's warning
// ("velmora.screens.arguments") fails the running test. A test that opens a screen wrongly on purpose
// expects the failure (QEXPECT_FAIL, expectFail in QML) and ignores the line (QTest::ignoreMessage).
namespace RefusedScreens {

inline QtMessageHandler &previousHandler()
{
    static QtMessageHandler previous = nullptr;
    return previous;
}

inline void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && context.category &&
        std::strcmp(context.category, "velmora.screens.arguments") == 0 && QTest::currentTestFunction()) {
        const QByteArray text = "a screen was opened wrongly: " + message.toLocal8Bit();
        QTest::qFail(text.constData(), context.file ? context.file : __FILE__,
                     context.file ? context.line : __LINE__);
    }
    if (QtMessageHandler previous = previousHandler())
        previous(type, context, message);
}

// Installs the check over QtTest's own handler; call once the test run has begun logging.
inline void install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    previousHandler() = qInstallMessageHandler(handle);
}

// QTest::qExec, with the check installed for the run.
inline int exec(QObject *testObject, int argc, char **argv)
{
    QTest::qInit(testObject, argc, argv);
    install();
    const int result = QTest::qRun();
    QTest::qCleanup();
    return result;
}

} // namespace RefusedScreens
