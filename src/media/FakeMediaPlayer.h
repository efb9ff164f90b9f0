#pragma once

#include "media/MediaPlayer.h"

#include <QDateTime>

// A player that plays nothing: a source plays for `duration` on the shared clock (Clock::shared()), so
// a test moves a ManualClock on instead of waiting; at a rate of 2 a second of the clock plays two. A
// missing or empty file, or one whose first bytes are none of the formats the demo serves (RIFF/WAVE,
// MP3, Ogg, MP4, WebM/Matroska), fails like an unplayable file.
// A network source is taken from the relay's loopback address without fetching it; it plays unless
// setStreamsFail(true) was called.
class FakeMediaPlayer : public MediaPlayer {
    Q_OBJECT

public:
    explicit FakeMediaPlayer(int durationMs = 1000, QObject *parent = nullptr);

    void play() override;
    void pause() override;
    State state() const override { return m_state; }
    // Milliseconds played so far.
    qint64 position() const override;
    // The duration given, once a source has loaded; 0 before.
    qint64 duration() const override;
    void seek(qint64 milliseconds) override;
    // A loaded source, unless it is held back (below).
    bool isSeekable() const override { return m_loaded && !m_holdsSeekable; }
    double volume() const override { return m_volume; }
    void setVolume(double volume) override;
    bool isMuted() const override { return m_muted; }
    void setMuted(bool muted) override;
    double rate() const override { return m_rate; }
    void setRate(double rate) override;

    QString file() const { return m_file; }
    // The loopback address a network source was handed over as.
    QUrl stream() const { return m_stream; }
    int playCount() const { return m_playCount; }
    void setStreamsFail(bool fail) { m_streamsFail = fail; }
    // Models a real player whose source says only late that it can seek: from the next load on, the
    // source is not seekable until makeSeekable(), and a seek asked for before is dropped.
    void setSeekableLate(bool late) { m_seekableLate = late; }
    void makeSeekable();
    // Models a real player that learns the length only after loading (an MP3 does): from the next load
    // on, duration() is 0 until announceDuration().
    void setDurationLate(bool late) { m_durationLate = late; }
    void announceDuration();
    // Makes the player report a stall, as a real one does when its data runs out.
    void simulateStall() { emit stalled(); }
    // Every seek asked for, in milliseconds as asked (before the player keeps it within the file).
    QList<qint64> seekRequests() const { return m_seekRequests; }
    void clearSeekRequests() { m_seekRequests.clear(); }
    // The output the pictures would go to.
    QObject *attachedVideoOutput() const { return m_attachedOutput; }

protected:
    void loadLocalFile(const QString &localFile) override;
    void loadStream(const QUrl &loopbackUrl) override;
    void unload() override { reset(); }
    void attachVideoOutput(QObject *output) override { m_attachedOutput = output; }

private:
    void reset();
    void loaded();
    void setState(State state);
    void scheduleEnd();

    int m_durationMs;
    QString m_file;
    QUrl m_stream;
    bool m_loaded = false;
    bool m_streamsFail = false;
    bool m_seekableLate = false;
    bool m_holdsSeekable = false;
    bool m_durationLate = false;
    bool m_holdsDuration = false;
    State m_state = State::stopped;
    qint64 m_positionMs = 0;
    QDateTime m_startedAt;
    quint64 m_generation = 0;
    int m_playCount = 0;
    double m_volume = 1.0;
    bool m_muted = false;
    double m_rate = 1.0;
    QList<qint64> m_seekRequests;
    QPointer<QObject> m_attachedOutput;
};
