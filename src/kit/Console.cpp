#include "kit/Console.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// A line that comes this long after the last flush flushes at once; lines of a burst wait at most
// this long for the deferred flush.
constexpr qint64 flushIntervalMs = 100;

struct ConsoleState {
    QMutex mutex;
    Console::Sink sink;
    QElapsedTimer sinceFlush;
    bool flushScheduled = false;
    // The application the pending flush waits on; another one (a test's next) gets its own.
    const QCoreApplication *flushScheduledOn = nullptr;
    bool exitHookInstalled = false;
};

ConsoleState &state()
{
    static ConsoleState console;
    return console;
}

void flushLocked(ConsoleState &console)
{
    std::fflush(stdout);
    console.sinceFlush.start();
}

void flushAtExit()
{
    Console::flush();
}

// One flush on the application's event loop, a moment after the first line of a burst; nothing
// without an application (stdio still flushes at exit).
void scheduleFlushLocked(ConsoleState &console)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application || (console.flushScheduled && console.flushScheduledOn == application))
        return;
    console.flushScheduled = true;
    console.flushScheduledOn = application;
    QMetaObject::invokeMethod(
        application,
        [] {
            QTimer::singleShot(flushIntervalMs, QCoreApplication::instance(), [] {
                ConsoleState &later = state();
                QMutexLocker locker(&later.mutex);
                later.flushScheduled = false;
                flushLocked(later);
            });
        },
        Qt::QueuedConnection);
}

} // namespace

namespace Console {

void print(const QString &line)
{
    ConsoleState &console = state();
    QMutexLocker locker(&console.mutex);
    if (console.sink) {
        console.sink(line);
        return;
    }
    if (!console.exitHookInstalled) {
        console.exitHookInstalled = true;
        console.sinceFlush.start();
        std::atexit(flushAtExit);
    }
    QByteArray bytes = line.toUtf8();
    bytes.append('\n');
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    if (console.sinceFlush.elapsed() >= flushIntervalMs)
        flushLocked(console);
    else
        scheduleFlushLocked(console);
}

void flush()
{
    ConsoleState &console = state();
    QMutexLocker locker(&console.mutex);
    flushLocked(console);
}

void setSink(Sink sink)
{
    ConsoleState &console = state();
    QMutexLocker locker(&console.mutex);
    console.sink = std::move(sink);
}

} // namespace Console
