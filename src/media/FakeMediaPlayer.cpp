#include "media/FakeMediaPlayer.h"

#include "base/Clock.h"

#include <QFile>

FakeMediaPlayer::FakeMediaPlayer(int durationMs, QObject *parent)
    : MediaPlayer(parent), m_durationMs(durationMs)
{
}

void FakeMediaPlayer::load(const QString &localFile)
{
    ++m_generation;
    m_file = localFile;
    m_positionMs = 0;
    setState(State::stopped);
    QFile file(localFile);
    QByteArray head;
    if (file.open(QIODevice::ReadOnly))
        head = file.read(12);
    m_loaded = (head.startsWith("RIFF") && head.mid(8, 4) == "WAVE") || head.startsWith("ID3") ||
               head.startsWith("OggS") ||
               (head.size() >= 2 && uchar(head[0]) == 0xFF && (uchar(head[1]) & 0xE0) == 0xE0);
    if (!m_loaded)
        emit failed(QStringLiteral("The file is no playable sound."));
}

void FakeMediaPlayer::play()
{
    if (!m_loaded || m_state == State::playing)
        return;
    if (m_positionMs >= m_durationMs)
        m_positionMs = 0;
    m_startedAt = Clock::shared().now();
    ++m_playCount;
    setState(State::playing);
    scheduleEnd();
}

void FakeMediaPlayer::pause()
{
    if (m_state != State::playing)
        return;
    m_positionMs = position();
    ++m_generation;
    setState(State::paused);
}

qint64 FakeMediaPlayer::position() const
{
    if (m_state != State::playing)
        return m_positionMs;
    return qMin<qint64>(m_durationMs, m_positionMs + m_startedAt.msecsTo(Clock::shared().now()));
}

void FakeMediaPlayer::scheduleEnd()
{
    const quint64 generation = ++m_generation;
    Clock::shared().singleShot(int(m_durationMs - m_positionMs), this, [this, generation]() {
        if (generation != m_generation || m_state != State::playing)
            return;
        m_positionMs = m_durationMs;
        setState(State::stopped);
        emit endOfMedia();
    });
}

void FakeMediaPlayer::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged();
}
