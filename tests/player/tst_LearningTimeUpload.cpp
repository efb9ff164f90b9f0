#include "DemoAppFixture.h"
#include "SharedOverride.h"
#include "TestMain.h"
#include "app/LocalObjectStore.h"
#include "app/MainViewModel.h"
#include "app/PermissionsViewModel.h"
#include "app/SignedInHost.h"
#include "auth/AuthViewModel.h"
#include "base/Clock.h"
#include "kit/Console.h"
#include "player/TimeTrackerManager.h"
#include "shell/HostChecks.h"
#include "state/AppState.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A course of the demo seed and two of its items.
constexpr qint64 course = 102;
constexpr qint64 firstItem = 7007;
constexpr qint64 secondItem = 7008;

using Posted = QList<std::pair<qint64, qint64>>;

} // namespace

// Learning time against the demo server: what the tracker counted is uploaded when the signed-in
// host next appears, one record at a time, and leaves the device only once the server took it.
class TestLearningTimeUpload : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<LocalObjectStore> m_store;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<TimeTrackerManager> m_tracker;
    QStringList m_console;

    // Counts `seconds` on an item of the course, under whoever is signed in now.
    void count(qint64 item, int seconds)
    {
        m_tracker->startTracking(course, item);
        m_clock->advance(seconds * 1000);
        m_tracker->stopTracking();
    }

    // The signed-in host comes on screen and runs its start-up, the upload among it; returns once
    // the upload pass has ended.
    bool hostAppears()
    {
        SharedOverride<LearningTimeUploader> uploader(*m_tracker);
        MainViewModel main;
        AuthViewModel auth;
        auth.setIsUserLoggedIn(true);
        SignedInHost host(main, auth);
        QSignalSpy finished(m_tracker.get(), &TimeTrackerManager::uploadsFinished);
        host.appeared();
        // With a fresh token the start-up (and the pass) may end before appeared() returns.
        return finished.count() > 0 || finished.wait(15000);
    }

    // (item, duration) of what the server holds for the demo learner.
    Posted posted()
    {
        const DemoServerProcess::Reply reply =
            m_app.server.send("GET", QStringLiteral("/__test/learning-time"));
        Posted list;
        for (const QJsonValue &value : reply.json().value(QLatin1String("result")).toArray()) {
            const QJsonObject record = value.toObject();
            if (record.value(QLatin1String("email")).toString() != DemoServerProcess::demoEmail() ||
                record.value(QLatin1String("course_id")).toInteger() != course)
                return {{-1, -1}};
            list.append({record.value(QLatin1String("course_structure_secondary_id")).toInteger(),
                         record.value(QLatin1String("duration")).toInteger()});
        }
        return list;
    }

    Posted stored() const
    {
        Posted list;
        for (const CourseTimeTracking &session : m_tracker->storedSessions())
            list.append({session.secondaryId, session.seconds});
        return list;
    }

    int uploadRequests()
    {
        int count = 0;
        for (const LoggedRequest &request : m_app.server.requests())
            count += request.route == QLatin1String("courseTimeTracking") ? 1 : 0;
        return count;
    }

private slots:
    void initTestCase()
    {
        Console::setSink([this](const QString &line) { m_console.append(line); });
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }

    void init()
    {
        QString error;
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        QVERIFY(m_app.signInLearner());
        m_console.clear();
        m_folder = std::make_unique<QTemporaryDir>();
        m_store = std::make_unique<LocalObjectStore>(m_folder->filePath(QStringLiteral("Test.sqlite")));
        m_clock = std::make_unique<ManualClock>();
        m_clock->setNow(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        m_tracker = std::make_unique<TimeTrackerManager>();
        m_tracker->setClock(m_clock.get());
        m_tracker->setSwitchProvider([] { return true; });
        m_tracker->setAccountProvider([] { return ProtectionSettings::currentAccount(AppState::shared()); });
        QVERIFY(m_tracker->attach(m_store.get()));
    }

    void cleanup()
    {
        m_tracker.reset();
        m_store.reset();
        m_app.server.clearFaults();
        m_app.endTest();
    }

    void timeOnTwoItemsIsUploadedOnTheHostsNextAppearance()
    {
        count(firstItem, 12);
        count(secondItem, 7);
        QCOMPARE(stored(), (Posted{{firstItem, 12}, {secondItem, 7}}));
        QVERIFY(posted().isEmpty());

        QVERIFY(hostAppears());
        QCOMPARE(posted(), (Posted{{firstItem, 12}, {secondItem, 7}}));
        QVERIFY(stored().isEmpty());
        for (const LoggedRequest &request : m_app.server.requests()) {
            if (request.route == QLatin1String("courseTimeTracking"))
                QCOMPARE(request.path, QStringLiteral("/api/mobile/mentee/course/%1/track-time").arg(course));
        }
        // Nothing left: the next appearance sends nothing.
        QVERIFY(hostAppears());
        QCOMPARE(uploadRequests(), 2);
        QVERIFY(!m_console.join(QLatin1Char('\n')).contains(QLatin1String("Bearer")));
    }

    // A failing server keeps the record and ends the pass; it goes on the next appearance.
    void keptWhenTheServerFails_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("500") << 500;
        QTest::newRow("503") << 503;
    }
    void keptWhenTheServerFails()
    {
        QFETCH(int, status);
        count(firstItem, 12);
        count(secondItem, 7);
        DemoFault failing = DemoFault::forcedStatus(QStringLiteral("courseTimeTracking"), status);
        failing.times = 1;
        QVERIFY(m_app.server.addFault(failing));

        QVERIFY(hostAppears());
        QCOMPARE(uploadRequests(), 1);
        QVERIFY(posted().isEmpty());
        QCOMPARE(stored(), (Posted{{firstItem, 12}, {secondItem, 7}}));

        QVERIFY(hostAppears());
        QCOMPARE(posted(), (Posted{{firstItem, 12}, {secondItem, 7}}));
        QVERIFY(stored().isEmpty());
    }

    // Without any reply (the server is down) the records stay too.
    void keptWithoutAReply()
    {
        count(firstItem, 12);
        m_app.server.stop();
        QSignalSpy finished(m_tracker.get(), &TimeTrackerManager::uploadsFinished);
        m_tracker->processPendingAPICalls();
        QVERIFY(finished.count() > 0 || finished.wait(15000));
        QCOMPARE(stored(), (Posted{{firstItem, 12}}));
        QString error;
        QVERIFY2(m_app.server.restart(&error), qPrintable(error));

        QVERIFY(hostAppears());
        QCOMPARE(posted(), (Posted{{firstItem, 12}}));
        QVERIFY(stored().isEmpty());
    }

    // A refusal of the record itself drops it, says so, and the pass goes on.
    void refusedRecordIsDropped_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("400") << 400;
        QTest::newRow("404") << 404;
        QTest::newRow("422") << 422;
    }
    void refusedRecordIsDropped()
    {
        QFETCH(int, status);
        count(firstItem, 12);
        count(secondItem, 7);
        DemoFault refusal = DemoFault::forcedStatus(QStringLiteral("courseTimeTracking"), status);
        refusal.times = 1;
        QVERIFY(m_app.server.addFault(refusal));

        QVERIFY(hostAppears());
        QCOMPARE(posted(), (Posted{{secondItem, 7}}));
        QVERIFY(stored().isEmpty());
        QVERIFY(m_console.join(QLatin1Char('\n')).contains(QStringLiteral("status %1").arg(status)));
    }

    // A 2xx reply without a payload is the server accepting the record.
    void acknowledgementWithoutPayloadIsAccepted()
    {
        count(firstItem, 12);
        DemoFault bare = DemoFault::forcedStatus(QStringLiteral("courseTimeTracking"), 200);
        bare.body = QStringLiteral("custom");
        bare.customBody = R"({"success": true, "message": "Time tracked"})";
        bare.contentType = "application/json";
        QVERIFY(m_app.server.addFault(bare));
        QVERIFY(hostAppears());
        QCOMPARE(uploadRequests(), 1);
        QVERIFY(stored().isEmpty());
    }

    // Another account's time on this device is neither sent nor removed.
    void anotherAccountsTimeIsNotSent()
    {
        const QString other = QStringLiteral("someone.else@fjordline.example@127.0.0.1:1");
        m_tracker->setAccountProvider([other] { return std::optional<QString>(other); });
        count(firstItem, 30);
        m_tracker->setAccountProvider([] { return ProtectionSettings::currentAccount(AppState::shared()); });
        count(secondItem, 7);

        QVERIFY(hostAppears());
        QCOMPARE(posted(), (Posted{{secondItem, 7}}));
        m_tracker->setAccountProvider([other] { return std::optional<QString>(other); });
        QCOMPARE(stored(), (Posted{{firstItem, 30}}));
    }

    // Asking again while a record is in flight queues nothing twice: each record is posted once.
    void neverInFlightTwice()
    {
        count(firstItem, 12);
        count(secondItem, 7);
        QVERIFY(m_app.server.addFault(DemoFault::delay(QStringLiteral("courseTimeTracking"), 300)));
        QSignalSpy finished(m_tracker.get(), &TimeTrackerManager::uploadsFinished);
        m_tracker->processPendingAPICalls();
        QVERIFY(m_tracker->isUploading());
        m_tracker->processPendingAPICalls();
        m_tracker->processAPICallQueue();
        QCOMPARE(m_tracker->queuedCount(), 1);
        QVERIFY(finished.wait(15000));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(uploadRequests(), 2);
        QCOMPARE(posted(), (Posted{{firstItem, 12}, {secondItem, 7}}));
    }
};

VELMORA_TEST_MAIN(TestLearningTimeUpload)
#include "tst_LearningTimeUpload.moc"
