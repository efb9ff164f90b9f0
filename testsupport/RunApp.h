#pragma once

#include "EventWait.h"

#include <QProcess>
#include <QStringList>
#include <TestPaths.h>

// Runs the app this build made (velmoraAppBinary(), known to every test) with `arguments` and
// answers its exit code, or -1 when it did not start, crashed or ran past 30 s (it is then killed).
// The event loop keeps running meanwhile, so that an entry point in the test can answer the app.
inline int runApp(const QStringList &arguments)
{
    QProcess process;
    process.start(velmoraAppBinary(), arguments);
    if (!process.waitForStarted(10000))
        return -1;
    (void)waitUntil([&] { return process.state() == QProcess::NotRunning; }, 30000);
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}
