#pragma once

#include "media/MediaBackend.h"
#include "media/MediaPlayer.h"

#include <memory>
#include <optional>

// Plays through Qt Multimedia (QMediaPlayer with a QAudioOutput on the default device): a local file
// as it is, a network source from the relay's loopback address; pictures go to the video output
// given (QMediaPlayer takes a QML VideoOutput or a QVideoSink).
//
// Qt Multimedia is reached through a MediaBackend from the library velmora-mediabackend, loaded with
// the first player (see media/MediaBackend.h). When that library cannot be loaded, the player stays
// stopped and every source it is given fails (failed()) with the reason.
class QtMediaPlayer : public MediaPlayer {
    Q_OBJECT

public:
    explicit QtMediaPlayer(QObject *parent = nullptr);
    // A player whose backend comes from the library at that path.
    explicit QtMediaPlayer(const QString &backendLibrary, QObject *parent = nullptr);
    ~QtMediaPlayer() override;

    void play() override;
    void pause() override;
    State state() const override { return m_state; }
    qint64 position() const override;
    qint64 duration() const override;
    void seek(qint64 milliseconds) override;
    bool isSeekable() const override;
    double volume() const override;
    void setVolume(double volume) override;
    bool isMuted() const override;
    void setMuted(bool muted) override;
    double rate() const override;
    void setRate(double rate) override;

    // Whether Qt Multimedia is there to play; when not, why.
    bool hasBackend() const { return m_backend != nullptr; }
    QString backendError() const { return m_backendError; }

protected:
    void loadLocalFile(const QString &localFile) override;
    void loadStream(const QUrl &loopbackUrl) override;
    void unload() override;
    void attachVideoOutput(QObject *output) override;

private:
    void setSource(const QUrl &source);
    void setState(State state);
    void onStatus(MediaBackend::Status status);
    void dropPendingSeekUnlessSeekable();

    // A seek asked for before the source can seek, made once it can: Qt Multimedia drops a position
    // set while the source still loads, and a player resumes from a start position at once.
    std::optional<qint64> m_pendingSeekMs;

    std::unique_ptr<MediaBackend> m_backend;
    QString m_backendError;
    State m_state = State::stopped;
};
