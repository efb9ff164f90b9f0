#pragma once

#include "media/MediaRelay.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <memory>

class CachingPlayerItem;

// A player of one media source: a local file, a network address or a caching item. It loads, plays,
// pauses, seeks, tells its position and duration, and has a volume and a mute switch. The app plays
// through QtMediaPlayer; tests and tours through FakeMediaPlayer, which runs on the injectable clock.
// Players are made by the shared factory.
//
// Network sources never reach Qt Multimedia by their own address: QtMultimedia sends no request
// headers of ours and GStreamer does not see the process's extra trust, so every http or https source
// is handed over as a loopback address of the media relay (MediaRelay), which the player holds for as
// long as the source stays loaded.
//
// The 1 s observer: while the player plays, timeObserved() comes each second of the shared clock
// (Clock::shared()); it also comes at once when playback starts, pauses or stops, and after each seek.
// Every user of the player connects to that one signal; a connection ends with its receiver.
//
// Pictures: a QML VideoOutput (or a QVideoSink) handed to setVideoOutput() shows the player's frames,
// with no controls of the platform's; the screens fit them with their aspect kept.
class MediaPlayer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Players are made by the media-player factory")

public:
    enum class State { stopped, playing, paused };

    static constexpr int observerIntervalMs = 1000;

    explicit MediaPlayer(QObject *parent = nullptr);
    ~MediaPlayer() override;

    // Takes the file to play; a file that cannot be played is reported through failed().
    void load(const QString &localFile);
    // A local file (a file: address) plays as above; an http or https address plays through the media
    // relay; any other address fails at once (failed()) and nothing is fetched.
    void loadUrl(const QUrl &source);
    // Plays a caching item from its bytes through the relay; the item hears of this player's stalls.
    // The item must outlive its playback or be unloaded first; a gone item stops being played.
    void loadItem(CachingPlayerItem *item);
    // The address given to loadUrl(), the item's real address, or the local file's address.
    QUrl source() const { return m_source; }
    // The loopback address the relay serves the current network source on; empty otherwise.
    QUrl relayUrl() const { return m_relayed.url(); }

    virtual void play() = 0;
    virtual void pause() = 0;
    virtual State state() const = 0;
    bool isPlaying() const { return state() == State::playing; }

    // Milliseconds from the start of the source.
    virtual qint64 position() const = 0;
    // Milliseconds; 0 while not known.
    virtual qint64 duration() const = 0;
    // Moves to the position in milliseconds (negative is taken as 0, past the end as the end when the
    // duration is known); the observer reports the new position.
    virtual void seek(qint64 milliseconds) = 0;
    // A seek to a whole second.
    void seekToSecond(qint64 seconds) { seek(seconds * 1000); }
    // Whether the loaded source takes a seek now. A source that is still loading may not know yet, and
    // a real player may then drop a position asked for: whoever must land on a position (a resume)
    // seeks again once seekableChanged() says it can.
    virtual bool isSeekable() const = 0;

    // The playback rate: 1 is normal speed, 0.5 half and 2 double; 1 at start. Playing, pausing and
    // seeking keep it; a rate that is not above 0 is ignored.
    virtual double rate() const = 0;
    virtual void setRate(double rate) = 0;

    // Where the pictures go: a QML VideoOutput item or a QVideoSink (nullptr: nowhere). The player
    // lets go of an output that is destroyed.
    Q_INVOKABLE void setVideoOutput(QObject *output);
    QObject *videoOutput() const { return m_videoOutput; }

    // Linear volume from 0 to 1 (values outside are clamped); 1 at start.
    virtual double volume() const = 0;
    virtual void setVolume(double volume) = 0;
    // False at start; muting keeps the volume.
    virtual bool isMuted() const = 0;
    virtual void setMuted(bool muted) = 0;

    using Factory = std::function<std::unique_ptr<MediaPlayer>()>;
    // A new player from the installed factory, else a QtMediaPlayer.
    static std::unique_ptr<MediaPlayer> make();
    // Tests install their own; an empty factory puts the default back.
    static void setFactory(Factory factory);

signals:
    void stateChanged();
    // Played to the end; the player is stopped and a later play() starts from the beginning.
    void endOfMedia();
    // The source cannot be played; the text describes why.
    void failed(const QString &description);
    void durationChanged();
    void seekableChanged();
    void volumeChanged();
    void mutedChanged();
    void rateChanged();
    // Playback waits for data it does not have yet.
    void stalled();
    // The 1 s observer (see above), with the position in milliseconds.
    void timeObserved(qint64 positionMs);

protected:
    // Loads a local file, or a loopback address of the relay (an http URL on 127.0.0.1).
    virtual void loadLocalFile(const QString &localFile) = 0;
    virtual void loadStream(const QUrl &loopbackUrl) = 0;
    // Drops whatever was loaded, stopped, with no duration: a source that cannot be played.
    virtual void unload() = 0;
    // Implementations call this once a seek has taken effect.
    void reportJump();
    // Hands the pictures to `output` (see setVideoOutput()); nullptr detaches them.
    virtual void attachVideoOutput(QObject *output) = 0;

private:
    void releaseSource();
    void observeState();
    void scheduleObservation();

    QUrl m_source;
    RelayedSource m_relayed;
    QPointer<CachingPlayerItem> m_item;
    QMetaObject::Connection m_itemStall;
    quint64 m_observerGeneration = 0;
    QPointer<QObject> m_videoOutput;
    QMetaObject::Connection m_videoOutputGone;
};
