#include "media/FakeMediaPlayer.h"

#include "base/Clock.h"

#include <QFile>

#include <cmath>

FakeMediaPlayer::FakeMediaPlayer(int durationMs, QObject *parent)
    : MediaPlayer(parent), m_durationMs(durationMs)
{
}

void FakeMediaPlayer::reset()
{
    ++m_generation;
    m_file.clear();
    m_stream.clear();
    m_positionMs = 0;
    const bool hadDuration = m_loaded && !m_holdsDuration;
    m_loaded = false;
    m_holdsSeekable = false;
    m_holdsDuration = false;
    setState(State::stopped);
    if (hadDuration)
        emit durationChanged();
}

void FakeMediaPlayer::loadLocalFile(const QString &localFile)
{
    reset();
    m_file = localFile;
    QFile file(localFile);
    QByteArray head;
    if (file.open(QIODevice::ReadOnly))
        head = file.read(12);
    m_loaded = (head.startsWith("RIFF") && head.mid(8, 4) == "WAVE") || head.startsWith("ID3") ||
               head.startsWith("OggS") ||
               (head.size() >= 2 && uchar(head[0]) == 0xFF && (uchar(head[1]) & 0xE0) == 0xE0) ||
               head.mid(4, 4) == "ftyp" || head.startsWith("\x1A\x45\xDF\xA3");
    if (!m_loaded) {
        emit failed(QStringLiteral("The file is no playable media."));
        return;
    }
    loaded();
}

void FakeMediaPlayer::loadStream(const QUrl &loopbackUrl)
{
    reset();
    m_stream = loopbackUrl;
    m_loaded = !m_streamsFail;
    if (!m_loaded) {
        emit failed(QStringLiteral("The stream is no playable sound."));
        return;
    }
    loaded();
}

void FakeMediaPlayer::loaded()
{
    m_holdsSeekable = m_seekableLate;
    m_holdsDuration = m_durationLate;
    if (!m_holdsDuration)
        emit durationChanged();
}

void FakeMediaPlayer::makeSeekable()
{
    if (!m_loaded || !m_holdsSeekable)
        return;
    m_holdsSeekable = false;
    emit seekableChanged();
}

void FakeMediaPlayer::announceDuration()
{
    if (!m_loaded || !m_holdsDuration)
        return;
    m_holdsDuration = false;
    emit durationChanged();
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
    const qint64 played = qint64(double(m_startedAt.msecsTo(Clock::shared().now())) * m_rate);
    return qMin<qint64>(m_durationMs, m_positionMs + played);
}

qint64 FakeMediaPlayer::duration() const
{
    return m_loaded && !m_holdsDuration ? m_durationMs : 0;
}

void FakeMediaPlayer::seek(qint64 milliseconds)
{
    m_seekRequests.append(milliseconds);
    // A source that cannot seek yet drops the position, as a real player does.
    if (!m_loaded || m_holdsSeekable)
        return;
    m_positionMs = qBound<qint64>(0, milliseconds, qint64(m_durationMs));
    if (m_state == State::playing) {
        m_startedAt = Clock::shared().now();
        scheduleEnd();
    }
    reportJump();
}

void FakeMediaPlayer::setVolume(double volume)
{
    const double bounded = qBound(0.0, volume, 1.0);
    if (qFuzzyCompare(bounded + 1.0, m_volume + 1.0))
        return;
    m_volume = bounded;
    emit volumeChanged();
}

void FakeMediaPlayer::setMuted(bool muted)
{
    if (m_muted == muted)
        return;
    m_muted = muted;
    emit mutedChanged();
}

void FakeMediaPlayer::setRate(double rate)
{
    if (!(rate > 0) || rate == m_rate)
        return;
    if (m_state == State::playing) {
        m_positionMs = position();
        m_startedAt = Clock::shared().now();
    }
    m_rate = rate;
    if (m_state == State::playing)
        scheduleEnd();
    emit rateChanged();
}

void FakeMediaPlayer::scheduleEnd()
{
    const quint64 generation = ++m_generation;
    const int remainingMs = int(std::ceil(double(m_durationMs - m_positionMs) / m_rate));
    Clock::shared().singleShot(remainingMs, this, [this, generation]() {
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
