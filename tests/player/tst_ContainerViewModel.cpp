#include "DemoAppFixture.h"
#include "EventWait.h"
#include "TestMain.h"

#include "FetchRecord.h"
#include "api/API.h"
#include "api/ServiceCalls.h"
#include "assessment/TestIntroModel.h"
#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "base/StoredKeys.h"
#include "base/ZvUserDefault.h"
#include "kit/Console.h"
#include "player/ContainerViewModel.h"
#include "player/CourseDrippingHandler.h"
#include "player/TimeTrackerManager.h"
#include "ui/Notify.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(Secondary)
Q_DECLARE_METATYPE(CourseCompletion)

namespace {

int requestCount(DemoServerProcess &server, const QString &route)
{
    int count = 0;
    for (const LoggedRequest &request : server.requests())
        count += request.route == route ? 1 : 0;
    return count;
}

DemoFault customBody(const QString &route, const QByteArray &body)
{
    DemoFault fault = DemoFault::brokenBody(route, QStringLiteral("custom"));
    fault.customBody = body;
    fault.contentType = "application/json";
    return fault;
}

// One typed call through the app's own service layer, waited for.
// A test item for the control rules: attempts given as (submitted, time spent).
Secondary testItem(QList<std::pair<bool, QString>> attempts, std::optional<qint64> attemptRemaining,
                   bool timed = false, std::optional<bool> open = true, std::optional<qint64> testId = 51)
{
    Secondary item;
    item.structureSecondaryId = 7002;
    item.type = SecondaryType::test;
    item.test = Test{};
    item.test->testId = testId;
    item.test->isOpen = open;
    item.test->isTimed = timed;
    item.test->duration = QStringLiteral("01:00:00");
    item.test->attemptRemaining = attemptRemaining;
    qint64 id = 900;
    for (const auto &[submitted, spent] : attempts) {
        AttemptedTest attempt;
        attempt.id = ++id;
        attempt.isSubmitted = submitted;
        attempt.timeSpent = spent;
        item.test->attempts.append(attempt);
    }
    return item;
}

} // namespace

// The player's view model against the demo server: walking units and items, the reports and their
// failure tables, completions under dripping, the test controls and the learning-time hand-over.
class TestContainerViewModel : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;
    QStringList m_trace;
    std::unique_ptr<TimeTrackerManager> m_tracker;

    // The player on course `courseId`, opened on item `secondaryIndex` of unit `primaryIndex`, that
    // unit loaded as an opener would pass it.
    std::unique_ptr<ContainerViewModel> openPlayer(qint64 courseId, int primaryIndex, int secondaryIndex,
                                                   bool passUnit = true)
    {
        const std::optional<CourseDetail> detail = fetchRecord<CourseDetail>(API::getCourseDetail(courseId));
        if (!detail)
            return nullptr;
        std::optional<PrimaryDetail> unit;
        if (passUnit)
            unit = fetchRecord<PrimaryDetail>(
                API::getCoursePrimary(courseId, detail->structurePrimaryList.at(primaryIndex).id));
        // The opener's own calls are not the player's.
        m_server.clearRequests();
        auto player = std::make_unique<ContainerViewModel>(unit, *detail, secondaryIndex, primaryIndex);
        player->setTimeTrackerManager(m_tracker.get());
        return player;
    }

    static bool settled(ContainerViewModel &player)
    {
        return QTest::qWaitFor([&] { return !player.isBusy() && !player.isLoading(); }, replyTimeoutMs);
    }

    bool traced(const QString &line)
    {
        return QTest::qWaitFor([&] { return m_trace.contains(line); }, replyTimeoutMs);
    }

private slots:
    void initTestCase()
    {
        Console::setSink([this](const QString &line) { m_trace.append(line); });
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }

    void init()
    {
        QString error;
        QVERIFY2(m_server.reset(&error), qPrintable(error));
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        KeychainViewModel::sharedInstance().setShowAlert(false);
        QVERIFY(m_app.signInLearner());
        m_tracker = std::make_unique<TimeTrackerManager>();
        m_tracker->setSwitchProvider([] { return true; });
        QVERIFY(m_server.clearRequests());
        m_trace.clear();
    }

    void cleanup()
    {
        m_server.clearFaults();
        m_tracker.reset();
        // A visit reported last must not reach the next test's freshly reset server: its 401 would
        // sign that test's learner out.
        QVERIFY(waitUntilRequestsEnd());
        m_app.endTest();
    }

    // Test items: the control offered and the seconds handed to the question screen.
    void testControlsAndTimeRemaning_data()
    {
        QTest::addColumn<Secondary>("item");
        QTest::addColumn<int>("control");
        QTest::addColumn<qint64>("seconds");

        const QString fiveMinutes = QStringLiteral("00:05:00");
        QTest::newRow("no attempt: start, nothing spent")
            << testItem({}, 3) << int(TestControlKind::start) << qint64(0);
        QTest::newRow("an attempt left open: continue with its time")
            << testItem({{true, fiveMinutes}, {false, QStringLiteral("00:02:30")}}, 1)
            << int(TestControlKind::continueAttempt) << qint64(150);
        QTest::newRow("timed and open: the limit less the time spent")
            << testItem({{false, fiveMinutes}}, 1, true) << int(TestControlKind::continueAttempt)
            << qint64(3300);
        QTest::newRow("timed, spent beyond the limit: never below 0")
            << testItem({{false, QStringLiteral("01:10:00")}}, 1, true)
            << int(TestControlKind::continueAttempt) << qint64(0);
        QTest::newRow("timed, new attempt: the whole limit")
            << testItem({{true, fiveMinutes}}, 2, true) << int(TestControlKind::retake) << qint64(3600);
        QTest::newRow("all submitted, attempts left: retake")
            << testItem({{true, fiveMinutes}}, 2) << int(TestControlKind::retake) << qint64(0);
        QTest::newRow("all submitted, no limit known: retake")
            << testItem({{true, fiveMinutes}}, std::nullopt) << int(TestControlKind::retake) << qint64(0);
        QTest::newRow("all submitted, none left: nothing")
            << testItem({{true, fiveMinutes}}, 0) << int(TestControlKind::none) << qint64(0);
        QTest::newRow("locked by dripping: nothing")
            << testItem({}, 3, false, false) << int(TestControlKind::none) << qint64(0);
        QTest::newRow("no test id: nothing")
            << testItem({}, 3, false, true, std::nullopt) << int(TestControlKind::none) << qint64(0);
    }

    void testControlsAndTimeRemaning()
    {
        QFETCH(Secondary, item);
        QFETCH(int, control);
        QFETCH(qint64, seconds);
        QCOMPARE(int(ContainerViewModel::testControl(item)), control);
        QCOMPARE(ContainerViewModel::timeRemaning(*item.test), seconds);
    }

    // The bottom row's control agrees with the test intro above it: the course structure's copy of the
    // item decides, an absent copy is locked, and an instructor-led course's test never is.
    void theTestControlFollowsTheIntro_data()
    {
        QTest::addColumn<QString>("copy");
        QTest::addColumn<bool>("fromILT");
        QTest::addColumn<QString>("key");

        QTest::newRow("the structure's copy is open") << "open" << false << "startTest";
        QTest::newRow("no copy in the structure: locked") << "none" << false << "";
        QTest::newRow("the copy is locked") << "locked" << false << "";
        QTest::newRow("the copy is locked but completed") << "completed" << false << "startTest";
        QTest::newRow("no copy, from an instructor-led course") << "none" << true << "startTest";
    }

    void theTestControlFollowsTheIntro()
    {
        QFETCH(QString, copy);
        QFETCH(bool, fromILT);
        QFETCH(QString, key);

        // The item itself is open: only the structure's copy can lock it.
        const Secondary item = testItem({}, 3);
        std::optional<QList<Secondary>> copies;
        if (copy != QLatin1String("none")) {
            Secondary known = item;
            known.test->isOpen = copy == QLatin1String("open");
            known.test->isCompleted = copy == QLatin1String("completed");
            copies = QList<Secondary>{known};
        }
        // A course without an id: the player reports nothing to the server.
        CourseDetail detail;
        detail.structurePrimaryList = {
            Primary::make(3001, 1, 1, true, QStringLiteral("Unit"), false, false, copies)};
        PrimaryDetail unit;
        unit.structurePrimaryId = 3001;
        unit.secondaries = {item};
        ContainerViewModel player(unit, detail, 0, 0);
        player.setTimeTrackerManager(m_tracker.get());
        player.setIsFromILT(fromILT);
        TestIntroModel intro;
        intro.setCvm(&player);
        intro.setIsFromILT(fromILT);
        QCOMPARE(intro.isUnlocked(), !key.isEmpty());
        QCOMPARE(player.testControlKey(), key);
    }

    // Walking course 101 (unit 3001: content, test, test, assignment, then the viewers' content items;
    // unit 3002: session, content), opened on its first item with unit 3001 loaded. Operations: n next,
    // p previous, r reset, 0/1 jump to that unit, L next until the first unit's last item. An index of
    // -1 is the first unit's last item. The page's "became current" hook runs once per next or
    // previous.
    void walkingUnits_data()
    {
        QTest::addColumn<QString>("operations");
        QTest::addColumn<int>("mainIndex");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("isEndOfUnit");
        QTest::addColumn<bool>("isLastUnit");
        QTest::addColumn<int>("pageType");
        QTest::addColumn<int>("unitRequests");

        QTest::newRow("opened: no hook") << "" << 0 << 0 << false << false << int(PageType::content) << 0;
        QTest::newRow("the assignment is not the unit's end")
            << "nnn" << 0 << 3 << false << false << int(PageType::assignment) << 0;
        QTest::newRow("last item of the first unit")
            << "L" << 0 << -1 << true << false << int(PageType::content) << 0;
        QTest::newRow("the next unit is loaded when reached")
            << "Ln" << 1 << 0 << false << false << int(PageType::session) << 1;
        QTest::newRow("last item of the last unit")
            << "Lnn" << 1 << 1 << true << true << int(PageType::content) << 1;
        QTest::newRow("previous clears the last unit")
            << "Lnnp" << 1 << 0 << false << false << int(PageType::session) << 1;
        QTest::newRow("previous from a unit's first: the previous unit's last")
            << "Lnp" << 0 << -1 << true << false << int(PageType::content) << 1;
        QTest::newRow("reset clears the last unit, no hook")
            << "Lnnr" << 1 << 0 << false << false << int(PageType::session) << 1;
        QTest::newRow("a jump to a unit clears it, no hook")
            << "Lnn0" << 0 << 0 << false << false << int(PageType::content) << 1;
        QTest::newRow("a jump to a unit not loaded yet loads it, no hook")
            << "nnn1" << 1 << 0 << false << false << int(PageType::session) << 1;
    }

    void walkingUnits()
    {
        QFETCH(QString, operations);
        QFETCH(int, mainIndex);
        QFETCH(int, index);
        QFETCH(bool, isEndOfUnit);
        QFETCH(bool, isLastUnit);
        QFETCH(int, pageType);
        QFETCH(int, unitRequests);

        auto player = openPlayer(101, 0, 0);
        QVERIFY(player);
        const int firstUnitLast = int(player->datasource().at(0).second->secondaries.size()) - 1;
        QVERIFY(firstUnitLast >= 3);
        operations.replace(QLatin1Char('L'), QString(firstUnitLast, QLatin1Char('n')));
        if (index < 0)
            index = firstUnitLast;
        QSignalSpy hook(player.get(), &ContainerViewModel::becameCurrentByMove);
        // Next on a content item not yet completed completes it on the way.
        int completions = 0;
        for (QChar operation : operations) {
            if (operation == QLatin1Char('n')) {
                const std::optional<Secondary> &current = player->secondary();
                if (current && current->type == SecondaryType::content && current->content &&
                    !current->content->isCompleted)
                    ++completions;
                player->next();
            } else if (operation == QLatin1Char('p')) {
                player->previous();
            } else if (operation == QLatin1Char('r')) {
                player->resetIndex();
            } else {
                player->jumpToUnit(operation.digitValue());
            }
            QVERIFY(settled(*player));
        }
        QCOMPARE(player->mainIndex(), qint64(mainIndex));
        QCOMPARE(player->index(), qint64(index));
        QCOMPARE(player->isEndOfUnit(), isEndOfUnit);
        QCOMPARE(player->isLastUnit(), isLastUnit);
        QCOMPARE(int(player->selectedPage()), pageType);
        QCOMPARE(player->latestUnitIndex(), mainIndex);
        QCOMPARE(requestCount(m_server, QStringLiteral("getCoursePrimary")), unitRequests);
        QCOMPARE(hook.count(), int(operations.count(QLatin1Char('n')) + operations.count(QLatin1Char('p'))));
        // The current item is the one at the position, and it is the one tracked.
        const Secondary &current = player->datasource().at(mainIndex).second->secondaries.at(index);
        QCOMPARE(player->secondaryId(), current.structureSecondaryId);
        QTRY_COMPARE(m_tracker->trackedSecondaryId(), current.structureSecondaryId);
        // Content 7001 was completed already.
        QCOMPARE(requestCount(m_server, QStringLiteral("markCourseCompletion")), completions);
    }

    // Every item that becomes current is reported once, with its completion; the first report waits
    // for the opener to connect.
    void visitsAreReportedAsItemsBecomeCurrent()
    {
        auto player = openPlayer(101, 0, 0);
        QVERIFY(player);
        QSignalSpy returned(player.get(), &ContainerViewModel::CourseVisitReturnCall);
        QVERIFY(returned.wait(replyTimeoutMs));
        player->next();
        QVERIFY(returned.wait(replyTimeoutMs));
        const QList<LoggedRequest> visits = m_server.requestsTo(QStringLiteral("markCourseVisit"));
        QCOMPARE(visits.size(), 2);
        QCOMPARE(QJsonDocument::fromJson(visits.at(0).body.toUtf8()).object(),
                 QJsonObject({{QStringLiteral("structure_secondary_id"), 7001},
                              {QStringLiteral("is_completed"), true},
                              {QStringLiteral("is_completion_confirmed"), false}}));
        QCOMPARE(QJsonDocument::fromJson(visits.at(1).body.toUtf8())
                     .object()
                     .value(QLatin1String("structure_secondary_id"))
                     .toInteger(),
                 7002);
        const CourseCompletion completion = returned.last().at(0).value<CourseCompletion>();
        QCOMPARE(completion.courseId, std::optional<qint64>(101));
        QCOMPARE(completion.certificateName, std::nullopt);
    }

    // markCourseVisit's failures: only the client's own "no data" stands for the returned guided test.
    void visitFailures_data()
    {
        QTest::addColumn<DemoFault>("fault");
        QTest::addColumn<bool>("marker");
        QTest::addColumn<bool>("error");
        QTest::addColumn<bool>("signedIn");

        const QString route = QStringLiteral("markCourseVisit");
        QTest::newRow("reply without payload: the marker")
            << customBody(route, R"({"success": true, "message": ""})") << true << false << true;
        QTest::newRow("a real 402: a failure, no marker")
            << DemoFault::forcedStatus(route, 402) << false << true << true;
        // A 200 whose body does not decode is a failure, never the marker.
        DemoFault html = customBody(route, "<html>oops</html>");
        html.contentType = "text/html";
        QTest::newRow("200 with an HTML body: a failure, no marker") << html << false << true << true;
        QTest::newRow("200 with a wrong-typed data: a failure, no marker")
            << customBody(route, R"({"success": true, "data": "done"})") << false << true << true;
        QTest::newRow("500: its message") << DemoFault::forcedStatus(route, 500) << false << true << true;
        QTest::newRow("no connection: its message")
            << DemoFault::droppedConnection(route) << false << true << true;
        QTest::newRow("401 after the refresh: signed out")
            << DemoFault::forcedStatus(route, 401) << false << false << false;
    }

    void visitFailures()
    {
        QFETCH(DemoFault, fault);
        QFETCH(bool, marker);
        QFETCH(bool, error);
        QFETCH(bool, signedIn);

        // A player without a current item sends nothing by itself.
        const std::optional<CourseDetail> detail = fetchRecord<CourseDetail>(API::getCourseDetail(101));
        QVERIFY(detail);
        ContainerViewModel player(std::nullopt, *detail, 0, -1);
        player.setTimeTrackerManager(m_tracker.get());
        QVERIFY(m_server.addFault(fault));
        QSignalSpy returned(&player, &ContainerViewModel::CourseVisitReturnCall);
        QSignalSpy errors(&player, &ContainerViewModel::passTheError);
        player.markCourseVisit(7001, true);
        QTRY_VERIFY_WITH_TIMEOUT(returned.count() + errors.count() > 0 || !Auth::user().has_value(),
                                 replyTimeoutMs);
        QCOMPARE(returned.count(), marker ? 1 : 0);
        if (marker) {
            const CourseCompletion sent = returned.at(0).at(0).value<CourseCompletion>();
            QCOMPARE(sent.certificateName, std::optional<QString>(QStringLiteral("GuidedReturnData")));
            QCOMPARE(sent.courseId, std::optional<qint64>(1));
            QCOMPARE(sent.isCompleted, std::optional<bool>(true));
            QCOMPARE(sent.isUnitCompleted, std::optional<bool>(true));
            QCOMPARE(sent.isCompletionConfirmationRequired, std::optional<bool>(false));
            QCOMPARE(sent.courseProgress, std::optional<qint64>(0));
        }
        QCOMPARE(errors.count(), error ? 1 : 0);
        if (error)
            QVERIFY(!errors.at(0).at(0).toString().isEmpty());
        QCOMPARE(Auth::user().has_value(), signedIn);
        QVERIFY(requestCount(m_server, QStringLiteral("markCourseVisit")) >= 1);
    }

    // refreshMyAttempts: the reply lands in the current test item; "no data" and other failures only
    // end the loading; a surviving 401 signs out.
    void refreshingAttempts_data()
    {
        QTest::addColumn<DemoFault>("fault");
        QTest::addColumn<bool>("applied");
        QTest::addColumn<bool>("signedIn");

        const QString route = QStringLiteral("myAttempts");
        QTest::newRow("the attempts arrive") << DemoFault() << true << true;
        QTest::newRow("no payload: loading ends, still signed in")
            << customBody(route, R"({"success": true})") << false << true;
        QTest::newRow("a real 402: loading ends, still signed in")
            << DemoFault::forcedStatus(route, 402) << false << true;
        QTest::newRow("500: loading ends") << DemoFault::forcedStatus(route, 500) << false << true;
        QTest::newRow("401 after the refresh: signed out")
            << DemoFault::forcedStatus(route, 401) << false << false;
    }

    void refreshingAttempts()
    {
        QFETCH(DemoFault, fault);
        QFETCH(bool, applied);
        QFETCH(bool, signedIn);

        auto player = openPlayer(101, 0, 1);
        QVERIFY(player);
        QCOMPARE(player->secondaryType(), QStringLiteral("test"));
        // Nothing the server holds is known to the item yet: its attempts are cleared here.
        QVERIFY(settled(*player));
        if (!fault.route.isEmpty())
            QVERIFY(m_server.addFault(fault));
        QSignalSpy changed(player.get(), &ContainerViewModel::attemptStatusChanged);
        QSignalSpy loading(player.get(), &ContainerViewModel::isLoadingChanged);
        player->refreshMyAttempts();
        QVERIFY(player->isLoading());
        QTRY_VERIFY_WITH_TIMEOUT(!player->isLoading(), replyTimeoutMs);
        QCOMPARE(loading.count(), 2);
        QCOMPARE(changed.count(), applied ? 1 : 0);
        if (applied) {
            const Secondary sent = changed.at(0).at(0).value<Secondary>();
            QCOMPARE(sent.structureSecondaryId, qint64(7002));
            QVERIFY(sent.test->attemptRemaining.has_value());
            QCOMPARE(sent.test, player->secondary()->test);
        }
        QTRY_COMPARE_WITH_TIMEOUT(Auth::user().has_value(), signedIn, replyTimeoutMs);
        // A 401 is tried again after the token refresh; every other outcome is one request.
        if (signedIn)
            QCOMPARE(requestCount(m_server, QStringLiteral("myAttempts")), 1);
    }

    void attemptsAreNeverAskedForWithoutATestId()
    {
        auto player = openPlayer(101, 0, 0);
        QVERIFY(player);
        QVERIFY(settled(*player));
        QSignalSpy loading(player.get(), &ContainerViewModel::isLoadingChanged);
        player->refreshMyAttempts();
        QVERIFY(!player->isLoading());
        QCOMPARE(loading.count(), 2);
        QCOMPARE(requestCount(m_server, QStringLiteral("myAttempts")), 0);
    }

    // Replies that no longer answer the current unit or item are dropped.
    void staleRepliesAreDropped()
    {
        auto player = openPlayer(101, 0, 4);
        QVERIFY(player);
        QVERIFY(settled(*player));
        // The next unit's reply comes late; the learner jumps back to the first unit meanwhile. (The
        // jump asks for the unit at once; Next from the first unit's last item, a content item, would
        // first report its completion.)
        QVERIFY(m_server.addFault(DemoFault::delay(QStringLiteral("getCoursePrimary"), 1500)));
        player->jumpToUnit(1);
        QVERIFY(player->isBusy());
        player->jumpToUnit(0);
        QCOMPARE(player->secondaryId(), qint64(7001));
        QVERIFY(traced(QStringLiteral("Unit reply dropped: the player moved on meanwhile")));
        QCOMPARE(player->mainIndex(), qint64(0));
        QCOMPARE(player->secondaryId(), qint64(7001));
        m_server.clearFaults();

        // The attempts of test 7002 come back after the learner moved on to 7003.
        player->next();
        QVERIFY(settled(*player));
        QCOMPARE(player->secondaryId(), qint64(7002));
        QVERIFY(m_server.addFault(DemoFault::delay(QStringLiteral("myAttempts"), 1500)));
        QSignalSpy changed(player.get(), &ContainerViewModel::attemptStatusChanged);
        player->refreshMyAttempts();
        player->next();
        QCOMPARE(player->secondaryId(), qint64(7003));
        QVERIFY(traced(QStringLiteral("Attempts reply dropped: another item is current")));
        QCOMPARE(changed.count(), 0);
        QVERIFY(!player->isLoading());
    }

    // The dripped course 104: Next on an open content item completes it (confirming when the server
    // asks), which opens the next item; the course lists are told in order.
    void completingOpensTheNextItem()
    {
        auto player = openPlayer(104, 0, 0);
        QVERIFY(player);
        QCOMPARE(player->secondaryId(), qint64(7011));
        QVERIFY(settled(*player));
        QStringList posted;
        QObject observer;
        connect(Notify::center(), &Notify::posted, &observer,
                [&](const QString &name) { posted.append(name); });

        player->next();
        QVERIFY(settled(*player));
        QCOMPARE(player->secondaryId(), qint64(7012));
        QVERIFY(!player->isSecondaryLocked());
        QCOMPARE(requestCount(m_server, QStringLiteral("markCourseCompletion")), 0);

        QSignalSpy confirm(player.get(), &ContainerViewModel::completionConfirmationRequested);
        player->next();
        // A second Next while the completion is out does nothing.
        player->next();
        QVERIFY(confirm.wait(replyTimeoutMs));
        QCOMPARE(confirm.at(0).at(0).toLongLong(), qint64(7012));
        QCOMPARE(player->secondaryId(), qint64(7012));
        QCOMPARE(requestCount(m_server, QStringLiteral("markCourseCompletion")), 1);
        QVERIFY(posted.isEmpty());

        player->confirmCompletion(true);
        QTRY_COMPARE_WITH_TIMEOUT(player->secondaryId(), qint64(7013), replyTimeoutMs);
        const QList<LoggedRequest> sent = m_server.requestsTo(QStringLiteral("markCourseCompletion"));
        QCOMPARE(sent.size(), 2);
        QVERIFY(sent.at(1).path.endsWith(QLatin1String("/progress/course-structure-secondary/7012")));
        QCOMPARE(QJsonDocument::fromJson(sent.at(1).body.toUtf8())
                     .object()
                     .value(QLatin1String("is_completion_confirmed")),
                 QJsonValue(true));
        QVERIFY(!player->isSecondaryLocked());
        QCOMPARE(posted,
                 (QStringList{QStringLiteral("refreshCourseDetail"), QStringLiteral("refreshCourses")}));
        QVERIFY(player->hasCourseCompletion());
        QCOMPARE(player->courseCompletion()->courseId, std::optional<qint64>(104));
        QVERIFY(!player->isUnitCompleted());
        QCOMPARE(player->leastOpen()->secondaryIndex, 2);

        // The test is not completed by moving on; what follows it stays locked, also in the next
        // unit, which loads when reached.
        player->next();
        QVERIFY(settled(*player));
        QCOMPARE(player->secondaryId(), qint64(7014));
        QVERIFY(player->isSecondaryLocked());
        player->next();
        QVERIFY(settled(*player));
        QCOMPARE(player->secondaryId(), qint64(7015));
        QVERIFY(player->isSecondaryLocked());
        // A locked item is neither reported nor tracked, and the lock page's button goes back.
        QCOMPARE(m_tracker->trackedSecondaryId(), qint64(0));
        player->jumpToOpenItem();
        QCOMPARE(player->secondaryId(), qint64(7013));
    }

    void declinedConfirmationCompletesNothing()
    {
        auto player = openPlayer(104, 0, 1);
        QVERIFY(player);
        QVERIFY(settled(*player));
        QSignalSpy confirm(player.get(), &ContainerViewModel::completionConfirmationRequested);
        player->next();
        QVERIFY(confirm.wait(replyTimeoutMs));
        player->confirmCompletion(false);
        QCOMPARE(player->secondaryId(), qint64(7012));
        QCOMPARE(requestCount(m_server, QStringLiteral("markCourseCompletion")), 1);
        // Declined once, Next asks again.
        player->next();
        QVERIFY(confirm.wait(replyTimeoutMs));
    }

    // Course 121's last item completes the course: the completion page with its certificate.
    void theLastItemCompletesTheCourse()
    {
        auto player = openPlayer(121, 0, 1);
        QVERIFY(player);
        QCOMPARE(player->secondaryId(), qint64(7046));
        QVERIFY(settled(*player));
        QSignalSpy completed(player.get(), &ContainerViewModel::showCompletionScreenRequested);
        player->next();
        QVERIFY(completed.wait(replyTimeoutMs));
        QVERIFY(player->isCourseCompleted());
        QVERIFY(player->isUnitCompleted());
        const CourseCompletion &record = *player->courseCompletion();
        QCOMPARE(record.certificateName, std::optional<QString>(QStringLiteral("Customs codes in practice")));
        QCOMPARE(record.certificates->size(), 1);
        QCOMPARE(record.courseProgress, std::optional<qint64>(100));
        QVERIFY(player->isSecondaryCompleted());
    }

    // The tracker follows the current item, the one left stopped first; closing stops it and keeps
    // the course list from reloading.
    void trackingFollowsTheCurrentItemAndCloseStopsIt()
    {
        auto player = openPlayer(101, 0, 0);
        QVERIFY(player);
        QTRY_COMPARE(m_tracker->trackedSecondaryId(), qint64(7001));
        QCOMPARE(m_tracker->trackedCourseId(), qint64(101));
        player->next();
        QCOMPARE(m_tracker->trackedSecondaryId(), qint64(7002));
        ZvUserDefault<bool> reload(false, StoredKeys::disableCourseListReload());
        reload.setWrappedValue(false);
        QSignalSpy closing(player.get(), &ContainerViewModel::closeRequested);
        player->close();
        QCOMPARE(closing.count(), 1);
        QCOMPARE(m_tracker->trackedSecondaryId(), qint64(0));
        QVERIFY(reload.wrappedValue());
        // The player ending does not touch a tracker it no longer tracks on.
        m_tracker->startTracking(101, 7005);
        player.reset();
        QCOMPARE(m_tracker->trackedSecondaryId(), qint64(7005));
    }

    // Others' showFeedBackScreen sends drive the player's feedback intro; its own do not.
    void feedbackIntroIgnoresThePlayersOwnSends()
    {
        const std::optional<CourseDetail> detail = fetchRecord<CourseDetail>(API::getCourseDetail(101));
        QVERIFY(detail);
        ContainerViewModel player(std::nullopt, *detail, 0, -1);
        // The starting record is the sample, never taken for a completed course.
        QCOMPARE(player.courseCompletion(), std::optional<CourseCompletion>(CourseCompletion::sample()));
        QVERIFY(!player.hasCourseCompletion());
        QVERIFY(!player.isCourseCompleted());
        QSignalSpy sent(&player, &ContainerViewModel::showFeedBackScreen);
        player.sendShowFeedBackScreen(true);
        QCOMPARE(sent.count(), 1);
        QVERIFY(!player.isFeedBackScreenShown());
        player.requestFeedBackScreen(true);
        QVERIFY(player.isFeedBackScreenShown());
        emit player.showFeedBackScreen(false);
        QVERIFY(!player.isFeedBackScreenShown());
        // No item: nothing was reported.
        QCOMPARE(requestCount(m_server, QStringLiteral("markCourseVisit")), 0);
    }
};

VELMORA_TEST_GUILESS_MAIN(TestContainerViewModel)
#include "tst_ContainerViewModel.moc"
