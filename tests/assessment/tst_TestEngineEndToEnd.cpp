#include "DemoAppFixture.h"
#include "TestMain.h"

#include "app/LocalObjectStore.h"
#include "app/PermissionsViewModel.h"
#include "assessment/DBQuestionSetList.h"
#include "assessment/DatabaseHandler.h"
#include "assessment/TestViewModel.h"
#include "base/Auth.h"
#include "kit/Console.h"
#include "state/AppState.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The seed's tests: a timed graded test with one attempt left for the demo learner, a guided test
// and a timed graded test with two attempts. The correct option of each question is its id * 10 + 1.
constexpr qint64 gradedTest = 901;
constexpr qint64 guidedTest = 902;
constexpr qint64 secondGradedTest = 903;

qint64 correct(qint64 questionId)
{
    return questionId * 10 + 1;
}
qint64 wrong(qint64 questionId)
{
    return questionId * 10 + 2;
}

} // namespace

// The test engine against the demo server: an attempt is started, answered into the store, survives
// a restart of the client, is continued with its stored answers and submitted; saved for later;
// kept through failed submissions; and kept apart per account.
class TestTestEngineEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<LocalObjectStore> m_store;
    std::unique_ptr<DatabaseHandler> m_answers;
    std::unique_ptr<TestViewModel> m_model;

    // Starts the client's side as the app does at launch: the store, the answer store for the signed-in
    // account, and a player's test model.
    void startClient()
    {
        m_store = std::make_unique<LocalObjectStore>(m_folder->filePath(QStringLiteral("Test.sqlite")));
        m_answers = std::make_unique<DatabaseHandler>();
        m_answers->setAccountProvider([] { return ProtectionSettings::currentAccount(AppState::shared()); });
        QVERIFY(m_answers->attach(m_store.get()));
        m_model = std::make_unique<TestViewModel>(*m_answers);
    }

    void stopClient()
    {
        m_model.reset();
        m_answers.reset();
        m_store.reset();
    }

    bool settle()
    {
        return QTest::qWaitFor([this] { return !m_model->isLoading(); }, 20000);
    }

    static QJsonObject bodyOf(const LoggedRequest &request)
    {
        return QJsonDocument::fromJson(request.body.toUtf8()).object();
    }

    // The first stored set's questions with their selected option (-1 when unanswered).
    QList<QPair<qint64, qint64>> storedAnswers() const
    {
        QList<QPair<qint64, qint64>> out;
        const std::optional<DBQuestionSet> set = m_answers->firstQuestionSet();
        if (!set)
            return out;
        for (const DBQuestion &question : m_answers->questions(set->row))
            out.append({question.id, question.selectedOptionId().value_or(-1)});
        return out;
    }

    // Starts `testId` and waits until the attempt is stored; its set row.
    qint64 start(qint64 testId)
    {
        QSignalSpy navigate(m_model.get(), &TestViewModel::navigate);
        m_model->startNewTest(testId);
        if (!settle() || navigate.count() != 1 || !m_answers->firstQuestionSet())
            return -1;
        return m_answers->firstQuestionSet()->row;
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
        startClient();
    }

    void cleanup()
    {
        stopClient();
        m_folder.reset();
        Auth::setUser(std::nullopt);
        m_app.endTest();
    }

    void aGradedAttemptSurvivesARestartAndIsSubmitted()
    {
        // navigate comes once, after the attempt is in the store.
        QList<bool> storedWhenNavigating;
        connect(m_model.get(), &TestViewModel::navigate, this,
                [&](bool) { storedWhenNavigating.append(m_answers->firstQuestionSet().has_value()); });
        m_model->startNewTest(gradedTest);
        QVERIFY(m_model->isLoading());
        QVERIFY(settle());
        QCOMPARE(storedWhenNavigating, QList<bool>{true});
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("newTest")).size(), 1);
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("continueTest")).size(), 1);
        const qint64 attemptId = m_model->testInfo()->attemptId;
        QCOMPARE(m_model->testInfo()->testId, gradedTest);
        const DBQuestionSet set = *m_answers->firstQuestionSet();
        QCOMPARE(set.id, gradedTest);
        QCOMPARE(set.attemptId, std::optional<qint64>(attemptId));
        QCOMPARE(set.questionCount, 5.0);

        // Three right, one wrong, one left open, and the timer's time.
        const QList<QPair<qint64, qint64>> questions = storedAnswers();
        QCOMPARE(questions.size(), 5);
        for (int i = 0; i < 3; ++i)
            QVERIFY(m_answers->selectOption(set.row, questions.at(i).first, correct(questions.at(i).first)));
        QVERIFY(m_answers->selectOption(set.row, questions.at(3).first, wrong(questions.at(3).first)));
        QVERIFY(m_answers->setTimeSpent(set.row, QStringLiteral("00:03:10")));
        const QList<QPair<qint64, qint64>> answered = storedAnswers();

        // The client stops and starts again; the server never saw these answers.
        stopClient();
        startClient();
        QCOMPARE(storedAnswers(), answered);
        QSignalSpy navigate(m_model.get(), &TestViewModel::navigate);
        m_model->continueTest(attemptId);
        QVERIFY(settle());
        QCOMPARE(navigate.count(), 1);
        QCOMPARE(storedAnswers(), answered);
        QCOMPARE(m_answers->firstQuestionSet()->timeSpent,
                 std::optional<QString>(QStringLiteral("00:03:10")));

        // Submitted: the store is emptied before the result is published, then the result page opens.
        QStringList events;
        connect(m_model.get(), &TestViewModel::testResultChanged, this, [&] {
            events.append(m_answers->questionSets().isEmpty()
                              ? QStringLiteral("result after the store emptied")
                              : QStringLiteral("result with answers stored"));
        });
        connect(m_model.get(), &TestViewModel::showTestResultPage, this, [&](bool show) {
            events.append(show ? QStringLiteral("result page") : QStringLiteral("page closed"));
        });
        connect(m_model.get(), &TestViewModel::showSaveForLaterSuccessPage, this,
                [&](bool) { events.append(QStringLiteral("saved page")); });
        m_model->submitTest(gradedTest, true, false, std::nullopt);
        QVERIFY(settle());
        QCOMPARE(events, (QStringList{"page closed", "result after the store emptied", "result page"}));
        QCOMPARE(m_model->questionSets()->rowCount(), 0);
        const TestSubmitResponse result = *m_model->testResult();
        QCOMPARE(result.correctAnswerCount, std::optional<qint64>(3));
        QCOMPARE(result.wrongAnswerCount, std::optional<qint64>(1));
        QCOMPARE(result.unattemptedCount, std::optional<qint64>(1));
        // In marks: three right of five.
        QCOMPARE(result.totalScore, std::optional<qint64>(3));
        QCOMPARE(result.isPassed, std::optional<bool>(false));
        QCOMPARE(result.timeSpent, std::optional<QString>(QStringLiteral("00:03:10")));

        // That was the test's last attempt.
        QSignalSpy errors(m_model.get(), &TestViewModel::passTheError);
        m_model->startNewTest(gradedTest);
        QVERIFY(settle());
        QCOMPARE(errors.count(), 1);
        QVERIFY(m_model->hasTestResult());
    }

    // What the server receives: one entry per question, one option when answered and none
    // otherwise; the time spent when the store has one; the attempt id when saving for later.
    void theRequestBodyAsTheServerReceivesIt_data()
    {
        QTest::addColumn<bool>("saveForLater");
        QTest::addColumn<bool>("withAttemptId");
        QTest::addColumn<bool>("withTime");
        QTest::newRow("submitted, with time") << false << false << true;
        QTest::newRow("submitted, without time") << false << false << false;
        QTest::newRow("saved for later with the attempt id") << true << true << true;
        QTest::newRow("a new attempt saved for later") << true << false << false;
    }

    void theRequestBodyAsTheServerReceivesIt()
    {
        QFETCH(bool, saveForLater);
        QFETCH(bool, withAttemptId);
        QFETCH(bool, withTime);
        const qint64 row = start(guidedTest);
        QVERIFY(row > 0);
        const qint64 attemptId = m_model->testInfo()->attemptId;
        const QList<QPair<qint64, qint64>> questions = storedAnswers();
        QVERIFY(m_answers->selectOption(row, questions.at(0).first, correct(questions.at(0).first)));
        QVERIFY(m_answers->selectOption(row, questions.at(2).first, wrong(questions.at(2).first)));
        if (withTime) {
            QVERIFY(m_answers->setTimeSpent(row, QStringLiteral("00:00:42")));
        } else {
            // An attempt the server opened has a time; clear it as an attempt without one would be.
            QSqlQuery clear(*m_store->database());
            QVERIFY(clear.exec(QStringLiteral("UPDATE test_question_sets SET time_spent = NULL")));
        }
        QVERIFY(m_app.server.clearRequests());

        m_model->submitTest(guidedTest, !saveForLater, saveForLater,
                            withAttemptId ? std::optional<qint64>(attemptId) : std::nullopt);
        QVERIFY(settle());
        QVERIFY(m_model->hasTestResult());
        const QList<LoggedRequest> sent = m_app.server.requestsTo(QStringLiteral("submitTest"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().path, QStringLiteral("/api/mobile/tests/%1/submit").arg(guidedTest));
        const QJsonObject body = bodyOf(sent.first());
        QStringList expectedKeys{"is_submitted", "questions"};
        if (withTime)
            expectedKeys.append(QStringLiteral("time_spent"));
        if (withAttemptId)
            expectedKeys.append(QStringLiteral("attempt_id"));
        QStringList keys = body.keys();
        keys.sort();
        expectedKeys.sort();
        QCOMPARE(keys, expectedKeys);
        QCOMPARE(body.value(QLatin1String("is_submitted")).toBool(), !saveForLater);
        if (withTime)
            QCOMPARE(body.value(QLatin1String("time_spent")).toString(), QStringLiteral("00:00:42"));
        if (withAttemptId)
            QCOMPARE(body.value(QLatin1String("attempt_id")).toInteger(), attemptId);
        const QJsonArray sentQuestions = body.value(QLatin1String("questions")).toArray();
        QCOMPARE(sentQuestions.size(), questions.size());
        for (int i = 0; i < questions.size(); ++i) {
            const QJsonObject question = sentQuestions.at(i).toObject();
            QCOMPARE(question.value(QLatin1String("id")).toInteger(), questions.at(i).first);
            const QJsonArray options = question.value(QLatin1String("options")).toArray();
            QVERIFY(question.value(QLatin1String("options")).isArray());
            if (i == 0 || i == 2) {
                QCOMPARE(options.size(), 1);
                QCOMPARE(options.first().toObject().value(QLatin1String("id")).toInteger(),
                         i == 0 ? correct(questions.at(i).first) : wrong(questions.at(i).first));
            } else {
                QCOMPARE(options.size(), 0);
            }
        }
    }

    // The one submission path of the test pages (Submit, Save for later, time-up): the time spent is
    // written first, then the answers go to the attempt the server left open, or to the stored test.
    void theStoredAttemptGoesToTheOpenAttemptOrTheStoredTest_data()
    {
        QTest::addColumn<bool>("withOpenAttempt");
        QTest::addColumn<bool>("isTimed");
        QTest::addColumn<bool>("isSubmitted");
        QTest::addColumn<qint64>("timeRemaning");
        QTest::addColumn<QString>("timeSpent");
        QTest::newRow("timed, submitted into the open attempt")
            << true << true << true << qint64(20) << "00:09:40";
        QTest::newRow("timed, no open attempt") << false << true << true << qint64(0) << "00:10:00";
        QTest::newRow("untimed, saved for later into the open attempt")
            << true << false << false << qint64(3725) << "01:02:05";
        QTest::newRow("untimed, a new attempt saved for later")
            << false << false << false << qint64(61) << "00:01:01";
    }

    void theStoredAttemptGoesToTheOpenAttemptOrTheStoredTest()
    {
        QFETCH(bool, withOpenAttempt);
        QFETCH(bool, isTimed);
        QFETCH(bool, isSubmitted);
        QFETCH(qint64, timeRemaning);
        QFETCH(QString, timeSpent);
        const qint64 row = start(guidedTest);
        QVERIFY(row > 0);
        const qint64 attemptId = m_model->testInfo()->attemptId;
        Test test;
        test.testId = guidedTest;
        test.isTimed = isTimed;
        test.duration = QStringLiteral("00:10:00");
        AttemptedTest done;
        done.id = attemptId + 1000;
        done.testId = guidedTest;
        done.isSubmitted = true;
        test.attempts.append(done);
        if (withOpenAttempt) {
            AttemptedTest open;
            open.id = attemptId;
            open.testId = guidedTest;
            test.attempts.append(open);
            // Only the first open one counts.
            AttemptedTest later = open;
            later.id = attemptId + 2000;
            test.attempts.append(later);
        }
        QVERIFY(m_app.server.clearRequests());
        QSignalSpy resultPage(m_model.get(), &TestViewModel::showTestResultPage);
        QSignalSpy saved(m_model.get(), &TestViewModel::showSaveForLaterSuccessPage);

        QCOMPARE(m_model->submitStoredAttempt(test, timeRemaning, isSubmitted),
                 TestViewModel::SubmitStart::sent);
        // A second one while the first is out sends nothing more, and still writes the time.
        QCOMPARE(m_model->submitStoredAttempt(test, timeRemaning - 1, isSubmitted),
                 TestViewModel::SubmitStart::alreadyInFlight);
        QVERIFY(settle());

        const QList<LoggedRequest> sent = m_app.server.requestsTo(QStringLiteral("submitTest"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().path, QStringLiteral("/api/mobile/tests/%1/submit").arg(guidedTest));
        const QJsonObject body = bodyOf(sent.first());
        QCOMPARE(body.value(QLatin1String("is_submitted")).toBool(), isSubmitted);
        QCOMPARE(body.value(QLatin1String("time_spent")).toString(), timeSpent);
        QCOMPARE(body.contains(QLatin1String("attempt_id")), withOpenAttempt);
        if (withOpenAttempt)
            QCOMPARE(body.value(QLatin1String("attempt_id")).toInteger(), attemptId);
        QCOMPARE(resultPage.count(), isSubmitted ? 2 : 1);
        QCOMPARE(saved.count(), isSubmitted ? 0 : 1);
        QVERIFY(m_answers->questionSets().isEmpty());

        // With nothing stored nothing is written or sent.
        QVERIFY(m_app.server.clearRequests());
        QCOMPARE(m_model->submitStoredAttempt(test, timeRemaning, isSubmitted),
                 TestViewModel::SubmitStart::noStoredAttempt);
        QVERIFY(!m_model->isLoading());
        QVERIFY(m_app.server.requests().isEmpty());
    }

    void aNewAttemptSavedForLaterIsContinuedWithItsAnswers()
    {
        const qint64 row = start(secondGradedTest);
        QVERIFY(row > 0);
        const qint64 attemptId = m_model->testInfo()->attemptId;
        const qint64 question = storedAnswers().at(1).first;
        QVERIFY(m_answers->selectOption(row, question, correct(question)));
        QVERIFY(m_answers->setTimeSpent(row, QStringLiteral("00:01:15")));
        QSignalSpy saved(m_model.get(), &TestViewModel::showSaveForLaterSuccessPage);
        QSignalSpy resultPage(m_model.get(), &TestViewModel::showTestResultPage);
        m_model->submitTest(secondGradedTest, false, true, std::nullopt);
        QVERIFY(settle());
        QCOMPARE(saved.count(), 1);
        QCOMPARE(saved.first().first().toBool(), true);
        QCOMPARE(resultPage.count(), 1);
        QCOMPARE(resultPage.first().first().toBool(), false);
        QVERIFY(m_answers->questionSets().isEmpty());
        QVERIFY(!bodyOf(m_app.server.requestsTo(QStringLiteral("submitTest")).first())
                     .contains(QLatin1String("attempt_id")));

        // Continued later (from the attempt list's id): the server's copy of the answers comes back.
        QSignalSpy navigate(m_model.get(), &TestViewModel::navigate);
        m_model->continueTest(attemptId);
        QVERIFY(settle());
        QCOMPARE(navigate.count(), 1);
        const QList<QPair<qint64, qint64>> answers = storedAnswers();
        QCOMPARE(answers.at(1).second, correct(question));
        QCOMPARE(answers.at(0).second, -1);
        QCOMPARE(m_answers->firstQuestionSet()->timeSpent,
                 std::optional<QString>(QStringLiteral("00:01:15")));
    }

    // A failed submission keeps the answers and the last result, says why, and can be sent again.
    void aFailedSubmissionKeepsTheAnswers_data()
    {
        QTest::addColumn<DemoFault>("fault");
        DemoFault serverError = DemoFault::forcedStatus(QStringLiteral("submitTest"), 500);
        DemoFault paymentRequired = DemoFault::forcedStatus(QStringLiteral("submitTest"), 402);
        DemoFault malformed =
            DemoFault::brokenBody(QStringLiteral("submitTest"), QStringLiteral("malformed"));
        DemoFault noData = DemoFault::brokenBody(QStringLiteral("submitTest"), QStringLiteral("empty"));
        DemoFault html = DemoFault::brokenBody(QStringLiteral("submitTest"), QStringLiteral("html"));
        for (DemoFault *fault : {&serverError, &paymentRequired, &malformed, &noData, &html})
            fault->times = 1;
        QTest::newRow("500") << serverError;
        QTest::newRow("a real 402") << paymentRequired;
        QTest::newRow("a body that does not decode") << malformed;
        QTest::newRow("no data") << noData;
        QTest::newRow("not JSON") << html;
    }

    void aFailedSubmissionKeepsTheAnswers()
    {
        QFETCH(DemoFault, fault);
        const qint64 row = start(guidedTest);
        QVERIFY(row > 0);
        const qint64 question = storedAnswers().first().first;
        QVERIFY(m_answers->selectOption(row, question, correct(question)));
        const QList<QPair<qint64, qint64>> answered = storedAnswers();
        QVERIFY(m_app.server.addFault(fault));

        QSignalSpy errors(m_model.get(), &TestViewModel::passTheError);
        QSignalSpy results(m_model.get(), &TestViewModel::testResultChanged);
        QSignalSpy resultPage(m_model.get(), &TestViewModel::showTestResultPage);
        QSignalSpy loading(m_model.get(), &TestViewModel::isLoadingChanged);
        m_model->submitTest(guidedTest, true, false, std::nullopt);
        QVERIFY(settle());
        QCOMPARE(errors.count(), 1);
        QVERIFY(!errors.first().first().toString().isEmpty());
        QCOMPARE(loading.count(), 2);
        QCOMPARE(results.count(), 0);
        QVERIFY(!m_model->hasTestResult());
        QCOMPARE(resultPage.count(), 1);
        QCOMPARE(resultPage.first().first().toBool(), false);
        QCOMPARE(storedAnswers(), answered);
        // Still signed in: nothing here ends the session.
        QVERIFY(Auth::user().has_value());

        m_model->submitTest(guidedTest, true, false, std::nullopt);
        QVERIFY(settle());
        QCOMPARE(errors.count(), 1);
        QVERIFY(m_model->hasTestResult());
        QCOMPARE(m_model->testResult()->correctAnswerCount, std::optional<qint64>(1));
        QVERIFY(m_answers->questionSets().isEmpty());
    }

    // A continue reply that does not decode leaves the stored attempt and sends no navigate.
    void aFailedContinueKeepsTheStoredAttempt()
    {
        const qint64 row = start(guidedTest);
        QVERIFY(row > 0);
        const qint64 attemptId = m_model->testInfo()->attemptId;
        const qint64 question = storedAnswers().first().first;
        QVERIFY(m_answers->selectOption(row, question, correct(question)));
        const QList<QPair<qint64, qint64>> answered = storedAnswers();
        DemoFault malformed =
            DemoFault::brokenBody(QStringLiteral("continueTest"), QStringLiteral("malformed"));
        malformed.times = 1;
        QVERIFY(m_app.server.addFault(malformed));
        QSignalSpy navigate(m_model.get(), &TestViewModel::navigate);
        QSignalSpy errors(m_model.get(), &TestViewModel::passTheError);
        m_model->continueTest(attemptId);
        QVERIFY(settle());
        QCOMPARE(errors.count(), 1);
        QCOMPARE(navigate.count(), 0);
        QCOMPARE(storedAnswers(), answered);
    }

    // A second start, continue or submission while one is in flight sends nothing more.
    void aSecondCallWhileOneIsInFlightDoesNothing()
    {
        const qint64 row = start(guidedTest);
        QVERIFY(row > 0);
        const qint64 attemptId = m_model->testInfo()->attemptId;
        QVERIFY(m_app.server.clearRequests());
        QSignalSpy resultPage(m_model.get(), &TestViewModel::showTestResultPage);
        m_model->submitTest(guidedTest, true, false, std::nullopt);
        m_model->submitTest(guidedTest, true, false, std::nullopt);
        m_model->continueTest(attemptId);
        m_model->startNewTest(guidedTest);
        QVERIFY(settle());
        QCOMPARE(m_app.server.requests().size(), 1);
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("submitTest")).size(), 1);
        // One false as it went out, one true as it came back.
        QCOMPARE(resultPage.count(), 2);
    }

    // Rows stored under another account (another e-mail on the same server) are neither shown nor
    // sent.
    void anotherAccountsAttemptIsNeitherShownNorSent()
    {
        const qint64 row = start(guidedTest);
        QVERIFY(row > 0);
        QVERIFY(m_app.server.clearRequests());
        User other = *Auth::user();
        other.email = QStringLiteral("someone.else@example.com");
        Auth::setUser(other);
        // A player opened for the other account sees no stored attempt, and deleting its own touches
        // nobody else's.
        m_model = std::make_unique<TestViewModel>(*m_answers);
        QCOMPARE(m_model->questionSets()->rowCount(), 0);
        QVERIFY(m_answers->deleteAllQuestionSets());
        QSignalSpy errors(m_model.get(), &TestViewModel::passTheError);
        m_model->submitTest(guidedTest, true, false, std::nullopt);
        QVERIFY(settle());
        QCOMPARE(errors.count(), 1);
        QVERIFY(m_app.server.requestsTo(QStringLiteral("submitTest")).isEmpty());

        // Back as the learner: the attempt is still there.
        QVERIFY(m_app.signInLearner());
        QVERIFY(m_answers->firstQuestionSet().has_value());
    }
};

VELMORA_TEST_GUILESS_MAIN(TestTestEngineEndToEnd)
#include "tst_TestEngineEndToEnd.moc"
