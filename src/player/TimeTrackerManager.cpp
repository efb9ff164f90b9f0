#include "player/TimeTrackerManager.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "app/LocalObjectStore.h"
#include "auth/Perm.h"
#include "base/Auth.h"
#include "base/Clock.h"
#include "kit/Console.h"
#include "player/TimeTrackingQuery.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

TimeTrackerManager *installedTracker = nullptr;

const QString owner = QStringLiteral("learningTime");
constexpr int schemaVersion = 1;

QStringList schema()
{
    return {
        QStringLiteral("CREATE TABLE IF NOT EXISTS CourseTimeTracking ("
                       " row INTEGER PRIMARY KEY, account TEXT NOT NULL, course_id INTEGER NOT NULL,"
                       " secondary_id INTEGER NOT NULL, seconds INTEGER NOT NULL,"
                       " started_at INTEGER NOT NULL, checkpoint_at INTEGER NOT NULL,"
                       " state INTEGER NOT NULL)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS CourseTimeTracking_by_account"
                       " ON CourseTimeTracking (account, state, row)"),
    };
}

QDateTime fromMs(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TabletPress:
        return true;
    default:
        return false;
    }
}

} // namespace

TimeTrackerManager::TimeTrackerManager(QObject *parent) : QObject(parent) {}

TimeTrackerManager::~TimeTrackerManager()
{
    endCountingNow();
    removeSent();
    uninstall();
    if (installedTracker == this)
        installedTracker = nullptr;
}

TimeTrackerManager &TimeTrackerManager::shared()
{
    if (installedTracker)
        return *installedTracker;
    // Never destroyed: at the end of the process the clock and the store it would close its session
    // with may be gone already. Whoever attached a store detaches it while both live (the app delegate
    // does); a session left open is closed at its last checkpoint on the next start.
    static TimeTrackerManager *const process = new TimeTrackerManager;
    return *process;
}

void TimeTrackerManager::setShared(TimeTrackerManager *tracker)
{
    installedTracker = tracker;
}

void TimeTrackerManager::install()
{
    LearningTimeUploader::setShared(this);
    LearningActivity::setShared(this);
    followApplicationState(true);
}

void TimeTrackerManager::uninstall()
{
    if (&LearningTimeUploader::shared() == this)
        LearningTimeUploader::setShared(nullptr);
    if (&LearningActivity::shared() == this)
        LearningActivity::setShared(nullptr);
    followApplicationState(false);
}

bool TimeTrackerManager::isTrackingEnabled(std::optional<bool> permissionSwitch,
                                           std::optional<bool> userSwitch)
{
    if (permissionSwitch)
        return *permissionSwitch;
    return userSwitch.value_or(false);
}

bool TimeTrackerManager::storedTrackingEnabled()
{
    const std::optional<Permissions> permissions = Perm::permission();
    const std::optional<User> user = Auth::user();
    return isTrackingEnabled(permissions ? permissions->courseTimeTrackingEnabled : std::nullopt,
                             user ? user->courseTimeTrackingEnabled : std::nullopt);
}

QString TimeTrackerManager::tablesOwner()
{
    return owner;
}

int TimeTrackerManager::tablesVersion()
{
    return schemaVersion;
}

bool TimeTrackerManager::attach(LocalObjectStore *store)
{
    endCountingNow();
    removeSent();
    m_sent.clear();
    m_queue.clear();
    m_queued.clear();
    m_store = nullptr;
    if (!store)
        return true;
    if (!store->isOpen() || !store->createTables(owner, schemaVersion, schema()))
        return false;
    m_store = store;
    closeCrashLeftSessions();
    return true;
}

std::optional<QString> TimeTrackerManager::currentAccount() const
{
    if (!m_account)
        return std::nullopt;
    return m_account();
}

void TimeTrackerManager::setClock(Clock *clock)
{
    m_clock = clock;
}

Clock &TimeTrackerManager::clock() const
{
    return m_clock ? *m_clock : Clock::shared();
}

bool TimeTrackerManager::switchOn() const
{
    return m_switch ? m_switch() : storedTrackingEnabled();
}

void TimeTrackerManager::followApplicationState(bool follow)
{
    if (follow == m_followsApplication)
        return;
    auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!application)
        return;
    m_followsApplication = follow;
    if (follow) {
        connect(application, &QGuiApplication::applicationStateChanged, this,
                &TimeTrackerManager::applicationStateChanged);
        application->installEventFilter(this);
    } else {
        disconnect(application, &QGuiApplication::applicationStateChanged, this,
                   &TimeTrackerManager::applicationStateChanged);
        application->removeEventFilter(this);
    }
}

bool TimeTrackerManager::eventFilter(QObject *watched, QEvent *event)
{
    if (isInput(event->type()))
        reportActivity();
    return QObject::eventFilter(watched, event);
}

void TimeTrackerManager::startTracking(qint64 courseId, qint64 secondaryId)
{
    // The same item again: as if the learner had given input.
    if (courseId == m_courseId && secondaryId == m_secondaryId && isTracking()) {
        reportActivity();
        return;
    }
    stopTracking();
    if (secondaryId == 0)
        return;
    m_courseId = courseId;
    m_secondaryId = secondaryId;
    m_closedSeconds = 0;
    setElapsedSeconds(0);
    emit isTrackingChanged();
    reportActivity();
}

void TimeTrackerManager::stopTracking()
{
    if (!isTracking())
        return;
    endCountingNow();
    for (QObject *source : std::as_const(m_playing))
        disconnect(source, &QObject::destroyed, this, nullptr);
    m_playing.clear();
    m_courseId = 0;
    m_secondaryId = 0;
    emit isTrackingChanged();
}

void TimeTrackerManager::applicationStateChanged(Qt::ApplicationState state)
{
    const bool active = state == Qt::ApplicationActive;
    const bool background = state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended;
    if (!active && !background)
        return;
    const quint64 generation = ++m_stateGeneration;
    clock().singleShot(applicationStateDelayMs, this, [this, generation, active] {
        if (generation != m_stateGeneration)
            return;
        if (active) {
            m_inBackground = false;
            reportActivity();
        } else {
            m_inBackground = true;
            endCounting(clock().now());
        }
    });
}

void TimeTrackerManager::setPlaying(QObject *source, bool playing)
{
    if (!source)
        return;
    if (!playing) {
        if (!m_playing.remove(source))
            return;
        disconnect(source, &QObject::destroyed, this, nullptr);
        // Playing counted as input up to now.
        if (m_playing.isEmpty())
            m_lastActivity = clock().now();
        return;
    }
    if (!isTracking() || m_playing.contains(source))
        return;
    m_playing.insert(source);
    connect(source, &QObject::destroyed, this, [this, source] { setPlaying(source, false); });
    reportActivity();
}

void TimeTrackerManager::reportActivity()
{
    if (!isTracking())
        return;
    m_lastActivity = clock().now();
    if (!m_counting)
        beginCounting();
}

void TimeTrackerManager::beginCounting()
{
    if (m_counting || !isTracking() || m_inBackground || !switchOn())
        return;
    const QDateTime now = clock().now();
    m_counting = true;
    m_countingSince = now;
    m_lastActivity = now;
    ++m_countGeneration;
    const std::optional<QString> account = currentAccount();
    if (m_store && account) {
        std::optional<qint64> row;
        const qint64 courseId = m_courseId;
        const qint64 secondaryId = m_secondaryId;
        const bool committed = m_store->performChanges([&](QSqlDatabase &database) {
            QSqlQuery insert(database);
            insert.prepare(QStringLiteral(
                "INSERT INTO CourseTimeTracking (account, course_id, secondary_id, seconds, started_at,"
                " checkpoint_at, state) VALUES (?, ?, ?, 0, ?, ?, ?)"));
            if (!LocalObjectStore::run(insert,
                                       {*account, courseId, secondaryId, now.toMSecsSinceEpoch(),
                                        now.toMSecsSinceEpoch(), int(CourseTimeTracking::State::open)}))
                return false;
            row = insert.lastInsertId().toLongLong();
            return true;
        });
        if (committed) {
            m_sessionRow = row;
            emit sessionsChanged();
        }
    }
    armIdleTimer(m_idleTimeLimit * 1000);
    armTick();
    armCheckpoint();
    emit isCountingChanged();
}

void TimeTrackerManager::endCountingNow()
{
    // The clock is asked only while counting: at the end of the process it may be gone already.
    if (m_counting)
        endCounting(clock().now());
}

void TimeTrackerManager::endCounting(const QDateTime &at)
{
    if (!m_counting)
        return;
    const qint64 seconds = countedSeconds(at);
    if (m_sessionRow)
        writeSession(*m_sessionRow, seconds, at, CourseTimeTracking::State::closed);
    m_sessionRow.reset();
    m_counting = false;
    ++m_countGeneration;
    m_closedSeconds += seconds;
    setElapsedSeconds(m_closedSeconds);
    emit isCountingChanged();
}

void TimeTrackerManager::armIdleTimer(qint64 milliseconds)
{
    const quint64 generation = m_countGeneration;
    clock().singleShot(int(qMax<qint64>(milliseconds, 0)), this, [this, generation] {
        if (generation != m_countGeneration)
            return;
        const QDateTime now = clock().now();
        if (!m_playing.isEmpty())
            m_lastActivity = now;
        const QDateTime idleAt = m_lastActivity.addSecs(m_idleTimeLimit);
        if (idleAt > now) {
            armIdleTimer(now.msecsTo(idleAt));
            return;
        }
        endCounting(idleAt);
    });
}

void TimeTrackerManager::armTick()
{
    const quint64 generation = m_countGeneration;
    // The next whole second of this session.
    const qint64 intoSecond = m_countingSince.msecsTo(clock().now()) % 1000;
    clock().singleShot(int(1000 - intoSecond), this, [this, generation] {
        if (generation != m_countGeneration)
            return;
        setElapsedSeconds(m_closedSeconds + countedSeconds(clock().now()));
        armTick();
    });
}

void TimeTrackerManager::armCheckpoint()
{
    const quint64 generation = m_countGeneration;
    clock().singleShot(m_checkpointMs, this, [this, generation] {
        if (generation != m_countGeneration)
            return;
        const QDateTime now = clock().now();
        // The switch can go off while an item is tracked (new permissions): the session ends here.
        if (!switchOn()) {
            endCounting(now);
            return;
        }
        if (m_sessionRow)
            writeSession(*m_sessionRow, countedSeconds(now), now, CourseTimeTracking::State::open);
        armCheckpoint();
    });
}

void TimeTrackerManager::writeSession(qint64 row, qint64 seconds, const QDateTime &at,
                                      CourseTimeTracking::State state)
{
    if (!m_store)
        return;
    const bool committed = m_store->performChanges([&](QSqlDatabase &database) {
        // A session that closes without a whole second leaves nothing to upload.
        if (state == CourseTimeTracking::State::closed && seconds == 0)
            return LocalObjectStore::run(
                database, QStringLiteral("DELETE FROM CourseTimeTracking WHERE row = ?"), {row});
        return LocalObjectStore::run(
            database,
            QStringLiteral("UPDATE CourseTimeTracking SET seconds = ?, checkpoint_at = ?, state = ?"
                           " WHERE row = ?"),
            {seconds, at.toMSecsSinceEpoch(), int(state), row});
    });
    if (committed)
        emit sessionsChanged();
}

qint64 TimeTrackerManager::countedSeconds(const QDateTime &at) const
{
    if (!m_counting)
        return 0;
    return qMax<qint64>(0, m_countingSince.msecsTo(at)) / 1000;
}

void TimeTrackerManager::setElapsedSeconds(qint64 seconds)
{
    if (seconds == m_elapsedSeconds)
        return;
    m_elapsedSeconds = seconds;
    emit elapsedTimeStringChanged();
}

QString TimeTrackerManager::elapsedTimeString() const
{
    return QStringLiteral("%1:%2:%3")
        .arg(m_elapsedSeconds / 3600, 2, 10, QLatin1Char('0'))
        .arg((m_elapsedSeconds / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(m_elapsedSeconds % 60, 2, 10, QLatin1Char('0'));
}

void TimeTrackerManager::setIdleTimeLimit(int seconds)
{
    seconds = qMax(1, seconds);
    if (seconds == m_idleTimeLimit)
        return;
    m_idleTimeLimit = seconds;
    emit idleTimeLimitChanged();
}

void TimeTrackerManager::closeCrashLeftSessions()
{
    // Every open session belongs to a process that is gone: it keeps the seconds of its last
    // checkpoint. One without a whole second goes.
    const bool committed = m_store->performChanges([](QSqlDatabase &database) {
        const QVariant open = int(CourseTimeTracking::State::open);
        return LocalObjectStore::run(
                   database, QStringLiteral("DELETE FROM CourseTimeTracking WHERE state = ? AND seconds = 0"),
                   {open}) &&
               LocalObjectStore::run(
                   database, QStringLiteral("UPDATE CourseTimeTracking SET state = ? WHERE state = ?"),
                   {int(CourseTimeTracking::State::closed), open});
    });
    if (committed)
        emit sessionsChanged();
}

QList<CourseTimeTracking> TimeTrackerManager::storedSessions() const
{
    QList<CourseTimeTracking> sessions;
    const std::optional<QString> account = currentAccount();
    if (!m_store || !account)
        return sessions;
    const std::optional<QSqlDatabase> database = m_store->database();
    if (!database)
        return sessions;
    QSqlQuery query(*database);
    query.prepare(QStringLiteral("SELECT row, account, course_id, secondary_id, seconds, started_at,"
                                 " checkpoint_at, state FROM CourseTimeTracking WHERE account = ?"
                                 " ORDER BY row"));
    if (!LocalObjectStore::run(query, {*account}))
        return sessions;
    while (query.next()) {
        CourseTimeTracking session;
        session.row = query.value(0).toLongLong();
        session.account = query.value(1).toString();
        session.courseId = query.value(2).toLongLong();
        session.secondaryId = query.value(3).toLongLong();
        session.seconds = query.value(4).toLongLong();
        session.startedAt = fromMs(query.value(5).toLongLong());
        session.checkpointAt = fromMs(query.value(6).toLongLong());
        session.state = CourseTimeTracking::State(query.value(7).toInt());
        sessions << session;
    }
    return sessions;
}

void TimeTrackerManager::processPendingAPICalls()
{
    const std::optional<QString> account = currentAccount();
    if (!m_store || !account)
        return;
    const std::optional<QSqlDatabase> database = m_store->database();
    if (!database)
        return;
    QSqlQuery query(*database);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT row FROM CourseTimeTracking WHERE account = ? AND state = ?"
                                 " ORDER BY row"));
    if (!LocalObjectStore::run(query, {*account, int(CourseTimeTracking::State::closed)}))
        return;
    while (query.next()) {
        const qint64 row = query.value(0).toLongLong();
        if (m_inFlight == row || m_queued.contains(row) || m_sent.contains(row))
            continue;
        m_queue << row;
        m_queued.insert(row);
    }
    processAPICallQueue();
}

void TimeTrackerManager::processAPICallQueue()
{
    if (m_inFlight)
        return;
    const std::optional<QString> account = currentAccount();
    const std::optional<QSqlDatabase> database = m_store ? m_store->database() : std::nullopt;
    while (!m_queue.isEmpty() && account && database) {
        const qint64 row = m_queue.takeFirst();
        m_queued.remove(row);
        QSqlQuery read(*database);
        read.prepare(QStringLiteral("SELECT course_id, secondary_id, seconds FROM CourseTimeTracking"
                                    " WHERE row = ? AND account = ? AND state = ?"));
        if (!LocalObjectStore::run(read, {row, *account, int(CourseTimeTracking::State::closed)}) ||
            !read.next())
            continue;
        const qint64 courseId = read.value(0).toLongLong();
        TimeTrackingQuery body;
        body.course_structure_secondary_id = read.value(1).toLongLong();
        body.duration = read.value(2).toLongLong();
        m_inFlight = row;
        const QPointer<TimeTrackerManager> self(this);
        Service::urlResult<std::optional<qint64>>(
            API::courseTimeTracking(courseId, body), false,
            [self, row](Result<std::optional<qint64>, ServiceError> result, std::optional<int> status) {
                if (self)
                    self->uploadFinished(row, result.isSuccess(), status);
            },
            ReplyKind::acknowledgement);
        return;
    }
    m_queue.clear();
    m_queued.clear();
    removeSent();
    emit uploadsFinished();
}

void TimeTrackerManager::uploadFinished(qint64 row, bool accepted, std::optional<int> status)
{
    m_inFlight.reset();
    const int code = status.value_or(0);
    // Kept for a later pass: no reply (transport), a failing server, a token the server no longer
    // takes (the learner signs in again and the time is still theirs).
    const bool keep = !accepted && (code == 0 || code >= 500 || code == 401);
    if (keep) {
        Console::print(lcPlayer,
                       QStringLiteral("Learning time upload failed (status %1); kept for later").arg(code));
        m_queue.clear();
        m_queued.clear();
        removeSent();
        emit uploadsFinished();
        return;
    }
    if (!accepted)
        Console::print(
            lcPlayer, QStringLiteral("Learning time refused by the server (status %1); the record is dropped")
                          .arg(code));
    m_sent.insert(row);
    if (m_sent.size() >= sentBatch)
        removeSent();
    processAPICallQueue();
}

void TimeTrackerManager::removeSent()
{
    if (m_sent.isEmpty())
        return;
    const QList<qint64> rows = m_sent.values();
    const bool committed = m_store && m_store->performChanges([&rows](QSqlDatabase &database) {
        QSqlQuery remove(database);
        remove.prepare(QStringLiteral("DELETE FROM CourseTimeTracking WHERE row = ?"));
        for (const qint64 row : rows) {
            if (!LocalObjectStore::run(remove, {row}))
                return false;
        }
        return true;
    });
    // Kept in memory when the delete failed: they are not sent again while this tracker lives.
    if (!committed)
        return;
    m_sent.clear();
    emit sessionsChanged();
}
