#pragma once

#include <QString>
#include <QUrl>
#include <QtGlobal>

#include <functional>

class QObject;

// The playing end of QtMediaPlayer: one Qt Multimedia player (QMediaPlayer with a QAudioOutput on the
// default device). The program does not link Qt Multimedia, so that its start does not load it and
// the sound libraries it pulls in: the backend lives in the small library velmora-mediabackend, which
// QtMediaPlayer loads with its first player. This class is all the two sides share; it has pure
// virtual functions and inline code only, so the library needs no symbol of the core and the core
// none of the library's but the one function it looks up by name (makerSymbol).
class MediaBackend {
public:
    enum class Playback { stopped, playing, paused };
    // Of Qt Multimedia's media states, the ones the player acts on; any other is `other`.
    enum class Status { other, buffered, stalled, endOfMedia, invalid };

    // What the backend tells as it happens, each call straight from Qt Multimedia's signal. None is
    // called once the backend is being destroyed.
    struct Listener {
        std::function<void(Playback)> playbackChanged;
        std::function<void(Status)> statusChanged;
        std::function<void(const QString &description)> failed;
        std::function<void(bool seekable)> seekableChanged;
        std::function<void(qint64 durationMs)> durationChanged;
        std::function<void()> rateChanged;
        std::function<void()> volumeChanged;
        std::function<void()> mutedChanged;
    };

    // The library's one entry point: `extern "C" MediaBackend *velmoraMakeMediaBackend(Listener)`, a
    // new backend that the caller owns.
    using Maker = MediaBackend *(*)(Listener listener);
    static constexpr const char *makerSymbol = "velmoraMakeMediaBackend";

    MediaBackend() = default;
    MediaBackend(const MediaBackend &) = delete;
    MediaBackend &operator=(const MediaBackend &) = delete;
    virtual ~MediaBackend() = default;

    // An empty address unloads.
    virtual void setSource(const QUrl &source) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual Status status() const = 0;
    virtual QString errorString() const = 0;
    virtual bool isSeekable() const = 0;
    // Milliseconds.
    virtual qint64 position() const = 0;
    virtual void setPosition(qint64 position) = 0;
    virtual qint64 duration() const = 0;
    virtual double rate() const = 0;
    virtual void setRate(double rate) = 0;
    // Linear, from 0 to 1.
    virtual double volume() const = 0;
    virtual void setVolume(double volume) = 0;
    virtual bool isMuted() const = 0;
    virtual void setMuted(bool muted) = 0;
    // A QML VideoOutput or a QVideoSink, or nullptr.
    virtual void setVideoOutput(QObject *output) = 0;
};
