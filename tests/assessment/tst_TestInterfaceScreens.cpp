#include "../shell/ShellScene.h"
#include "ImportVelmoraPlugin.h"
#include "PlayerScreensFixture.h"
#include "TestMain.h"

#include "assessment/DBQuestionSetList.h"
#include "assessment/DatabaseHandler.h"
#include "assessment/TestInfo.h"
#include "assessment/TestInterfaceController.h"
#include "assessment/TestViewModel.h"
#include "base/Clock.h"
#include "base/LocalizationManager.h"
#include "feedback/FeedbackState.h"
#include "kit/Console.h"
#include "player/ContainerViewModel.h"
#include "ui/Theme.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

Secondary screensItem(std::optional<TestType> type, bool isTimed, qint64 attemptCount, QList<bool> submitted)
{
    Secondary item;
    item.structureSecondaryId = 61;
    item.type = SecondaryType::test;
    item.test = Test{};
    item.test->testId = 610;
    item.test->testType = type;
    item.test->isTimed = isTimed;
    item.test->duration = QStringLiteral("00:05:00");
    item.test->attemptCount = attemptCount;
    item.test->isOpen = true;
    item.test->name = QStringLiteral("Loading check");
    qint64 id = 0;
    for (bool done : submitted) {
        AttemptedTest attempt;
        attempt.id = ++id;
        attempt.testId = 610;
        attempt.isSubmitted = done;
        item.test->attempts.append(attempt);
    }
    return item;
}

// A player on one unit holding `item` and, unless `last`, a second item after it.
std::unique_ptr<ContainerViewModel> screensPlayerOn(const Secondary &item, bool last)
{
    PrimaryDetail unit;
    unit.structurePrimaryId = 1;
    unit.name = QStringLiteral("Unit");
    unit.isAvailable = true;
    unit.secondaries = {item};
    if (!last) {
        Secondary after = item;
        after.structureSecondaryId = 62;
        after.test->testId = 620;
        unit.secondaries.append(after);
    }
    CourseDetail detail;
    detail.id = 0;
    detail.name = QStringLiteral("Course");
    detail.structurePrimaryList = {
        Primary::make(1, 1, unit.secondaries.size(), true, *unit.name, false, false, unit.secondaries)};
    auto player = std::make_unique<ContainerViewModel>(unit, detail, 0, 0, true, false, -1, std::nullopt,
                                                       std::nullopt, std::nullopt);
    player->setTimeTrackerManager(nullptr);
    return player;
}

QString textOf(QQuickItem *item)
{
    return item ? item->property("text").toString() : QStringLiteral("(missing)");
}

} // namespace

// The question screen, the result page and the Retake button as they render offscreen: what they show
// for a known state, and what their controls do.
class TestTestInterfaceScreens : public QObject {
    Q_OBJECT

    PlayerScreensFixture m_screens;
    std::unique_ptr<TestViewModel> m_testVM;
    std::unique_ptr<ContainerViewModel> m_player;
    std::unique_ptr<FeedbackState> m_feedback;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<ShellScene> m_scene;

    QQuickItem *showQuestionScreen(const Secondary &item, qint64 timeRemaning)
    {
        m_player = screensPlayerOn(item, false);
        m_scene = std::make_unique<ShellScene>();
        return m_scene->show(QStringLiteral("TestInterfaceView"),
                             {{QStringLiteral("testVM"), QVariant::fromValue(m_testVM.get())},
                              {QStringLiteral("containerViewModel"), QVariant::fromValue(m_player.get())},
                              {QStringLiteral("feedBackViewModel"), QVariant::fromValue(m_feedback.get())},
                              {QStringLiteral("questionSets"), QVariant::fromValue(m_testVM->questionSets())},
                              {QStringLiteral("secondary"), QVariant::fromValue(item)},
                              {QStringLiteral("timeRemaning"), double(timeRemaning)}});
    }

    TestInterfaceController *controllerOf(QQuickItem *screen)
    {
        return qvariant_cast<TestInterfaceController *>(screen->property("controller"));
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        // The app's catalogue is in place before any screen, as at start-up.
        QVERIFY(!localized(QStringLiteral("timeLeft")).isEmpty());
    }

    void init()
    {
        m_clock = std::make_unique<ManualClock>();
        Clock::setShared(m_clock.get());
        // The player here has no tracker (screensPlayerOn).
        m_screens.setUp(PlayerScreensFixture::Tracking::withoutTracker);
        QVERIFY(m_screens.openAnswerStore(QStringLiteral("ana@screens")));
        QVERIFY(m_screens.answers().storeAttempt(TestInfo::sample(), false));
        m_testVM = std::make_unique<TestViewModel>(m_screens.answers());
        m_feedback = std::make_unique<FeedbackState>();
        m_screens.registerCompletionDouble();
    }

    void cleanup()
    {
        m_scene.reset();
        m_player.reset();
        m_testVM.reset();
        m_feedback.reset();
        m_screens.tearDown();
        Clock::setShared(nullptr);
        m_clock.reset();
    }

    // A timed graded test: the header, the timer row counting down on the clock, the summary with the
    // question view over it, and the first question's share of the progress.
    void theQuestionScreenOfATimedGradedTest()
    {
        QQuickItem *screen = showQuestionScreen(screensItem(TestType::graded, true, 3, {}), 300);
        QVERIFY(screen);
        TestInterfaceController *controller = controllerOf(screen);
        QVERIFY(controller);
        QVERIFY(m_scene->find(QStringLiteral("testTopBar"))->isVisible());
        QVERIFY(m_scene->find(QStringLiteral("timerRow"))->isVisible());
        QCOMPARE(textOf(m_scene->find(QStringLiteral("timerLabel"))), localized(QStringLiteral("timeLeft")));
        QCOMPARE(textOf(m_scene->find(QStringLiteral("timerValue"))), QStringLiteral("00:05:00"));
        QVERIFY(m_scene->find(QStringLiteral("questionView"))->isVisible());
        QVERIFY(m_scene->find(QStringLiteral("summaryView")));
        const double questions = m_screens.answers().firstQuestionSet()->questionCount;
        QCOMPARE(m_scene->find(QStringLiteral("testProgress"))->property("value").toDouble(),
                 1.0 / questions);
        QVERIFY(!m_scene->shown(QStringLiteral("testCompletionView")));

        m_clock->advance(1000);
        QCOMPARE(textOf(m_scene->find(QStringLiteral("timerValue"))), QStringLiteral("00:04:59"));

        // The result page: full progress, no timer row.
        controller->setShowTestResultsView(true);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("testCompletionView")));
        QVERIFY(!m_scene->find(QStringLiteral("timerRow"))->isVisible());
        QCOMPARE(m_scene->find(QStringLiteral("testProgress"))->property("value").toDouble(), 1.0);
        // The back button now clears the player's flag, which closes the screen.
        QSignalSpy dismissed(screen, SIGNAL(dismissRequested()));
        controller->back();
        QCOMPARE(dismissed.count(), 1);
        QCOMPARE(screen->property("navigate").toBool(), false);
    }

    void aGuidedTestHasNoTimerRow()
    {
        QQuickItem *screen = showQuestionScreen(screensItem(TestType::guided, false, 3, {}), 0);
        QVERIFY(screen);
        QVERIFY(!m_scene->find(QStringLiteral("timerRow"))->isVisible());
        QCOMPARE(textOf(m_scene->find(QStringLiteral("timerLabel"))), localized(QStringLiteral("timeSpent")));
    }

    // An error shows the toast with the message for 2 s on the clock; a tap would end it sooner.
    void theErrorToastShowsForTwoSeconds()
    {
        QQuickItem *screen = showQuestionScreen(screensItem(TestType::graded, false, 3, {}), 0);
        QVERIFY(screen);
        TestInterfaceController *controller = controllerOf(screen);
        emit m_testVM->passTheError(QStringLiteral("The server could not be reached."));
        QQuickItem *toast = m_scene->find(QStringLiteral("testToast"));
        QVERIFY(toast);
        QTRY_VERIFY(toast->isVisible());
        QCOMPARE(textOf(m_scene->find(QStringLiteral("toastText"))),
                 QStringLiteral("The server could not be reached."));
        QCOMPARE(toast->property("kind").toString(), QStringLiteral("system"));
        QCOMPARE(m_scene->find(QStringLiteral("banner"))->property("color").value<QColor>(),
                 Theme().grayColor());
        m_clock->advance(1999);
        QVERIFY(toast->isVisible());
        m_clock->advance(1);
        QTRY_VERIFY(!toast->isVisible());
        QVERIFY(!controller->showToast());
    }

    // The course completion kind covers the window; its end closes the screen.
    void theCompletionScreenCoversTheWindow()
    {
        QQuickItem *screen = showQuestionScreen(screensItem(TestType::graded, false, 3, {}), 0);
        QVERIFY(screen);
        TestInterfaceController *controller = controllerOf(screen);
        QSignalSpy dismissed(screen, SIGNAL(dismissRequested()));
        controller->setShowCourseCompletion(true);
        QQuickItem *double_ = nullptr;
        QTRY_VERIFY((double_ = m_scene->find(QStringLiteral("completionDouble"))) != nullptr);
        QVERIFY(!m_scene->find(QStringLiteral("testTopBar"))->isVisible());
        QCOMPARE(dismissed.count(), 0);
        QMetaObject::invokeMethod(double_, "dismissRequested");
        QTRY_COMPARE(dismissed.count(), 1);
        QVERIFY(!controller->showCourseCompletion());
    }

    // The result page for a reply: the verdict, the numbers and the time as the server sent them, the
    // attempts line with Retake, and Next.
    void theResultPage_data()
    {
        QTest::addColumn<bool>("isPassed");
        QTest::addColumn<qint64>("attemptCount");
        QTest::addColumn<bool>("last");
        QTest::addColumn<SelectedLanguage>("language");
        QTest::newRow("a pass with attempts left") << true << qint64(3) << false << SelectedLanguage::english;
        QTest::newRow("a fail with none left, on the last item")
            << false << qint64(1) << true << SelectedLanguage::english;
        for (const auto &[name, language] :
             {std::pair{"English", SelectedLanguage::english},
              std::pair{"Spanish", SelectedLanguage::spanish}, std::pair{"Hindi", SelectedLanguage::hindi}}) {
            QTest::addRow("a fail with one left, %s", name) << false << qint64(2) << false << language;
            QTest::addRow("a fail with none left, %s", name) << false << qint64(1) << false << language;
        }
    }

    void theResultPage()
    {
        QFETCH(bool, isPassed);
        QFETCH(qint64, attemptCount);
        QFETCH(bool, last);
        QFETCH(SelectedLanguage, language);
        LocalizationManager::shared().setLanguage(language);
        const auto english =
            qScopeGuard([] { LocalizationManager::shared().setLanguage(SelectedLanguage::english); });
        const Secondary item = screensItem(TestType::graded, true, attemptCount, {false});
        m_player = screensPlayerOn(item, false);
        TestSubmitResponse reply;
        reply.isPassed = isPassed;
        reply.totalScore = 60;
        reply.correctAnswerCount = 3;
        reply.wrongAnswerCount = 1;
        reply.unattemptedCount = 1;
        reply.timeSpent = QStringLiteral("00:04:12");
        m_testVM->receiveSubmitReply(reply, true);
        if (last) {
            // The second item is the last of the course.
            m_player->next();
            QTRY_VERIFY(m_player->isLastUnit());
        }
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *page = m_scene->show(QStringLiteral("TestCompletionView"),
                                         {{QStringLiteral("testVM"), QVariant::fromValue(m_testVM.get())},
                                          {QStringLiteral("cvm"), QVariant::fromValue(m_player.get())},
                                          {QStringLiteral("secondary"), QVariant::fromValue(item)}});
        QVERIFY(page);
        QQuickItem *verdict = m_scene->find(QStringLiteral("verdict"));
        QCOMPARE(textOf(verdict), localized(isPassed ? QStringLiteral("pass") : QStringLiteral("fail")));
        QCOMPARE(verdict->property("color").value<QColor>(), isPassed ? Theme().success() : Theme().error());
        QCOMPARE(textOf(m_scene->find(QStringLiteral("score"))), QStringLiteral("60"));
        // The score takes the verdict's colour: a failed attempt is never drawn as a success.
        QCOMPARE(m_scene->find(QStringLiteral("score"))->property("color").value<QColor>(),
                 isPassed ? Theme().success() : Theme().error());
        QCOMPARE(textOf(m_scene->find(QStringLiteral("questionTotal"))), QStringLiteral("5"));
        QCOMPARE(textOf(m_scene->find(QStringLiteral("timeSpent"))), QStringLiteral("00:04:12"));
        QCOMPARE(textOf(m_scene->find(QStringLiteral("rightCount"))), QStringLiteral("3"));
        QCOMPARE(textOf(m_scene->find(QStringLiteral("wrongCount"))), QStringLiteral("1"));
        QCOMPARE(textOf(m_scene->find(QStringLiteral("unattemptedCount"))), QStringLiteral("1"));
        QQuickItem *retake = m_scene->find(QStringLiteral("retakeButton"));
        // The open attempt was this one: attempts used 1.
        if (attemptCount > 2) {
            QCOMPARE(textOf(m_scene->find(QStringLiteral("attemptsLine"))),
                     qtTrId("youHaveMoreAttemptsLeft", 2));
            QVERIFY(retake->isVisible());
        } else if (attemptCount == 2) {
            // One attempt left reads in the singular.
            QCOMPARE(textOf(m_scene->find(QStringLiteral("attemptsLine"))),
                     qtTrId("youHaveMoreAttemptsLeft", 1));
            QVERIFY(retake->isVisible());
        } else {
            QCOMPARE(textOf(m_scene->find(QStringLiteral("attemptsLine"))),
                     localized(QStringLiteral("noAttemptsLeft")));
            QVERIFY(!retake->isVisible());
        }
        // The attempts line is centred on the page, as the pass page's is, whatever it says.
        QQuickItem *line = m_scene->find(QStringLiteral("attemptsLine"));
        const qreal contentWidth = line->property("contentWidth").toReal();
        const int alignment = line->property("horizontalAlignment").toInt();
        const qreal offset = alignment == Qt::AlignHCenter ? (line->width() - contentWidth) / 2
                             : alignment == Qt::AlignRight ? line->width() - contentWidth
                                                           : 0;
        const qreal centre = line->mapToScene(QPointF(offset + contentWidth / 2, 0)).x();
        QVERIFY2(qAbs(centre - page->width() / 2) < 2, qPrintable(QString::number(centre)));
        const QStringList past = ShellScene::pastTheEdge(page, m_scene->window().width());
        QVERIFY2(past.isEmpty(), qPrintable(past.join(QLatin1Char('\n'))));
        QCOMPARE(m_scene->find(QStringLiteral("nextItemButton"))->isVisible(), !last);
        QSignalSpy dismissed(page, SIGNAL(dismissRequested()));
        if (!last) {
            QMetaObject::invokeMethod(retake, "action");
            QCOMPARE(dismissed.count(), 1);
            QCOMPARE(m_player->index(), 0);
        }
    }

    void theRetakeButtonShowsItsPictureOnlyWhenGiven()
    {
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *button = m_scene->show(QStringLiteral("RetakeButton"),
                                           {{QStringLiteral("title"), QStringLiteral("Again")}});
        QVERIFY(button);
        QVERIFY(!m_scene->find(QStringLiteral("retakeImage"))->isVisible());
        QCOMPARE(textOf(m_scene->find(QStringLiteral("retakeTitle"))), QStringLiteral("Again"));
        QCOMPARE(m_scene->find(QStringLiteral("retakeTitle"))->property("color").value<QColor>(),
                 Theme().neutralsBase1());
        button->setProperty("image", QStringLiteral("retake"));
        QVERIFY(m_scene->find(QStringLiteral("retakeImage"))->isVisible());
        QSignalSpy action(button, SIGNAL(action()));
        QMetaObject::invokeMethod(button, "clicked");
        QCOMPARE(action.count(), 1);
    }
};

VELMORA_TEST_MAIN(TestTestInterfaceScreens)
#include "tst_TestInterfaceScreens.moc"
