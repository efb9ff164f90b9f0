// Course feedback end to end: the real player on a course of the demo server that has a form, its
// feedback intro, the flow and the question page, against the demo server. The completion page is a
// double: closing it is where the player asks for the intro. Share opens the form; a required
// question skipped shows the banner; a confirmed submit stores answers whose labels the server checks,
// dismisses the flow and the intro, shows the success toast, and the course no longer offers feedback.
// Cancel and "no" keep the opener's state; a 500 on submit keeps the page and its answers, and a
// second submit succeeds; a 500 on load, then retry, shows each question once; the page answers from
// the keyboard. The enrolled course screen opens the same form: its card for a completed course with
// a form to give (gone once given), a feedback link at once; and a course finished in the player
// opened from that screen invites feedback with the screen's own feedback view model.

#include "../shell/ShellScene.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "ImportVelmoraPlugin.h"
#include "PlayerScreensFixture.h"
#include "TestMain.h"

#include "FetchRecord.h"
#include "achievements/AchievementsPages.h"
#include "api/API.h"
#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "base/Clock.h"
#include "base/LocalizationManager.h"
#include "course/Course.h"
#include "course/CourseDetailQuery.h"
#include "course/CoursePages.h"
#include "course/PrimaryLearnList.h"
#include "feedback/FeedBackPageRules.h"
#include "feedback/FeedBackViewModel.h"
#include "feedback/FeedbackPages.h"
#include "feedback/FeedbackPayload.h"
#include "kit/Console.h"
#include "media/WebEngineStart.h"
#include "player/ContainerViewModel.h"
#include "player/PlayerPages.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The seeded course with form 31: a required choice, a required rating scale whose point ids overlap
// its options' ids, an optional note and an optional choice.
constexpr qint64 feedbackCourse = 101;
// Lucía finished course 101 and has not given its feedback yet.
const QString finishedLearner = QStringLiteral("lucia.ortega@fjordline.example");
// Ana has one item left of course 121, whose form 34 has a required choice, a scale and a note.
constexpr qint64 nearlyFinishedCourse = 121;

} // namespace

class TestFeedbackEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    std::unique_ptr<ManualClock> m_clock;
    PlayerScreensFixture m_screens;
    std::unique_ptr<ContainerViewModel> m_vm;
    std::unique_ptr<FeedBackViewModel> m_feedback;
    std::unique_ptr<ShellScene> m_scene;

    std::optional<CourseDetail> detailOf(qint64 courseId)
    {
        return fetchRecord<CourseDetail>(API::getCourseDetail(courseId));
    }

    // The player on the course's first item, with the host's feedback view model lent to it.
    bool openPlayer(qint64 courseId)
    {
        const std::optional<CourseDetail> detail = detailOf(courseId);
        if (!detail || detail->structurePrimaryList.isEmpty())
            return false;
        const qint64 unitId = detail->structurePrimaryList.first().id;
        const std::optional<PrimaryDetail> unit =
            fetchRecord<PrimaryDetail>(API::getCoursePrimary(courseId, unitId));
        if (!unit)
            return false;
        m_vm = std::make_unique<ContainerViewModel>(unit, *detail, 0, 0);
        m_vm->setTimeTrackerManager(m_screens.tracker());
        m_feedback = std::make_unique<FeedBackViewModel>();
        m_scene = std::make_unique<ShellScene>();
        return m_scene->show(QStringLiteral("ContainerView"),
                             {{QStringLiteral("vm"), QVariant::fromValue(m_vm.get())},
                              {QStringLiteral("feedBackViewModel"), QVariant::fromValue(m_feedback.get())},
                              {QStringLiteral("isActiveFromFeed"), true}}) != nullptr &&
               QTest::qWaitFor([this] { return !m_vm->isBusy() && !m_vm->isLoading(); }, replyTimeoutMs);
    }

    // An item of the feedback intro and its flow while they show (the player has controls of the same
    // names), else of the whole scene.
    QQuickItem *find(const QString &name) const
    {
        for (const QString &scope : {QStringLiteral("feedBackShare"), QStringLiteral("feedbackFlow")})
            if (QQuickItem *shown = m_scene->find(scope))
                if (QQuickItem *found = ShellScene::find(shown, name))
                    return found;
        return m_scene->find(name);
    }
    bool visible(const QString &name) const
    {
        for (QQuickItem *at = find(name); at; at = at->parentItem())
            if (!at->isVisible())
                return false;
        return find(name) != nullptr;
    }
    void tap(const QString &name)
    {
        QQuickItem *item = find(name);
        QVERIFY2(item, qPrintable(name));
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(item->window(), Qt::LeftButton, {}, centre.toPoint());
    }
    FeedBackPageRules *rules() const
    {
        QQuickItem *flow = find(QStringLiteral("feedBackShareMain"));
        return flow ? flow->property("rules").value<FeedBackPageRules *>() : nullptr;
    }

    // As the course completion page does for a course with a form: the player shows the intro.
    bool finishCourse()
    {
        if (!m_vm->offersFeedback())
            return false;
        m_vm->requestFeedBackScreen(true);
        return QTest::qWaitFor([this] { return visible(QStringLiteral("feedBackShare")); }, replyTimeoutMs);
    }

    bool openForm()
    {
        QQuickWindow *window = find(QStringLiteral("shareButton"))->window();
        tap(QStringLiteral("shareButton"));
        // Shown and laid out: the rows stand one under the other.
        return QTest::qWaitFor(
                   [this] {
                       return visible(QStringLiteral("feedBackQuestionOptions")) &&
                              !find(QStringLiteral("feedbackIntroStack"))->property("busy").toBool() &&
                              find(QStringLiteral("option1")) &&
                              find(QStringLiteral("option1"))->mapToScene({0, 0}).y() >
                                  find(QStringLiteral("option0"))->mapToScene({0, 0}).y() &&
                              find(QStringLiteral("nextButton"))->mapToScene({0, 0}).y() > 0;
                   },
                   replyTimeoutMs) &&
               settled(window);
    }

    // Two frames drawn since: the layouts have placed the page where a tap will find it.
    static bool settled(QQuickWindow *window)
    {
        QSignalSpy frames(window, &QQuickWindow::frameSwapped);
        window->update();
        return QTest::qWaitFor(
            [&] {
                window->update();
                return frames.count() >= 2;
            },
            replyTimeoutMs);
    }

    bool signInAs(const QString &email)
    {
        const QString token = m_app.server.signIn(email);
        if (token.isEmpty())
            return false;
        User user = DemoAppFixture::learner();
        user.email = email;
        user.token = token;
        Auth::setUser(user);
        return true;
    }

    // The self-paced course screen, as the host opens a course (from a card, or from a feedback link).
    bool openCourse(qint64 courseId, bool isFromFeedBack = false)
    {
        Course course = Course::sample();
        course.id = courseId;
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *loader =
            m_scene->show(QStringLiteral("ScreenLoader"),
                          {{QStringLiteral("kind"), int(ScreenKind::selfPacedMain)},
                           {QStringLiteral("identifier"), QString::number(courseId)},
                           {QStringLiteral("arguments"),
                            QVariantMap{{QStringLiteral("selfPacedCourse"), QVariant::fromValue(course)},
                                        {QStringLiteral("isFromFeedBack"), isFromFeedBack}}}});
        if (!loader)
            return false;
        loader->setSize(QSizeF(390, 844));
        return QTest::qWaitFor([this] { return m_scene->shown(QStringLiteral("myCourseDetail")); },
                               replyTimeoutMs);
    }
    QQuickItem *courseScreen() const { return m_scene->find(QStringLiteral("myCourseDetail")); }
    bool courseShows(const QString &name) const
    {
        QQuickItem *item = ShellScene::find(courseScreen(), name);
        return item && item->isVisible();
    }

    // The form over the course screen, laid out where a tap finds it.
    bool formShown()
    {
        return QTest::qWaitFor(
                   [this] {
                       return visible(QStringLiteral("feedBackQuestionOptions")) &&
                              find(QStringLiteral("option1")) &&
                              find(QStringLiteral("option1"))->mapToScene({0, 0}).y() >
                                  find(QStringLiteral("option0"))->mapToScene({0, 0}).y();
                   },
                   replyTimeoutMs) &&
               settled(&m_scene->window());
    }

    QJsonArray lastSubmittedAnswers()
    {
        QJsonArray answers;
        for (const LoggedRequest &request : m_app.server.requests())
            if (request.route == QLatin1String("submitFeedBack"))
                answers = QJsonDocument::fromJson(request.body.toUtf8()).object().value("answers").toArray();
        return answers;
    }

    // Answers the whole form: the first option, the scale's first point, a note, and submits.
    void answerEverything()
    {
        tap(QStringLiteral("option0"));
        tap(QStringLiteral("nextButton"));
        QTRY_COMPARE(rules()->currentQuestionIndex(), 1);
        tap(QStringLiteral("option0"));
        tap(QStringLiteral("nextButton"));
        QTRY_COMPARE(rules()->currentQuestionIndex(), 2);
        rules()->setNote(QStringLiteral("  More role play, please  "));
        tap(QStringLiteral("nextButton"));
        QTRY_COMPARE(rules()->currentQuestionIndex(), 3);
    }

    bool confirmSubmit()
    {
        tap(QStringLiteral("submitButton"));
        if (!QTest::qWaitFor([this] { return visible(QStringLiteral("feedbackAlertYes")); }, replyTimeoutMs))
            return false;
        tap(QStringLiteral("feedbackAlertYes"));
        return true;
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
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
        // The real completion page: it asks for the invitation itself.
        AchievementsPages::registerAchievementScreens(m_screens.registry());
        FeedbackPages::registerFeedback(m_screens.registry());
        CoursePages::registerEntry(m_screens.registry());
        PlayerPages::registerPlayer(m_screens.registry());
    }

    void cleanup()
    {
        m_scene.reset();
        m_vm.reset();
        m_feedback.reset();
        m_screens.tearDown();
        Clock::setShared(nullptr);
        m_clock.reset();
        m_app.server.clearFaults();
        QVERIFY(waitUntilRequestsEnd());
        Auth::setUser(std::nullopt);
        m_app.endTest();
    }

    void aSubmittedFormIsStoredAndNoLongerOffered()
    {
        QVERIFY(openPlayer(feedbackCourse));
        QVERIFY(finishCourse());
        QVERIFY(openForm());
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("getFeedBackForm")).size(), 1);
        QCOMPARE(find(QStringLiteral("questionCount"))->property("text").toString(), QStringLiteral("/4"));
        // The first question is required: Next without an answer shows the banner and stays.
        tap(QStringLiteral("nextButton"));
        QTRY_VERIFY(find(QStringLiteral("mandatoryBanner"))->isVisible());
        QCOMPARE(rules()->currentQuestionIndex(), 0);
        answerEverything();
        QVERIFY(confirmSubmit());
        QTRY_VERIFY_WITH_TIMEOUT(!visible(QStringLiteral("feedBackShare")), replyTimeoutMs);
        QVERIFY(!find(QStringLiteral("feedBackShareMain")));
        QTRY_VERIFY(find(QStringLiteral("feedbackSuccessToast"))->isVisible());
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("submitFeedBack")).size(), 1);
        // The server took the labels the learner saw: the scale's point, not the hidden option.
        const QJsonArray answers = lastSubmittedAnswers();
        QCOMPARE(answers.size(), 3);
        QCOMPARE(answers.at(0).toObject().value("answer_text").toString(), QStringLiteral("Very useful"));
        QCOMPARE(answers.at(1).toObject().value("answer_text").toString(), QStringLiteral("Excellent"));
        QCOMPARE(answers.at(2).toObject().value("answer_text").toString(),
                 QStringLiteral("  More role play, please  "));
        QVERIFY(!answers.at(2).toObject().contains("option_id"));
        const std::optional<CourseDetail> after = detailOf(feedbackCourse);
        QVERIFY(after);
        QVERIFY(after->hasFeedbackBeenSubmitted);
    }

    void cancelAndNoKeepTheOpenersState()
    {
        QVERIFY(openPlayer(feedbackCourse));
        QVERIFY(finishCourse());
        QVERIFY(openForm());
        QQuickItem *player = find(QStringLiteral("containerView"));
        // Back, then "no": the page, its answer and the player's from-feed flag stay.
        tap(QStringLiteral("option1"));
        rules()->backTapped();
        QTRY_VERIFY(visible(QStringLiteral("feedbackAlertNo")));
        tap(QStringLiteral("feedbackAlertNo"));
        QTRY_VERIFY(!m_feedback->isAlertPresented());
        QVERIFY(visible(QStringLiteral("feedBackQuestionOptions")));
        QCOMPARE(rules()->feedbackAnswers().value(0).toLongLong(), 8);
        QVERIFY(player->property("isActiveFromFeed").toBool());
        // "yes" leaves the form, back on the intro; Cancel there ends the intro.
        rules()->backTapped();
        QTRY_VERIFY(visible(QStringLiteral("feedbackAlertYes")));
        tap(QStringLiteral("feedbackAlertYes"));
        QTRY_VERIFY(!find(QStringLiteral("feedBackShareMain")));
        QVERIFY(!player->property("isActiveFromFeed").toBool());
        QSignalSpy cancelled(m_feedback.get(), &FeedbackState::shareCancelled);
        tap(QStringLiteral("cancelButton"));
        QTRY_VERIFY(!visible(QStringLiteral("feedBackShare")));
        QCOMPARE(cancelled.size(), 1);
        QVERIFY(!m_vm->isFeedBackScreenShown());
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("submitFeedBack")).size(), 0);
        QVERIFY(visible(QStringLiteral("playerPages")));
    }

    void aFailedSubmitKeepsTheAnswersAndASecondOneSucceeds()
    {
        QVERIFY(openPlayer(feedbackCourse));
        QVERIFY(finishCourse());
        QVERIFY(openForm());
        answerEverything();
        DemoFault fault = DemoFault::forcedStatus(QStringLiteral("submitFeedBack"), 500);
        fault.times = 1;
        QVERIFY(m_app.server.addFault(fault));
        QVERIFY(confirmSubmit());
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("submitError"))->isVisible(), replyTimeoutMs);
        QVERIFY(visible(QStringLiteral("feedBackQuestionOptions")));
        QVERIFY(!m_feedback->isLoading());
        QCOMPARE(rules()->feedbackAnswers().size(), 3);
        QVERIFY(!detailOf(feedbackCourse)->hasFeedbackBeenSubmitted);
        QVERIFY(confirmSubmit());
        QTRY_VERIFY_WITH_TIMEOUT(!visible(QStringLiteral("feedBackShare")), replyTimeoutMs);
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("submitFeedBack")).size(), 2);
        QVERIFY(detailOf(feedbackCourse)->hasFeedbackBeenSubmitted);
    }

    void aFailedLoadRetriedShowsEachQuestionOnce()
    {
        DemoFault fault = DemoFault::forcedStatus(QStringLiteral("getFeedBackForm"), 500);
        fault.times = 1;
        QVERIFY(m_app.server.addFault(fault));
        QVERIFY(openPlayer(feedbackCourse));
        QVERIFY(finishCourse());
        tap(QStringLiteral("shareButton"));
        QTRY_VERIFY_WITH_TIMEOUT(visible(QStringLiteral("flowError")), replyTimeoutMs);
        QQuickItem *retry =
            ShellScene::find(find(QStringLiteral("flowError")), QStringLiteral("retryButton"));
        QVERIFY(retry);
        QMetaObject::invokeMethod(retry, "action");
        QTRY_VERIFY_WITH_TIMEOUT(visible(QStringLiteral("feedBackQuestionOptions")), replyTimeoutMs);
        QCOMPARE(m_feedback->questionCount(), 4);
        QCOMPARE(find(QStringLiteral("questionCount"))->property("text").toString(), QStringLiteral("/4"));
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("getFeedBackForm")).size(), 2);
    }

    void thePageAnswersFromTheKeyboard()
    {
        QVERIFY(openPlayer(feedbackCourse));
        QVERIFY(finishCourse());
        QVERIFY(openForm());
        QQuickWindow *window = find(QStringLiteral("option0"))->window();
        QQuickItem *first = find(QStringLiteral("option0"));
        for (int i = 0; i < 8 && !first->hasActiveFocus(); ++i)
            QTest::keyClick(window, Qt::Key_Tab);
        QVERIFY(first->hasActiveFocus());
        QTest::keyClick(window, Qt::Key_Space);
        QCOMPARE(rules()->feedbackAnswers().value(0).toLongLong(), 7);
        QQuickItem *next = find(QStringLiteral("nextButton"));
        for (int i = 0; i < 8 && !next->hasActiveFocus(); ++i)
            QTest::keyClick(window, Qt::Key_Tab);
        QVERIFY(next->hasActiveFocus());
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_COMPARE(rules()->currentQuestionIndex(), 1);
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(m_feedback->isAlertPresented());
        QCOMPARE(find(QStringLiteral("feedbackAlertMessage"))->property("text").toString(),
                 QStringLiteral("Leave the form? Your answers will be discarded."));
    }

    // A course whose form was answered already offers none: the player never asks for the intro.
    void anAnsweredCourseOffersNoFeedback()
    {
        const std::optional<CourseDetail> answered = detailOf(102);
        QVERIFY(answered);
        QVERIFY(!answered->hasFeedback || answered->hasFeedbackBeenSubmitted);
        QVERIFY(openPlayer(102));
        QVERIFY(!m_vm->offersFeedback());
    }

    // Lucía finished course 101: its screen offers the form above the tabs. The form is the same
    // flow (banner for a skipped required question, labels the server checks); once given, the course
    // loads again, the card is gone and the screen thanks her.
    void theCardOfAFinishedCourseOpensTheForm()
    {
        QVERIFY(signInAs(finishedLearner));
        QVERIFY(openCourse(feedbackCourse));
        QTRY_VERIFY_WITH_TIMEOUT(courseShows(QStringLiteral("courseFeedBack")), replyTimeoutMs);
        QVERIFY(courseShows(QStringLiteral("shareFeedbackButton")));
        QVERIFY(!find(QStringLiteral("feedBackShareMain")));
        const int detailLoads = m_app.server.requestsTo(QStringLiteral("getCourseDetail")).size();
        tap(QStringLiteral("shareFeedbackButton"));
        QVERIFY(formShown());
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("getFeedBackForm")).size(), 1);
        QCOMPARE(find(QStringLiteral("questionCount"))->property("text").toString(), QStringLiteral("/4"));
        tap(QStringLiteral("nextButton"));
        QTRY_VERIFY(find(QStringLiteral("mandatoryBanner"))->isVisible());
        answerEverything();
        QVERIFY(confirmSubmit());
        QTRY_VERIFY_WITH_TIMEOUT(!find(QStringLiteral("feedBackShareMain")), replyTimeoutMs);
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("submitFeedBack")).size(), 1);
        const QJsonArray answers = lastSubmittedAnswers();
        QCOMPARE(answers.size(), 3);
        QCOMPARE(answers.at(1).toObject().value("answer_text").toString(), QStringLiteral("Excellent"));
        QTRY_VERIFY(courseShows(QStringLiteral("feedbackSuccessToast")));
        // The course loaded again, and says the feedback was given: no card.
        QTRY_VERIFY_WITH_TIMEOUT(
            m_app.server.requestsTo(QStringLiteral("getCourseDetail")).size() > detailLoads, replyTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!courseShows(QStringLiteral("courseFeedBack")), replyTimeoutMs);
        QVERIFY(courseShows(QStringLiteral("myCourseTabs")));
        QVERIFY(detailOf(feedbackCourse)->hasFeedbackBeenSubmitted);
    }

    // Leaving the card's form asks first: "no" keeps the page and its answer; "yes" closes the form,
    // sends nothing and keeps the card, whose button opens a fresh form again.
    void leavingTheCardsFormAsksFirst()
    {
        QVERIFY(signInAs(finishedLearner));
        QVERIFY(openCourse(feedbackCourse));
        QTRY_VERIFY_WITH_TIMEOUT(courseShows(QStringLiteral("shareFeedbackButton")), replyTimeoutMs);
        tap(QStringLiteral("shareFeedbackButton"));
        QVERIFY(formShown());
        tap(QStringLiteral("option1"));
        QTest::keyClick(&m_scene->window(), Qt::Key_Escape);
        QTRY_VERIFY(visible(QStringLiteral("feedbackAlertNo")));
        tap(QStringLiteral("feedbackAlertNo"));
        QTRY_VERIFY(!visible(QStringLiteral("feedbackAlertNo")));
        QVERIFY(visible(QStringLiteral("feedBackQuestionOptions")));
        QCOMPARE(rules()->feedbackAnswers().value(0).toLongLong(), 8);
        rules()->backTapped();
        QTRY_VERIFY(visible(QStringLiteral("feedbackAlertYes")));
        tap(QStringLiteral("feedbackAlertYes"));
        QTRY_VERIFY(!find(QStringLiteral("feedBackShareMain")));
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("submitFeedBack")).size(), 0);
        QTRY_VERIFY(courseShows(QStringLiteral("shareFeedbackButton")));
        tap(QStringLiteral("shareFeedbackButton"));
        QVERIFY(formShown());
        QVERIFY(rules()->feedbackAnswers().isEmpty());
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("getFeedBackForm")).size(), 2);
    }

    // A course opened from a feedback link opens its form at once when there is one to give, and
    // otherwise says why.
    void aFeedbackLinkOpensTheFormOrSaysWhy_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<qint64>("courseId");
        QTest::addColumn<bool>("givenFirst");
        QTest::addColumn<QString>("shown");
        QTest::newRow("form to give")
            << finishedLearner << feedbackCourse << false << "feedBackQuestionOptions";
        // Lucía's course 4701 has form 32, a single note.
        QTest::newRow("given already")
            << finishedLearner << qint64(4701) << true << "feedbackAlreadySubmittedToast";
        QTest::newRow("no form") << QString() << qint64(104) << false << "noFeedbackToast";
    }
    void aFeedbackLinkOpensTheFormOrSaysWhy()
    {
        QFETCH(QString, email);
        QFETCH(qint64, courseId);
        QFETCH(bool, givenFirst);
        QFETCH(QString, shown);
        if (!email.isEmpty())
            QVERIFY(signInAs(email));
        if (givenFirst) {
            FeedBackAnswers note;
            note.question_id = 321;
            note.type = QStringLiteral("free_text");
            note.answer_text = QStringLiteral("Clear examples");
            QVERIFY(fetchRecord<qint64>(API::submitFeedBack(32, FeedbackPayload{{note}})));
            QVERIFY(detailOf(courseId)->hasFeedbackBeenSubmitted);
        }
        const int loadsBefore = m_app.server.requestsTo(QStringLiteral("getFeedBackForm")).size();
        QVERIFY(openCourse(courseId, true));
        if (shown == QLatin1String("feedBackQuestionOptions")) {
            QVERIFY(formShown());
            QCOMPARE(m_app.server.requestsTo(QStringLiteral("getFeedBackForm")).size(), loadsBefore + 1);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(courseShows(shown), replyTimeoutMs);
            QVERIFY(!find(QStringLiteral("feedBackShareMain")));
            // One reason only: a given form is not also "no form".
            QCOMPARE(courseShows(QStringLiteral("feedbackAlreadySubmittedToast")) +
                         courseShows(QStringLiteral("noFeedbackToast")),
                     1);
            QCOMPARE(m_app.server.requestsTo(QStringLiteral("getFeedBackForm")).size(), loadsBefore);
        }
    }

    // Ana finishes course 121 in the player opened from its screen: after the completion page the
    // player invites her to share feedback, and the form she gives is stored. The player has the
    // course screen's own feedback view model, so the invitation's form can load and send.
    void finishingACourseInThePlayerInvitesFeedback()
    {
        QVERIFY(openCourse(nearlyFinishedCourse));
        PrimaryLearnList *list = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((list = ShellScene::find(courseScreen(), QStringLiteral("learnPage"))
                                             ->findChild<PrimaryLearnList *>()) &&
                                     list->hasPrimaryDetail(),
                                 replyTimeoutMs);
        QVERIFY(!courseShows(QStringLiteral("courseFeedBack")));
        QVERIFY(list->chooseItem(1));
        QTRY_VERIFY_WITH_TIMEOUT(visible(QStringLiteral("containerView")), replyTimeoutMs);
        QQuickItem *player = find(QStringLiteral("containerView"));
        auto *vm = player->property("vm").value<ContainerViewModel *>();
        QVERIFY(vm);
        QTRY_VERIFY_WITH_TIMEOUT(!vm->isBusy() && !vm->isLoading(), replyTimeoutMs);
        QCOMPARE(vm->secondaryId(), qint64(7046));
        QVERIFY(vm->offersFeedback());
        QVERIFY(qobject_cast<FeedBackViewModel *>(player->property("feedBackViewModel").value<QObject *>()));
        // Next on the last item completes the course: the completion page, then, once it is closed,
        // the invitation, once.
        QSignalSpy invitations(vm, &ContainerViewModel::showFeedBackScreen);
        QVERIFY(QMetaObject::invokeMethod(find(QStringLiteral("nextButton")), "action"));
        QTRY_VERIFY_WITH_TIMEOUT(visible(QStringLiteral("courseCompletionView")), replyTimeoutMs);
        QVERIFY(!visible(QStringLiteral("feedBackShare")));
        QVERIFY(QMetaObject::invokeMethod(find(QStringLiteral("closeButton")), "action"));
        QTRY_VERIFY_WITH_TIMEOUT(visible(QStringLiteral("feedBackShare")), replyTimeoutMs);
        QCOMPARE(invitations.count(), 1);
        QVERIFY(!visible(QStringLiteral("courseCompletionView")));
        QVERIFY(openForm());
        QCOMPARE(find(QStringLiteral("questionCount"))->property("text").toString(), QStringLiteral("/3"));
        tap(QStringLiteral("option2"));
        tap(QStringLiteral("nextButton"));
        QTRY_COMPARE(rules()->currentQuestionIndex(), 1);
        tap(QStringLiteral("option0"));
        tap(QStringLiteral("nextButton"));
        QTRY_COMPARE(rules()->currentQuestionIndex(), 2);
        QVERIFY(confirmSubmit());
        QTRY_VERIFY_WITH_TIMEOUT(!visible(QStringLiteral("feedBackShare")), replyTimeoutMs);
        const QJsonArray answers = lastSubmittedAnswers();
        QCOMPARE(answers.size(), 2);
        QCOMPARE(answers.at(0).toObject().value("answer_text").toString(), QStringLiteral("Not yet"));
        QCOMPARE(answers.at(1).toObject().value("answer_text").toString(), QStringLiteral("Excellent"));
        QTRY_VERIFY(find(QStringLiteral("feedbackSuccessToast"))->isVisible());
        QVERIFY(detailOf(nearlyFinishedCourse)->hasFeedbackBeenSubmitted);
    }
};

// The enrolled course screen's about tab shows a web view.
VELMORA_TEST_WEB_MAIN(TestFeedbackEndToEnd)
#include "tst_FeedbackEndToEnd.moc"
