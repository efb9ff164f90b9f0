#include "TestMain.h"
#include "TestMetaTypes.h"
#include "app/LocalObjectStore.h"
#include "base/Clock.h"
#include "kit/Console.h"
#include "player/TimeTrackerManager.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

const QString account = QStringLiteral("learner@127.0.0.1:1");

// A tracker on a store of its own, a manual clock and a switch the test turns.
struct Rig {
    QTemporaryDir folder;
    LocalObjectStore store{folder.filePath(QStringLiteral("Test.sqlite"))};
    ManualClock clock;
    bool switchOn = true;
    std::unique_ptr<TimeTrackerManager> tracker = std::make_unique<TimeTrackerManager>();

    Rig()
    {
        clock.setNow(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        tracker->setClock(&clock);
        tracker->setAccountProvider([] { return std::optional<QString>(account); });
        tracker->setSwitchProvider([this] { return switchOn; });
        tracker->attach(&store);
    }

    void seconds(double count) { clock.advance(int(count * 1000)); }

    // (item, seconds, closed) of every stored session, oldest first.
    QList<std::tuple<qint64, qint64, bool>> sessions() const
    {
        QList<std::tuple<qint64, qint64, bool>> list;
        for (const CourseTimeTracking &session : tracker->storedSessions())
            list.append(
                {session.secondaryId, session.seconds, session.state == CourseTimeTracking::State::closed});
        return list;
    }
};

using Sessions = QList<std::tuple<qint64, qint64, bool>>;

} // namespace

Q_DECLARE_METATYPE(Sessions)

// The learning-time tracker on a manual clock: when time counts, on which item, what reaches the
// store and what a crash leaves behind.
class TestTimeTrackerManager : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
    }

    void startsIdleWithThirtySecondsLimit()
    {
        TimeTrackerManager tracker;
        QCOMPARE(tracker.idleTimeLimit(), 30);
        QCOMPARE(tracker.elapsedTimeString(), QStringLiteral("00:00:00"));
        QVERIFY(!tracker.isTracking());
        QVERIFY(!tracker.isCounting());
        QCOMPARE(&TimeTrackerManager::shared(), &TimeTrackerManager::shared());
    }

    // Input keeps time counting; `idleTimeLimit` seconds after the last input it stops there, and the
    // next input opens a new session.
    void idleStopsCounting_data()
    {
        QTest::addColumn<QList<int>>("inputAt");
        QTest::addColumn<int>("watchFor");
        QTest::addColumn<Sessions>("expected");
        QTest::addColumn<bool>("countingAtEnd");

        QTest::newRow("no input after the start") << QList<int>{} << 100 << Sessions{{11, 30, true}} << false;
        // The open session holds the time of its last checkpoint (every 5 s).
        QTest::newRow("just inside the limit") << QList<int>{} << 29 << Sessions{{11, 25, false}} << true;
        QTest::newRow("input at 20 s") << QList<int>{20} << 100 << Sessions{{11, 50, true}} << false;
        QTest::newRow("input every 25 s")
            << QList<int>{25, 50, 75, 100} << 200 << Sessions{{11, 130, true}} << false;
        QTest::newRow("input after the stop starts anew")
            << QList<int>{40} << 100 << Sessions{{11, 30, true}, {11, 30, true}} << false;
    }
    void idleStopsCounting()
    {
        QFETCH(QList<int>, inputAt);
        QFETCH(int, watchFor);
        QFETCH(Sessions, expected);
        QFETCH(bool, countingAtEnd);

        Rig rig;
        rig.tracker->startTracking(5, 11);
        QVERIFY(rig.tracker->isCounting());
        int now = 0;
        for (int at : inputAt) {
            rig.seconds(at - now);
            now = at;
            rig.tracker->reportActivity();
        }
        rig.seconds(watchFor - now);
        QCOMPARE(rig.tracker->isCounting(), countingAtEnd);
        QCOMPARE(rig.sessions(), expected);
    }

    // While a page plays, no input is needed; once the last player stops (or goes), the idle limit
    // runs from that moment.
    void playingKeepsCounting_data()
    {
        QTest::addColumn<bool>("destroyInsteadOfStop");
        QTest::newRow("stopped") << false;
        QTest::newRow("destroyed while playing") << true;
    }
    void playingKeepsCounting()
    {
        QFETCH(bool, destroyInsteadOfStop);
        Rig rig;
        rig.tracker->startTracking(5, 11);
        auto video = std::make_unique<QObject>();
        QObject audio;
        rig.tracker->setPlaying(video.get(), true);
        rig.tracker->setPlaying(&audio, true);
        rig.seconds(40);
        rig.tracker->setPlaying(&audio, false);
        rig.seconds(60);
        QVERIFY(rig.tracker->isCounting());
        if (destroyInsteadOfStop)
            video.reset();
        else
            rig.tracker->setPlaying(video.get(), false);
        rig.seconds(29);
        QVERIFY(rig.tracker->isCounting());
        rig.seconds(10);
        QVERIFY(!rig.tracker->isCounting());
        QCOMPARE(rig.sessions(), (Sessions{{11, 130, true}}));
    }

    // Reports while no item is tracked count for nothing, and do not carry over to the next item.
    void activityWithoutTrackedItemIsIgnored()
    {
        Rig rig;
        QObject player;
        rig.tracker->reportActivity();
        rig.tracker->setPlaying(&player, true);
        QVERIFY(!rig.tracker->isCounting());
        rig.seconds(10);
        QVERIFY(rig.sessions().isEmpty());

        rig.tracker->startTracking(5, 11);
        rig.seconds(45);
        // The player's report came before the item: it did not keep this one counting.
        QVERIFY(!rig.tracker->isCounting());
        rig.tracker->stopTracking();
        rig.tracker->reportActivity();
        QVERIFY(!rig.tracker->isCounting());
        QCOMPARE(rig.sessions(), (Sessions{{11, 30, true}}));
    }

    // An item becoming current closes the session of the one before; each item gets its own time and
    // the elapsed text starts again for it.
    void eachItemCountsOnItsOwn()
    {
        Rig rig;
        QSignalSpy elapsed(rig.tracker.get(), &TimeTrackerManager::elapsedTimeStringChanged);
        rig.tracker->startTracking(5, 11);
        rig.seconds(3);
        rig.tracker->reportActivity();
        rig.seconds(2.5);
        QCOMPARE(rig.tracker->elapsedTimeString(), QStringLiteral("00:00:05"));
        rig.tracker->startTracking(5, 12);
        QCOMPARE(rig.tracker->elapsedTimeString(), QStringLiteral("00:00:00"));
        rig.seconds(7);
        rig.tracker->stopTracking();
        QVERIFY(!rig.tracker->isTracking());
        QCOMPARE(rig.sessions(), (Sessions{{11, 5, true}, {12, 7, true}}));
        QVERIFY(elapsed.count() >= 12);
        const QList<CourseTimeTracking> stored = rig.tracker->storedSessions();
        QCOMPARE(stored.first().courseId, qint64(5));
        QCOMPARE(stored.first().account, account);
    }

    void elapsedTextCountsHours()
    {
        Rig rig;
        rig.tracker->startTracking(5, 11);
        for (int i = 0; i < 3725; i += 5) {
            rig.seconds(5);
            rig.tracker->reportActivity();
        }
        QCOMPARE(rig.tracker->elapsedTimeString(), QStringLiteral("01:02:05"));
    }

    // The background stops counting 1.0 s after the app enters it; becoming active starts it again
    // 1.0 s later. Inactive alone (every loss of focus on X11) changes nothing.
    void applicationStates_data()
    {
        QTest::addColumn<Qt::ApplicationState>("state");
        QTest::addColumn<bool>("stops");
        QTest::newRow("hidden") << Qt::ApplicationHidden << true;
        QTest::newRow("suspended") << Qt::ApplicationSuspended << true;
        QTest::newRow("inactive") << Qt::ApplicationInactive << false;
    }
    void applicationStates()
    {
        QFETCH(Qt::ApplicationState, state);
        QFETCH(bool, stops);
        Rig rig;
        rig.tracker->startTracking(5, 11);
        rig.seconds(10);
        rig.tracker->applicationStateChanged(state);
        rig.seconds(0.999);
        QVERIFY(rig.tracker->isCounting());
        rig.seconds(0.001);
        QCOMPARE(rig.tracker->isCounting(), !stops);
        if (!stops)
            return;
        QCOMPARE(rig.sessions(), (Sessions{{11, 11, true}}));
        // Input while in the background counts for nothing.
        rig.tracker->reportActivity();
        QVERIFY(!rig.tracker->isCounting());

        rig.seconds(60);
        rig.tracker->applicationStateChanged(Qt::ApplicationActive);
        rig.seconds(0.999);
        QVERIFY(!rig.tracker->isCounting());
        rig.seconds(0.001);
        QVERIFY(rig.tracker->isCounting());
        rig.seconds(4);
        rig.tracker->stopTracking();
        QCOMPARE(rig.sessions(), (Sessions{{11, 11, true}, {11, 4, true}}));
    }

    // A state that changes again within the second never takes effect.
    void aStateUndoneWithinTheSecondDoesNothing()
    {
        Rig rig;
        rig.tracker->startTracking(5, 11);
        rig.tracker->applicationStateChanged(Qt::ApplicationHidden);
        rig.seconds(0.5);
        rig.tracker->applicationStateChanged(Qt::ApplicationActive);
        rig.seconds(5);
        rig.tracker->reportActivity();
        QVERIFY(rig.tracker->isCounting());
        QCOMPARE(rig.sessions().size(), 1);
    }

    // The permission's switch decides when it has a value; otherwise the stored user's; otherwise
    // tracking is off.
    void switchPrecedence_data()
    {
        QTest::addColumn<std::optional<bool>>("permission");
        QTest::addColumn<std::optional<bool>>("user");
        QTest::addColumn<bool>("enabled");
        const std::optional<bool> none;
        QTest::newRow("permission on, user off") << std::optional(true) << std::optional(false) << true;
        QTest::newRow("permission off, user on") << std::optional(false) << std::optional(true) << false;
        QTest::newRow("permission on, user none") << std::optional(true) << none << true;
        QTest::newRow("permission none, user on") << none << std::optional(true) << true;
        QTest::newRow("permission none, user off") << none << std::optional(false) << false;
        QTest::newRow("neither") << none << none << false;
    }
    void switchPrecedence()
    {
        QFETCH(std::optional<bool>, permission);
        QFETCH(std::optional<bool>, user);
        QFETCH(bool, enabled);
        QCOMPARE(TimeTrackerManager::isTrackingEnabled(permission, user), enabled);
    }

    // Switched off, nothing counts or is stored; switched off while counting, the session ends at
    // the next checkpoint with the time up to there.
    void switchOffCountsNothing()
    {
        Rig rig;
        rig.switchOn = false;
        rig.tracker->startTracking(5, 11);
        rig.tracker->reportActivity();
        QVERIFY(rig.tracker->isTracking());
        QVERIFY(!rig.tracker->isCounting());
        rig.seconds(10);
        QVERIFY(rig.sessions().isEmpty());

        rig.switchOn = true;
        rig.tracker->reportActivity();
        QVERIFY(rig.tracker->isCounting());
        rig.seconds(3);
        rig.switchOn = false;
        rig.seconds(2);
        QVERIFY(!rig.tracker->isCounting());
        QCOMPARE(rig.sessions(), (Sessions{{11, 5, true}}));
    }

    // The open session holds the time of its last checkpoint.
    void checkpointsWriteTheOpenSession()
    {
        Rig rig;
        rig.tracker->setCheckpointInterval(5000);
        rig.tracker->startTracking(5, 11);
        rig.seconds(4.9);
        QCOMPARE(rig.sessions(), (Sessions{{11, 0, false}}));
        rig.seconds(8);
        rig.tracker->reportActivity();
        QCOMPARE(rig.sessions(), (Sessions{{11, 10, false}}));
        QCOMPARE(rig.tracker->storedSessions().first().checkpointAt, rig.clock.now().addMSecs(-2900));
    }

    // On attaching, what a crash left open is closed at its last checkpoint (or goes, without a whole
    // second); closed sessions, of any account, stay as they are.
    void attachingClosesCrashLeftSessions()
    {
        Rig rig;
        const auto insert = [&](const QString &who, qint64 item, qint64 seconds, int state) {
            return rig.store.performChanges([&](QSqlDatabase &database) {
                QSqlQuery query(database);
                query.prepare(QStringLiteral(
                    "INSERT INTO CourseTimeTracking (account, course_id, secondary_id, seconds, started_at,"
                    " checkpoint_at, state) VALUES (?, 5, ?, ?, 0, 0, ?)"));
                query.addBindValue(who);
                query.addBindValue(item);
                query.addBindValue(seconds);
                query.addBindValue(state);
                return query.exec();
            });
        };
        QVERIFY(insert(account, 11, 25, 0));
        QVERIFY(insert(account, 12, 0, 0));
        QVERIFY(insert(account, 13, 40, 1));
        QVERIFY(insert(QStringLiteral("other@127.0.0.1:1"), 14, 9, 0));

        TimeTrackerManager restarted;
        restarted.setAccountProvider([] { return std::optional<QString>(account); });
        QVERIFY(restarted.attach(&rig.store));
        QList<std::tuple<qint64, qint64, bool>> found;
        for (const CourseTimeTracking &session : restarted.storedSessions())
            found.append(
                {session.secondaryId, session.seconds, session.state == CourseTimeTracking::State::closed});
        QCOMPARE(found, (Sessions{{11, 25, true}, {13, 40, true}}));
        restarted.setAccountProvider(
            [] { return std::optional<QString>(QStringLiteral("other@127.0.0.1:1")); });
        QCOMPARE(restarted.storedSessions().size(), 1);
        QVERIFY(restarted.storedSessions().first().state == CourseTimeTracking::State::closed);
    }

    // Input in the app's windows counts by itself once the tracker follows the application.
    void windowInputCountsByItself()
    {
        Rig rig;
        rig.tracker->followApplicationState(true);
        QWindow window;
        window.resize(100, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Showing the window made the application active: its hook (1.0 s on) finds no item yet.
        rig.seconds(1);
        rig.tracker->startTracking(5, 11);
        rig.seconds(40);
        QVERIFY(!rig.tracker->isCounting());
        QTest::keyClick(&window, Qt::Key_A);
        QVERIFY(rig.tracker->isCounting());
        rig.seconds(20);
        QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(10, 10));
        rig.seconds(29);
        QVERIFY(rig.tracker->isCounting());

        rig.tracker->followApplicationState(false);
        rig.seconds(5);
        QTest::keyClick(&window, Qt::Key_A);
        rig.seconds(30);
        QVERIFY(!rig.tracker->isCounting());
        QCOMPARE(rig.sessions(), (Sessions{{11, 30, true}, {11, 50, true}}));
    }

    // Without an account nothing is stored, though the elapsed text still counts.
    void withoutAccountNothingIsStored()
    {
        Rig rig;
        rig.tracker->setAccountProvider([] { return std::nullopt; });
        rig.tracker->startTracking(5, 11);
        rig.seconds(3);
        rig.tracker->stopTracking();
        QCOMPARE(rig.tracker->elapsedTimeString(), QStringLiteral("00:00:03"));
        rig.tracker->setAccountProvider([] { return std::optional<QString>(account); });
        QVERIFY(rig.sessions().isEmpty());
    }
};

VELMORA_TEST_MAIN(TestTimeTrackerManager)
#include "tst_TimeTrackerManager.moc"
