#include "AssessmentMetaTypes.h"
#include "AttemptFixture.h"
#include "DemoAppFixture.h"
#include "TestMain.h"
#include "TestMetaTypes.h"

#include "app/LocalObjectStore.h"
#include "app/PermissionsViewModel.h"
#include "assessment/DatabaseHandler.h"
#include "assessment/TestInterfaceController.h"
#include "assessment/TestViewModel.h"
#include "base/Auth.h"
#include "base/Clock.h"
#include "feedback/FeedbackState.h"
#include "kit/Console.h"
#include "player/ContainerViewModel.h"
#include "state/AppState.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The seed's guided test; any stored attempt serves the screen's rules.
constexpr qint64 storedTest = 902;
// The test item the screen is opened for in these tests.
constexpr qint64 itemTestId = 4501;
constexpr qint64 itemId = 45;

Secondary controllerItem(std::optional<TestType> type, std::optional<bool> isTimed = std::nullopt,
                         std::optional<qint64> testId = itemTestId)
{
    Secondary item;
    item.structureSecondaryId = itemId;
    item.type = SecondaryType::test;
    item.test = Test{};
    item.test->testId = testId;
    item.test->testType = type;
    item.test->isTimed = isTimed;
    item.test->duration = QStringLiteral("00:10:00");
    item.test->isOpen = true;
    item.test->isCompleted = false;
    item.test->name = QStringLiteral("Calls: final check");
    return item;
}

// A player on a course of one unit holding `item`; the course has no id, so the player reports
// nothing of its own.
std::unique_ptr<ContainerViewModel> playerOn(const Secondary &item)
{
    PrimaryDetail unit;
    unit.structurePrimaryId = 1;
    unit.name = QStringLiteral("Calls");
    unit.isAvailable = true;
    unit.secondaries = {item};
    CourseDetail detail;
    detail.id = 0;
    detail.name = QStringLiteral("Customer calls");
    detail.structurePrimaryList = {Primary::make(1, 1, 1, true, *unit.name, false, false, unit.secondaries)};
    auto player = std::make_unique<ContainerViewModel>(unit, detail, 0, 0, true, false, -1, std::nullopt,
                                                       std::nullopt, std::nullopt);
    player->setTimeTrackerManager(nullptr);
    return player;
}

// Whether the player's course detail holds the item as completed.
bool completedInCourse(const ContainerViewModel &player)
{
    for (const Primary &unit : player.courseDetail.structurePrimaryList) {
        if (!unit.secondary)
            continue;
        for (const Secondary &item : *unit.secondary) {
            if (item.structureSecondaryId == itemId)
                return item.test && item.test->isCompleted == std::optional<bool>(true);
        }
    }
    return false;
}

CertificateElement certificate(std::optional<qint64> id)
{
    CertificateElement element;
    element.certificateId = id;
    element.certificateType = QStringLiteral("course");
    element.certificateUrl = QStringLiteral("https://127.0.0.1/c/7.pdf");
    element.certificateDownloadUrl = QStringLiteral("https://127.0.0.1/c/7.pdf?download=1");
    element.certificateImageUrl = QStringLiteral("https://127.0.0.1/c/7.png");
    element.certificateImageDownloadUrl = QStringLiteral("https://127.0.0.1/c/7.png?download=1");
    return element;
}

} // namespace

// The question screen's rules: each thing it observes and what it does then, the back action, the
// first progress value, and the timer on a clock moved by hand. Submissions go to the demo server.
class TestTestInterfaceController : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<LocalObjectStore> m_store;
    std::unique_ptr<DatabaseHandler> m_answers;
    std::unique_ptr<TestViewModel> m_testVM;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<FeedbackState> m_feedback;
    std::unique_ptr<ContainerViewModel> m_player;

    // The screen as the player opens it for `item`, with `timeRemaning`.
    std::unique_ptr<TestInterfaceController> open(const Secondary &item, qint64 timeRemaning = 0)
    {
        m_player = playerOn(item);
        auto screen = std::make_unique<TestInterfaceController>();
        screen->setClock(m_clock.get());
        screen->setTestVM(m_testVM.get());
        screen->setCvm(m_player.get());
        screen->setFeedBackViewModel(m_feedback.get());
        screen->setTimeRemaning(timeRemaning);
        return screen;
    }

    // Starts an attempt of the seed's test and waits until it is stored.
    bool storeAttempt()
    {
        QSignalSpy navigate(m_testVM.get(), &TestViewModel::navigate);
        m_testVM->startNewTest(storedTest);
        return settle() && navigate.count() == 1 && m_answers->firstQuestionSet().has_value();
    }

    bool settle()
    {
        return QTest::qWaitFor([this] { return !m_testVM->isLoading(); }, 20000);
    }

    QList<LoggedRequest> submissions()
    {
        QList<LoggedRequest> found;
        for (const LoggedRequest &request : m_app.server.requests()) {
            if (request.route == QLatin1String("submitTest"))
                found.append(request);
        }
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
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        QVERIFY(m_app.signInLearner());
        m_folder = std::make_unique<QTemporaryDir>();
        m_store = std::make_unique<LocalObjectStore>(m_folder->filePath(QStringLiteral("Test.sqlite")));
        m_answers = std::make_unique<DatabaseHandler>();
        m_answers->setAccountProvider([] { return ProtectionSettings::currentAccount(AppState::shared()); });
        QVERIFY(m_answers->attach(m_store.get()));
        m_testVM = std::make_unique<TestViewModel>(*m_answers);
        m_clock = std::make_unique<ManualClock>();
        m_feedback = std::make_unique<FeedbackState>();
    }

    void cleanup()
    {
        m_player.reset();
        m_testVM.reset();
        m_answers.reset();
        m_store.reset();
        m_folder.reset();
        m_feedback.reset();
        m_clock.reset();
        Auth::setUser(std::nullopt);
        m_app.endTest();
    }

    void theScreenOpensAsThePlayerPassesIt()
    {
        const auto screen = open(controllerItem(TestType::graded, true), 300);
        QCOMPARE(screen->secondary(), std::optional<Secondary>(controllerItem(TestType::graded, true)));
        QVERIFY(!screen->showAlert());
        QCOMPARE(screen->activeAlert(), ActiveAlertOnTestInterface::showAlertOnGuidedBack);
        QVERIFY(!screen->showToast());
        QCOMPARE(screen->activeToast(), ActiveToastOnTestInterface::showWrong);
        QCOMPARE(screen->toastMessage(), QString());
        QCOMPARE(screen->currentQuestionNum(), 1.0);
        QCOMPARE(screen->progressValueCount(), 0.0);
        QVERIFY(screen->showQuestionsView());
        QVERIFY(screen->showAssessmentSummaryView());
        QVERIFY(!screen->showCourseCompletion());
        QVERIFY(!screen->showFeedback());
        QVERIFY(!screen->showTestResultsView());
        QVERIFY(!screen->unitResultsView());
        QVERIFY(!screen->submitQuestionSet());
        QVERIFY(screen->navigate());
        QVERIFY(screen->timerFirstRun());
        QCOMPARE(screen->timeRemaning(), 300);
        QVERIFY(screen->showsTopBar());
        QVERIFY(screen->showsTimerRow());
        QVERIFY(!screen->isTimerActive());
    }

    // The first question's share of the progress bar; nothing stored, or a count of 0, leaves it.
    void theFirstProgressValue_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<double>("questionCount");
        QTest::addColumn<double>("progress");
        QTest::newRow("four questions") << true << 4.0 << 0.25;
        QTest::newRow("nothing stored") << false << 4.0 << 0.0;
        QTest::newRow("no question count") << true << 0.0 << 0.0;
    }

    void theFirstProgressValue()
    {
        QFETCH(bool, stored);
        QFETCH(double, questionCount);
        QFETCH(double, progress);
        if (stored) {
            QVERIFY(storeAttempt());
            QSqlQuery count(*m_store->database());
            QVERIFY(count.exec(
                QStringLiteral("UPDATE test_question_sets SET question_count = %1").arg(questionCount)));
        }
        const auto screen = open(controllerItem(TestType::graded));
        screen->appeared();
        QCOMPARE(screen->progressValueCount(), progress);
        QVERIFY(std::isfinite(screen->progressShown()));
        QVERIFY(screen->isTimerActive());
    }

    // The reply of a submission, as the engine publishes it, and what the screen does with it.
    void theResultDecidesBetweenResultPageAndCompletion_data()
    {
        QTest::addColumn<std::optional<TestType>>("type");
        QTest::addColumn<std::optional<bool>>("isPassed");
        QTest::addColumn<std::optional<bool>>("courseCompleted");
        QTest::addColumn<int>("certificates");
        QTest::addColumn<std::optional<qint64>>("certificateId");
        QTest::addColumn<bool>("resultPage");
        QTest::addColumn<bool>("completion");
        QTest::addColumn<bool>("markedCompleted");
        QTest::addColumn<std::optional<QString>>("certificateName");
        const auto graded = std::optional<TestType>(TestType::graded);
        const auto yes = std::optional<bool>(true);
        const auto no = std::optional<bool>(false);
        const auto none = std::optional<bool>();
        // The placeholder the screen holds until a reply replaces it.
        const auto noName = CourseCompletion::sample().certificateName;
        QTest::newRow("guided: nothing") << std::optional<TestType>(TestType::guided) << yes << yes << 1
                                         << std::optional<qint64>(7) << false << false << false << noName;
        QTest::newRow("no test type counts as graded here")
            << std::optional<TestType>() << no << none << 0 << std::optional<qint64>() << true << false
            << false << noName;
        QTest::newRow("failed") << graded << no << none << 0 << std::optional<qint64>() << true << false
                                << false << noName;
        QTest::newRow("no verdict") << graded << none << none << 0 << std::optional<qint64>() << true << false
                                    << false << noName;
        QTest::newRow("passed") << graded << yes << no << 0 << std::optional<qint64>() << true << false
                                << true << noName;
        QTest::newRow("passed, course completed with a certificate")
            << graded << yes << yes << 2 << std::optional<qint64>(7) << false << true << true
            << std::optional<QString>(QStringLiteral("7"));
        QTest::newRow("course completed, certificate without id")
            << graded << yes << yes << 1 << std::optional<qint64>() << false << true << true
            << std::optional<QString>(QStringLiteral("0"));
        // The page shows the reply's record, never the screen's starting sample.
        QTest::newRow("course completed without certificates: the reply's record")
            << graded << yes << yes << 0 << std::optional<qint64>() << false << true << true
            << std::optional<QString>();
    }

    void theResultDecidesBetweenResultPageAndCompletion()
    {
        QFETCH(std::optional<TestType>, type);
        QFETCH(std::optional<bool>, isPassed);
        QFETCH(std::optional<bool>, courseCompleted);
        QFETCH(int, certificates);
        QFETCH(std::optional<qint64>, certificateId);
        QFETCH(bool, resultPage);
        QFETCH(bool, completion);
        QFETCH(bool, markedCompleted);
        QFETCH(std::optional<QString>, certificateName);
        const auto screen = open(controllerItem(type));
        QSignalSpy dismissed(screen.get(), &TestInterfaceController::dismissRequested);
        TestSubmitResponse reply;
        reply.isPassed = isPassed;
        reply.totalScore = 4;
        if (courseCompleted)
            reply.course = TestCourse{88, courseCompleted};
        if (certificates > 0) {
            reply.certificates = QList<CertificateElement>{certificate(certificateId)};
            for (int i = 1; i < certificates; ++i)
                reply.certificates->append(certificate(99));
        }
        m_testVM->receiveSubmitReply(reply, true);
        QCOMPARE(screen->showTestResultsView(), resultPage);
        QCOMPARE(screen->showCourseCompletion(), completion);
        QCOMPARE(completedInCourse(*m_player), markedCompleted);
        QCOMPARE(screen->courseCompletionObject().certificateName, certificateName);
        if (certificates > 0 && completion) {
            const CourseCompletion &object = screen->courseCompletionObject();
            QCOMPARE(object.courseId, std::optional<qint64>(88));
            QVERIFY(!object.isCompleted);
            QVERIFY(!object.isUnitCompleted);
            QCOMPARE(object.isCompletionConfirmationRequired, std::optional<bool>(false));
            QVERIFY(!object.courseProgress);
            const CertificateElement first = certificate(certificateId);
            QCOMPARE(object.certificates,
                     std::optional<QList<CertificateData>>(QList<CertificateData>{
                         CertificateData{first.certificateId, first.certificateType, first.certificateUrl,
                                         first.certificateDownloadUrl, first.certificateImageUrl,
                                         first.certificateImageDownloadUrl}}));
        }
        QCOMPARE(screen->progressShown(), resultPage || completion ? 1.0 : 0.0);
        QCOMPARE(screen->showsTimerRow(), !resultPage && !completion && type != TestType::guided);
        QCOMPARE(dismissed.count(), 0);
        // A false page flag changes nothing.
        screen->setShowTestResultsView(false);
        screen->setShowCourseCompletion(false);
        screen->onTestResultPage(false);
        QVERIFY(!screen->showTestResultsView());
        QVERIFY(!screen->showCourseCompletion());
    }

    void aSaveForLaterClosesTheScreen()
    {
        const auto screen = open(controllerItem(TestType::graded));
        QSignalSpy dismissed(screen.get(), &TestInterfaceController::dismissRequested);
        screen->onSaveForLaterSuccessPage(false);
        QCOMPARE(dismissed.count(), 0);
        m_testVM->receiveSubmitReply(TestSubmitResponse{}, false);
        QCOMPARE(dismissed.count(), 1);
        QVERIFY(!screen->showTestResultsView());
    }

    void theCourseVisitReply_data()
    {
        QTest::addColumn<std::optional<TestType>>("type");
        QTest::addColumn<std::optional<bool>>("isCompleted");
        QTest::addColumn<std::optional<bool>>("isUnitCompleted");
        QTest::addColumn<std::optional<QString>>("certificateName");
        QTest::addColumn<bool>("dismiss");
        QTest::addColumn<bool>("completion");
        const auto guided = std::optional<TestType>(TestType::guided);
        const auto graded = std::optional<TestType>(TestType::graded);
        const auto yes = std::optional<bool>(true);
        const auto no = std::optional<bool>(false);
        const auto marker = std::optional<QString>(QStringLiteral("GuidedReturnData"));
        const auto named = std::optional<QString>(QStringLiteral("12"));
        QTest::newRow("no completion flag")
            << guided << std::optional<bool>() << yes << named << false << false;
        QTest::newRow("course completed") << guided << yes << no << named << false << true;
        QTest::newRow("course completed, no name")
            << graded << yes << no << std::optional<QString>() << false << true;
        QTest::newRow("marker, unit completed, guided") << guided << yes << yes << marker << true << false;
        QTest::newRow("marker, unit not completed, guided")
            << guided << yes << no << marker << false << false;
        QTest::newRow("marker, unit completed, graded") << graded << yes << yes << marker << false << false;
        QTest::newRow("not completed, guided") << guided << no << no << named << true << false;
        QTest::newRow("not completed, graded") << graded << no << no << named << false << false;
        QTest::newRow("not completed, no test type")
            << std::optional<TestType>() << no << no << named << false << false;
    }

    void theCourseVisitReply()
    {
        QFETCH(std::optional<TestType>, type);
        QFETCH(std::optional<bool>, isCompleted);
        QFETCH(std::optional<bool>, isUnitCompleted);
        QFETCH(std::optional<QString>, certificateName);
        QFETCH(bool, dismiss);
        QFETCH(bool, completion);
        const auto screen = open(controllerItem(type));
        QSignalSpy dismissed(screen.get(), &TestInterfaceController::dismissRequested);
        CourseCompletion reply;
        reply.courseId = 31;
        reply.isCompleted = isCompleted;
        reply.isUnitCompleted = isUnitCompleted;
        reply.certificateName = certificateName;
        emit m_player->CourseVisitReturnCall(reply);
        QCOMPARE(dismissed.count(), dismiss ? 1 : 0);
        QCOMPARE(screen->showCourseCompletion(), completion);
        if (completion)
            QCOMPARE(screen->courseCompletionObject(), reply);
        else
            QCOMPARE(screen->courseCompletionObject(), CourseCompletion::sample());
        // Every reply marks the test completed in the player's course, the marker included.
        QVERIFY(completedInCourse(*m_player));
    }

    void aVisitReplyForAnItemWithoutTestIdMarksNothing()
    {
        const auto screen = open(controllerItem(TestType::guided, std::nullopt, std::nullopt));
        CourseCompletion reply;
        reply.isCompleted = false;
        emit m_player->CourseVisitReturnCall(reply);
        QVERIFY(!completedInCourse(*m_player));
    }

    void theErrorToast_data()
    {
        QTest::addColumn<bool>("fromPlayer");
        QTest::addColumn<bool>("showing");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("shown");
        QTest::newRow("engine's message") << false << false << "The server is unreachable." << true;
        QTest::newRow("player's message") << true << false << "Visit not recorded." << true;
        QTest::newRow("empty hides a showing toast") << false << true << "" << false;
        QTest::newRow("empty shows nothing") << true << false << "" << false;
    }

    void theErrorToast()
    {
        QFETCH(bool, fromPlayer);
        QFETCH(bool, showing);
        QFETCH(QString, message);
        QFETCH(bool, shown);
        const auto screen = open(controllerItem(TestType::graded));
        screen->setActiveToast(ActiveToastOnTestInterface::showCorrect);
        screen->setToastMessage(QStringLiteral("Right!"));
        screen->setShowToast(showing);
        if (fromPlayer)
            emit m_player->passTheError(message);
        else
            emit m_testVM->passTheError(message);
        QCOMPARE(screen->showToast(), shown);
        if (shown) {
            QCOMPARE(screen->activeToast(), ActiveToastOnTestInterface::showNetworkError);
            QCOMPARE(screen->toastKind(), QStringLiteral("network"));
            QCOMPARE(screen->toastMessage(), message);
        } else {
            // An empty message only hides.
            QCOMPARE(screen->activeToast(), ActiveToastOnTestInterface::showCorrect);
            QCOMPARE(screen->toastMessage(), QStringLiteral("Right!"));
        }
    }

    void theFeedbackInvitationAndItsOutcomes()
    {
        const auto screen = open(controllerItem(TestType::graded));
        QSignalSpy cleared(screen.get(), &TestInterfaceController::navigateCleared);
        QSignalSpy dismissed(screen.get(), &TestInterfaceController::dismissRequested);
        emit m_player->showFeedBackScreen(true);
        QVERIFY(screen->showFeedback());
        QVERIFY(!screen->showsTopBar());
        QVERIFY(!screen->showsTimerRow());
        emit m_player->showFeedBackScreen(false);
        QVERIFY(!screen->showFeedback());
        QCOMPARE(dismissed.count(), 0);

        // Cancelling the invitation closes the screen.
        emit m_feedback->shareCancelled();
        QCOMPARE(dismissed.count(), 1);
        QCOMPARE(cleared.count(), 0);
    }

    void aFeedbackSuccessChangeClosesTheScreen_data()
    {
        QTest::addColumn<bool>("startsShown");
        QTest::newRow("to true") << false;
        QTest::newRow("to false") << true;
    }

    void aFeedbackSuccessChangeClosesTheScreen()
    {
        QFETCH(bool, startsShown);
        m_feedback->setShowSuccessToast(startsShown);
        const auto screen = open(controllerItem(TestType::graded));
        // While the success toast shows, no invitation.
        emit m_player->showFeedBackScreen(true);
        QCOMPARE(screen->showFeedback(), !startsShown);
        QStringList order;
        connect(screen.get(), &TestInterfaceController::navigateCleared, this,
                [&] { order << QStringLiteral("clear"); });
        connect(screen.get(), &TestInterfaceController::dismissRequested, this,
                [&] { order << QStringLiteral("dismiss"); });
        m_feedback->setShowSuccessToast(!startsShown);
        QCOMPARE(order, (QStringList{QStringLiteral("clear"), QStringLiteral("dismiss")}));
        QVERIFY(!screen->navigate());
    }

    void theBackButton_data()
    {
        QTest::addColumn<int>("overlay");
        QTest::addColumn<bool>("clearsNavigate");
        QTest::newRow("questions") << 0 << false;
        QTest::newRow("result page") << 1 << true;
        QTest::newRow("course completion") << 2 << true;
        QTest::newRow("feedback invitation") << 3 << false;
    }

    void theBackButton()
    {
        QFETCH(int, overlay);
        QFETCH(bool, clearsNavigate);
        const auto screen = open(controllerItem(TestType::graded));
        screen->setShowTestResultsView(overlay == 1);
        screen->setShowCourseCompletion(overlay == 2);
        screen->setShowFeedback(overlay == 3);
        QSignalSpy cleared(screen.get(), &TestInterfaceController::navigateCleared);
        QSignalSpy dismissed(screen.get(), &TestInterfaceController::dismissRequested);
        screen->back();
        QCOMPARE(cleared.count(), clearsNavigate ? 1 : 0);
        QCOMPARE(dismissed.count(), clearsNavigate ? 0 : 1);
        QCOMPARE(screen->navigate(), !clearsNavigate);
    }

    // The end of the completion presentation closes the screen and asks the player for nothing: the
    // completion page asks for the feedback invitation itself, once.
    void theEndOfTheCompletionPresentationClosesTheScreen_data()
    {
        QTest::addColumn<bool>("hasFeedback");
        QTest::addColumn<bool>("submitted");
        QTest::newRow("no form") << false << false;
        QTest::newRow("form to give") << true << false;
        QTest::newRow("form given") << true << true;
    }
    void theEndOfTheCompletionPresentationClosesTheScreen()
    {
        QFETCH(bool, hasFeedback);
        QFETCH(bool, submitted);
        const auto screen = open(controllerItem(TestType::graded));
        m_player->courseDetail.hasFeedback = hasFeedback;
        m_player->courseDetail.feedbackId = hasFeedback ? std::optional<qint64>(31) : std::nullopt;
        m_player->courseDetail.hasFeedbackBeenSubmitted = submitted;
        screen->setShowCourseCompletion(true);
        QSignalSpy dismissed(screen.get(), &TestInterfaceController::dismissRequested);
        QSignalSpy asked(m_player.get(), &ContainerViewModel::showFeedBackScreen);
        screen->completionPresentationEnded();
        QCOMPARE(dismissed.count(), 1);
        QVERIFY(!screen->showCourseCompletion());
        QCOMPARE(asked.count(), 0);
        QVERIFY(!m_player->isFeedBackScreenShown());
        QVERIFY(!screen->showFeedback());
    }

    // The completion page of a course with a form asks the player for its feedback screen: the
    // question screen goes and shows no invitation of its own; the player's stays.
    void theCompletionPagesFeedbackRequestClosesTheScreen()
    {
        const auto screen = open(controllerItem(TestType::graded));
        m_player->courseDetail.hasFeedback = true;
        m_player->courseDetail.feedbackId = 31;
        screen->setShowCourseCompletion(true);
        QSignalSpy dismissed(screen.get(), &TestInterfaceController::dismissRequested);
        m_player->requestFeedBackScreen(true);
        QCOMPARE(dismissed.count(), 1);
        QVERIFY(!screen->showCourseCompletion());
        QVERIFY(!screen->showFeedback());
        QVERIFY(m_player->isFeedBackScreenShown());
        // Its end closes the screen no second time.
        screen->completionPresentationEnded();
        QVERIFY(!screen->showFeedback());
    }

    // The timer.

    void timeFormats_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing") << qint64(0) << "00:00:00";
        QTest::newRow("60 s") << qint64(60) << "00:01:00";
        QTest::newRow("61 s") << qint64(61) << "00:01:01";
        QTest::newRow("3725 s") << qint64(3725) << "01:02:05";
        QTest::newRow("90061 s, over a day") << qint64(90061) << "25:01:01";
        QTest::newRow("360000 s") << qint64(360000) << "100:00:00";
    }

    void timeFormats()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(TestInterfaceController::formatTime(seconds), text);
        const auto screen = open(controllerItem(TestType::graded), seconds);
        QCOMPARE(screen->timerText(), text);
        // An untimed test stores the seconds counted.
        QCOMPARE(screen->getElapsedTimeToDB(), text);
    }

    void theTimerLabelAndTheStoredTime_data()
    {
        QTest::addColumn<std::optional<TestType>>("type");
        QTest::addColumn<std::optional<bool>>("isTimed");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("stored");
        const auto graded = std::optional<TestType>(TestType::graded);
        // 125 s on the timer of a 10-minute test.
        QTest::newRow("timed graded") << graded << std::optional<bool>(true) << "timeLeft"
                                      << "00:07:55";
        QTest::newRow("graded, isTimed absent") << graded << std::optional<bool>() << "timeSpent"
                                                << "00:02:05";
        QTest::newRow("graded, untimed") << graded << std::optional<bool>(false) << "timeSpent"
                                         << "00:02:05";
    }

    void theTimerLabelAndTheStoredTime()
    {
        QFETCH(std::optional<TestType>, type);
        QFETCH(std::optional<bool>, isTimed);
        QFETCH(QString, label);
        QFETCH(QString, stored);
        const auto screen = open(controllerItem(type, isTimed), 125);
        QCOMPARE(screen->timerLabelKey(), label);
        QCOMPARE(screen->getElapsedTimeToDB(), stored);
    }

    // The timer goes to the stored attempt every five seconds it counts and when the screen closes, so a
    // crash loses at most five seconds of it; the question view and the summary are not woken for it.
    void theTimerIsStoredAtEachCheckpoint_data()
    {
        QTest::addColumn<bool>("isTimed");
        QTest::addColumn<qint64>("start");
        QTest::addColumn<QList<qint64>>("stored");
        QTest::addColumn<QString>("timeSpent");
        // Stored after 5 s, after 10 s, and at the close at 12 s.
        QTest::newRow("timed: the seconds left")
            << true << qint64(300) << QList<qint64>{295, 290, 288} << QStringLiteral("00:05:12");
        QTest::newRow("untimed: the seconds spent")
            << false << qint64(40) << QList<qint64>{45, 50, 52} << QStringLiteral("00:00:52");
    }

    void theTimerIsStoredAtEachCheckpoint()
    {
        QFETCH(bool, isTimed);
        QFETCH(qint64, start);
        QFETCH(QList<qint64>, stored);
        QFETCH(QString, timeSpent);
        QVERIFY(m_answers->storeAttempt(AttemptFixture::attempt(3, 2, false, itemTestId), false));
        const auto screen = open(controllerItem(TestType::graded, isTimed), start);
        QSignalSpy changed(m_answers.get(), &DatabaseHandler::changed);
        const auto timer = [this] { return m_answers->firstQuestionSet()->timerSeconds; };
        screen->appeared();
        m_clock->advance(4000);
        QCOMPARE(timer(), std::nullopt);
        m_clock->advance(1000);
        QCOMPARE(timer(), std::optional<qint64>(stored.at(0)));
        m_clock->advance(7000);
        QCOMPARE(timer(), std::optional<qint64>(stored.at(1)));
        screen->back();
        QCOMPARE(timer(), std::optional<qint64>(stored.at(2)));
        QCOMPARE(m_answers->firstQuestionSet()->timeSpent, std::optional<QString>(timeSpent));
        QCOMPARE(changed.count(), 0);
    }

    // The screen starts from the stored timer when it has seen more of the attempt than the server's
    // record the player passed (after a crash, or a close without saving): a timed test keeps the
    // fewer seconds left, an untimed one the more seconds spent.
    void aReopenedAttemptResumesFromTheStoredTime_data()
    {
        QTest::addColumn<bool>("isTimed");
        QTest::addColumn<qint64>("storedTest");
        QTest::addColumn<QString>("storedText");
        QTest::addColumn<std::optional<qint64>>("storedTimer");
        QTest::addColumn<qint64>("fromServer");
        QTest::addColumn<qint64>("expected");
        const auto none = std::optional<qint64>();
        QTest::newRow("timed: fewer seconds stored")
            << true << itemTestId << "00:05:50" << std::optional<qint64>(250) << qint64(400) << qint64(250);
        QTest::newRow("timed: fewer seconds on the server")
            << true << itemTestId << "00:05:50" << std::optional<qint64>(250) << qint64(200) << qint64(200);
        // A store from before the timer value was kept: the time spent of a 10-minute test.
        QTest::newRow("timed: the time spent alone")
            << true << itemTestId << "00:07:00" << none << qint64(400) << qint64(180);
        QTest::newRow("untimed: more seconds stored")
            << false << itemTestId << "00:01:35" << std::optional<qint64>(95) << qint64(40) << qint64(95);
        QTest::newRow("untimed: more seconds on the server")
            << false << itemTestId << "00:01:35" << std::optional<qint64>(95) << qint64(120) << qint64(120);
        QTest::newRow("another test's attempt")
            << true << qint64(777) << "00:09:00" << std::optional<qint64>(60) << qint64(400) << qint64(400);
    }

    void aReopenedAttemptResumesFromTheStoredTime()
    {
        QFETCH(bool, isTimed);
        QFETCH(qint64, storedTest);
        QFETCH(QString, storedText);
        QFETCH(std::optional<qint64>, storedTimer);
        QFETCH(qint64, fromServer);
        QFETCH(qint64, expected);
        QVERIFY(m_answers->storeAttempt(AttemptFixture::attempt(3, 2, false, storedTest), false));
        QVERIFY(m_answers->setTimeSpent(m_answers->firstQuestionSet()->row, storedText, storedTimer));
        const auto screen = open(controllerItem(TestType::graded, isTimed), fromServer);
        screen->appeared();
        QCOMPARE(screen->timeRemaning(), expected);
        m_clock->advance(1000);
        QCOMPARE(screen->timeRemaning(), isTimed ? expected - 1 : expected + 1);
    }

    // A timed countdown: above 60 the value is opaque, from 60 on it fades at each firing; the result
    // page lets one more second go and then stops the timer.
    void aTimedCountdownFadesFromSixtyAndStopsAfterTheResult()
    {
        const auto screen = open(controllerItem(TestType::graded, true), 62);
        QSignalSpy fades(screen.get(), &TestInterfaceController::fadeRequested);
        QSignalSpy opaque(screen.get(), &TestInterfaceController::opacityReset);
        screen->start();
        m_clock->advance(999);
        QCOMPARE(screen->timeRemaning(), 62);
        m_clock->advance(1);
        QCOMPARE(screen->timeRemaning(), 61);
        QCOMPARE(opaque.count(), 1);
        QCOMPARE(fades.count(), 0);
        m_clock->advance(1000);
        QCOMPARE(screen->timeRemaning(), 60);
        QCOMPARE(fades.count(), 1);
        m_clock->advance(1000);
        QCOMPARE(fades.count(), 2);
        QCOMPARE(screen->timerText(), QStringLiteral("00:00:59"));
        screen->setShowTestResultsView(true);
        m_clock->advance(5000);
        QCOMPARE(screen->timeRemaning(), 58);
        QVERIFY(!screen->isTimerActive());
    }

    void theCompletionScreenStopsATimedCountdown()
    {
        const auto screen = open(controllerItem(TestType::graded, true), 200);
        screen->start();
        screen->setShowCourseCompletion(true);
        m_clock->advance(3000);
        QCOMPARE(screen->timeRemaning(), 199);
        QVERIFY(!screen->isTimerActive());
    }

    void anUntimedCountGoesUpAndStopsAfterTheResult()
    {
        const auto screen = open(controllerItem(TestType::graded, false), 59);
        QSignalSpy fades(screen.get(), &TestInterfaceController::fadeRequested);
        screen->start();
        m_clock->advance(3000);
        QCOMPARE(screen->timeRemaning(), 62);
        QCOMPARE(fades.count(), 0);
        screen->setShowTestResultsView(true);
        m_clock->advance(3000);
        QCOMPARE(screen->timeRemaning(), 63);
        QVERIFY(!screen->isTimerActive());
    }

    // An untimed count stops only for the result page: the completion screen alone leaves it running.
    void theCompletionScreenLeavesAnUntimedCountRunning()
    {
        const auto screen = open(controllerItem(TestType::graded, false), 10);
        screen->start();
        screen->setShowCourseCompletion(true);
        m_clock->advance(3000);
        QCOMPARE(screen->timeRemaning(), 13);
        QVERIFY(screen->isTimerActive());
    }

    void aGuidedTimerStopsAtItsFirstFiring()
    {
        const auto screen = open(controllerItem(TestType::guided, true), 40);
        QVERIFY(!screen->showsTimerRow());
        screen->start();
        m_clock->advance(5000);
        QCOMPARE(screen->timeRemaning(), 40);
        QVERIFY(!screen->isTimerActive());
        QCOMPARE(m_clock->pendingTimers(), 0);
    }

    void aTestWithoutTypeNeitherCountsNorStops()
    {
        const auto screen = open(controllerItem(std::nullopt, true), 40);
        screen->start();
        m_clock->advance(5000);
        QCOMPARE(screen->timeRemaning(), 40);
        QVERIFY(screen->isTimerActive());
    }

    // Time up: the time spent is stored, then exactly one submission goes, to the open attempt or to
    // the stored test.
    void timeUpSubmitsOnce_data()
    {
        QTest::addColumn<bool>("withOpenAttempt");
        QTest::addColumn<qint64>("startAt");
        QTest::newRow("opened at 0, no open attempt") << false << qint64(0);
        QTest::newRow("opened at 0, an open attempt") << true << qint64(0);
        QTest::newRow("runs out after 2 s") << true << qint64(2);
    }

    void timeUpSubmitsOnce()
    {
        QFETCH(bool, withOpenAttempt);
        QFETCH(qint64, startAt);
        QVERIFY(storeAttempt());
        const qint64 attemptId = m_testVM->testInfo()->attemptId;
        Secondary item = controllerItem(TestType::graded, true);
        item.test->testId = storedTest;
        AttemptedTest done;
        done.id = attemptId + 500;
        done.testId = storedTest;
        done.isSubmitted = true;
        item.test->attempts.append(done);
        if (withOpenAttempt) {
            AttemptedTest open;
            open.id = attemptId;
            open.testId = storedTest;
            item.test->attempts.append(open);
        }
        QVERIFY(m_app.server.clearRequests());
        const auto screen = this->open(item, startAt);
        QSignalSpy resultPage(m_testVM.get(), &TestViewModel::showTestResultPage);
        screen->start();
        m_clock->advance(int(startAt) * 1000 + 1000);
        QVERIFY(!screen->isTimerActive());
        QVERIFY(!screen->timerFirstRun());
        QVERIFY(settle());
        // More firings, and the clock moving on, send nothing more.
        screen->start();
        m_clock->advance(3000);
        QVERIFY(settle());
        const QList<LoggedRequest> sent = submissions();
        QCOMPARE(sent.size(), 1);
        const QJsonObject body = QJsonDocument::fromJson(sent.first().body.toUtf8()).object();
        QCOMPARE(body.value(QLatin1String("is_submitted")).toBool(), true);
        // The whole ten minutes are spent.
        QCOMPARE(body.value(QLatin1String("time_spent")).toString(), QStringLiteral("00:10:00"));
        QCOMPARE(body.contains(QLatin1String("attempt_id")), withOpenAttempt);
        if (withOpenAttempt)
            QCOMPARE(body.value(QLatin1String("attempt_id")).toInteger(), attemptId);
        QCOMPARE(resultPage.count(), 2);
        QVERIFY(screen->showTestResultsView());
    }

    void timeUpWithAnEmptyStoreSubmitsNothing()
    {
        QVERIFY(m_app.server.clearRequests());
        const auto screen = open(controllerItem(TestType::graded, true), 0);
        screen->start();
        m_clock->advance(1000);
        QVERIFY(!screen->isTimerActive());
        // No submission, so it has not run yet.
        QVERIFY(screen->timerFirstRun());
        QVERIFY(!m_testVM->isLoading());
        QVERIFY(submissions().isEmpty());
    }

    // A submission already out when time runs up counts as the automatic one: nothing more goes.
    void timeUpDuringASubmissionSendsNothingMore()
    {
        QVERIFY(storeAttempt());
        QVERIFY(m_app.server.addFault(DemoFault::delay(QStringLiteral("submitTest"), 300)));
        QVERIFY(m_app.server.clearRequests());
        Secondary item = controllerItem(TestType::graded, true);
        item.test->testId = storedTest;
        const auto screen = open(item, 0);
        QVERIFY(screen->submitAttempt(true));
        QVERIFY(m_testVM->isLoading());
        screen->start();
        m_clock->advance(1000);
        QVERIFY(!screen->timerFirstRun());
        QVERIFY(!screen->isTimerActive());
        QVERIFY(settle());
        QCOMPARE(submissions().size(), 1);
    }

    // A failed automatic submission shows the toast, is not repeated, and keeps the answers.
    void aFailedTimeUpIsNotRepeated()
    {
        QVERIFY(storeAttempt());
        QVERIFY(m_app.server.addFault(DemoFault::forcedStatus(QStringLiteral("submitTest"), 500)));
        QVERIFY(m_app.server.clearRequests());
        Secondary item = controllerItem(TestType::graded, true);
        item.test->testId = storedTest;
        const auto screen = open(item, 0);
        screen->start();
        m_clock->advance(1000);
        QVERIFY(settle());
        QVERIFY(screen->showToast());
        QCOMPARE(screen->activeToast(), ActiveToastOnTestInterface::showNetworkError);
        screen->start();
        m_clock->advance(3000);
        QVERIFY(settle());
        QCOMPARE(submissions().size(), 1);
        QVERIFY(m_answers->firstQuestionSet());
        QCOMPARE(m_answers->firstQuestionSet()->timeSpent,
                 std::optional<QString>(QStringLiteral("00:10:00")));
        QVERIFY(!screen->showTestResultsView());
    }
};

VELMORA_TEST_GUILESS_MAIN(TestTestInterfaceController)
#include "tst_TestInterfaceController.moc"
