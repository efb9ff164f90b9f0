#include "kit/Console.h"

#include <QMutex>

#include <cstdio>

namespace {

QMutex &sinkMutex()
{
    static QMutex mutex;
    return mutex;
}

Console::Sink &currentSink()
{
    static Console::Sink sink;
    return sink;
}

} // namespace

namespace Console {

void print(const QString &line)
{
    QMutexLocker locker(&sinkMutex());
    if (currentSink()) {
        currentSink()(line);
        return;
    }
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void setSink(Sink sink)
{
    QMutexLocker locker(&sinkMutex());
    currentSink() = std::move(sink);
}

} // namespace Console
