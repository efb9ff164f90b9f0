#include "media/QtMediaPlayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

QtMediaPlayer::QtMediaPlayer(QObject *parent)
    : MediaPlayer(parent), m_player(new QMediaPlayer(this)), m_output(new QAudioOutput(this))
{
    m_player->setAudioOutput(m_output);
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState state) {
        switch (state) {
        case QMediaPlayer::PlayingState:
            setState(State::playing);
            break;
        case QMediaPlayer::PausedState:
            setState(State::paused);
            break;
        case QMediaPlayer::StoppedState:
            setState(State::stopped);
            break;
        }
    });
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        // A source that plays but cannot seek drops what was asked for before it loaded. A stream
        // says whether it can seek only once it knows its length, which may come just after its first
        // buffer: it is asked again once the events of that moment are through.
        if (status == QMediaPlayer::BufferedMedia && !m_player->isSeekable() && m_pendingSeekMs)
            dropPendingSeekUnlessSeekable();
        if (status == QMediaPlayer::EndOfMedia) {
            setState(State::stopped);
            emit endOfMedia();
        } else if (status == QMediaPlayer::InvalidMedia) {
            setState(State::stopped);
            emit failed(m_player->errorString());
        } else if (status == QMediaPlayer::StalledMedia) {
            emit stalled();
        }
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString &text) { emit failed(text); });
    connect(m_player, &QMediaPlayer::seekableChanged, this, [this](bool seekable) {
        if (!seekable || !m_pendingSeekMs)
            return;
        const qint64 target = *m_pendingSeekMs;
        m_pendingSeekMs.reset();
        m_player->setPosition(target);
    });
    connect(m_player, &QMediaPlayer::durationChanged, this, [this](qint64 duration) {
        if (duration > 0 && m_pendingSeekMs && m_player->mediaStatus() == QMediaPlayer::BufferedMedia)
            dropPendingSeekUnlessSeekable();
        emit durationChanged();
    });
    connect(m_player, &QMediaPlayer::playbackRateChanged, this, &MediaPlayer::rateChanged);
    connect(m_output, &QAudioOutput::volumeChanged, this, &MediaPlayer::volumeChanged);
    connect(m_output, &QAudioOutput::mutedChanged, this, &MediaPlayer::mutedChanged);
}

QtMediaPlayer::~QtMediaPlayer()
{
    m_player->stop();
}

void QtMediaPlayer::dropPendingSeekUnlessSeekable()
{
    // Drops it only when a source that knows its length still cannot seek: until then the length,
    // and with it the answer, may still be on its way.
    QTimer::singleShot(0, this, [this] {
        if (m_pendingSeekMs && !m_player->isSeekable() && m_player->duration() > 0)
            m_pendingSeekMs.reset();
    });
}

void QtMediaPlayer::loadLocalFile(const QString &localFile)
{
    m_pendingSeekMs.reset();
    m_player->setSource(QUrl::fromLocalFile(localFile));
}

void QtMediaPlayer::loadStream(const QUrl &loopbackUrl)
{
    m_pendingSeekMs.reset();
    m_player->setSource(loopbackUrl);
}

void QtMediaPlayer::unload()
{
    m_pendingSeekMs.reset();
    m_player->stop();
    m_player->setSource(QUrl());
}

void QtMediaPlayer::play()
{
    m_player->play();
}

void QtMediaPlayer::pause()
{
    m_player->pause();
}

qint64 QtMediaPlayer::position() const
{
    return m_pendingSeekMs.value_or(m_player->position());
}

qint64 QtMediaPlayer::duration() const
{
    return m_player->duration();
}

void QtMediaPlayer::seek(qint64 milliseconds)
{
    const qint64 end = m_player->duration();
    qint64 target = qMax<qint64>(0, milliseconds);
    if (end > 0)
        target = qMin(target, end);
    if (m_player->isSeekable())
        m_player->setPosition(target);
    else
        m_pendingSeekMs = target;
    reportJump();
}

double QtMediaPlayer::volume() const
{
    return m_output->volume();
}

void QtMediaPlayer::setVolume(double volume)
{
    m_output->setVolume(float(qBound(0.0, volume, 1.0)));
}

bool QtMediaPlayer::isMuted() const
{
    return m_output->isMuted();
}

void QtMediaPlayer::setMuted(bool muted)
{
    m_output->setMuted(muted);
}

double QtMediaPlayer::rate() const
{
    return m_player->playbackRate();
}

void QtMediaPlayer::setRate(double rate)
{
    if (rate > 0)
        m_player->setPlaybackRate(rate);
}

void QtMediaPlayer::attachVideoOutput(QObject *output)
{
    m_player->setVideoOutput(output);
}

void QtMediaPlayer::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged();
}
