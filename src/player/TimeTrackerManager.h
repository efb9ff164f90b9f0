#pragma once

#include "player/CourseTimeTracking.h"
#include "player/LearningActivity.h"
#include "shell/HostChecks.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

class Clock;
class LocalObjectStore;

// The learning-time tracker. The course player tells it which item is current; time counts on that
// item while the learner gives input in the app's windows or a page plays something, and stops after
// `idleTimeLimit` seconds without either. It stops 1.0 s after the app enters the background and
// starts again 1.0 s after the app becomes active (as if the learner had given input). Nothing
// counts while tracking is switched off for the learner or no item is tracked.
//
// Counted time goes to the object store as CourseTimeTracking sessions, written at each checkpoint, so
// a crash loses at most the time since the last one; a session a crash left open is closed at its last
// checkpoint when the store is attached. Closed sessions are uploaded one at a time, at least once: a
// session leaves the store only once the server has accepted it (the deletes of accepted sessions are
// committed together, up to 25 at a time and at the end of each pass).
//
// Every timer runs on the injectable clock (Clock::shared() unless one is given). One instance is the
// process-wide tracker (shared()); it is also the host's uploader and the activity sink of players
// once installed (install()).
class TimeTrackerManager : public QObject, public LearningTimeUploader, public LearningActivity {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The learning-time tracker is TimeTrackerManager::shared()")
    // The time counted on the tracked item since it became current, "HH:MM:SS".
    Q_PROPERTY(QString elapsedTimeString READ elapsedTimeString NOTIFY elapsedTimeStringChanged)
    // Seconds without input or playing after which time stops counting.
    Q_PROPERTY(int idleTimeLimit READ idleTimeLimit WRITE setIdleTimeLimit NOTIFY idleTimeLimitChanged)
    // An item is tracked (whether or not time counts at the moment).
    Q_PROPERTY(bool isTracking READ isTracking NOTIFY isTrackingChanged)
    // Time counts at the moment.
    Q_PROPERTY(bool isCounting READ isCounting NOTIFY isCountingChanged)

public:
    using AccountProvider = std::function<std::optional<QString>()>;
    using SwitchProvider = std::function<bool()>;

    static constexpr int defaultIdleTimeLimit = 30;
    static constexpr int defaultCheckpointIntervalMs = 5000;
    static constexpr int applicationStateDelayMs = 1000;

    explicit TimeTrackerManager(QObject *parent = nullptr);
    ~TimeTrackerManager() override;

    // The process-wide tracker.
    static TimeTrackerManager &shared();
    static void setShared(TimeTrackerManager *tracker);
    // Makes this the host's uploader and the players' activity sink, following the application's
    // states and window input; uninstall() undoes it.
    void install();
    void uninstall();

    // The tracking switch: Permissions.courseTimeTrackingEnabled when it has a value, else the stored
    // user's switch, else off.
    static bool isTrackingEnabled(std::optional<bool> permissionSwitch, std::optional<bool> userSwitch);
    // The switch as stored now (Perm::permission(), Auth::user()).
    static bool storedTrackingEnabled();

    // Wiring. The store is not owned and must outlive its use; attaching makes the table and closes
    // the sessions a crash left open. False when the store is not open or the table could not be made.
    bool attach(LocalObjectStore *store);
    LocalObjectStore *store() const { return m_store; }
    // The tracker's row in the store's `schema_versions` and the version this build makes.
    static QString tablesOwner();
    static int tablesVersion();
    void setAccountProvider(AccountProvider provider) { m_account = std::move(provider); }
    std::optional<QString> currentAccount() const;
    // Replaces storedTrackingEnabled() (tests).
    void setSwitchProvider(SwitchProvider provider) { m_switch = std::move(provider); }
    // Null goes back to Clock::shared().
    void setClock(Clock *clock);
    void setCheckpointInterval(int milliseconds) { m_checkpointMs = milliseconds; }
    // Follows the application's state changes (on by default when an application object exists).
    void followApplicationState(bool follow);

    // The player: the item that became current; the previous one is stopped first. Counting begins at
    // once, as if the learner had just given input.
    Q_INVOKABLE void startTracking(qint64 courseId, qint64 secondaryId);
    // The player left the item (or closed): the running session is closed.
    Q_INVOKABLE void stopTracking();
    qint64 trackedCourseId() const { return m_courseId; }
    qint64 trackedSecondaryId() const { return m_secondaryId; }

    // Application states (Qt::ApplicationState): called by the application's signal when followed.
    void applicationStateChanged(Qt::ApplicationState state);

    // LearningActivity.
    void setPlaying(QObject *source, bool playing) override;
    void reportActivity() override;

    // LearningTimeUploader: queues this account's closed sessions and starts uploading.
    void processPendingAPICalls() override;
    // Posts the next queued session unless one is in flight.
    void processAPICallQueue();
    int queuedCount() const { return int(m_queue.size()); }
    bool isUploading() const { return m_inFlight.has_value(); }

    // This account's stored sessions, oldest first.
    QList<CourseTimeTracking> storedSessions() const;

    QString elapsedTimeString() const;
    int idleTimeLimit() const { return m_idleTimeLimit; }
    void setIdleTimeLimit(int seconds);
    bool isTracking() const { return m_secondaryId != 0; }
    bool isCounting() const { return m_counting; }

signals:
    void elapsedTimeStringChanged();
    void idleTimeLimitChanged();
    void isTrackingChanged();
    void isCountingChanged();
    // After each committed write to the store.
    void sessionsChanged();
    // The upload queue ran empty or stopped at a session it keeps.
    void uploadsFinished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Clock &clock() const;
    bool switchOn() const;
    void beginCounting();
    void endCounting(const QDateTime &at);
    void endCountingNow();
    void armIdleTimer(qint64 milliseconds);
    void armTick();
    void armCheckpoint();
    void writeSession(qint64 row, qint64 seconds, const QDateTime &at, CourseTimeTracking::State state);
    qint64 countedSeconds(const QDateTime &at) const;
    void setElapsedSeconds(qint64 seconds);
    void closeCrashLeftSessions();
    void uploadFinished(qint64 row, bool accepted, std::optional<int> status);
    // Deletes the sessions the server has answered for, in one transaction.
    void removeSent();

    LocalObjectStore *m_store = nullptr;
    AccountProvider m_account;
    SwitchProvider m_switch;
    QPointer<Clock> m_clock;
    int m_idleTimeLimit = defaultIdleTimeLimit;
    int m_checkpointMs = defaultCheckpointIntervalMs;
    bool m_followsApplication = false;
    // Between the background hook and the next active hook nothing counts.
    bool m_inBackground = false;

    qint64 m_courseId = 0;
    qint64 m_secondaryId = 0;
    bool m_counting = false;
    // The session counting now (absent without a store or account) and when it began.
    std::optional<qint64> m_sessionRow;
    QDateTime m_countingSince;
    QDateTime m_lastActivity;
    // Seconds counted on the tracked item by its sessions already closed.
    qint64 m_closedSeconds = 0;
    qint64 m_elapsedSeconds = 0;
    QSet<QObject *> m_playing;
    // Bumped whenever the pending timers of counting, or of a state change, must no longer act.
    quint64 m_countGeneration = 0;
    quint64 m_stateGeneration = 0;

    QList<qint64> m_queue;
    QSet<qint64> m_queued;
    std::optional<qint64> m_inFlight;
    // Sessions the server accepted (or refused for good) whose delete is still to be committed: they
    // are removed together, every `sentBatch` and whenever a pass ends, so one durable commit serves
    // many uploads. A crash before that commit sends them again (at least once).
    QSet<qint64> m_sent;
    static constexpr int sentBatch = 25;
};
