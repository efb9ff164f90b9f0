#include "AttemptFixture.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "TestMain.h"
#include "assessment/TestQuestionController.h"
#include "assessment/TestSummaryModel.h"
#include "auth/KeychainViewModel.h"
#include "kit/Console.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

namespace {

// The option ids, texts and drawn states of the question on show.
QList<qint64> optionIds(const TestOptionList &options)
{
    QList<qint64> ids;
    for (int row = 0; row < options.rowCount(); ++row)
        ids.append(qint64(options.data(options.index(row), TestOptionList::optionIdRole).toDouble()));
    return ids;
}

QList<int> states(const TestOptionList &options)
{
    QList<int> out;
    for (int row = 0; row < options.rowCount(); ++row)
        out.append(options.data(options.index(row), TestOptionList::answerStateRole).toInt());
    return out;
}

QList<bool> answered(const TestSummaryModel &summary)
{
    QList<bool> out;
    for (int row = 0; row < summary.rowCount(); ++row)
        out.append(summary.data(summary.index(row), TestSummaryModel::isAnsweredRole).toBool());
    return out;
}

} // namespace

// The question and summary views' state over the stored attempt: the question on show, recording a
// selection, the previous/next bar, the guided feedback, and the summary's cells.
class TestQuestionViews : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    std::unique_ptr<AttemptFixture> m_attempt;

    std::unique_ptr<TestQuestionController> controller(ContainerViewModel *cvm, double number = 1)
    {
        auto made = std::make_unique<TestQuestionController>();
        made->setCurrentQuestionNum(number);
        made->setCvm(cvm);
        made->setTestVM(m_attempt->testVM.get());
        return made;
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
        m_attempt = std::make_unique<AttemptFixture>();
    }

    void cleanup()
    {
        m_attempt.reset();
        m_app.endTest();
    }

    // The question whose number the screen lends, with its options in stored order; a number outside
    // the questions shows none. A new attempt stored under the view shows at once.
    void showsTheStoredQuestionOnShow()
    {
        QVERIFY(m_attempt->storeAttempt(AttemptFixture::attempt(3, 4)));
        auto vm = AttemptFixture::player(AttemptFixture::testItem(TestType::graded));
        auto questions = controller(vm.get());
        QCOMPARE(questions->questionCount(), 3);
        QCOMPARE(questions->questionText(), QStringLiteral("<p>Question 1</p>"));
        QCOMPARE(optionIds(*questions->options()), (QList<qint64>{10000, 10001, 10002, 10003}));

        questions->setCurrentQuestionNum(3);
        QCOMPARE(questions->questionText(), QStringLiteral("<p>Question 3</p>"));
        QCOMPARE(optionIds(*questions->options()), (QList<qint64>{10020, 10021, 10022, 10023}));
        QVERIFY(questions->isLastQuestion());

        for (double outside : {0.0, 4.0, -1.0}) {
            questions->setCurrentQuestionNum(outside);
            QVERIFY(!questions->hasQuestion());
            QCOMPARE(questions->options()->rowCount(), 0);
        }

        questions->setCurrentQuestionNum(1);
        QVERIFY(m_attempt->storeAttempt(AttemptFixture::attempt(2, 2, false, 80001)));
        QCOMPARE(questions->questionCount(), 2);
        QCOMPARE(optionIds(*questions->options()), (QList<qint64>{10000, 10001}));
    }

    // A tap stores the option as the question's one answer at once; the list announces the changed rows
    // without being rebuilt. An option of another question stores nothing.
    void tapRecordsTheSelection()
    {
        QVERIFY(m_attempt->storeAttempt(AttemptFixture::attempt(2, 3)));
        auto vm = AttemptFixture::player(AttemptFixture::testItem(TestType::graded));
        auto questions = controller(vm.get(), 2);
        QSignalSpy reset(questions->options(), &QAbstractItemModel::modelReset);
        QSignalSpy guided(questions.get(), &TestQuestionController::guidedAnswered);

        QVERIFY(questions->selectOption(10011));
        QCOMPARE(m_attempt->answers->questions(m_attempt->answers->firstQuestionSet()->row)
                     .at(1)
                     .selectedOptionId(),
                 std::optional<qint64>(10011));
        QCOMPARE(states(*questions->options()),
                 (QList<int>{TestOptionList::Plain, TestOptionList::Selected, TestOptionList::Plain}));
        QVERIFY(questions->isAnswered());

        QVERIFY(questions->selectOption(10012));
        QCOMPARE(states(*questions->options()),
                 (QList<int>{TestOptionList::Plain, TestOptionList::Plain, TestOptionList::Selected}));
        QCOMPARE(reset.count(), 0);
        // A graded test shows nothing of right or wrong.
        QCOMPARE(guided.count(), 0);
        QVERIFY(!questions->showsFeedback());

        QVERIFY(!questions->selectOption(10000));
        QVERIFY(!m_attempt->answers->questions(m_attempt->answers->firstQuestionSet()->row)
                     .at(0)
                     .selectedOptionId());
    }

    // The previous/next bar: a move is announced with the number and its progress (n of N is n / N);
    // after the last question of a graded test the summary is asked for.
    void previousAndNext_data()
    {
        QTest::addColumn<int>("questionCount");
        QTest::addColumn<double>("number");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<double>("movedTo");
        QTest::addColumn<double>("progress");
        QTest::addColumn<bool>("summary");

        QTest::newRow("next from the first") << 4 << 1.0 << true << 2.0 << 0.5 << false;
        QTest::newRow("next to the last") << 4 << 3.0 << true << 4.0 << 1.0 << false;
        QTest::newRow("previous") << 4 << 3.0 << false << 2.0 << 0.5 << false;
        QTest::newRow("previous from the first: nothing") << 4 << 1.0 << false << -1.0 << -1.0 << false;
        QTest::newRow("next after the last: summary") << 4 << 4.0 << true << -1.0 << -1.0 << true;
        QTest::newRow("next without questions: nothing") << 0 << 1.0 << true << -1.0 << -1.0 << false;
    }

    void previousAndNext()
    {
        QFETCH(int, questionCount);
        QFETCH(double, number);
        QFETCH(bool, forward);
        QFETCH(double, movedTo);
        QFETCH(double, progress);
        QFETCH(bool, summary);

        if (questionCount > 0)
            QVERIFY(m_attempt->storeAttempt(AttemptFixture::attempt(questionCount, 2)));
        auto vm = AttemptFixture::player(AttemptFixture::testItem(TestType::graded));
        auto questions = controller(vm.get(), number);
        QSignalSpy moved(questions.get(), &TestQuestionController::moved);
        QSignalSpy summaryRequested(questions.get(), &TestQuestionController::summaryRequested);
        forward ? questions->next() : questions->previous();
        if (movedTo < 0) {
            QCOMPARE(moved.count(), 0);
        } else {
            QCOMPARE(moved.count(), 1);
            QCOMPARE(moved.at(0).at(0).toDouble(), movedTo);
            QCOMPARE(moved.at(0).at(1).toDouble(), progress);
        }
        QCOMPARE(summaryRequested.count(), summary ? 1 : 0);
        // The controller never moves by itself: the number is the screen's.
        QCOMPARE(questions->currentQuestionNum(), number);
    }

    // A guided answer asks for the right or wrong toast and shows the feedback and hint; the right
    // option shows as right once the question is answered, and a wrong pick as wrong.
    void guidedAnswerShowsToastFeedbackAndHint()
    {
        QVERIFY(m_attempt->storeAttempt(AttemptFixture::attempt(2, 3, true)));
        auto vm = AttemptFixture::player(AttemptFixture::testItem(TestType::guided));
        auto questions = controller(vm.get());
        QVERIFY(questions->isGuided());
        QVERIFY(!questions->showsFeedback());
        QCOMPARE(states(*questions->options()),
                 (QList<int>{TestOptionList::Plain, TestOptionList::Plain, TestOptionList::Plain}));
        QSignalSpy guided(questions.get(), &TestQuestionController::guidedAnswered);

        QVERIFY(questions->selectOption(10002));
        QCOMPARE(guided.count(), 1);
        QCOMPARE(guided.at(0).at(0).toBool(), false);
        QCOMPARE(guided.at(0).at(1).toString(), qtTrId("testWrongAnswer"));
        QVERIFY(questions->showsFeedback());
        QVERIFY(!questions->isAnsweredCorrectly());
        QCOMPARE(questions->hint(), QStringLiteral("Hint 1"));
        QCOMPARE(states(*questions->options()),
                 (QList<int>{TestOptionList::Correct, TestOptionList::Plain, TestOptionList::Wrong}));

        QVERIFY(questions->selectOption(10000));
        QCOMPARE(guided.count(), 2);
        QCOMPARE(guided.at(1).at(0).toBool(), true);
        QVERIFY(questions->isAnsweredCorrectly());
        QCOMPARE(states(*questions->options()),
                 (QList<int>{TestOptionList::Correct, TestOptionList::Plain, TestOptionList::Plain}));
    }

    // The last Next of a guided test reports the item's visit as completed to the player; the screen
    // closes on the player's reply. It asks for no summary.
    void guidedFinishReportsTheVisit()
    {
        KeychainViewModel::sharedInstance().setShowAlert(false);
        QVERIFY(m_app.signInLearner());
        QVERIFY(m_attempt->storeAttempt(AttemptFixture::attempt(2, 2, true)));
        auto vm = AttemptFixture::player(AttemptFixture::testItem(TestType::guided, 7004));
        auto questions = controller(vm.get(), 2);
        QSignalSpy summaryRequested(questions.get(), &TestQuestionController::summaryRequested);
        QSignalSpy replied(vm.get(), &ContainerViewModel::CourseVisitReturnCall);
        QSignalSpy failed(vm.get(), &ContainerViewModel::passTheError);
        questions->next();
        QTRY_VERIFY_WITH_TIMEOUT(replied.count() + failed.count() > 0, replyTimeoutMs);
        QCOMPARE(summaryRequested.count(), 0);
        QList<LoggedRequest> visits;
        for (const LoggedRequest &request : m_app.server.requests())
            if (request.path.endsWith(QStringLiteral("visit/course-structure-secondary")))
                visits.append(request);
        QCOMPARE(visits.size(), 1);
        const QJsonObject body = QJsonDocument::fromJson(visits.at(0).body.toUtf8()).object();
        QCOMPARE(body.value(QStringLiteral("structure_secondary_id")).toInteger(), qint64(7004));
        QCOMPARE(body.value(QStringLiteral("is_completed")).toBool(), true);
    }

    // The summary: a cell per question in stored order, answered or not; a selection changes only its
    // own cell; the progress of a cell's question is its share.
    void summaryCellsFollowTheStore()
    {
        TestInfo info = AttemptFixture::attempt(4, 2);
        info.questions[2].options[1].isSelected = true;
        QVERIFY(m_attempt->storeAttempt(info));
        TestSummaryModel summary;
        summary.setTestVM(m_attempt->testVM.get());
        QCOMPARE(summary.count(), 4);
        QCOMPARE(answered(summary), (QList<bool>{false, false, true, false}));
        QCOMPARE(summary.answeredCount(), 1);
        QCOMPARE(summary.data(summary.index(3), TestSummaryModel::numberRole).toInt(), 4);
        QCOMPARE(summary.progressFor(3), 0.75);

        QSignalSpy reset(&summary, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&summary, &QAbstractItemModel::dataChanged);
        QVERIFY(m_attempt->answers->selectOption(m_attempt->answers->firstQuestionSet()->row, 1000, 10001));
        QCOMPARE(answered(summary), (QList<bool>{true, false, true, false}));
        QCOMPARE(summary.answeredCount(), 2);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 0);

        // The attempt submitted and cleared: no cells, and no progress to give.
        QVERIFY(m_attempt->answers->deleteAllQuestionSets());
        QCOMPARE(summary.count(), 0);
        QCOMPARE(summary.progressFor(1), -1.0);
    }

    // A selection changes the one question it names in both views, in memory, and leaves them as a
    // full read of the store would: the summary announces that one cell (or none when its answer did
    // not change) and neither list is rebuilt. Steps: "tap O" through the question view, "select Q O"
    // and "clear Q" through the store, "attempt A" a new attempt stored in place of the old one,
    // "continue" the same attempt stored again with its stored answers kept; the last one is watched.
    void aSelectionChangesItsRowAsAFullReadWould_data()
    {
        QTest::addColumn<bool>("guided");
        QTest::addColumn<double>("shown");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("changedCell");

        QTest::newRow("a tap on the question on show") << false << 2.0 << QStringList{"tap 10011"} << 1;
        QTest::newRow("another option of an answered question")
            << false << 2.0 << QStringList{"tap 10011", "tap 10012"} << -1;
        QTest::newRow("the same option again") << false << 2.0 << QStringList{"tap 10011", "tap 10011"} << -1;
        QTest::newRow("a clearing") << false << 2.0 << QStringList{"tap 10011", "clear 1001"} << 1;
        QTest::newRow("a clearing of an unanswered question")
            << false << 2.0 << QStringList{"clear 1002"} << -1;
        QTest::newRow("a question not on show") << false << 1.0 << QStringList{"select 1002 10021"} << 2;
        QTest::newRow("guided: a wrong pick") << true << 1.0 << QStringList{"tap 10002"} << 0;
        QTest::newRow("guided: the wrong pick put right")
            << true << 1.0 << QStringList{"tap 10002", "tap 10000"} << -1;
        QTest::newRow("a second attempt")
            << false << 2.0 << QStringList{"tap 10011", "attempt 502", "tap 10012"} << 1;
        QTest::newRow("the attempt continued with its answers")
            << false << 2.0 << QStringList{"tap 10011", "continue", "tap 10010"} << -1;
    }

    void aSelectionChangesItsRowAsAFullReadWould()
    {
        QFETCH(bool, guided);
        QFETCH(double, shown);
        QFETCH(QStringList, steps);
        QFETCH(int, changedCell);

        QVERIFY(m_attempt->storeAttempt(AttemptFixture::attempt(3, 3, guided)));
        auto vm =
            AttemptFixture::player(AttemptFixture::testItem(guided ? TestType::guided : TestType::graded));
        auto questions = controller(vm.get(), shown);
        TestSummaryModel summary;
        summary.setTestVM(m_attempt->testVM.get());
        DatabaseHandler &answers = *m_attempt->answers;
        std::unique_ptr<QSignalSpy> cells;
        std::unique_ptr<QSignalSpy> summaryReset;
        std::unique_ptr<QSignalSpy> optionsReset;
        for (qsizetype i = 0; i < steps.size(); ++i) {
            if (i + 1 == steps.size()) {
                cells = std::make_unique<QSignalSpy>(&summary, &QAbstractItemModel::dataChanged);
                summaryReset = std::make_unique<QSignalSpy>(&summary, &QAbstractItemModel::modelReset);
                optionsReset =
                    std::make_unique<QSignalSpy>(questions->options(), &QAbstractItemModel::modelReset);
            }
            const QStringList step = steps.at(i).split(QLatin1Char(' '));
            const qint64 row = answers.firstQuestionSet()->row;
            if (step.at(0) == QLatin1String("tap")) {
                QVERIFY(questions->selectOption(step.at(1).toDouble()));
            } else if (step.at(0) == QLatin1String("select")) {
                QVERIFY(answers.selectOption(row, step.at(1).toLongLong(), step.at(2).toLongLong()));
            } else if (step.at(0) == QLatin1String("clear")) {
                QVERIFY(answers.clearAnswer(row, step.at(1).toLongLong()));
            } else if (step.at(0) == QLatin1String("attempt")) {
                TestInfo next = AttemptFixture::attempt(3, 3, guided);
                next.attemptId = step.at(1).toLongLong();
                QVERIFY(answers.storeAttempt(next, false));
            } else {
                QVERIFY(answers.storeAttempt(AttemptFixture::attempt(3, 3, guided), true));
            }
        }

        // What views made now, reading the whole attempt, show.
        auto fresh = controller(vm.get(), shown);
        TestSummaryModel freshSummary;
        freshSummary.setTestVM(m_attempt->testVM.get());
        QCOMPARE(questions->questions(), fresh->questions());
        QCOMPARE(questions->questions(), answers.questions(answers.firstQuestionSet()->row));
        QCOMPARE(states(*questions->options()), states(*fresh->options()));
        QCOMPARE(questions->isAnswered(), fresh->isAnswered());
        QCOMPARE(questions->showsFeedback(), fresh->showsFeedback());
        QCOMPARE(questions->isAnsweredCorrectly(), fresh->isAnsweredCorrectly());
        QCOMPARE(answered(summary), answered(freshSummary));
        QCOMPARE(summary.answeredCount(), freshSummary.answeredCount());

        QCOMPARE(summaryReset->count(), 0);
        QCOMPARE(optionsReset->count(), 0);
        QCOMPARE(cells->count(), changedCell < 0 ? 0 : 1);
        if (changedCell >= 0)
            QCOMPARE(cells->at(0).at(0).toModelIndex().row(), changedCell);
    }

    // A tap takes its own answer into the views and reads nothing else of the store: rows changed
    // behind the handler's back (which no write announced) stay as the views last read them.
    void aTapReadsNothingButItsOwnRow()
    {
        QVERIFY(m_attempt->storeAttempt(AttemptFixture::attempt(3, 3)));
        auto vm = AttemptFixture::player(AttemptFixture::testItem(TestType::graded));
        auto questions = controller(vm.get(), 1);
        TestSummaryModel summary;
        summary.setTestVM(m_attempt->testVM.get());
        QSqlQuery behind(*m_attempt->store->database());
        QVERIFY(behind.exec(QStringLiteral("UPDATE test_questions SET text = 'Rewritten' WHERE id = 1002")));
        QVERIFY(behind.exec(QStringLiteral("UPDATE test_options SET is_selected = 1 WHERE id = 10021")));

        QVERIFY(questions->selectOption(10001));
        QVERIFY(questions->isAnswered());
        QCOMPARE(questions->questions().at(0).selectedOptionId(), std::optional<qint64>(10001));
        QCOMPARE(questions->questions().at(2).text, QStringLiteral("<p>Question 3</p>"));
        QCOMPARE(questions->questions().at(2).selectedOptionId(), std::nullopt);
        QCOMPARE(answered(summary), (QList<bool>{true, false, false}));
        QCOMPARE(summary.answeredCount(), 1);
    }

    // A write the store refuses (here a trigger, before or after a part of the change) is rolled back
    // and announced to nobody: the tap answers false, and both views stay as the store still is.
    void aFailedWriteLeavesTheViewsAsTheStoreIs_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::newRow("refused at once")
            << QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON test_options"
                              " BEGIN SELECT RAISE(ABORT, 'refused'); END");
        QTest::newRow("refused with the old answer already cleared")
            << QStringLiteral("CREATE TRIGGER refuse AFTER UPDATE ON test_options WHEN NEW.is_selected = 1"
                              " BEGIN SELECT RAISE(FAIL, 'refused'); END");
    }

    void aFailedWriteLeavesTheViewsAsTheStoreIs()
    {
        QFETCH(QString, refusal);
        QVERIFY(m_attempt->storeAttempt(AttemptFixture::attempt(2, 3)));
        auto vm = AttemptFixture::player(AttemptFixture::testItem(TestType::graded));
        auto questions = controller(vm.get(), 2);
        TestSummaryModel summary;
        summary.setTestVM(m_attempt->testVM.get());
        QVERIFY(questions->selectOption(10010));
        QSqlQuery trigger(*m_attempt->store->database());
        QVERIFY2(trigger.exec(refusal), qPrintable(trigger.lastError().text()));
        QSignalSpy options(questions->options(), &QAbstractItemModel::dataChanged);
        QSignalSpy cells(&summary, &QAbstractItemModel::dataChanged);

        QVERIFY(!questions->selectOption(10012));
        const QList<DBQuestion> stored =
            m_attempt->answers->questions(m_attempt->answers->firstQuestionSet()->row);
        QCOMPARE(stored.at(1).selectedOptionId(), std::optional<qint64>(10010));
        QCOMPARE(questions->questions(), stored);
        QCOMPARE(states(*questions->options()),
                 (QList<int>{TestOptionList::Selected, TestOptionList::Plain, TestOptionList::Plain}));
        QCOMPARE(answered(summary), (QList<bool>{false, true}));
        QCOMPARE(options.count(), 0);
        QCOMPARE(cells.count(), 0);
    }
};

VELMORA_TEST_GUILESS_MAIN(TestQuestionViews)
#include "tst_TestQuestionViews.moc"
