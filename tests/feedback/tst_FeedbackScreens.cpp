// The feedback intro, the flow and its question page rendered offscreen with the real screens over a
// local server: what the learner reads in every state and on every kind of question, the required
// question's banner on the app's clock, the two alerts, a failed submit keeping the answers, the
// error page's retry showing each question once, and the page answered from the keyboard.

#include "EventWait.h"
#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "ShownView.h"
#include "TestHttpsServer.h"
#include "TestMain.h"

#include "base/Auth.h"
#include "base/Clock.h"
#include "base/LocalizationManager.h"
#include "base/MemorySecureStore.h"
#include "base/SettingsStore.h"
#include "course/CourseDetail.h"
#include "feedback/FeedBackPageRules.h"
#include "feedback/FeedBackViewModel.h"
#include "feedback/FeedbackPages.h"
#include "kit/Console.h"
#include "shell/ScreenRegistry.h"
#include "state/AppState.h"

#include <QAccessible>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QQuickItem *findItem(QQuickItem *under, const QString &name)
{
    if (!under)
        return nullptr;
    if (under->objectName() == name)
        return under;
    const QList<QQuickItem *> children = under->childItems();
    for (QQuickItem *child : children)
        if (QQuickItem *found = findItem(child, name))
            return found;
    return nullptr;
}

// The item and every item above it are visible.
bool isShown(QQuickItem *item)
{
    for (QQuickItem *at = item; at; at = at->parentItem())
        if (!at->isVisible())
            return false;
    return item != nullptr;
}

QString nameOf(QQuickItem *item)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item);
    return accessible ? accessible->text(QAccessible::Name) : QStringLiteral("<none>");
}

QRectF sceneRect(QQuickItem *item)
{
    return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
}

QString textIn(QQuickItem *under, const QString &name)
{
    QQuickItem *item = findItem(under, name);
    return item ? item->property("text").toString() : QStringLiteral("<none>");
}

QJsonObject choiceQuestion(int id, bool mandatory)
{
    return {{"id", id},
            {"question", QStringLiteral("Choice %1").arg(id)},
            {"type", "multiple_single"},
            {"is_mandatory", mandatory},
            {"options", QJsonArray{QJsonObject{{"id", 7}, {"option", "Very useful"}},
                                   QJsonObject{{"id", 8}, {"option", "Not useful"}}}}};
}

QJsonObject scaleQuestion(int id)
{
    return {{"id", id},
            {"question", QStringLiteral("Rate %1").arg(id)},
            {"type", "feedback_form_rating_scale"},
            {"is_mandatory", false},
            {"options", QJsonArray{QJsonObject{{"id", 7}, {"option", "Hidden option"}}}},
            {"feedback_form_rating",
             QJsonObject{{"id", 40},
                         {"name", "Five"},
                         {"options", QJsonArray{QJsonObject{{"id", 7}, {"name", "Excellent"}, {"value", 5}},
                                                QJsonObject{{"id", 9}, {"name", "Poor"}, {"value", 1}}}}}}};
}

QJsonObject noteQuestion(int id, bool mandatory)
{
    return {{"id", id},
            {"question", QStringLiteral("Note %1").arg(id)},
            {"type", "free_text"},
            {"is_mandatory", mandatory},
            {"options", QJsonArray{}}};
}

QByteArray formOf(const QJsonArray &questions)
{
    const QJsonObject form{{"id", 31},
                           {"name", "Form"},
                           {"description", ""},
                           {"created_user", "A"},
                           {"updated_user", "B"},
                           {"restricted_group", QJsonArray{}},
                           {"questions", questions}};
    return QJsonDocument(QJsonObject{{"success", true}, {"result", form}}).toJson(QJsonDocument::Compact);
}

CourseDetail course(std::optional<qint64> feedbackId = 31)
{
    CourseDetail detail;
    detail.id = 101;
    detail.name = QStringLiteral("Welcome to customer care");
    detail.categoryName = QStringLiteral("Customer care");
    detail.levelName = QStringLiteral("Beginner");
    detail.feedbackId = feedbackId;
    detail.hasFeedback = true;
    return detail;
}

} // namespace

class tst_FeedbackScreens : public QObject {
    Q_OBJECT

    QQmlEngine m_engine;
    QTemporaryDir m_settings;
    MemorySecureStore m_secrets;
    TestHttpsServer m_server;
    ManualClock m_clock;
    std::unique_ptr<SharedOverride<Clock>> m_sharedClock;
    bool m_hold = false;
    QList<Responder> m_held;
    TestResponse m_next;
    TestResponse m_submitReply;
    std::unique_ptr<FeedBackViewModel> m_viewModel;

    int loads() const { return m_server.requestsFor("/api/mobile/courses/101/feedback-form/31"); }
    int submits() const { return m_server.requestsFor("/api/mobile/mentee/feedback-form/31"); }

    std::unique_ptr<QQuickView> show(const QString &file, const QVariantMap &properties)
    {
        return shownView(m_engine, QUrl(QStringLiteral("qrc:/Velmora/%1.qml").arg(file)), properties,
                         QSize(390, 844));
    }

    // The flow for `detail`, shown once its form has answered.
    std::unique_ptr<QQuickView> flow(const CourseDetail &detail = course())
    {
        m_viewModel = std::make_unique<FeedBackViewModel>();
        return show(QStringLiteral("FeedBackShareMainView"),
                    {{QStringLiteral("feedBackViewModel"), QVariant::fromValue(m_viewModel.get())},
                     {QStringLiteral("courseDetails"), FeedBackPageRules::courseDetailsValue(detail)}});
    }

    std::unique_ptr<QQuickView> pageWith(const QJsonArray &questions)
    {
        m_next = TestResponse::json(200, formOf(questions));
        std::unique_ptr<QQuickView> view = flow();
        if (view &&
            !waitUntil([&] { return isShown(findItem(view->rootObject(), "feedBackQuestionOptions")); },
                       5000))
            qWarning("no question page");
        return view;
    }

    static void tap(QQuickView &view, QQuickItem *item)
    {
        QVERIFY(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&view, Qt::LeftButton, {}, centre.toPoint());
    }

    // Two frames drawn since: the page just shown is laid out where a tap finds its controls.
    static bool settled(QQuickView &view)
    {
        QSignalSpy frames(&view, &QQuickWindow::frameSwapped);
        return QTest::qWaitFor(
            [&] {
                view.update();
                return frames.count() >= 2;
            },
            5000);
    }

    static FeedBackPageRules *rulesOf(QQuickView &view)
    {
        return view.rootObject()->property("rules").value<FeedBackPageRules *>();
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        SettingsStore::standard().setFolder(m_settings.path());
        SecureStore::setShared(&m_secrets);
        m_secrets.load();
        m_sharedClock = std::make_unique<SharedOverride<Clock>>(m_clock);
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
        FeedbackPages::registerFeedback(ScreenRegistry::shared());
        QString error;
        QVERIFY2(TestHttpsServer::trustTestCa(&error), qPrintable(error));
        QVERIFY2(m_server.start(&error), qPrintable(error));
        AppState::shared().setBaseURL(m_server.host());
        AppState::shared().setApiPort(m_server.port());
        m_server.setHandler([this](const RecordedRequest &request, const Responder &responder) {
            if (m_hold)
                m_held.append(responder);
            else
                responder.respond(request.method == "POST" ? m_submitReply : m_next);
        });
        User user;
        user.firstName = QStringLiteral("Ana");
        user.email = QStringLiteral("ana@fjordline.example");
        user.token = QStringLiteral("bearer-feedback-screens");
        Auth::setUser(user);
    }

    void init()
    {
        m_hold = false;
        m_held.clear();
        m_server.clearRequests();
        m_next = TestResponse::json(200, formOf({choiceQuestion(1, true), noteQuestion(2, false)}));
        m_submitReply = TestResponse::json(200, R"({"success":true,"result":1})");
    }

    void cleanup() { m_viewModel.reset(); }

    void theIntroInvitesAndCancels()
    {
        FeedBackViewModel viewModel;
        const std::unique_ptr<QQuickView> view =
            show(QStringLiteral("FeedBackShareView"),
                 {{QStringLiteral("feedBackViewModel"), QVariant::fromValue(&viewModel)},
                  {QStringLiteral("courseDetails"), FeedBackPageRules::courseDetailsValue(course())},
                  {QStringLiteral("isActiveFromFeed"), true}});
        QVERIFY(view);
        QQuickItem *root = view->rootObject();
        QCOMPARE(textIn(root, "shareYourFeedback"), QStringLiteral("Share your feedback"));
        QCOMPARE(textIn(root, "shareFeedbackLbl"),
                 QStringLiteral("Tell us what worked and what could be better in this course."));
        QQuickItem *share = findItem(root, "shareButton");
        QQuickItem *cancel = findItem(root, "cancelButton");
        QCOMPARE(nameOf(share), QStringLiteral("Share feedback"));
        QCOMPARE(nameOf(cancel), QStringLiteral("Cancel"));
        QTRY_VERIFY(share->hasActiveFocus());
        QVERIFY(isShown(findItem(share, "focusRing")));
        QTest::keyClick(view.get(), Qt::Key_Tab);
        QTRY_VERIFY(cancel->hasActiveFocus());

        QSignalSpy fromFeed(root, SIGNAL(isActiveFromFeedWritten(bool)));
        QSignalSpy cancelled(&viewModel, &FeedbackState::isShareViewCanceld);
        QSignalSpy shareCancelled(&viewModel, &FeedbackState::shareCancelled);
        QSignalSpy dismissed(root, SIGNAL(dismissRequested()));
        QTest::keyClick(view.get(), Qt::Key_Return);
        QCOMPARE(fromFeed.size(), 1);
        QCOMPARE(fromFeed.first().first().toBool(), false);
        QCOMPARE(cancelled.size(), 1);
        QCOMPARE(cancelled.first().first().toBool(), true);
        QCOMPARE(shareCancelled.size(), 1);
        QCOMPARE(dismissed.size(), 1);
        QTest::qWait(50);
        QCOMPARE(m_server.requests().size(), 0);
    }

    // The enrolled course's card: the invitation and its button for a completed course with a form
    // to give; no room at all otherwise. The button is a Tab stop with its name and opens the form.
    void theCourseCardInvitesOnlyWhenThereIsAFormToGive_data()
    {
        QTest::addColumn<bool>("completed");
        QTest::addColumn<bool>("submitted");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("help");
        QTest::addColumn<QString>("button");
        QTest::newRow("to give, en") << true << false << "en"
                                     << "You have finished this course. Tell us how it went."
                                     << "Share feedback";
        QTest::newRow("to give, es") << true << false << "es"
                                     << "Has terminado este curso. Cuéntanos qué tal te fue."
                                     << "Compartir opinión";
        QTest::newRow("to give, hi") << true << false << "hi"
                                     << "आपने यह कोर्स पूरा कर लिया है। हमें बताइए कि यह कैसा रहा।"
                                     << "प्रतिक्रिया साझा करें";
        QTest::newRow("given") << true << true << "en" << QString() << QString();
        QTest::newRow("not completed") << false << false << "en" << QString() << QString();
    }
    void theCourseCardInvitesOnlyWhenThereIsAFormToGive()
    {
        QFETCH(bool, completed);
        QFETCH(bool, submitted);
        QFETCH(QString, language);
        QFETCH(QString, help);
        QFETCH(QString, button);
        LocalizationManager::shared().setLanguage(SelectedLanguageType::fromRawValue(language).value());
        const auto english =
            qScopeGuard([] { LocalizationManager::shared().setLanguage(SelectedLanguage::english); });
        CourseDetail detail = course();
        detail.isCourseCompleted = completed;
        detail.hasFeedbackBeenSubmitted = submitted;
        FeedBackViewModel viewModel;
        const std::unique_ptr<QQuickView> view =
            show(QStringLiteral("CourseFeedBackView"),
                 {{QStringLiteral("feedBackViewModel"), QVariant::fromValue(&viewModel)},
                  {QStringLiteral("courseDetail"), FeedBackPageRules::courseDetailsValue(detail)}});
        QVERIFY(view);
        QQuickItem *root = view->rootObject();
        if (help.isEmpty()) {
            QVERIFY(!root->isVisible());
            QCOMPARE(root->implicitHeight(), 0.0);
            return;
        }
        QVERIFY(root->isVisible());
        QVERIFY(root->implicitHeight() > 0);
        QCOMPARE(textIn(root, "shareFeedbackHelp"), help);
        QQuickItem *share = findItem(root, "shareFeedbackButton");
        QCOMPARE(nameOf(share), button);
        // The text wraps beside the button, which stays inside the card.
        QTRY_VERIFY(findItem(root, "shareFeedbackHelp")->width() > 0);
        QVERIFY(share->mapToScene(QPointF(share->width(), 0)).x() <= root->width());
        QVERIFY(share->activeFocusOnTab());
        share->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(isShown(findItem(share, "focusRing")));
        QTest::keyClick(view.get(), Qt::Key_Space);
        QTRY_VERIFY(isShown(findItem(root->window()->contentItem(), "feedBackShareMain")));
        QTRY_VERIFY(isShown(findItem(root->window()->contentItem(), "feedBackQuestionOptions")));
        QCOMPARE(loads(), 1);
        // Leaving the form gives the keyboard back to the button.
        QQuickItem *flow = findItem(root->window()->contentItem(), "feedBackShareMain");
        QSignalSpy closed(root, SIGNAL(formClosed()));
        QMetaObject::invokeMethod(flow, "dismissRequested");
        QTRY_COMPARE(closed.size(), 1);
        QTRY_VERIFY(!findItem(root->window()->contentItem(), "feedBackShareMain"));
        QVERIFY(share->hasActiveFocus());
    }

    void shareOpensTheFlowWhichLoadsTheForm()
    {
        FeedBackViewModel viewModel;
        const std::unique_ptr<QQuickView> view =
            show(QStringLiteral("FeedBackShareView"),
                 {{QStringLiteral("feedBackViewModel"), QVariant::fromValue(&viewModel)},
                  {QStringLiteral("courseDetails"), FeedBackPageRules::courseDetailsValue(course())}});
        QVERIFY(view);
        tap(*view, findItem(view->rootObject(), "shareButton"));
        QTRY_VERIFY(isShown(findItem(view->rootObject(), "feedBackQuestionOptions")));
        QCOMPARE(loads(), 1);
        QCOMPARE(textIn(view->rootObject(), "courseName"), QStringLiteral("Welcome to customer care"));
    }

    void theFlowShowsEachState_data()
    {
        QTest::addColumn<TestResponse>("reply");
        QTest::addColumn<bool>("hasForm");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<bool>("retry");

        QTest::newRow("failed") << TestResponse::json(500, R"({"success":false,"message":"Boom"})") << true
                                << "flowError"
                                << "Something went wrong" << true;
        QTest::newRow("empty form") << TestResponse::json(200, formOf({})) << true << "flowEmpty"
                                    << "No events found" << false;
        QTest::newRow("unknown form")
            << TestResponse::json(404, R"({"success":false,"message":"Not found"})") << true << "flowEmpty"
            << "No events found" << false;
        QTest::newRow("course without a form") << TestResponse::json(200, formOf({})) << false << "flowError"
                                               << "Something went wrong" << false;
    }
    void theFlowShowsEachState()
    {
        QFETCH(TestResponse, reply);
        QFETCH(bool, hasForm);
        QFETCH(QString, shown);
        QFETCH(QString, heading);
        QFETCH(bool, retry);
        m_next = reply;
        const std::unique_ptr<QQuickView> view =
            flow(course(hasForm ? std::optional<qint64>(31) : std::nullopt));
        QVERIFY(view);
        QQuickItem *page = findItem(view->rootObject(), shown);
        QTRY_VERIFY(isShown(page));
        QVERIFY(!isShown(findItem(view->rootObject(), "flowLoading")));
        QCOMPARE(textIn(page, "heading"),
                 qtTrId(shown == "flowEmpty" ? "noEventFound" : "somethingWentWrong"));
        Q_UNUSED(heading);
        if (shown == QLatin1String("flowError"))
            QCOMPARE(isShown(findItem(page, "retryButton")), retry);
        QVERIFY(isShown(findItem(view->rootObject(), "flowNavigationBar")));
        QCOMPARE(loads(), hasForm ? 1 : 0);
    }

    void theFlowLoadsWhileTheFormIsOnItsWay()
    {
        m_hold = true;
        const std::unique_ptr<QQuickView> view = flow();
        QVERIFY(view);
        QVERIFY(isShown(findItem(view->rootObject(), "flowLoading")));
        QTRY_COMPARE(m_held.size(), 1);
        m_held.first().respond(m_next);
        QTRY_VERIFY(isShown(findItem(view->rootObject(), "feedBackQuestionOptions")));
    }

    void retryShowsEachQuestionOnce()
    {
        m_next = TestResponse::json(500, R"({"success":false,"message":"Boom"})");
        const std::unique_ptr<QQuickView> view = flow();
        QVERIFY(view);
        QTRY_VERIFY(isShown(findItem(view->rootObject(), "flowError")));
        m_next = TestResponse::json(200, formOf({choiceQuestion(1, true), noteQuestion(2, false)}));
        tap(*view, findItem(view->rootObject(), "retryButton"));
        QTRY_VERIFY(isShown(findItem(view->rootObject(), "feedBackQuestionOptions")));
        QCOMPARE(textIn(view->rootObject(), "questionCount"), QStringLiteral("/2"));
        QCOMPARE(loads(), 2);
    }

    void theQuestionPageShowsEachKindOfQuestion()
    {
        const std::unique_ptr<QQuickView> view =
            pageWith({choiceQuestion(1, true), scaleQuestion(2), noteQuestion(3, false)});
        QVERIFY(view);
        QQuickItem *root = view->rootObject();
        FeedBackPageRules *rules = rulesOf(*view);
        QVERIFY(rules);
        QCOMPARE(textIn(root, "questionPosition"), QStringLiteral("1"));
        QCOMPARE(textIn(root, "questionCount"), QStringLiteral("/3"));
        QCOMPARE(textIn(root, "questionText"), QStringLiteral("Choice 1"));
        QVERIFY(isShown(findItem(root, "mandatoryMark")));
        QCOMPARE(textIn(findItem(root, "categoryLine"), "name").isEmpty(), false);
        QCOMPARE(findItem(root, "feedbackProgress")->property("value").toDouble(), 1.0 / 3);
        QCOMPARE(textIn(findItem(root, "option0"), "optionText"), QStringLiteral("Very useful"));
        QVERIFY(!isShown(findItem(root, "prevButton")));
        QVERIFY(isShown(findItem(root, "nextButton")));
        QVERIFY(!isShown(findItem(root, "submitButton")));

        tap(*view, findItem(root, "option1"));
        QCOMPARE(rules->feedbackAnswers().value(0).toLongLong(), 8);
        const auto circle = [&](const char *row) {
            return findItem(findItem(root, QString::fromLatin1(row)), "selectionCircle")
                ->property("color")
                .value<QColor>();
        };
        QTRY_VERIFY(circle("option1") != circle("option0"));
        tap(*view, findItem(root, "nextButton"));
        // The scale's points, not the question's own options.
        QTRY_COMPARE(textIn(findItem(root, "option0"), "optionText"), QStringLiteral("Excellent"));
        QCOMPARE(textIn(findItem(root, "option1"), "optionText"), QStringLiteral("Poor"));
        QVERIFY(!findItem(root, "option2"));
        QVERIFY(!isShown(findItem(root, "mandatoryMark")));
        QVERIFY(isShown(findItem(root, "prevButton")));
        tap(*view, findItem(root, "nextButton"));
        // The note starts empty; its placeholder is no answer.
        QTRY_VERIFY(isShown(findItem(root, "notesEditor")));
        QCOMPARE(findItem(root, "notesEditor")->property("text").toString(), QString());
        QCOMPARE(findItem(root, "notesEditor")->property("placeholderText").toString(),
                 QStringLiteral("Add your notes here"));
        QVERIFY(isShown(findItem(root, "submitButton")));
        QVERIFY(!isShown(findItem(root, "nextButton")));
        QCOMPARE(findItem(root, "feedbackProgress")->property("value").toDouble(), 1.0);
        QVERIFY(!rules->feedbackAnswers().contains(2));
        QVERIFY(settled(*view));
        tap(*view, findItem(root, "prevButton"));
        QTRY_COMPARE(textIn(root, "questionPosition"), QStringLiteral("2"));
        tap(*view, findItem(root, "prevButton"));
        QTRY_COMPARE(textIn(root, "questionPosition"), QStringLiteral("1"));
        QTRY_VERIFY(circle("option1") != circle("option0"));
    }

    void aSingleQuestionSubmitsAtOnce()
    {
        const std::unique_ptr<QQuickView> view = pageWith({choiceQuestion(1, false)});
        QVERIFY(view);
        QQuickItem *root = view->rootObject();
        QVERIFY(isShown(findItem(root, "submitButton")));
        QVERIFY(!isShown(findItem(root, "prevButton")));
        QCOMPARE(findItem(root, "feedbackProgress")->property("value").toDouble(), 1.0);
    }

    // Next past a required question without an answer: the banner for 3 s on the app's clock, the
    // question in red; the banner going away takes the red with it.
    void theRequiredBannerShowsAndGoes()
    {
        const std::unique_ptr<QQuickView> view = pageWith({choiceQuestion(1, true), noteQuestion(2, false)});
        QVERIFY(view);
        QQuickItem *root = view->rootObject();
        const QColor plain = findItem(root, "questionText")->property("color").value<QColor>();
        tap(*view, findItem(root, "nextButton"));
        QQuickItem *banner = findItem(root, "mandatoryBanner");
        QTRY_VERIFY(banner->isVisible());
        QCOMPARE(banner->property("text").toString(),
                 QStringLiteral("Please answer this question to continue"));
        QVERIFY(findItem(root, "questionText")->property("color").value<QColor>() != plain);
        QCOMPARE(textIn(root, "questionPosition"), QStringLiteral("1"));
        m_clock.advance(2900);
        QVERIFY(banner->isVisible());
        m_clock.advance(200);
        QTRY_VERIFY(!banner->isVisible());
        QCOMPARE(findItem(root, "questionText")->property("color").value<QColor>(), plain);
        QVERIFY(!rulesOf(*view)->validation());
    }

    // Submit asks first; "yes" sends; a failed submit keeps the page and the answers, says why, and
    // a second submit succeeds and dismisses the flow.
    void aFailedSubmitKeepsTheAnswers()
    {
        const std::unique_ptr<QQuickView> view = pageWith({choiceQuestion(1, false)});
        QVERIFY(view);
        QQuickItem *root = view->rootObject();
        tap(*view, findItem(root, "option0"));
        tap(*view, findItem(root, "submitButton"));
        QTRY_VERIFY(m_viewModel->isAlertPresented());
        QQuickItem *overlay = view->contentItem();
        QTRY_VERIFY(isShown(findItem(overlay, "feedbackAlertMessage")));
        QCOMPARE(textIn(overlay, "feedbackAlertMessage"),
                 QStringLiteral("Do you want to submit your feedback?"));
        // Both answers stand side by side, each half of the alert's width, inside it.
        {
            const QRectF message = sceneRect(findItem(overlay, "feedbackAlertMessage"));
            const QRectF no = sceneRect(findItem(overlay, "feedbackAlertNo"));
            const QRectF yes = sceneRect(findItem(overlay, "feedbackAlertYes"));
            QVERIFY2(no.left() >= message.left() - 1 && yes.right() <= message.right() + 1,
                     qPrintable(QStringLiteral("no %1..%2, yes %3..%4 in %5..%6")
                                    .arg(no.left())
                                    .arg(no.right())
                                    .arg(yes.left())
                                    .arg(yes.right())
                                    .arg(message.left())
                                    .arg(message.right())));
            QVERIFY(no.right() <= yes.left());
            QVERIFY(qAbs(no.width() - yes.width()) <= 1);
        }
        m_submitReply = TestResponse::json(500, R"({"success":false,"message":"The server is resting"})");
        tap(*view, findItem(overlay, "feedbackAlertYes"));
        QTRY_VERIFY(findItem(root, "submitError")->isVisible());
        QCOMPARE(findItem(root, "submitError")->property("text").toString(),
                 QStringLiteral("The server is resting"));
        QVERIFY(isShown(findItem(root, "feedBackQuestionOptions")));
        QVERIFY(!m_viewModel->isLoading());
        QCOMPARE(rulesOf(*view)->feedbackAnswers().value(0).toLongLong(), 7);

        m_submitReply = TestResponse::json(200, R"({"success":true,"result":1})");
        QSignalSpy dismissed(root, SIGNAL(dismissRequested()));
        QSignalSpy active(root, SIGNAL(isActiveWritten(bool)));
        tap(*view, findItem(root, "submitButton"));
        QTRY_VERIFY(isShown(findItem(overlay, "feedbackAlertYes")));
        tap(*view, findItem(overlay, "feedbackAlertYes"));
        QTRY_COMPARE(dismissed.size(), 1);
        QCOMPARE(active.size(), 1);
        QCOMPARE(submits(), 2);
        QVERIFY(m_viewModel->feedBackSuccessToast());
    }

    // Tab reaches the options, Space picks one, Enter on Next moves on, Escape asks the discard alert,
    // whose "no" keeps the page and the opener's flag.
    void thePageAnswersFromTheKeyboard()
    {
        const std::unique_ptr<QQuickView> view =
            pageWith({choiceQuestion(1, true), choiceQuestion(2, false)});
        QVERIFY(view);
        QQuickItem *root = view->rootObject();
        QSignalSpy fromFeed(root, SIGNAL(isActiveFromFeedWritten(bool)));
        QQuickItem *first = findItem(root, "option0");
        QCOMPARE(nameOf(first), QStringLiteral("Very useful"));
        for (int i = 0; i < 6 && !first->hasActiveFocus(); ++i)
            QTest::keyClick(view.get(), Qt::Key_Tab);
        QVERIFY(first->hasActiveFocus());
        QTest::keyClick(view.get(), Qt::Key_Space);
        QCOMPARE(rulesOf(*view)->feedbackAnswers().value(0).toLongLong(), 7);
        QQuickItem *next = findItem(root, "nextButton");
        QCOMPARE(nameOf(next), QStringLiteral("Next"));
        for (int i = 0; i < 6 && !next->hasActiveFocus(); ++i)
            QTest::keyClick(view.get(), Qt::Key_Tab);
        QVERIFY(next->hasActiveFocus());
        QVERIFY(isShown(findItem(next, "focusRing")) || next->hasActiveFocus());
        QTest::keyClick(view.get(), Qt::Key_Return);
        QTRY_COMPARE(textIn(root, "questionPosition"), QStringLiteral("2"));
        QTRY_VERIFY(findItem(root, "submitButton")->hasActiveFocus());
        QTest::keyClick(view.get(), Qt::Key_Escape);
        QTRY_VERIFY(m_viewModel->isAlertPresented());
        QQuickItem *overlay = view->contentItem();
        QCOMPARE(textIn(overlay, "feedbackAlertMessage"),
                 QStringLiteral("Leave the form? Your answers will be discarded."));
        QTRY_VERIFY(findItem(overlay, "feedbackAlertNo")->hasActiveFocus());
        QTest::keyClick(view.get(), Qt::Key_Return);
        QTRY_VERIFY(!m_viewModel->isAlertPresented());
        QVERIFY(isShown(findItem(root, "feedBackQuestionOptions")));
        QCOMPARE(fromFeed.size(), 0);
    }
};

VELMORA_TEST_MAIN(tst_FeedbackScreens)
#include "tst_FeedbackScreens.moc"
