// The course feedback view model over a local server: the form's load and its states, a course without
// a form sending nothing, a retry that shows each question once, the loading flag as a count, the
// answers built by question position from what the learner saw, and a failed submit that keeps the
// page and its answers.

#include "TestHttpsServer.h"
#include "TestMain.h"

#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "base/MemorySecureStore.h"
#include "base/SettingsStore.h"
#include "feedback/FeedBackPageRules.h"
#include "feedback/FeedBackViewModel.h"
#include "kit/Console.h"
#include "state/AppState.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

enum class ReplyMode { respond, hold };

FeedBackQuestion question(qint64 id, QuestionType type, bool mandatory = false)
{
    FeedBackQuestion made;
    made.id = id;
    made.question = QStringLiteral("Question %1").arg(id);
    made.type = type;
    made.isMandatory = mandatory;
    return made;
}

FeedBackOption option(qint64 id, const char *label)
{
    return FeedBackOption{id, QString::fromUtf8(label), std::nullopt};
}

FeedbackFormRating scale(QList<FeedbackFormRatingOption> points)
{
    return FeedbackFormRating{40, QStringLiteral("Five points"), std::move(points)};
}

// Three questions: a note, options 7 and 8, and a scale whose point 7 overlaps option 7 of its own
// options list.
QList<FeedBackQuestion> threeQuestions()
{
    FeedBackQuestion note = question(11, QuestionType::freeText);
    FeedBackQuestion choice = question(12, QuestionType::multipleSingle);
    choice.options = {option(7, "Good"), option(8, "Bad")};
    FeedBackQuestion rated = question(13, QuestionType::feedbackFormRatingScale);
    rated.options = {option(7, "Hidden option")};
    rated.feedbackFormRating =
        scale({FeedbackFormRatingOption{7, QStringLiteral("Excellent"), 5, std::nullopt},
               FeedbackFormRatingOption{9, QStringLiteral("Poor"), 1, std::nullopt}});
    return {note, choice, rated};
}

QByteArray formReply(int questions)
{
    QJsonArray list;
    for (int i = 0; i < questions; ++i)
        list.append(QJsonObject{{"id", 100 + i},
                                {"question", QStringLiteral("Q%1").arg(i)},
                                {"type", "multiple_single"},
                                {"is_mandatory", false},
                                {"options", QJsonArray{QJsonObject{{"id", 7}, {"option", "Good"}}}}});
    const QJsonObject form{{"id", 31},
                           {"name", "Form"},
                           {"description", ""},
                           {"created_user", "A"},
                           {"updated_user", "B"},
                           {"restricted_group", QJsonArray{}},
                           {"questions", list}};
    return QJsonDocument(QJsonObject{{"success", true}, {"result", form}}).toJson(QJsonDocument::Compact);
}

} // namespace

class tst_FeedBackViewModel : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;
    MemorySecureStore m_secrets;
    TestHttpsServer m_server;
    ReplyMode m_answer = ReplyMode::respond;
    TestResponse m_next;
    QList<Responder> m_held;

    int loads() const { return m_server.requestsFor("/api/mobile/courses/101/feedback-form/31"); }
    int submits() const { return m_server.requestsFor("/api/mobile/mentee/feedback-form/31"); }
    bool signedOut() const { return !Auth::user() && KeychainViewModel::sharedInstance().showAlert(); }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        SettingsStore::standard().setFolder(m_settings.path());
        SecureStore::setShared(&m_secrets);
        m_secrets.load();
        QString error;
        QVERIFY2(TestHttpsServer::trustTestCa(&error), qPrintable(error));
        QVERIFY2(m_server.start(&error), qPrintable(error));
        AppState::shared().setBaseURL(m_server.host());
        AppState::shared().setApiPort(m_server.port());
        m_server.setHandler([this](const RecordedRequest &, const Responder &responder) {
            if (m_answer == ReplyMode::hold)
                m_held.append(responder);
            else
                responder.respond(m_next);
        });
    }

    void init()
    {
        User user;
        user.firstName = QStringLiteral("Ana");
        user.email = QStringLiteral("ana@fjordline.example");
        user.token = QStringLiteral("bearer-feedback");
        Auth::setUser(user);
        KeychainViewModel::sharedInstance().setShowAlert(false);
        m_answer = ReplyMode::respond;
        m_next = TestResponse::json(200, formReply(3));
        m_held.clear();
        m_server.clearRequests();
    }

    void startsAsThePartSays()
    {
        FeedBackViewModel viewModel;
        QCOMPARE(viewModel.page(), QStringLiteral("form_with_questions"));
        QCOMPARE(viewModel.showAlertType(), FeedBackAlertType::feedbackDiscard);
        QCOMPARE(viewModel.viewStateCase(), ViewStateCase::loading);
        QVERIFY(!viewModel.isLoading());
        QVERIFY(!viewModel.isAlertPresented());
        QVERIFY(!viewModel.feedBackSuccessToast());
    }

    void theFormLoadsWithThePageItem()
    {
        FeedBackViewModel viewModel;
        int completed = 0;
        viewModel.onFetchComplete = [&] { ++completed; };
        viewModel.fetchQuestionOptions(101, 31);
        QVERIFY(viewModel.isLoading());
        QTRY_COMPARE(viewModel.shown(), QStringLiteral("questions"));
        QCOMPARE(viewModel.questionCount(), 3);
        QCOMPARE(viewModel.feedbackFormId(), 31);
        QVERIFY(!viewModel.isLoading());
        QCOMPARE(completed, 1);
        const RecordedRequest &sent = m_server.requests().first();
        QCOMPARE(sent.method, QByteArray("GET"));
        QCOMPARE(sent.rawQuery(), QByteArray("page=form_with_questions"));
        QCOMPARE(sent.header("Authorization"), QByteArray("Bearer bearer-feedback"));
    }

    void repliesDecideTheState_data()
    {
        QTest::addColumn<TestResponse>("reply");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("signsOut");
        QTest::newRow("no questions") << TestResponse::json(200, formReply(0)) << "empty" << false;
        QTest::newRow("no payload") << TestResponse::json(200, R"({"success":true})") << "empty" << false;
        QTest::newRow("undecodable form")
            << TestResponse::json(200, R"({"success":true,"result":{"id":31}})") << "failure" << false;
        QTest::newRow("500") << TestResponse::json(500, R"({"success":false,"message":"Boom"})") << "failure"
                             << false;
        QTest::newRow("real 402") << TestResponse::json(402, R"({"success":false,"message":"Pay"})")
                                  << "failure" << false;
        QTest::newRow("404 unknown form")
            << TestResponse::json(404, R"({"success":false,"message":"Not found"})") << "empty" << false;
        QTest::newRow("401") << TestResponse::json(401, R"({"message":"Unauthenticated."})") << "loading"
                             << true;
    }
    void repliesDecideTheState()
    {
        QFETCH(TestResponse, reply);
        QFETCH(QString, shown);
        QFETCH(bool, signsOut);
        m_next = reply;
        FeedBackViewModel viewModel;
        QSignalSpy states(&viewModel, &FeedBackViewModel::viewStateChanged);
        viewModel.fetchQuestionOptions(101, 31);
        QTRY_VERIFY(!viewModel.isLoading());
        QCOMPARE(viewModel.shown(), shown);
        QCOMPARE(signedOut(), signsOut);
        if (shown == QLatin1String("failure"))
            QVERIFY(viewModel.canRetry());
    }

    void aCourseWithoutAFormSendsNothing_data()
    {
        QTest::addColumn<qint64>("courseId");
        QTest::addColumn<qint64>("feedBackId");
        QTest::newRow("form id 0") << qint64(101) << qint64(0);
        QTest::newRow("course id 0") << qint64(0) << qint64(31);
    }
    void aCourseWithoutAFormSendsNothing()
    {
        QFETCH(qint64, courseId);
        QFETCH(qint64, feedBackId);
        FeedBackViewModel viewModel;
        viewModel.fetchQuestionOptions(courseId, feedBackId);
        QCOMPARE(viewModel.shown(), QStringLiteral("failure"));
        QVERIFY(!viewModel.canRetry());
        QVERIFY(!viewModel.isLoading());
        QTest::qWait(50);
        QCOMPARE(m_server.requests().size(), 0);
    }

    // Loading twice without emptying doubles the list, as the Part says; the error page's retry empties it.
    void onlyAFreshLoadEmptiesTheList()
    {
        FeedBackViewModel viewModel;
        viewModel.getFeedBackQuestions(101, 31);
        QTRY_VERIFY(!viewModel.isLoading());
        viewModel.getFeedBackQuestions(101, 31);
        QTRY_VERIFY(!viewModel.isLoading());
        QCOMPARE(viewModel.questionCount(), 6);
        // A load that fails keeps the list it had; the retry starts from an empty one.
        m_next = TestResponse::json(500, R"({"success":false,"message":"Boom"})");
        viewModel.getFeedBackQuestions(101, 31);
        QTRY_COMPARE(viewModel.shown(), QStringLiteral("failure"));
        QCOMPARE(viewModel.questionCount(), 6);
        m_next = TestResponse::json(200, formReply(3));
        viewModel.retry();
        QTRY_COMPARE(viewModel.shown(), QStringLiteral("questions"));
        QCOMPARE(viewModel.questionCount(), 3);
        QCOMPARE(loads(), 4);
    }

    void loadingStaysUpUntilTheLastReply()
    {
        m_answer = ReplyMode::hold;
        FeedBackViewModel viewModel;
        QSignalSpy flips(&viewModel, &FeedBackViewModel::isLoadingChanged);
        viewModel.fetchQuestionOptions(101, 31);
        viewModel.fetchQuestionOptions(101, 31);
        QTRY_COMPARE(m_held.size(), 2);
        m_held.takeFirst().respond(TestResponse::json(200, formReply(1)));
        QTest::qWait(100);
        QVERIFY(viewModel.isLoading());
        m_held.takeFirst().respond(TestResponse::json(200, formReply(1)));
        QTRY_VERIFY(!viewModel.isLoading());
        QCOMPARE(flips.size(), 2);
    }

    // The form opened again before its first load ended: only the latest load's reply is taken, in
    // whichever order the replies come, so each question shows once.
    void aFormOpenedAgainShowsEachQuestionOnce_data()
    {
        QTest::addColumn<bool>("earlierAnswersLast");
        QTest::newRow("replies in order") << false;
        QTest::newRow("earlier reply last") << true;
    }
    void aFormOpenedAgainShowsEachQuestionOnce()
    {
        QFETCH(bool, earlierAnswersLast);
        m_answer = ReplyMode::hold;
        FeedBackViewModel viewModel;
        int completed = 0;
        viewModel.onFetchComplete = [&] { ++completed; };
        viewModel.fetchQuestionOptions(101, 31);
        viewModel.fetchQuestionOptions(101, 31);
        QTRY_COMPARE(m_held.size(), 2);
        const Responder earlier = m_held.takeFirst();
        const Responder latest = m_held.takeFirst();
        if (earlierAnswersLast) {
            latest.respond(TestResponse::json(200, formReply(3)));
            QTRY_COMPARE(viewModel.shown(), QStringLiteral("questions"));
            earlier.respond(TestResponse::json(200, formReply(2)));
        } else {
            earlier.respond(TestResponse::json(200, formReply(2)));
            latest.respond(TestResponse::json(200, formReply(3)));
        }
        QTRY_VERIFY(!viewModel.isLoading());
        QCOMPARE(viewModel.shown(), QStringLiteral("questions"));
        QCOMPARE(viewModel.questionCount(), 3);
        QCOMPARE(completed, 1);
    }

    void answersAreBuiltByPosition_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("type");
        QTest::addColumn<qint64>("optionId");
        QTest::addColumn<QString>("label");

        QTest::newRow("note") << 0 << QVariant(QStringLiteral("Helpful")) << "free_text" << qint64(-1)
                              << "Helpful";
        QTest::newRow("note of spaces is sent")
            << 0 << QVariant(QStringLiteral("  ")) << "free_text" << qint64(-1) << "  ";
        QTest::newRow("empty note") << 0 << QVariant(QString()) << "" << qint64(0) << "";
        QTest::newRow("an int under a free-text question") << 0 << QVariant(7) << "" << qint64(0) << "";
        QTest::newRow("option") << 1 << QVariant(qint64(8)) << "multiple_single" << qint64(8) << "Bad";
        QTest::newRow("option as a whole double")
            << 1 << QVariant(7.0) << "multiple_single" << qint64(7) << "Good";
        QTest::newRow("a text under an option question")
            << 1 << QVariant(QStringLiteral("7")) << "" << qint64(0) << "";
        QTest::newRow("unknown option id") << 1 << QVariant(99) << "" << qint64(0) << "";
        QTest::newRow("option 0") << 1 << QVariant(0) << "" << qint64(0) << "";
        QTest::newRow("missing") << 1 << QVariant() << "" << qint64(0) << "";
        QTest::newRow("scale point overlapping an option id")
            << 2 << QVariant(7) << "feedback_form_rating_scale" << qint64(7) << "Excellent";
        QTest::newRow("an option id not on the scale") << 2 << QVariant(8) << "" << qint64(0) << "";
    }
    void answersAreBuiltByPosition()
    {
        QFETCH(int, position);
        QFETCH(QVariant, stored);
        QFETCH(QString, type);
        QFETCH(qint64, optionId);
        QFETCH(QString, label);
        QHash<int, QVariant> store;
        if (stored.isValid())
            store.insert(position, stored);
        const QList<FeedBackAnswers> answers = FeedBackViewModel::answersFor(threeQuestions(), store);
        if (type.isEmpty()) {
            QVERIFY(answers.isEmpty());
            return;
        }
        QCOMPARE(answers.size(), 1);
        QCOMPARE(answers.first().question_id, threeQuestions().at(position).id);
        QCOMPARE(answers.first().type, type);
        QCOMPARE(answers.first().option_id.value_or(-1), optionId);
        QCOMPARE(answers.first().answer_text, label);
    }

    // Two questions sharing option ids keep their answers apart, in question order.
    void sharedOptionIdsDoNotMix()
    {
        FeedBackQuestion first = question(21, QuestionType::multipleSingle);
        first.options = {option(7, "Yes"), option(8, "No")};
        FeedBackQuestion second = question(22, QuestionType::multipleSingle);
        second.options = {option(7, "Often"), option(8, "Never")};
        const QList<FeedBackAnswers> answers =
            FeedBackViewModel::answersFor({first, second}, {{1, 7}, {0, 8}});
        QCOMPARE(answers.size(), 2);
        QCOMPARE(answers.at(0).answer_text, QStringLiteral("No"));
        QCOMPARE(answers.at(1).answer_text, QStringLiteral("Often"));
    }

    void aSuccessfulSubmitSendsEveryAnswer()
    {
        FeedBackViewModel viewModel;
        FeedBackFormData form;
        form.id = 31;
        form.questions = threeQuestions();
        viewModel.present(form);
        QSignalSpy submitted(&viewModel, &FeedBackViewModel::isFeedBackSubmitted);
        m_next = TestResponse::json(200, R"({"success":true,"result":1})");
        viewModel.submitFeedback(31, {{0, QStringLiteral("Helpful")}, {1, 7}, {2, 9}});
        QTRY_COMPARE(submitted.size(), 1);
        QCOMPARE(submitted.first().first().toBool(), true);
        QVERIFY(viewModel.feedBackSuccessToast());
        QVERIFY(viewModel.showSuccessToast());
        QCOMPARE(submits(), 1);
        const QJsonArray sent =
            QJsonDocument::fromJson(m_server.requests().first().body).object().value("answers").toArray();
        QCOMPARE(sent.size(), 3);
        QVERIFY(!sent.at(0).toObject().contains("option_id"));
        QCOMPARE(sent.at(1).toObject().value("answer_text").toString(), QStringLiteral("Good"));
        QCOMPARE(sent.at(2).toObject().value("answer_text").toString(), QStringLiteral("Poor"));
    }

    // A failed submit keeps the questions on screen and says why; Submit works again afterwards.
    void aFailedSubmitKeepsThePageAndTellsWhy()
    {
        FeedBackViewModel viewModel;
        FeedBackFormData form;
        form.id = 31;
        form.questions = threeQuestions();
        viewModel.present(form);
        QSignalSpy failed(&viewModel, &FeedBackViewModel::submitFailed);
        QSignalSpy submitted(&viewModel, &FeedBackViewModel::isFeedBackSubmitted);
        m_next = TestResponse::json(500, R"({"success":false,"message":"The server is resting"})");
        viewModel.submitFeedback(31, {{1, 7}});
        QTRY_COMPARE(failed.size(), 1);
        QCOMPARE(failed.first().first().toString(), QStringLiteral("The server is resting"));
        QCOMPARE(viewModel.shown(), QStringLiteral("questions"));
        QVERIFY(!viewModel.isLoading());
        QCOMPARE(submitted.size(), 0);
        m_next = TestResponse::json(200, R"({"success":true,"result":1})");
        viewModel.submitFeedback(31, {{1, 7}});
        QTRY_COMPARE(submitted.size(), 1);
        QCOMPARE(submits(), 2);
    }

    void aSecondSubmitInFlightSendsNothing()
    {
        m_answer = ReplyMode::hold;
        FeedBackViewModel viewModel;
        FeedBackFormData form;
        form.id = 31;
        form.questions = threeQuestions();
        viewModel.present(form);
        viewModel.submitFeedback(31, {{1, 7}});
        viewModel.submitFeedback(31, {{1, 7}});
        QTRY_COMPARE(m_held.size(), 1);
        QTest::qWait(100);
        QCOMPARE(submits(), 1);
        m_held.takeFirst().respond(TestResponse::json(200, R"({"success":true,"result":1})"));
        QTRY_VERIFY(!viewModel.isSubmitting());
    }

    void a401OnSubmitSignsOutAndSubmitsNothing()
    {
        FeedBackViewModel viewModel;
        FeedBackFormData form;
        form.id = 31;
        form.questions = threeQuestions();
        viewModel.present(form);
        QSignalSpy submitted(&viewModel, &FeedBackViewModel::isFeedBackSubmitted);
        m_next = TestResponse::json(401, R"({"message":"Unauthenticated."})");
        viewModel.submitFeedback(31, {{1, 7}});
        QTRY_VERIFY(signedOut());
        QVERIFY(!viewModel.feedBackSuccessToast());
        QCOMPARE(submitted.size(), 0);
    }

    void aReplyAfterTheModelIsGoneChangesNothing()
    {
        m_answer = ReplyMode::hold;
        auto viewModel = std::make_unique<FeedBackViewModel>();
        viewModel->fetchQuestionOptions(101, 31);
        QTRY_COMPARE(m_held.size(), 1);
        viewModel.reset();
        m_held.takeFirst().respond(TestResponse::json(200, formReply(2)));
        QTest::qWait(100);
    }
};

VELMORA_TEST_MAIN(tst_FeedBackViewModel)
#include "tst_FeedBackViewModel.moc"
