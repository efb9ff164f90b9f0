#include "media/MediaPlayer.h"

#include "base/Clock.h"
#include "media/CachingPlayerItem.h"
#include "media/QtMediaPlayer.h"

#include <QFileInfo>

namespace {

MediaPlayer::Factory &installedFactory()
{
    static MediaPlayer::Factory factory;
    return factory;
}

// The last path segment of an address, kept for the loopback path so that a player may guess the
// type from it; plain names only.
QString fileNameOf(const QUrl &url)
{
    const QString name = QFileInfo(url.path()).fileName();
    for (const QChar c : name) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'.' && c != u'-' && c != u'_')
            return QString();
    }
    return name.size() <= 64 ? name : QString();
}

} // namespace

MediaPlayer::MediaPlayer(QObject *parent) : QObject(parent)
{
    connect(this, &MediaPlayer::stateChanged, this, &MediaPlayer::observeState);
}

MediaPlayer::~MediaPlayer() = default;

std::unique_ptr<MediaPlayer> MediaPlayer::make()
{
    if (installedFactory())
        return installedFactory()();
    return std::make_unique<QtMediaPlayer>();
}

void MediaPlayer::setFactory(Factory factory)
{
    installedFactory() = std::move(factory);
}

void MediaPlayer::releaseSource()
{
    if (m_itemStall)
        disconnect(m_itemStall);
    m_item.clear();
    m_relayed.release();
    m_source.clear();
}

void MediaPlayer::load(const QString &localFile)
{
    releaseSource();
    m_source = QUrl::fromLocalFile(localFile);
    loadLocalFile(localFile);
}

void MediaPlayer::loadUrl(const QUrl &source)
{
    if (source.isLocalFile()) {
        load(source.toLocalFile());
        return;
    }
    releaseSource();
    m_source = source;
    m_relayed = MediaRelay::shared().add(source, fileNameOf(source));
    if (!m_relayed.isValid()) {
        unload();
        emit failed(QStringLiteral("Only http and https addresses are played."));
        return;
    }
    loadStream(m_relayed.url());
}

void MediaPlayer::loadItem(CachingPlayerItem *item)
{
    releaseSource();
    if (!item || !item->playbackUrl().isValid()) {
        unload();
        emit failed(QStringLiteral("The item cannot be played."));
        return;
    }
    m_item = item;
    m_source = item->url();
    m_itemStall = connect(this, &MediaPlayer::stalled, item, &CachingPlayerItem::playbackStalledHandler);
    loadStream(item->playbackUrl());
}

void MediaPlayer::setVideoOutput(QObject *output)
{
    if (output == m_videoOutput)
        return;
    if (m_videoOutputGone)
        disconnect(m_videoOutputGone);
    m_videoOutput = output;
    if (output) {
        m_videoOutputGone = connect(output, &QObject::destroyed, this, [this] {
            m_videoOutput.clear();
            attachVideoOutput(nullptr);
        });
    }
    attachVideoOutput(output);
}

void MediaPlayer::reportJump()
{
    emit timeObserved(position());
}

void MediaPlayer::observeState()
{
    ++m_observerGeneration;
    emit timeObserved(position());
    if (state() == State::playing)
        scheduleObservation();
}

void MediaPlayer::scheduleObservation()
{
    const quint64 generation = m_observerGeneration;
    Clock::shared().singleShot(observerIntervalMs, this, [this, generation] {
        if (generation != m_observerGeneration || state() != State::playing)
            return;
        emit timeObserved(position());
        scheduleObservation();
    });
}
