#include "DemoAppFixture.h"
#include "EventWait.h"
#include "SharedOverride.h"
#include "TestMain.h"
#include "TestMetaTypes.h"

#include "auth/KeychainViewModel.h"
#include "base/Analytics.h"
#include "base/Auth.h"
#include "base/Clock.h"
#include "course/CourseDetailViewModel.h"
#include "course/CourseIdentity.h"
#include "kit/Console.h"
#include "player/CourseDrippingHandler.h"
#include "state/AppState.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

QList<LoggedRequest> requestsOf(const QList<LoggedRequest> &log, const QString &route)
{
    QList<LoggedRequest> found;
    for (const LoggedRequest &request : log)
        if (request.route == route)
            found.append(request);
    return found;
}

// The open flag of every item of the detail, in course order (-1: no flag of its kind).
QList<int> openFlags(const QList<Primary> &units)
{
    QList<int> flags;
    for (const Primary &unit : units)
        for (const Secondary &item : unit.secondary.value_or(QList<Secondary>()))
            flags.append(CourseDrippingHandler::isOpen(item) ? int(*CourseDrippingHandler::isOpen(item))
                                                             : -1);
    return flags;
}

QList<int> openFlags(const PrimaryDetail &unit)
{
    QList<int> flags;
    for (const Secondary &item : unit.secondaries)
        flags.append(CourseDrippingHandler::isOpen(item) ? int(*CourseDrippingHandler::isOpen(item)) : -1);
    return flags;
}

int eventCount(const QString &name)
{
    int count = 0;
    for (const Analytics::Event &event : Analytics::shared().events())
        count += event.name == name ? 1 : 0;
    return count;
}

DemoFault faultWithBody(const QString &route, const QByteArray &body)
{
    DemoFault fault = DemoFault::brokenBody(route, QStringLiteral("custom"));
    fault.customBody = body;
    fault.contentType = "application/json";
    return fault;
}

// Unit 3005 of the dripping course as a server would send it if it opened every item: four items
// the detail knows and one it does not.
QByteArray everyItemOpenUnit()
{
    QByteArray items;
    for (int id : {7011, 7012, 7013, 7014, 7099}) {
        if (!items.isEmpty())
            items += ',';
        items += QStringLiteral(R"({"structure_secondary_id": %1, "order": 1, "type": "content",
            "content": {"name": "Item %1", "is_completed": false, "is_open": true, "materials": []}})")
                     .arg(id)
                     .toUtf8();
    }
    return R"({"success": true, "result": {"is_course_completed": false, "structure_primary_id": 3005,
        "name": "Step by step", "is_available": true, "secondaries": [)" +
           items + "]}}";
}

} // namespace

// The course detail against the demo server: the dripping rule, the selected unit, refusals and
// sign-out, enrolment with its retries, and leaving a course.
class TestCourseDetailViewModel : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;
    QStringList m_trace;

    static bool detailSettled(const CourseDetailViewModel &model)
    {
        return QTest::qWaitFor([&] { return model.viewStateCase() != ViewStateCase::loading; },
                               replyTimeoutMs);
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
        // Enrolments change the server's tables: every test starts from the seed.
        QVERIFY2(m_server.reset(&error), qPrintable(error));
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        KeychainViewModel::sharedInstance().setShowAlert(false);
        QVERIFY(m_app.signInLearner());
        QVERIFY(m_server.clearRequests());
        Analytics::shared().clear();
        AppState::shared().setEnrolledCount(std::nullopt);
        m_trace.clear();
    }

    void cleanup()
    {
        m_server.clearFaults();
        m_app.endTest();
    }

    void startsWithoutADetailAndSendsNothing()
    {
        CourseDetailViewModel model;
        QCOMPARE(model.course().id, qint64(-1));
        QCOMPARE(model.viewStateCase(), ViewStateCase::loading);
        QCOMPARE(model.viewState1Case(), ViewStateCase::loading);
        QVERIFY(!model.hasCourseDetail());
        QVERIFY(!model.primaryDetail());
        QCOMPARE(model.selectedPrimaryIndex(), -1);
        QVERIFY(model.showEnroll());
        QCOMPARE(model.currentAlert(), CurrentAlert::first);
        QCOMPARE(model.permissionBasedAlert(), PermissionBasedAlert::allowSelfEnroll);
        QCOMPARE(model.selectedMyCourseDetailCategoryText(), QStringLiteral("learn"));
        // No detail yet: a unit cannot be loaded.
        model.setSelectedPrimaryIndex(0);
        model.loadPrimaryDetail(0, 104);
        QCOMPARE(model.viewState1Case(), ViewStateCase::loading);
        QVERIFY(m_server.requests().isEmpty());
    }

    void drippingCourseOpensItsFirstUncompletedItem()
    {
        CourseDetailViewModel model;
        QSignalSpy detailChanged(&model, &CourseDetailViewModel::courseDetailChanged);
        model.fetchCourseDetail(104);
        QVERIFY(detailSettled(model));
        QCOMPARE(model.viewStateCase(), ViewStateCase::success);
        QCOMPARE(detailChanged.size(), 1);
        QVERIFY(model.selfPacedDetailsFetched());
        QVERIFY(!model.iltCourseDetailsFetched());
        // 7011 done, 7012 the next one, 7013, 7014 and the second unit's 7015 locked.
        QCOMPARE(openFlags(model.courseDetail()->structurePrimaryList), (QList<int>{1, 1, 0, 0, 0}));
        QCOMPARE(model.leastOpenPrimaryId(), qint64(3005));
        QCOMPARE(model.leastOpenPrimaryIndex(), 0);
        QCOMPARE(model.leastOpenSecondaryIndex(), 1);
        // No unit was selected: no unit request.
        QCOMPARE(requestsOf(m_server.requests(), QStringLiteral("getCoursePrimary")).size(), 0);
        QCOMPARE(model.viewState1Case(), ViewStateCase::loading);

        // The same course through the instructor-led form raises its own flag.
        CourseDetailViewModel instructorLed;
        instructorLed.fetchILTCourseDetail(104);
        QVERIFY(detailSettled(instructorLed));
        QVERIFY(instructorLed.iltCourseDetailsFetched());
        QVERIFY(!instructorLed.selfPacedDetailsFetched());
    }

    void loadedUnitKeepsTheOpenFlagsOfTheDetail()
    {
        QVERIFY(m_server.addFault(faultWithBody(QStringLiteral("getCoursePrimary"), everyItemOpenUnit())));
        CourseDetailViewModel model;
        model.setSelectedPrimaryIndex(0);
        QSignalSpy unitLoaded(&model, &CourseDetailViewModel::primaryDetailChanged);
        // A detail reload reloads the selected unit.
        model.fetchCourseDetail(104);
        QVERIFY(unitLoaded.wait(replyTimeoutMs));
        QCOMPARE(model.viewState1Case(), ViewStateCase::success);
        QCOMPARE(openFlags(*model.primaryDetail()), (QList<int>{1, 1, 0, 0, 1}));
        const QList<LoggedRequest> units =
            requestsOf(m_server.requests(), QStringLiteral("getCoursePrimary"));
        QCOMPARE(units.size(), 1);
        QVERIFY(units.constFirst().path.endsWith(QLatin1String("/courses/104/primaries/3005")));

        // An index past the last unit sends nothing.
        model.setSelectedPrimaryIndex(2);
        model.loadPrimaryDetail(2, 104);
        QCOMPARE(model.viewState1Case(), ViewStateCase::success);
        QCOMPARE(requestsOf(m_server.requests(), QStringLiteral("getCoursePrimary")).size(), 1);
    }

    void quickSwitchingShowsOnlyTheLastUnit()
    {
        CourseDetailViewModel model;
        model.fetchCourseDetail(101);
        QVERIFY(detailSettled(model));
        QVERIFY(m_server.addFault(DemoFault::holdUntilQuiet(QStringLiteral("getCoursePrimary"), 300)));
        QSignalSpy unitLoaded(&model, &CourseDetailViewModel::primaryDetailChanged);

        model.setSelectedPrimaryIndex(0);
        model.loadPrimaryDetail(0, 101);
        model.setSelectedPrimaryIndex(1);
        model.loadPrimaryDetail(1, 101);
        // Asked again while it is on its way: nothing more goes out.
        model.loadPrimaryDetail(1, 101);
        QVERIFY(unitLoaded.wait(replyTimeoutMs));
        // The first unit's reply came while the second was wanted: dropped, then the second was sent.
        QVERIFY(m_trace.contains(QStringLiteral("Unit reply dropped: another unit was chosen meanwhile")));
        QCOMPARE(unitLoaded.size(), 1);
        QCOMPARE(model.primaryDetail()->structurePrimaryId, qint64(3002));
        QCOMPARE(model.viewState1Case(), ViewStateCase::success);

        const QList<LoggedRequest> units =
            requestsOf(m_server.requests(), QStringLiteral("getCoursePrimary"));
        QCOMPARE(units.size(), 2);
        QVERIFY(units.at(0).path.endsWith(QLatin1String("/primaries/3001")));
        QVERIFY(units.at(1).path.endsWith(QLatin1String("/primaries/3002")));
    }

    void refusedDetails_data()
    {
        QTest::addColumn<qint64>("course");
        QTest::addColumn<DemoFault>("fault");
        QTest::addColumn<ViewStateCase::Case>("state");
        QTest::addColumn<int>("statusCode");
        QTest::addColumn<int>("sent");

        const DemoFault none;
        QTest::newRow("another team's course: restricted")
            << qint64(106) << none << ViewStateCase::failureWithStatusCode << 404 << 1;
        QTest::newRow("archived") << qint64(105) << none << ViewStateCase::failureWithStatusCode << 400 << 1;
        QTest::newRow("id 0: not found, nothing sent")
            << qint64(0) << none << ViewStateCase::failureWithStatusCode << courseNotFoundStatus << 0;
        QTest::newRow("placeholder course: not found, nothing sent")
            << qint64(-1) << none << ViewStateCase::failureWithStatusCode << courseNotFoundStatus << 0;
        QTest::newRow("500") << qint64(101) << DemoFault::forcedStatus(QStringLiteral("getCourseDetail"), 500)
                             << ViewStateCase::failure << 0 << 1;
        QTest::newRow("402 from the server")
            << qint64(101) << DemoFault::forcedStatus(QStringLiteral("getCourseDetail"), 402)
            << ViewStateCase::failure << 0 << 1;
        QTest::newRow("no payload: empty, still signed in")
            << qint64(101)
            << faultWithBody(QStringLiteral("getCourseDetail"), R"({"success": true, "message": "nothing"})")
            << ViewStateCase::noData << 0 << 1;
    }

    void refusedDetails()
    {
        QFETCH(qint64, course);
        QFETCH(DemoFault, fault);
        QFETCH(ViewStateCase::Case, state);
        QFETCH(int, statusCode);
        QFETCH(int, sent);
        if (!fault.route.isEmpty())
            QVERIFY(m_server.addFault(fault));
        CourseDetailViewModel model;
        model.fetchCourseDetail(course);
        QVERIFY(detailSettled(model));
        QCOMPARE(model.viewStateCase(), state);
        QCOMPARE(model.viewStateStatusCode(), statusCode);
        QVERIFY(!model.hasCourseDetail());
        QVERIFY(!model.selfPacedDetailsFetched());
        QCOMPARE(requestsOf(m_server.requests(), QStringLiteral("getCourseDetail")).size(), sent);
        QVERIFY(Auth::user().has_value());
        QVERIFY(!KeychainViewModel::sharedInstance().showAlert());
    }

    void surviving401SignsOutEvenWhenTheScreenIsGone()
    {
        QVERIFY(m_server.addFault(DemoFault::forcedStatus(QStringLiteral("getCourseDetail"), 401)));
        auto model = std::make_unique<CourseDetailViewModel>();
        model->fetchCourseDetail(101);
        model.reset();
        QTRY_VERIFY_WITH_TIMEOUT(!Auth::user().has_value(), replyTimeoutMs);
        KeychainViewModel &alerts = KeychainViewModel::sharedInstance();
        QVERIFY(alerts.showAlert());
        QCOMPARE(alerts.activeAlert(), ActiveAlert::userNotAuthorized);
    }

    void aFailureLeavesTheLastGoodDetail()
    {
        CourseDetailViewModel model;
        model.fetchCourseDetail(104);
        QVERIFY(detailSettled(model));
        QVERIFY(m_server.addFault(DemoFault::forcedStatus(QStringLiteral("getCourseDetail"), 500)));
        QSignalSpy state(&model, &CourseDetailViewModel::viewStateChanged);
        model.retry(104);
        QVERIFY(state.wait(replyTimeoutMs));
        QCOMPARE(model.viewStateCase(), ViewStateCase::failure);
        QVERIFY(model.hasCourseDetail());
        QCOMPARE(model.courseDetail()->id, qint64(104));
    }

    void staleDetailReplyIsDropped()
    {
        // The first reply is held back until the second request has come; the answer to the first
        // (the archived course) must not replace the second.
        QVERIFY(m_server.addFault(DemoFault::holdUntilCount(QStringLiteral("getCourseDetail"), 2)));
        CourseDetailViewModel model;
        QSignalSpy state(&model, &CourseDetailViewModel::viewStateChanged);
        model.fetchCourseDetail(105);
        model.fetchCourseDetail(104);
        QTRY_VERIFY_WITH_TIMEOUT(
            m_trace.contains(QStringLiteral("Course detail reply dropped: a newer request is on its way")),
            replyTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(state.size(), 1, replyTimeoutMs);
        QCOMPARE(model.viewStateCase(), ViewStateCase::success);
        QCOMPARE(model.courseDetail()->id, qint64(104));
        QCOMPARE(state.size(), 1);
    }

    void selfEnrolment_data()
    {
        QTest::addColumn<bool>("instructorLed");
        QTest::addColumn<qint64>("course");
        QTest::addColumn<std::optional<int>>("countBefore");
        QTest::addColumn<std::optional<int>>("countAfter");

        QTest::newRow("self-paced, count known")
            << false << qint64(116) << std::optional<int>(3) << std::optional<int>(4);
        QTest::newRow("self-paced, count unknown")
            << false << qint64(116) << std::optional<int>() << std::optional<int>();
        QTest::newRow("instructor-led")
            << true << qint64(113) << std::optional<int>(1) << std::optional<int>(2);
    }

    void selfEnrolment()
    {
        QFETCH(bool, instructorLed);
        QFETCH(qint64, course);
        QFETCH(std::optional<int>, countBefore);
        QFETCH(std::optional<int>, countAfter);
        AppState::shared().setEnrolledCount(countBefore);
        CourseDetailViewModel model;
        QSignalSpy busy(&model, &CourseDetailViewModel::isLoadingChanged);
        QSignalSpy selfPaced(&model, &CourseDetailViewModel::passSelfPacedEnrolled);
        QSignalSpy iltEnrolled(&model, &CourseDetailViewModel::passSelfEnrolled);
        instructorLed ? model.selfEnrollILTCourse(course) : model.selfEnrollCourse(course);
        QVERIFY(model.isLoading());
        // A second press while it is out sends nothing.
        instructorLed ? model.selfEnrollILTCourse(course) : model.selfEnrollCourse(course);
        QTRY_VERIFY_WITH_TIMEOUT(!model.isLoading(), replyTimeoutMs);
        QCOMPARE(busy.size(), 2);
        QCOMPARE(AppState::shared().enrolledCount(), countAfter);
        QCOMPARE(model.permissionBasedAlert(), PermissionBasedAlert::allowSelfEnroll);
        QCOMPARE(eventCount(QStringLiteral("CENROLL")), 1);
        if (instructorLed) {
            QVERIFY(!model.showEnroll());
            QVERIFY(model.showEnrollToast());
            QCOMPARE(iltEnrolled.size(), 1);
            QCOMPARE(iltEnrolled.constFirst().constFirst().toBool(), true);
            QCOMPARE(selfPaced.size(), 0);
            QVERIFY(!model.showSelfPacedEnroll());
        } else {
            QVERIFY(model.showSelfPacedEnroll());
            QCOMPARE(selfPaced.size(), 1);
            QCOMPARE(selfPaced.constFirst().constFirst().toBool(), true);
            QCOMPARE(iltEnrolled.size(), 0);
            QVERIFY(model.showEnroll());
        }
        QCOMPARE(requestsOf(m_server.requests(), QStringLiteral("selfEnroll")).size(), 1);

        // The detail follows: the learner is enrolled now.
        model.retry(course);
        QVERIFY(detailSettled(model));
        QCOMPARE(model.courseDetail()->isEnrolled, std::optional<bool>(true));
    }

    void transientEnrolmentFailuresAreRetriedOnTheSameRoute_data()
    {
        QTest::addColumn<bool>("instructorLed");
        QTest::addColumn<int>("failures");
        QTest::addColumn<bool>("enrolled");

        QTest::newRow("self-paced, succeeds on the last try") << false << 2 << true;
        QTest::newRow("instructor-led, succeeds on the second try") << true << 1 << true;
        QTest::newRow("self-paced, keeps failing") << false << -1 << false;
    }

    void transientEnrolmentFailuresAreRetriedOnTheSameRoute()
    {
        QFETCH(bool, instructorLed);
        QFETCH(int, failures);
        QFETCH(bool, enrolled);
        ManualClock clock;
        clock.setNow(QDateTime::currentDateTimeUtc());
        SharedOverride<Clock> useClock(clock);
        DemoFault fault = DemoFault::forcedStatus(QStringLiteral("selfEnroll"), 503);
        fault.times = failures;
        QVERIFY(m_server.addFault(fault));
        const qint64 course = instructorLed ? 113 : 116;
        CourseDetailViewModel model;
        QSignalSpy busy(&model, &CourseDetailViewModel::isLoadingChanged);
        instructorLed ? model.selfEnrollILTCourse(course) : model.selfEnrollCourse(course);

        const int attempts = failures < 0 ? 1 + CourseDetailViewModel::enrolmentRetries : failures + 1;
        for (int attempt = 1; attempt < attempts; ++attempt) {
            // Failed: loading while the next try waits on the clock, nothing sent before it is due.
            QTRY_COMPARE_WITH_TIMEOUT(clock.pendingTimers(), 1, replyTimeoutMs);
            QCOMPARE(model.viewStateCase(), ViewStateCase::loading);
            QVERIFY(model.isLoading());
            const int delay = CourseDetailViewModel::enrolmentRetryDelayMs[attempt - 1];
            clock.advance(delay - 1);
            QCOMPARE(requestsOf(m_server.requests(), QStringLiteral("selfEnroll")).size(), attempt);
            clock.advance(1);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!model.isLoading(), replyTimeoutMs);
        QCOMPARE(busy.size(), 2);
        QCOMPARE(clock.pendingTimers(), 0);
        const QList<LoggedRequest> sent = requestsOf(m_server.requests(), QStringLiteral("selfEnroll"));
        QCOMPARE(sent.size(), attempts);
        for (const LoggedRequest &request : sent) {
            QCOMPARE(request.method, QStringLiteral("PATCH"));
            QVERIFY(request.path.endsWith(QStringLiteral("/mentee-self-enrollment/course/%1").arg(course)));
        }
        QCOMPARE(eventCount(QStringLiteral("CENROLL")), enrolled ? 1 : 0);
        if (!enrolled) {
            QCOMPARE(model.viewStateCase(), ViewStateCase::failure);
            QVERIFY(model.showEnroll());
            QVERIFY(!model.showSelfPacedEnroll());
        } else if (instructorLed) {
            // Retried as what it was: the instructor-led effects.
            QVERIFY(!model.showEnroll());
            QVERIFY(!model.showSelfPacedEnroll());
        } else {
            QVERIFY(model.showSelfPacedEnroll());
        }
    }

    void refusedEnrolmentIsSentOnce_data()
    {
        QTest::addColumn<qint64>("course");
        QTest::addColumn<bool>("instructorLed");

        QTest::newRow("registration closed") << qint64(111) << true;
        QTest::newRow("no places left") << qint64(112) << true;
        QTest::newRow("archived") << qint64(105) << false;
    }

    void refusedEnrolmentIsSentOnce()
    {
        QFETCH(qint64, course);
        QFETCH(bool, instructorLed);
        ManualClock clock;
        SharedOverride<Clock> useClock(clock);
        AppState::shared().setEnrolledCount(5);
        CourseDetailViewModel model;
        instructorLed ? model.selfEnrollILTCourse(course) : model.selfEnrollCourse(course);
        QTRY_VERIFY_WITH_TIMEOUT(!model.isLoading(), replyTimeoutMs);
        QCOMPARE(model.viewStateCase(), ViewStateCase::failure);
        QVERIFY(!model.viewStateMessage().isEmpty());
        QCOMPARE(clock.pendingTimers(), 0);
        QCOMPARE(requestsOf(m_server.requests(), QStringLiteral("selfEnroll")).size(), 1);
        QCOMPARE(AppState::shared().enrolledCount(), std::optional<int>(5));
        QCOMPARE(eventCount(QStringLiteral("CENROLL")), 0);
        QVERIFY(model.showEnroll());
    }

    // A refusal (a 4xx) of the course on screen keeps the course there: the detail stays, the alert
    // is raised with the server's reason, or ours when it gives none, and nothing is sent again. A
    // refusal after a failed try brings the course back from loading.
    void aRefusalKeepsTheCourseAndSaysWhy_data()
    {
        QTest::addColumn<qint64>("course");
        QTest::addColumn<DemoFault>("fault");
        QTest::addColumn<int>("attempts");
        QTest::addColumn<QString>("reason");

        const QString closed = QStringLiteral("This course is not open for enrolment.");
        QTest::newRow("closed course, the server's reason") << qint64(103) << DemoFault() << 1 << closed;
        DemoFault bare = faultWithBody(QStringLiteral("selfEnroll"), R"({"success": false})");
        bare.status = 422;
        QTest::newRow("no reason given") << qint64(116) << bare << 1 << qtTrId("enrolmentRefused");
        DemoFault once = DemoFault::forcedStatus(QStringLiteral("selfEnroll"), 503);
        once.times = 1;
        QTest::newRow("refused after a failed try") << qint64(103) << once << 2 << closed;
    }

    void aRefusalKeepsTheCourseAndSaysWhy()
    {
        QFETCH(qint64, course);
        QFETCH(DemoFault, fault);
        QFETCH(int, attempts);
        QFETCH(QString, reason);
        ManualClock clock;
        clock.setNow(QDateTime::currentDateTimeUtc());
        SharedOverride<Clock> useClock(clock);
        AppState::shared().setEnrolledCount(5);
        CourseDetailViewModel model;
        model.fetchCourseDetail(course);
        QVERIFY(detailSettled(model));
        QCOMPARE(model.viewStateCase(), ViewStateCase::success);
        QCOMPARE(model.courseDetail()->isEnrolled.value_or(false), false);
        if (!fault.route.isEmpty())
            QVERIFY(m_server.addFault(fault));
        QSignalSpy states(&model, &CourseDetailViewModel::viewStateChanged);

        model.selfEnrollCourse(course);
        if (attempts > 1) {
            QTRY_COMPARE_WITH_TIMEOUT(clock.pendingTimers(), 1, replyTimeoutMs);
            QCOMPARE(model.viewStateCase(), ViewStateCase::loading);
            clock.advance(CourseDetailViewModel::enrolmentRetryDelayMs[0]);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!model.isLoading(), replyTimeoutMs);
        QCOMPARE(model.viewStateCase(), ViewStateCase::success);
        QCOMPARE(model.viewState().model()->id, course);
        // Only the way through loading announces a new state; a refusal at once leaves it alone.
        QCOMPARE(states.size(), attempts > 1 ? 2 : 0);
        QCOMPARE(model.enrolmentRefusal(), reason);
        QVERIFY(model.isAlertPresented());
        QVERIFY(model.showEnroll());
        QVERIFY(!model.showSelfPacedEnroll());
        QCOMPARE(clock.pendingTimers(), 0);
        QCOMPARE(requestsOf(m_server.requests(), QStringLiteral("selfEnroll")).size(), attempts);
        QCOMPARE(AppState::shared().enrolledCount(), std::optional<int>(5));
        QCOMPARE(eventCount(QStringLiteral("CENROLL")), 0);

        // The next enrolment starts without the old reason.
        m_server.clearFaults();
        model.setIsAlertPresented(false);
        model.selfEnrollCourse(course);
        QCOMPARE(model.enrolmentRefusal(), QString());
        QTRY_VERIFY_WITH_TIMEOUT(!model.isLoading(), replyTimeoutMs);
    }

    // Enrolment is an acknowledgement: whatever flag comes back, or none, it succeeded; only a 401
    // that survived the refresh signs out, and it is not tried again.
    void enrolmentAcknowledgements_data()
    {
        QTest::addColumn<DemoFault>("fault");
        QTest::addColumn<bool>("enrolled");

        QTest::newRow("false as the flag")
            << faultWithBody(QStringLiteral("selfEnroll"), R"({"success": true, "result": false})") << true;
        QTest::newRow("no payload") << faultWithBody(QStringLiteral("selfEnroll"), R"({"success": true})")
                                    << true;
        QTest::newRow("401 after the refresh")
            << DemoFault::forcedStatus(QStringLiteral("selfEnroll"), 401) << false;
    }

    void enrolmentAcknowledgements()
    {
        QFETCH(DemoFault, fault);
        QFETCH(bool, enrolled);
        ManualClock clock;
        SharedOverride<Clock> useClock(clock);
        QVERIFY(m_server.addFault(fault));
        CourseDetailViewModel model;
        QSignalSpy selfPaced(&model, &CourseDetailViewModel::passSelfPacedEnrolled);
        model.selfEnrollCourse(116);
        QTRY_VERIFY_WITH_TIMEOUT(!model.isLoading(), replyTimeoutMs);
        QCOMPARE(model.showSelfPacedEnroll(), enrolled);
        QCOMPARE(selfPaced.size(), enrolled ? 1 : 0);
        QCOMPARE(eventCount(QStringLiteral("CENROLL")), enrolled ? 1 : 0);
        QCOMPARE(Auth::user().has_value(), enrolled);
        QCOMPARE(KeychainViewModel::sharedInstance().showAlert(), !enrolled);
        // Neither is tried again; the detail is left as it was.
        QCOMPARE(clock.pendingTimers(), 0);
        QCOMPARE(model.viewStateCase(), ViewStateCase::loading);
        if (!enrolled)
            QCOMPARE(KeychainViewModel::sharedInstance().activeAlert(), ActiveAlert::userNotAuthorized);
    }

    void leavingACourse_data()
    {
        QTest::addColumn<bool>("instructorLed");
        QTest::addColumn<qint64>("course");

        QTest::newRow("self-paced") << false << qint64(116);
        QTest::newRow("instructor-led") << true << qint64(113);
    }

    void leavingACourse()
    {
        QFETCH(bool, instructorLed);
        QFETCH(qint64, course);
        CourseDetailViewModel model;
        instructorLed ? model.selfEnrollILTCourse(course) : model.selfEnrollCourse(course);
        QTRY_VERIFY_WITH_TIMEOUT(!model.isLoading(), replyTimeoutMs);
        AppState::shared().setEnrolledCount(5);

        QSignalSpy busy(&model, &CourseDetailViewModel::isLoadingEnrollChanged);
        instructorLed ? model.unenrollFromILTCourse(course) : model.unenrollFromCourse(course);
        QVERIFY(model.isLoadingEnroll());
        QTRY_VERIFY_WITH_TIMEOUT(!model.isLoadingEnroll(), replyTimeoutMs);
        QCOMPARE(busy.size(), 2);
        QCOMPARE(AppState::shared().enrolledCount(), std::optional<int>(4));
        QVERIFY(model.isAlertPresented());
        QCOMPARE(model.currentAlert(), CurrentAlert::second);
        QCOMPARE(model.showUnEnrollToast(), instructorLed);

        model.fetchCourseDetail(course);
        QVERIFY(detailSettled(model));
        QCOMPARE(model.courseDetail()->isEnrolled, std::optional<bool>(false));

        // Leaving again is refused: nothing but the busy flag changes.
        model.setIsAlertPresented(false);
        model.setCurrentAlert(CurrentAlert::first);
        instructorLed ? model.unenrollFromILTCourse(course) : model.unenrollFromCourse(course);
        QTRY_VERIFY_WITH_TIMEOUT(!model.isLoadingEnroll(), replyTimeoutMs);
        QCOMPARE(requestsOf(m_server.requests(), QStringLiteral("unEnroll")).size(), 2);
        QCOMPARE(AppState::shared().enrolledCount(), std::optional<int>(4));
        QVERIFY(!model.isAlertPresented());
        QCOMPARE(model.currentAlert(), CurrentAlert::first);
    }
};

VELMORA_TEST_GUILESS_MAIN(TestCourseDetailViewModel)
#include "tst_CourseDetailViewModel.moc"
