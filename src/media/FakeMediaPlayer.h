#pragma once

#include "media/MediaPlayer.h"

#include <QDateTime>

// A player that plays nothing: a file plays for `duration` on the shared clock (Clock::shared()), so
// a test moves a ManualClock on instead of waiting. A missing or empty file, or one whose first bytes
// are none of the sound formats the demo serves (RIFF/WAVE, MP3, Ogg), fails like an unplayable file.
class FakeMediaPlayer : public MediaPlayer {
    Q_OBJECT

public:
    explicit FakeMediaPlayer(int durationMs = 1000, QObject *parent = nullptr);

    void load(const QString &localFile) override;
    void play() override;
    void pause() override;
    State state() const override { return m_state; }

    QString file() const { return m_file; }
    int playCount() const { return m_playCount; }
    // Milliseconds played so far.
    qint64 position() const;

private:
    void setState(State state);
    void scheduleEnd();

    int m_durationMs;
    QString m_file;
    bool m_loaded = false;
    State m_state = State::stopped;
    qint64 m_positionMs = 0;
    QDateTime m_startedAt;
    quint64 m_generation = 0;
    int m_playCount = 0;
};
