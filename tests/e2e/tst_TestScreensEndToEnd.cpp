#include "../shell/ShellScene.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "ImportVelmoraPlugin.h"
#include "PlayerScreensFixture.h"
#include "TestMain.h"

#include "FetchRecord.h"
#include "achievements/AchievementsPages.h"
#include "api/API.h"
#include "api/ServiceCalls.h"
#include "assessment/DatabaseHandler.h"
#include "assessment/TestInterfaceController.h"
#include "assessment/TestPages.h"
#include "assessment/TestViewModel.h"
#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "base/Clock.h"
#include "course/CourseDetailQuery.h"
#include "feedback/FeedBackViewModel.h"
#include "feedback/FeedbackPages.h"
#include "kit/Console.h"
#include "player/ContainerViewModel.h"

#include "media/WebEngineStart.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// The seed's correct option of a question: its id * 10 + 1.
qint64 correct(qint64 questionId)
{
    return questionId * 10 + 1;
}

} // namespace

// The test screens through the real player against the demo server: a graded test submitted and its
// result, Retake and the refreshed attempts, a timed test run out on the clock, save for later and
// continuing, a guided test ended by its visit report, a course-completing pass (on a course with a
// form: the player's feedback invitation after it), and a failed submission retried. The item pages and the
// completion page are doubles.
class TestTestScreensEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    std::unique_ptr<ManualClock> m_clock;
    PlayerScreensFixture m_screens;
    std::unique_ptr<ContainerViewModel> m_vm;
    std::unique_ptr<TestViewModel> m_testVM;
    std::unique_ptr<FeedBackViewModel> m_feedback;
    std::unique_ptr<ShellScene> m_scene;

    // The player on the item, lent m_feedback when there is one; `edit` changes the course detail the
    // player is made with.
    bool open(qint64 courseId, int primaryIndex, int secondaryIndex,
              const std::function<void(CourseDetail &)> &edit = {})
    {
        const std::optional<CourseDetail> outline = fetchRecord<CourseDetail>(API::getCourseDetail(courseId));
        if (!outline)
            return false;
        const qint64 unitId = outline->structurePrimaryList.at(primaryIndex).id;
        // The detail with the unit's items: the test intro, and the player's control with it, read the
        // test's open flag from there.
        std::optional<CourseDetail> detail =
            fetchRecord<CourseDetail>(API::getCourseDetail(courseId, CourseDetailQuery{unitId}));
        if (!detail)
            return false;
        if (edit)
            edit(*detail);
        const std::optional<PrimaryDetail> unit =
            fetchRecord<PrimaryDetail>(API::getCoursePrimary(courseId, unitId));
        if (!unit)
            return false;
        m_vm = std::make_unique<ContainerViewModel>(unit, *detail, secondaryIndex, primaryIndex);
        m_vm->setTimeTrackerManager(m_screens.tracker());
        if (!m_screens.openAnswerStore(QStringLiteral("learner@tests")))
            return false;
        m_testVM = std::make_unique<TestViewModel>(m_screens.answers());
        m_scene = std::make_unique<ShellScene>();
        QVariantMap properties{{QStringLiteral("vm"), QVariant::fromValue(m_vm.get())},
                               {QStringLiteral("testVM"), QVariant::fromValue(m_testVM.get())}};
        if (m_feedback)
            properties.insert(QStringLiteral("feedBackViewModel"), QVariant::fromValue(m_feedback.get()));
        return m_scene->show(QStringLiteral("ContainerView"), properties) != nullptr &&
               QTest::qWaitFor([this] { return !m_vm->isBusy() && !m_vm->isLoading(); }, replyTimeoutMs);
    }

    int depth() const { return m_scene->find(QStringLiteral("playerStack"))->property("depth").toInt(); }

    // Starts or continues the current test item through the player's control, and waits for the pushed
    // question screen's controller.
    TestInterfaceController *takeTest()
    {
        // A screen popped before is gone first.
        if (!QTest::qWaitFor(
                [this] { return depth() == 1 && !m_scene->find(QStringLiteral("testInterfaceView")); },
                replyTimeoutMs))
            return nullptr;
        QQuickItem *control = m_scene->find(QStringLiteral("testControlButton"));
        if (!control || !control->isVisible())
            return nullptr;
        QSignalSpy navigate(m_testVM.get(), &TestViewModel::navigate);
        QMetaObject::invokeMethod(control, "action");
        if (!QTest::qWaitFor(
                [&] {
                    return navigate.count() == 1 &&
                           m_scene->find(QStringLiteral("testInterfaceView")) != nullptr;
                },
                replyTimeoutMs))
            return nullptr;
        return qvariant_cast<TestInterfaceController *>(
            m_scene->find(QStringLiteral("testInterfaceView"))->property("controller"));
    }

    // What has the keys.
    QQuickItem *keys() const { return m_scene->window().activeFocusItem(); }

    static bool inside(const QQuickItem *item, const QQuickItem *under)
    {
        return ShellScene::holds(under, item);
    }

    static bool ringShown(const QQuickItem *control) { return ShellScene::ringShown(control); }

    // Tab once, and wait for the keys to move (a web page hands them on in its own time); false when
    // they stay, as they do going from one link of a page to the next.
    bool tab()
    {
        QQuickItem *before = keys();
        QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
        return QTest::qWaitFor([&] { return keys() != before; }, 3000);
    }

    static QString describe(const QQuickItem *item)
    {
        if (!item)
            return QStringLiteral("nothing");
        QStringList path;
        for (const QQuickItem *at = item; at; at = at->parentItem())
            if (!at->objectName().isEmpty())
                path.prepend(at->objectName());
        return path.join(QLatin1Char('/')) + QLatin1Char(' ') +
               QLatin1String(item->metaObject()->className());
    }

    // Tab round once, from where the keys are until they come back to the first stop: every stop is a
    // shown, enabled control of `within` wearing its focus ring, none inside `beneath`. The stops, in
    // order; empty (with the reason) when a stop breaks the rule or the keys never come round.
    QList<QQuickItem *> tabRound(QQuickItem *within, QString *why, const QList<QQuickItem *> &beneath = {})
    {
        QList<QQuickItem *> stops;
        for (int press = 0; press < 40; ++press) {
            const bool moved = tab();
            QQuickItem *at = keys();
            if (!moved && at && QByteArray(at->metaObject()->className()).contains("RenderWidgetHostView"))
                continue;
            if (!stops.isEmpty() && at == stops.first())
                return stops;
            bool under = false;
            for (QQuickItem *hidden : beneath)
                under = under || inside(at, hidden);
            if (!at || !inside(at, within) || under || !at->isVisible() || !at->isEnabled() ||
                !ringShown(at)) {
                *why = QStringLiteral("stop %1: %2").arg(stops.size() + 1).arg(describe(at));
                return {};
            }
            stops.append(at);
        }
        *why = QStringLiteral("the keys never came round");
        return {};
    }

    // Tab until the keys are inside `target`; false after a round.
    bool tabInto(QQuickItem *target)
    {
        for (int press = 0; press < 40 && !inside(keys(), target); ++press)
            static_cast<void>(tab());
        return inside(keys(), target);
    }

    static bool anyInside(const QList<QQuickItem *> &stops, const QQuickItem *under)
    {
        return std::any_of(stops.begin(), stops.end(), [&](QQuickItem *stop) { return inside(stop, under); });
    }

    bool settle()
    {
        return QTest::qWaitFor([this] { return !m_testVM->isLoading(); }, replyTimeoutMs);
    }

    // Answers every stored question with its correct option.
    bool answerAllCorrectly()
    {
        const std::optional<DBQuestionSet> set = m_screens.answers().firstQuestionSet();
        if (!set)
            return false;
        for (const DBQuestion &question : m_screens.answers().questions(set->row))
            if (!m_screens.answers().selectOption(set->row, question.id, correct(question.id)))
                return false;
        return true;
    }

    bool signInJonas()
    {
        const QString token = m_app.server.signIn(QStringLiteral("jonas.berg@fjordline.example"));
        if (token.isEmpty())
            return false;
        User jonas;
        jonas.firstName = QStringLiteral("Jonas");
        jonas.email = QStringLiteral("jonas.berg@fjordline.example");
        jonas.token = token;
        Auth::setUser(jonas);
        return true;
    }

    QList<LoggedRequest> submissions()
    {
        QList<LoggedRequest> found;
        for (const LoggedRequest &request : m_app.server.requests())
            if (request.route == QLatin1String("submitTest"))
                found.append(request);
        return found;
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }

    void init()
    {
        QString error;
        QVERIFY2(m_app.server.reset(&error), qPrintable(error));
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        KeychainViewModel::sharedInstance().setShowAlert(false);
        QVERIFY(m_app.signInLearner());
        m_clock = std::make_unique<ManualClock>();
        Clock::setShared(m_clock.get());
        m_screens.setUp();
        m_screens.registerItemPageDoubles();
        m_screens.registerCompletionDouble();
        TestPages::registerTestInterface(m_screens.registry());
    }

    void cleanup()
    {
        m_scene.reset();
        m_vm.reset();
        m_testVM.reset();
        m_feedback.reset();
        m_screens.tearDown();
        Clock::setShared(nullptr);
        m_clock.reset();
        m_app.server.clearFaults();
        QVERIFY(waitUntilRequestsEnd());
        Auth::setUser(std::nullopt);
        m_app.endTest();
    }

    // The intro reads whether its test is open from the course detail's copy of the item, as the
    // demo server sends it: a passed test and an open one show their details, a test that dripping
    // keeps closed shows the lock page.
    void theIntroReadsTheCourseDetailsCopy_data()
    {
        QTest::addColumn<qint64>("course");
        QTest::addColumn<int>("unitIndex");
        QTest::addColumn<int>("itemIndex");
        QTest::addColumn<bool>("unlocked");
        QTest::newRow("passed test") << qint64(101) << 0 << 1 << true;
        QTest::newRow("open test") << qint64(101) << 0 << 2 << true;
        QTest::newRow("test behind dripping") << qint64(104) << 0 << 2 << false;
    }

    void theIntroReadsTheCourseDetailsCopy()
    {
        QFETCH(qint64, course);
        QFETCH(int, unitIndex);
        QFETCH(int, itemIndex);
        QFETCH(bool, unlocked);
        TestPages::registerTestIntro(m_screens.registry());
        QVERIFY(open(course, unitIndex, itemIndex));
        QVERIFY(m_vm->secondary() && m_vm->secondary()->test);
        QTRY_VERIFY(m_scene->find(QStringLiteral("testIntroView")));
        QTRY_COMPARE(m_scene->shown(QStringLiteral("introScroll")), unlocked);
        QCOMPARE(m_scene->shown(QStringLiteral("lockedIntro")), !unlocked);
        if (unlocked)
            QCOMPARE(m_scene->find(QStringLiteral("introTitle"))->property("text").toString(),
                     *m_vm->secondary()->test->name);
    }

    // An untimed graded test of three attempts: submitted, the result shows the server's score; Retake
    // goes back to the player's page of the test, whose attempts list the new one after the refresh.
    void aGradedTestIsSubmittedAndRetaken()
    {
        QVERIFY(open(115, 1, 2));
        const qint64 attemptsBefore = m_vm->secondary()->test->attempts.size();
        TestInterfaceController *screen = takeTest();
        QVERIFY(screen);
        QCOMPARE(depth(), 2);
        QVERIFY(answerAllCorrectly());
        QVERIFY(m_app.server.clearRequests());
        QVERIFY(screen->submitAttempt(true));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("testCompletionView")), replyTimeoutMs);
        const QJsonObject reply = QJsonDocument::fromJson(submissions().first().body.toUtf8()).object();
        QVERIFY(reply.value(QLatin1String("is_submitted")).toBool());
        // All right: the server's score is every mark of the question total below it.
        QVERIFY(m_scene->find(QStringLiteral("questionTotal"))->property("text").toInt() > 0);
        QCOMPARE(m_scene->find(QStringLiteral("score"))->property("text").toString(),
                 m_scene->find(QStringLiteral("questionTotal"))->property("text").toString());
        QCOMPARE(m_scene->find(QStringLiteral("verdict"))->property("text").toString(), qtTrId("pass"));
        QVERIFY(!m_scene->find(QStringLiteral("timerRow"))->isVisible());

        QQuickItem *retake = m_scene->find(QStringLiteral("retakeButton"));
        QVERIFY(retake && retake->isVisible());
        // Closing the question screen makes the player fetch the item's attempts again.
        QSignalSpy refreshed(m_vm.get(), &ContainerViewModel::attemptStatusChanged);
        QMetaObject::invokeMethod(retake, "action");
        QTRY_COMPARE(depth(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(refreshed.count(), 1, replyTimeoutMs);
        QCOMPARE(m_vm->secondary()->test->attempts.size(), attemptsBefore + 1);
        QVERIFY(m_vm->secondary()->test->attempts.last().isSubmitted);
    }

    // The timed test with 40 s left of its minute, run out on the clock: one submission, submitted,
    // with the whole minute as time spent, into the attempt left open.
    void aTimedTestRunsOutOnce()
    {
        QVERIFY(open(115, 1, 0));
        QCOMPARE(m_vm->timeRemaning(), 40);
        TestInterfaceController *screen = takeTest();
        QVERIFY(screen);
        QCOMPARE(screen->timeRemaning(), 40);
        QCOMPARE(m_scene->find(QStringLiteral("timerValue"))->property("text").toString(),
                 QStringLiteral("00:00:40"));
        QVERIFY(m_app.server.clearRequests());
        m_clock->advance(40000);
        QCOMPARE(screen->timeRemaning(), 0);
        QVERIFY(submissions().isEmpty());
        m_clock->advance(1000);
        QVERIFY(settle());
        m_clock->advance(5000);
        QVERIFY(settle());
        const QList<LoggedRequest> sent = submissions();
        QCOMPARE(sent.size(), 1);
        const QJsonObject body = QJsonDocument::fromJson(sent.first().body.toUtf8()).object();
        QVERIFY(body.value(QLatin1String("is_submitted")).toBool());
        QCOMPARE(body.value(QLatin1String("time_spent")).toString(), QStringLiteral("00:01:00"));
        QCOMPARE(body.value(QLatin1String("attempt_id")).toInteger(), 8010);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("testCompletionView")));
    }

    // Save for later closes the screen; continuing brings the answers back.
    void saveForLaterAndContinue()
    {
        QVERIFY(open(115, 1, 0));
        TestInterfaceController *screen = takeTest();
        QVERIFY(screen);
        const std::optional<DBQuestionSet> set = m_screens.answers().firstQuestionSet();
        QVERIFY(set);
        QVERIFY(m_screens.answers().selectOption(set->row, 90502, correct(90502)));
        m_clock->advance(3000);
        QVERIFY(screen->submitAttempt(false));
        QTRY_COMPARE_WITH_TIMEOUT(depth(), 1, replyTimeoutMs);
        QVERIFY(m_screens.answers().questionSets().isEmpty());

        screen = takeTest();
        QVERIFY(screen);
        const std::optional<DBQuestionSet> again = m_screens.answers().firstQuestionSet();
        QVERIFY(again);
        QCOMPARE(again->timeSpent, std::optional<QString>(QStringLiteral("00:00:23")));
        QMap<qint64, qint64> selected;
        for (const DBQuestion &question : m_screens.answers().questions(again->row))
            selected.insert(question.id, question.selectedOptionId().value_or(-1));
        QCOMPARE(selected.value(90501), correct(90501));
        QCOMPARE(selected.value(90502), correct(90502));
    }

    // A guided test closes once the player reports its visit.
    void aGuidedTestClosesAfterItsVisitReport()
    {
        QVERIFY(open(101, 0, 2));
        QCOMPARE(m_vm->secondaryId(), qint64(7003));
        TestInterfaceController *screen = takeTest();
        QVERIFY(screen);
        QVERIFY(screen->isGuided());
        QVERIFY(!m_scene->find(QStringLiteral("timerRow"))->isVisible());
        QSignalSpy visits(m_vm.get(), &ContainerViewModel::CourseVisitReturnCall);
        m_vm->markCourseVisit(7003, true);
        QVERIFY(visits.wait(replyTimeoutMs));
        QTRY_COMPARE(depth(), 1);
    }

    // The last item of a course, passed: the completion kind covers the window with the certificate.
    void aCourseCompletingPassPresentsTheCompletion()
    {
        QVERIFY(signInJonas());
        QVERIFY(open(115, 1, 2));
        TestInterfaceController *screen = takeTest();
        QVERIFY(screen);
        QVERIFY(answerAllCorrectly());
        QVERIFY(screen->submitAttempt(true));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->find(QStringLiteral("completionDouble")) != nullptr,
                                 replyTimeoutMs);
        QVERIFY(screen->showCourseCompletion());
        QVERIFY(!screen->showTestResultsView());
        QCOMPARE(screen->courseCompletionObject().certificateName,
                 std::optional<QString>(QStringLiteral("5115")));
        QCOMPARE(screen->courseCompletionObject().courseId, std::optional<qint64>(115));
        // Closing the completion screen closes the question screen.
        QMetaObject::invokeMethod(m_scene->find(QStringLiteral("completionDouble")), "dismissRequested");
        QTRY_COMPARE(depth(), 1);
    }

    // The same pass on a course with a form still to give: once the completion closes, so does the
    // question screen, and the player invites the learner to share feedback, the keyboard on Share
    // (the closing screen shows no invitation of its own). Cancel leaves the player as it was.
    void aCourseCompletingPassInvitesFeedback()
    {
        QVERIFY(signInJonas());
        FeedbackPages::registerFeedback(m_screens.registry());
        m_feedback = std::make_unique<FeedBackViewModel>();
        QVERIFY(open(115, 1, 2, [](CourseDetail &detail) {
            detail.hasFeedback = true;
            detail.feedbackId = 32;
        }));
        // The real completion page: its close asks for the invitation.
        AchievementsPages::registerAchievementScreens(m_screens.registry());
        TestInterfaceController *screen = takeTest();
        QVERIFY(screen);
        QVERIFY(answerAllCorrectly());
        QVERIFY(screen->submitAttempt(true));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->find(QStringLiteral("courseCompletionView")) != nullptr,
                                 replyTimeoutMs);
        QVERIFY(!m_scene->shown(QStringLiteral("feedBackShare")));
        QSignalSpy invitations(m_vm.get(), &ContainerViewModel::showFeedBackScreen);
        QVERIFY(QMetaObject::invokeMethod(m_scene->find(QStringLiteral("closeButton")), "action"));
        QCOMPARE(invitations.count(), 1);
        QTRY_COMPARE(depth(), 1);
        QTRY_VERIFY(!m_scene->find(QStringLiteral("testInterfaceView")));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("feedBackShare")));
        QVERIFY(m_vm->isFeedBackScreenShown());
        QTRY_VERIFY(m_scene->find(QStringLiteral("shareButton"))->hasActiveFocus());
        QSignalSpy cancelled(m_feedback.get(), &FeedbackState::shareCancelled);
        QMetaObject::invokeMethod(m_scene->find(QStringLiteral("cancelButton")), "action");
        QTRY_VERIFY(!m_scene->shown(QStringLiteral("feedBackShare")));
        QCOMPARE(cancelled.count(), 1);
        QVERIFY(!m_vm->isFeedBackScreenShown());
        QVERIFY(m_scene->shown(QStringLiteral("playerPages")));
    }

    // A submission answered 500 shows the toast and keeps the answers; the retry succeeds.
    void aFailedSubmissionIsRetried()
    {
        QVERIFY(open(109, 0, 2));
        TestInterfaceController *screen = takeTest();
        QVERIFY(screen);
        QVERIFY(answerAllCorrectly());
        DemoFault fault = DemoFault::forcedStatus(QStringLiteral("submitTest"), 500);
        fault.times = 1;
        QVERIFY(m_app.server.addFault(fault));
        QVERIFY(screen->submitAttempt(true));
        QVERIFY(settle());
        QVERIFY(screen->showToast());
        QVERIFY(!screen->toastMessage().isEmpty());
        QTRY_VERIFY(m_scene->find(QStringLiteral("testToast"))->isVisible());
        QVERIFY(!screen->showTestResultsView());
        QCOMPARE(depth(), 2);
        const std::optional<DBQuestionSet> kept = m_screens.answers().firstQuestionSet();
        QVERIFY(kept);
        for (const DBQuestion &question : m_screens.answers().questions(kept->row))
            QCOMPARE(question.selectedOptionId(), std::optional<qint64>(correct(question.id)));

        QVERIFY(screen->submitAttempt(true));
        QTRY_VERIFY_WITH_TIMEOUT(screen->showTestResultsView(), replyTimeoutMs);
        QVERIFY(m_scene->find(QStringLiteral("questionTotal"))->property("text").toInt() > 0);
        QCOMPARE(m_scene->find(QStringLiteral("score"))->property("text").toString(),
                 m_scene->find(QStringLiteral("questionTotal"))->property("text").toString());
    }

    // A graded test from the keyboard alone: the player's page of the test, its bar and back; Space on
    // the test control opens the questions, where Tab walks the question screen only; Return picks an
    // option and goes on to the summary; Submit asks, and the answer from the keyboard submits; the
    // result page takes the keys from the summary beneath it; Return on Retake brings the player back
    // with the keys on its test control. Every stop wears its ring; nothing hidden takes a key.
    void aTestIsTakenFromTheKeyboard()
    {
        TestPages::registerTestIntro(m_screens.registry());
        QVERIFY(open(115, 1, 2));
        m_scene->window().requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&m_scene->window()));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("testIntroView")));
        QQuickItem *player = m_scene->item();
        QString why;

        // The player: back, the test control, previous and next.
        QList<QQuickItem *> stops = tabRound(player, &why);
        QVERIFY2(!stops.isEmpty(), qPrintable(why));
        QQuickItem *control = m_scene->find(QStringLiteral("testControlButton"));
        for (const QString &name : {QStringLiteral("playerBackButton"), QStringLiteral("previousButton")})
            QVERIFY2(anyInside(stops, m_scene->find(name)), qPrintable(name));
        QVERIFY(anyInside(stops, control));
        // Next waits for the test to be passed: until then it takes no keys, as it takes no taps.
        QVERIFY(!m_vm->canMoveOn());
        QVERIFY(!anyInside(stops, m_scene->find(QStringLiteral("nextButton"))));

        // Space on the test control opens the question screen, which takes the keys.
        QVERIFY(tabInto(control));
        QSignalSpy navigate(m_testVM.get(), &TestViewModel::navigate);
        QTest::keyClick(&m_scene->window(), Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->find(QStringLiteral("testInterfaceView")), replyTimeoutMs);
        QQuickItem *questions = m_scene->find(QStringLiteral("testInterfaceView"));
        QTRY_VERIFY_WITH_TIMEOUT(!m_testVM->isLoading() && m_scene->shown(QStringLiteral("questionView")),
                                 replyTimeoutMs);
        QQuickItem *playerPage = m_scene->find(QStringLiteral("playerPages"));
        QQuickItem *playerBar = m_scene->find(QStringLiteral("playerControlBar"));
        QTRY_VERIFY(!m_scene->find(QStringLiteral("playerStack"))->property("busy").toBool());
        stops = tabRound(questions, &why, {playerPage, playerBar});
        QVERIFY2(!stops.isEmpty(), qPrintable(why));
        QVERIFY(anyInside(stops, m_scene->find(QStringLiteral("nextQuestionButton"))));

        // Return picks the option that has the keys.
        const std::optional<DBQuestionSet> set = m_screens.answers().firstQuestionSet();
        QVERIFY(set);
        const qint64 first = m_screens.answers().questions(set->row).constFirst().id;
        QQuickItem *option = m_scene->find(QStringLiteral("option%1").arg(correct(first)));
        QVERIFY(option);
        QVERIFY(tabInto(option));
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QTRY_COMPARE(m_screens.answers().questions(set->row).constFirst().selectedOptionId(),
                     std::optional<qint64>(correct(first)));

        // Next, from the keyboard, to the summary.
        QQuickItem *next = m_scene->find(QStringLiteral("nextQuestionButton"));
        QVERIFY(tabInto(next));
        for (int press = 0; press < 5 && m_scene->shown(QStringLiteral("questionView")); ++press) {
            QVERIFY(tabInto(next));
            QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        }
        QTRY_VERIFY(m_scene->shown(QStringLiteral("summaryView")));
        QVERIFY(!m_scene->shown(QStringLiteral("questionView")));
        stops =
            tabRound(questions, &why, {m_scene->find(QStringLiteral("questionView")), playerPage, playerBar});
        QVERIFY2(!stops.isEmpty(), qPrintable(why));
        QVERIFY(anyInside(stops, m_scene->find(QStringLiteral("cell1"))));

        // Submit asks first; the question has the keys on "No", Tab goes on to "Yes", Return submits.
        QVERIFY(tabInto(m_scene->find(QStringLiteral("submitButton"))));
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("courseAlertNo")));
        QTRY_COMPARE(keys(), m_scene->find(QStringLiteral("courseAlertNo")));
        QVERIFY(ringShown(keys()));
        QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
        QTRY_COMPARE(keys(), m_scene->find(QStringLiteral("courseAlertYes")));
        QVERIFY(m_app.server.clearRequests());
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("testCompletionView")), replyTimeoutMs);
        QCOMPARE(submissions().size(), 1);

        // The result page under the top bar: their own controls only, not the summary the page covers.
        QTRY_VERIFY(!m_testVM->isLoading());
        stops = tabRound(questions, &why,
                         {m_scene->find(QStringLiteral("testAreaGuard")), playerPage, playerBar});
        QVERIFY2(!stops.isEmpty(), qPrintable(why));
        QQuickItem *retake = m_scene->find(QStringLiteral("retakeButton"));
        QVERIFY(anyInside(stops, retake));

        // Retake closes the question screen; the keys are back on the player's test control.
        QVERIFY(tabInto(retake));
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QTRY_COMPARE(depth(), 1);
        QTRY_VERIFY(!m_scene->find(QStringLiteral("testInterfaceView")));
        QTRY_VERIFY(inside(keys(), control));
        QVERIFY(ringShown(keys()));
        stops = tabRound(player, &why);
        QVERIFY2(!stops.isEmpty(), qPrintable(why));
    }

    // A test behind dripping: the player's lock page takes the keys in place of the page it covers.
    void theDripLockTakesTheKeysInPlaceOfThePage()
    {
        TestPages::registerTestIntro(m_screens.registry());
        QVERIFY(open(104, 0, 2));
        m_scene->window().requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&m_scene->window()));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("dripLockHolder")));
        QTRY_VERIFY(m_scene->find(QStringLiteral("testIntroView")));
        QString why;
        const QList<QQuickItem *> stops =
            tabRound(m_scene->item(), &why, {m_scene->find(QStringLiteral("testIntroView"))});
        QVERIFY2(!stops.isEmpty(), qPrintable(why));
        QQuickItem *lock = m_scene->find(QStringLiteral("dripLockHolder"));
        QQuickItem *openItem = ShellScene::find(lock, QStringLiteral("openItemButton"));
        QVERIFY(openItem && openItem->isVisible());
        QVERIFY(anyInside(stops, openItem));
        // Return on it goes to the open item.
        QVERIFY(tabInto(openItem));
        const qint64 locked = m_vm->secondaryId();
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(m_vm->secondaryId() != locked, replyTimeoutMs);
    }
};

VELMORA_TEST_WEB_MAIN(TestTestScreensEndToEnd)
#include "tst_TestScreensEndToEnd.moc"
