#include "media/QtMediaPlayer.h"

#include "base/LibraryOnDemand.h"

#include <QTimer>
#include <QUrl>

QtMediaPlayer::QtMediaPlayer(QObject *parent)
    : QtMediaPlayer(QStringLiteral(VELMORA_MEDIA_BACKEND_LIBRARY), parent)
{
}

QtMediaPlayer::QtMediaPlayer(const QString &backendLibrary, QObject *parent) : MediaPlayer(parent)
{
    QString error;
    const auto make = reinterpret_cast<MediaBackend::Maker>(
        LibraryOnDemand::resolve(backendLibrary, MediaBackend::makerSymbol, &error));
    if (!make) {
        m_backendError = QStringLiteral("Qt Multimedia cannot be loaded: ") + error;
        return;
    }
    MediaBackend::Listener listener;
    listener.playbackChanged = [this](MediaBackend::Playback playback) {
        switch (playback) {
        case MediaBackend::Playback::playing:
            setState(State::playing);
            break;
        case MediaBackend::Playback::paused:
            setState(State::paused);
            break;
        case MediaBackend::Playback::stopped:
            setState(State::stopped);
            break;
        }
    };
    listener.statusChanged = [this](MediaBackend::Status status) { onStatus(status); };
    listener.failed = [this](const QString &text) { emit failed(text); };
    listener.seekableChanged = [this](bool seekable) {
        if (seekable && m_pendingSeekMs) {
            const qint64 target = *m_pendingSeekMs;
            m_pendingSeekMs.reset();
            m_backend->setPosition(target);
        }
        emit seekableChanged();
    };
    listener.durationChanged = [this](qint64 length) {
        if (length > 0 && m_pendingSeekMs && m_backend->status() == MediaBackend::Status::buffered)
            dropPendingSeekUnlessSeekable();
        emit durationChanged();
    };
    listener.rateChanged = [this] { emit rateChanged(); };
    listener.volumeChanged = [this] { emit volumeChanged(); };
    listener.mutedChanged = [this] { emit mutedChanged(); };
    m_backend.reset(make(std::move(listener)));
}

QtMediaPlayer::~QtMediaPlayer()
{
    if (m_backend)
        m_backend->stop();
}

void QtMediaPlayer::onStatus(MediaBackend::Status status)
{
    // A source that plays but cannot seek drops what was asked for before it loaded. A stream says
    // whether it can seek only once it knows its length, which may come just after its first buffer:
    // it is asked again once the events of that moment are through.
    if (status == MediaBackend::Status::buffered && !m_backend->isSeekable() && m_pendingSeekMs)
        dropPendingSeekUnlessSeekable();
    if (status == MediaBackend::Status::endOfMedia) {
        setState(State::stopped);
        emit endOfMedia();
    } else if (status == MediaBackend::Status::invalid) {
        setState(State::stopped);
        emit failed(m_backend->errorString());
    } else if (status == MediaBackend::Status::stalled) {
        emit stalled();
    }
}

void QtMediaPlayer::dropPendingSeekUnlessSeekable()
{
    // Drops it only when a source that knows its length still cannot seek: until then the length,
    // and with it the answer, may still be on its way.
    QTimer::singleShot(0, this, [this] {
        if (m_pendingSeekMs && !m_backend->isSeekable() && m_backend->duration() > 0)
            m_pendingSeekMs.reset();
    });
}

void QtMediaPlayer::setSource(const QUrl &source)
{
    m_pendingSeekMs.reset();
    if (!m_backend) {
        emit failed(m_backendError);
        return;
    }
    m_backend->setSource(source);
}

void QtMediaPlayer::loadLocalFile(const QString &localFile)
{
    setSource(QUrl::fromLocalFile(localFile));
}

void QtMediaPlayer::loadStream(const QUrl &loopbackUrl)
{
    setSource(loopbackUrl);
}

void QtMediaPlayer::unload()
{
    m_pendingSeekMs.reset();
    if (!m_backend)
        return;
    m_backend->stop();
    m_backend->setSource(QUrl());
}

void QtMediaPlayer::play()
{
    if (m_backend)
        m_backend->play();
}

void QtMediaPlayer::pause()
{
    if (m_backend)
        m_backend->pause();
}

qint64 QtMediaPlayer::position() const
{
    if (m_pendingSeekMs)
        return *m_pendingSeekMs;
    return m_backend ? m_backend->position() : 0;
}

qint64 QtMediaPlayer::duration() const
{
    return m_backend ? m_backend->duration() : 0;
}

void QtMediaPlayer::seek(qint64 milliseconds)
{
    if (!m_backend)
        return;
    const qint64 end = m_backend->duration();
    qint64 target = qMax<qint64>(0, milliseconds);
    if (end > 0)
        target = qMin(target, end);
    if (m_backend->isSeekable())
        m_backend->setPosition(target);
    else
        m_pendingSeekMs = target;
    reportJump();
}

bool QtMediaPlayer::isSeekable() const
{
    return m_backend && m_backend->isSeekable();
}

double QtMediaPlayer::volume() const
{
    return m_backend ? m_backend->volume() : 1.0;
}

void QtMediaPlayer::setVolume(double volume)
{
    if (m_backend)
        m_backend->setVolume(qBound(0.0, volume, 1.0));
}

bool QtMediaPlayer::isMuted() const
{
    return m_backend && m_backend->isMuted();
}

void QtMediaPlayer::setMuted(bool muted)
{
    if (m_backend)
        m_backend->setMuted(muted);
}

double QtMediaPlayer::rate() const
{
    return m_backend ? m_backend->rate() : 1.0;
}

void QtMediaPlayer::setRate(double rate)
{
    if (m_backend && rate > 0)
        m_backend->setRate(rate);
}

void QtMediaPlayer::attachVideoOutput(QObject *output)
{
    if (m_backend)
        m_backend->setVideoOutput(output);
}

void QtMediaPlayer::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged();
}
