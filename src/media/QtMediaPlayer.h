#pragma once

#include "media/MediaPlayer.h"

class QAudioOutput;
class QMediaPlayer;

// Plays a local file through Qt Multimedia (QMediaPlayer with a QAudioOutput on the default device).
class QtMediaPlayer : public MediaPlayer {
    Q_OBJECT

public:
    explicit QtMediaPlayer(QObject *parent = nullptr);
    ~QtMediaPlayer() override;

    void load(const QString &localFile) override;
    void play() override;
    void pause() override;
    State state() const override { return m_state; }

private:
    void setState(State state);

    QMediaPlayer *m_player;
    QAudioOutput *m_output;
    State m_state = State::stopped;
};
