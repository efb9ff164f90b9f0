#include "kit/Console.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QStringEncoder>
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
    // The line being written, kept so that a line costs no allocation of its own.
    QByteArray line;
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
    QStringEncoder toUtf8(QStringEncoder::Utf8);
    QByteArray &bytes = console.line;
    bytes.resize(toUtf8.requiredSpace(line.size()) + 1);
    char *end = toUtf8.appendToBuffer(bytes.data(), line);
    *end++ = '\n';
    std::fwrite(bytes.constData(), 1, size_t(end - bytes.constData()), stdout);
    // A long body printed once does not keep its buffer.
    if (bytes.capacity() > 64 * 1024)
        bytes = QByteArray();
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
