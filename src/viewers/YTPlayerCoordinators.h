#pragma once

#include "viewers/YTPlayerBridge.h"
#include "viewers/YTScrubbingPolicy.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

// What both YouTube players share: the video id and start, the player they drive, its set-up, the
// error trace, and the learning time.
// - The player is set up once (setUp(), when the view is complete): the id is loaded with the player
//   variables "playsinline" 1, "rel" 0 and "start" `startAt`, in that order, and nothing else, so
//   there is no autoplay and the player shows its own controls. Inputs that change later do not reload
//   it.
// - Only a video id is handed to the player: letters, digits, "-" and "_", at most 64 of them. Anything
//   else (the "invalid url" of the id rules, an empty text) loads nothing; the view shows the error
//   message instead (`hasVideoId` false).
// - An error report only writes the trace "error: " and the code.
// - While played-time reports keep arriving, the player counts as playing for the learning-time
//   tracker (LearningActivity); when none has come for `playingSilenceMs` on the injectable clock, or
//   the coordinator goes, it stops. Outside the course player the tracker ignores it.
// The bindings a page lends (watched times, the free-seek flag) are initial values here; each write
// goes out through a "…Written" signal so that the page keeps its own state.
class YTPlayerCoordinator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of the YouTube players' coordinators")
    Q_PROPERTY(QString videoId READ videoId WRITE setVideoId NOTIFY videoIdChanged)
    Q_PROPERTY(int startAt READ startAt WRITE setStartAt NOTIFY startAtChanged)
    Q_PROPERTY(YTPlayerBridge *player READ player WRITE setPlayer NOTIFY playerChanged)
    // The id is one the player may be given.
    Q_PROPERTY(bool hasVideoId READ hasVideoId NOTIFY videoIdChanged)
    // setUp() has run and loaded the video.
    Q_PROPERTY(bool isSetUp READ isSetUp NOTIFY isSetUpChanged)

public:
    static constexpr int playingSilenceMs = 3000;

    explicit YTPlayerCoordinator(QObject *parent = nullptr);
    ~YTPlayerCoordinator() override;

    // Letters, digits, "-" and "_", 1 to 64 of them.
    static bool isVideoId(const QString &text);

    QString videoId() const { return m_videoId; }
    void setVideoId(const QString &videoId);
    int startAt() const { return m_startAt; }
    void setStartAt(int seconds);
    YTPlayerBridge *player() const { return m_player; }
    void setPlayer(YTPlayerBridge *player);
    bool hasVideoId() const { return isVideoId(m_videoId); }
    bool isSetUp() const { return m_isSetUp; }

    // Loads the video into the player, once; later calls, a missing player or an id that is not a
    // video id do nothing. True when it loaded.
    Q_INVOKABLE bool setUp();

signals:
    void videoIdChanged();
    void startAtChanged();
    void playerChanged();
    void isSetUpChanged();

protected:
    virtual void playerReady() {}
    virtual void playerPlayedTime(float seconds) = 0;

private:
    void handlePlayedTime(float seconds);
    void handleError(const QString &code);
    void stopPlaying();

    QString m_videoId;
    int m_startAt = 0;
    QPointer<YTPlayerBridge> m_player;
    bool m_isSetUp = false;
    bool m_playing = false;
    // Tells the silence check of the latest report from older ones.
    quint64 m_reportGeneration = 0;
};

// The plain YouTube player (snippets, announcements): writes the current position into
// `elapsedVideoTime` on every report, down as well as up. No lock, no duration.
class YTVideoPlayerViewCoordinator : public YTPlayerCoordinator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double elapsedVideoTime READ elapsedVideoTime WRITE setElapsedVideoTime NOTIFY
                   elapsedVideoTimeChanged)

public:
    explicit YTVideoPlayerViewCoordinator(QObject *parent = nullptr);

    double elapsedVideoTime() const { return m_elapsedVideoTime; }
    void setElapsedVideoTime(double seconds);

signals:
    void elapsedVideoTimeChanged();
    void elapsedVideoTimeWritten(double seconds);

protected:
    void playerPlayedTime(float seconds) override;

private:
    double m_elapsedVideoTime = 0;
};

// The YouTube player of a video material, with the forward-seek lock (YTScrubbingPolicy): keeps the
// furthest point watched and the latest position for the page, which reports them when it closes.
// - When the player is ready it asks for the duration; the answer sets `totalVideoDuration` and writes
//   the trace "Total video duration: " and the value, a failure "Error fetching duration: " and the
//   reason. While there is no duration above 0, a later played-time report asks again (one request
//   at a time), since the lock cannot lift before it knows the end.
// - `isScrubbingLocked` is the material's flag (absent counts as false), read afresh on every report.
class YTVideoPlayerScrubbingBlockerCoordinator : public YTPlayerCoordinator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double elapsedVideoTime READ elapsedVideoTime WRITE setElapsedVideoTime NOTIFY
                   elapsedVideoTimeChanged)
    Q_PROPERTY(
        double recentWatchTime READ recentWatchTime WRITE setRecentWatchTime NOTIFY recentWatchTimeChanged)
    Q_PROPERTY(bool isControllEnabled READ isControllEnabled WRITE setIsControllEnabled NOTIFY
                   isControllEnabledChanged)
    Q_PROPERTY(bool isScrubbingLocked READ isScrubbingLocked WRITE setIsScrubbingLocked NOTIFY
                   isScrubbingLockedChanged)
    // The last position the lock accepted; 0 at first.
    Q_PROPERTY(float videoTimer READ videoTimer NOTIFY stateChanged)
    // The duration the player reported; 0 until then.
    Q_PROPERTY(float totalVideoDuration READ totalVideoDuration NOTIFY stateChanged)

public:
    explicit YTVideoPlayerScrubbingBlockerCoordinator(QObject *parent = nullptr);

    double elapsedVideoTime() const { return m_state.elapsedVideoTime; }
    void setElapsedVideoTime(double seconds);
    double recentWatchTime() const { return m_state.recentWatchTime; }
    void setRecentWatchTime(double seconds);
    bool isControllEnabled() const { return m_state.isControllEnabled; }
    void setIsControllEnabled(bool enabled);
    bool isScrubbingLocked() const { return m_isScrubbingLocked; }
    void setIsScrubbingLocked(bool locked);
    float videoTimer() const { return m_state.videoTimer; }
    float totalVideoDuration() const { return m_state.totalVideoDuration; }

signals:
    void elapsedVideoTimeChanged();
    void recentWatchTimeChanged();
    void isControllEnabledChanged();
    void isScrubbingLockedChanged();
    void stateChanged();
    void elapsedVideoTimeWritten(double seconds);
    void recentWatchTimeWritten(double seconds);
    void isControllEnabledWritten(bool enabled);

protected:
    void playerReady() override;
    void playerPlayedTime(float seconds) override;

private:
    void askDuration();
    // Takes the policy's state, announcing what changed.
    void apply(const YTScrubbingPolicy::State &next);

    YTScrubbingPolicy::State m_state;
    bool m_isScrubbingLocked = false;
    bool m_durationAsked = false;
};
