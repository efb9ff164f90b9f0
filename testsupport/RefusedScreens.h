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

// Installs the check over QtTest's own handler; call once the test run has begun logging (QtTest's
// handler comes and goes with it). Again over the check itself changes nothing.
inline void install()
{
    const QtMessageHandler previous = qInstallMessageHandler(handle);
    if (previous != handle)
        previousHandler() = previous;
}

// Takes the check off again, handing the log back to the handler it went over (QtTest's handler of a
// run must not be called after the run).
inline void uninstall()
{
    const QtMessageHandler current = qInstallMessageHandler(previousHandler());
    if (current != handle)
        qInstallMessageHandler(current);
    previousHandler() = nullptr;
}

// QTest::qExec, with the check installed for the run.
inline int exec(QObject *testObject, int argc, char **argv)
{
    QTest::qInit(testObject, argc, argv);
    install();
    const int result = QTest::qRun();
    uninstall();
    QTest::qCleanup();
    return result;
}

} // namespace RefusedScreens
