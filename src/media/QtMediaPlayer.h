#pragma once

#include "media/MediaPlayer.h"

#include <optional>

class QAudioOutput;
class QMediaPlayer;

// Plays through Qt Multimedia (QMediaPlayer with a QAudioOutput on the default device): a local file
// as it is, a network source from the relay's loopback address; pictures go to the video output
// given (QMediaPlayer takes a QML VideoOutput or a QVideoSink).
class QtMediaPlayer : public MediaPlayer {
    Q_OBJECT

public:
    explicit QtMediaPlayer(QObject *parent = nullptr);
    ~QtMediaPlayer() override;

    void play() override;
    void pause() override;
    State state() const override { return m_state; }
    qint64 position() const override;
    qint64 duration() const override;
    void seek(qint64 milliseconds) override;
    double volume() const override;
    void setVolume(double volume) override;
    bool isMuted() const override;
    void setMuted(bool muted) override;
    double rate() const override;
    void setRate(double rate) override;

    // The Qt player itself, for a video output.
    QMediaPlayer *mediaPlayer() const { return m_player; }

protected:
    void loadLocalFile(const QString &localFile) override;
    void loadStream(const QUrl &loopbackUrl) override;
    void unload() override;
    void attachVideoOutput(QObject *output) override;

private:
    void setState(State state);
    void dropPendingSeekUnlessSeekable();

    // A seek asked for before the source can seek, made once it can: Qt Multimedia drops a position
    // set while the source still loads, and a player resumes from a start position at once.
    std::optional<qint64> m_pendingSeekMs;

    QMediaPlayer *m_player;
    QAudioOutput *m_output;
    State m_state = State::stopped;
};
