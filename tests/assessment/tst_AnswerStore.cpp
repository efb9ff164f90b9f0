#include "TestMain.h"
#include "TestMetaTypes.h"
#include "app/LocalObjectStore.h"
#include "assessment/DBQuestionSetList.h"
#include "assessment/DatabaseHandler.h"
#include "assessment/TestInfo.h"
#include "kit/Console.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString ana = QStringLiteral("ana@example.com@127.0.0.1:8443");
const QString ben = QStringLiteral("ben@example.com@127.0.0.1:8443");

// A test id above 32767: a 16-bit id would post the submission to another test.
constexpr qint64 storedTestId = 70001;

TestInfo attemptInfo(qint64 attemptId,
                     QList<std::optional<int>> selected = {std::nullopt, std::nullopt, std::nullopt})
{
    TestInfo info;
    info.testId = storedTestId;
    info.attemptId = attemptId;
    info.timeSpent = QStringLiteral("00:01:00");
    for (int q = 0; q < selected.size(); ++q) {
        TestInfoQuestion question{1000 + q,
                                  QStringLiteral("<p>Q%1</p>").arg(q),
                                  q == 0 ? std::optional<QString>(QStringLiteral("a hint")) : std::nullopt,
                                  {}};
        for (int o = 0; o < 3; ++o)
            question.options.append(TestInfoOption{question.id * 10 + o, QStringLiteral("O%1").arg(o),
                                                   selected.at(q) == o,
                                                   q == 0 ? std::optional<bool>(o == 0) : std::nullopt});
        info.questions.append(question);
    }
    return info;
}

// Each question's selected option, or -1.
QList<qint64> selections(const DatabaseHandler &answers)
{
    QList<qint64> out;
    const std::optional<DBQuestionSet> set = answers.firstQuestionSet();
    if (!set)
        return out;
    for (const DBQuestion &question : answers.questions(set->row))
        out.append(question.selectedOptionId().value_or(-1));
    return out;
}

} // namespace

// The answer store keeps the attemptInfo in progress whole, in stored order, per account, and says when
// it changed.
class TestAnswerStore : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<LocalObjectStore> m_store;
    std::unique_ptr<DatabaseHandler> m_answers;
    QString m_account;

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
    }

    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        m_store = std::make_unique<LocalObjectStore>(m_folder->filePath(QStringLiteral("Test.sqlite")));
        m_answers = std::make_unique<DatabaseHandler>();
        m_account = ana;
        m_answers->setAccountProvider([this] { return m_account; });
        QVERIFY(m_answers->attach(m_store.get()));
    }

    void cleanup()
    {
        m_answers.reset();
        m_store.reset();
        m_folder.reset();
    }

    void anAttemptIsStoredWholeAndInOrder()
    {
        QSignalSpy changed(m_answers.get(), &DatabaseHandler::changed);
        QVERIFY(m_answers->storeAttempt(attemptInfo(555, {1, std::nullopt, 2}), false));
        QCOMPARE(changed.count(), 1);

        const QList<DBQuestionSet> sets = m_answers->questionSets();
        QCOMPARE(sets.size(), 1);
        QCOMPARE(sets.first().id, storedTestId);
        QCOMPARE(sets.first().attemptId, std::optional<qint64>(555));
        QCOMPARE(sets.first().questionCount, 3.0);
        QCOMPARE(sets.first().timeSpent, std::optional<QString>(QStringLiteral("00:01:00")));

        const QList<DBQuestion> questions = m_answers->questions(sets.first().row);
        QCOMPARE(questions.size(), 3);
        QCOMPARE(questions.at(0).hint, std::optional<QString>(QStringLiteral("a hint")));
        QCOMPARE(questions.at(1).hint, std::nullopt);
        for (int q = 0; q < 3; ++q) {
            QCOMPARE(questions.at(q).id, 1000 + q);
            QCOMPARE(questions.at(q).order, q);
            QCOMPARE(questions.at(q).options.size(), 3);
            for (int o = 0; o < 3; ++o)
                QCOMPARE(questions.at(q).options.at(o).id, (1000 + q) * 10 + o);
        }
        // Correctness only where the attemptInfo carried it.
        QCOMPARE(questions.at(0).options.at(0).isCorrect, std::optional<bool>(true));
        QCOMPARE(questions.at(1).options.at(0).isCorrect, std::nullopt);
        QCOMPARE(selections(*m_answers), (QList<qint64>{10001, -1, 10022}));

        // A new attemptInfo replaces the stored one.
        QVERIFY(m_answers->storeAttempt(attemptInfo(556), false));
        QCOMPARE(m_answers->questionSets().size(), 1);
        QCOMPARE(m_answers->firstQuestionSet()->attemptId, std::optional<qint64>(556));
        QCOMPARE(selections(*m_answers), (QList<qint64>{-1, -1, -1}));
    }

    void answersAreSelectedClearedAndTimed()
    {
        QVERIFY(m_answers->storeAttempt(attemptInfo(555), false));
        const qint64 row = m_answers->firstQuestionSet()->row;
        QSignalSpy changed(m_answers.get(), &DatabaseHandler::changed);
        QSignalSpy timeChanged(m_answers.get(), &DatabaseHandler::timeSpentChanged);

        QVERIFY(m_answers->selectOption(row, 1001, 10011));
        QVERIFY(m_answers->selectOption(row, 1001, 10012));
        QCOMPARE(selections(*m_answers), (QList<qint64>{-1, 10012, -1}));
        QVERIFY(m_answers->clearAnswer(row, 1001));
        QCOMPARE(selections(*m_answers), (QList<qint64>{-1, -1, -1}));
        QVERIFY(m_answers->setTimeSpent(row, QStringLiteral("00:02:05"), 125));
        QCOMPARE(m_answers->firstQuestionSet()->timeSpent,
                 std::optional<QString>(QStringLiteral("00:02:05")));
        QCOMPARE(m_answers->firstQuestionSet()->timerSeconds, std::optional<qint64>(125));
        // Without a timer value the stored one stays.
        QVERIFY(m_answers->setTimeSpent(row, QStringLiteral("00:02:06")));
        QCOMPARE(m_answers->firstQuestionSet()->timerSeconds, std::optional<qint64>(125));
        // The time has a signal of its own: the answers' readers are not woken for it.
        QCOMPARE(changed.count(), 3);
        QCOMPARE(timeChanged.count(), 2);

        // Refused writes change nothing and say nothing: an option of another question, an unknown
        // question, an unknown set.
        QVERIFY(m_answers->selectOption(row, 1000, 10001));
        changed.clear();
        QVERIFY(!m_answers->selectOption(row, 1000, 10011));
        QVERIFY(!m_answers->selectOption(row, 4242, 10001));
        QVERIFY(!m_answers->clearAnswer(row + 1, 1000));
        QVERIFY(!m_answers->setTimeSpent(row + 1, QStringLiteral("00:00:01")));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(timeChanged.count(), 2);
        QCOMPARE(selections(*m_answers), (QList<qint64>{10001, -1, -1}));
    }

    // Each committed write says what it changed, so that readers keep their copies without reading
    // the attempt again: an answer names its set, its question and the one option now selected (none
    // when cleared), a time write its set and values, a stored or deleted attempt the attempts as a
    // whole. What a refused write would have said is never said.
    void eachCommittedWriteSaysWhatItChanged()
    {
        QSignalSpy changed(m_answers.get(), &DatabaseHandler::changed);
        QSignalSpy timeChanged(m_answers.get(), &DatabaseHandler::timeSpentChanged);
        const auto last = [](const QSignalSpy &spy) { return spy.last().at(0).value<AnswerStoreChange>(); };

        QVERIFY(m_answers->storeAttempt(attemptInfo(555), false));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(last(changed), AnswerStoreChange::attempts());
        const qint64 row = m_answers->firstQuestionSet()->row;

        QVERIFY(m_answers->selectOption(row, 1001, 10012));
        QCOMPARE(last(changed), AnswerStoreChange::answer(row, 1001, 10012));
        QVERIFY(m_answers->clearAnswer(row, 1001));
        QCOMPARE(last(changed), AnswerStoreChange::answer(row, 1001, std::nullopt));
        QVERIFY(m_answers->setTimeSpent(row, QStringLiteral("00:02:05"), 125));
        QCOMPARE(last(timeChanged), AnswerStoreChange::time(row, QStringLiteral("00:02:05"), 125));
        QVERIFY(m_answers->setTimeSpent(row, QStringLiteral("00:02:06")));
        QCOMPARE(last(timeChanged), AnswerStoreChange::time(row, QStringLiteral("00:02:06"), std::nullopt));
        QCOMPARE(changed.count(), 3);

        QVERIFY(!m_answers->selectOption(row, 1000, 10011));
        QVERIFY(!m_answers->clearAnswer(row + 1, 1000));
        QCOMPARE(changed.count(), 3);
        QVERIFY(m_answers->deleteAllQuestionSets());
        QCOMPARE(changed.count(), 4);
        QCOMPARE(last(changed), AnswerStoreChange::attempts());
        QCOMPARE(timeChanged.count(), 2);
    }

    // An answer changes the question it names as the store now has it: that option alone selected,
    // or none; another question is left as it is.
    void anAnswerChangeAppliesToItsQuestionAlone()
    {
        QVERIFY(m_answers->storeAttempt(attemptInfo(555, {0, 1, std::nullopt}), false));
        const qint64 row = m_answers->firstQuestionSet()->row;
        QList<DBQuestion> copy = m_answers->questions(row);
        QSignalSpy changed(m_answers.get(), &DatabaseHandler::changed);
        QVERIFY(m_answers->selectOption(row, 1001, 10012));
        QVERIFY(m_answers->clearAnswer(row, 1000));
        for (const QList<QVariant> &signal : changed) {
            const AnswerStoreChange change = signal.at(0).value<AnswerStoreChange>();
            int applied = 0;
            for (DBQuestion &question : copy)
                applied += change.applyTo(question) ? 1 : 0;
            QCOMPARE(applied, 1);
        }
        QCOMPARE(copy, m_answers->questions(row));
        DBQuestion other = copy.at(2);
        QVERIFY(!AnswerStoreChange::answer(row, 1001, 10010).applyTo(other));
        QVERIFY(!AnswerStoreChange::attempts().applyTo(other));
        QCOMPARE(other, copy.at(2));
    }

    // An answer changes no stored set: the live list of sets is neither reset nor told of a row.
    void anAnswerLeavesTheLiveListAlone()
    {
        QVERIFY(m_answers->storeAttempt(attemptInfo(555), false));
        DBQuestionSetList list(m_answers.get());
        QSignalSpy reset(&list, &QAbstractItemModel::modelReset);
        QSignalSpy rows(&list, &QAbstractItemModel::dataChanged);
        const qint64 row = list.sets().first().row;
        QVERIFY(m_answers->selectOption(row, 1001, 10011));
        QVERIFY(m_answers->clearAnswer(row, 1001));
        QCOMPARE(reset.count(), 0);
        QCOMPARE(rows.count(), 0);
        QCOMPARE(list.sets(), m_answers->questionSets());
    }

    void continuingKeepsTheNewerStoredAnswers_data()
    {
        QTest::addColumn<qint64>("continuedAttempt");
        QTest::addColumn<bool>("keep");
        QTest::addColumn<QList<qint64>>("expected");
        QTest::addColumn<QString>("timeSpent");
        QTest::addColumn<std::optional<qint64>>("timer");
        // Stored: question 0 answered 10002, question 1 cleared, question 2 unanswered, 00:04:00 with
        // 240 s on the timer. The server: 10000, 10011, 10021, 00:01:00.
        QTest::newRow("the same attempt: the stored answers and time win")
            << qint64(555) << true << QList<qint64>{10002, -1, -1} << QStringLiteral("00:04:00")
            << std::optional<qint64>(240);
        QTest::newRow("another attempt: the server's")
            << qint64(777) << true << QList<qint64>{10000, 10011, 10021} << QStringLiteral("00:01:00")
            << std::optional<qint64>();
        QTest::newRow("not kept: the server's") << qint64(555) << false << QList<qint64>{10000, 10011, 10021}
                                                << QStringLiteral("00:01:00") << std::optional<qint64>();
    }

    void continuingKeepsTheNewerStoredAnswers()
    {
        QFETCH(qint64, continuedAttempt);
        QFETCH(bool, keep);
        QFETCH(QList<qint64>, expected);
        QFETCH(QString, timeSpent);
        QFETCH(std::optional<qint64>, timer);
        QVERIFY(m_answers->storeAttempt(attemptInfo(555, {std::nullopt, 1, std::nullopt}), false));
        const qint64 row = m_answers->firstQuestionSet()->row;
        QVERIFY(m_answers->selectOption(row, 1000, 10002));
        QVERIFY(m_answers->clearAnswer(row, 1001));
        QVERIFY(m_answers->setTimeSpent(row, QStringLiteral("00:04:00"), 240));

        QVERIFY(m_answers->storeAttempt(attemptInfo(continuedAttempt, {0, 1, 1}), keep));
        QCOMPARE(selections(*m_answers), expected);
        QCOMPARE(m_answers->firstQuestionSet()->timeSpent, std::optional<QString>(timeSpent));
        QCOMPARE(m_answers->firstQuestionSet()->timerSeconds, timer);
    }

    void anotherAccountsRowsAreNeitherShownNorTouched()
    {
        QVERIFY(m_answers->storeAttempt(attemptInfo(555, {0, 0, 0}), false));
        const qint64 anasRow = m_answers->firstQuestionSet()->row;
        DBQuestionSetList list(m_answers.get());
        QCOMPARE(list.count(), 1);

        m_account = ben;
        QVERIFY(m_answers->questionSets().isEmpty());
        QVERIFY(m_answers->questions(anasRow).isEmpty());
        QVERIFY(!m_answers->selectOption(anasRow, 1000, 10001));
        QVERIFY(!m_answers->setTimeSpent(anasRow, QStringLiteral("00:09:00")));
        QVERIFY(m_answers->deleteAllQuestionSets());
        QVERIFY(m_answers->storeAttempt(attemptInfo(900), false));
        QCOMPARE(list.count(), 1);
        QCOMPARE(list.sets().first().attemptId, std::optional<qint64>(900));

        m_account = ana;
        QVERIFY(m_answers->deleteAllQuestionSets());
        QCOMPARE(list.count(), 0);
        m_account = ben;
        QCOMPARE(m_answers->firstQuestionSet()->attemptId, std::optional<qint64>(900));

        // Without a signed-in account nothing is read or written.
        m_account.clear();
        m_answers->setAccountProvider([] { return std::optional<QString>(); });
        QVERIFY(m_answers->questionSets().isEmpty());
        QVERIFY(!m_answers->storeAttempt(attemptInfo(1), false));
    }

    void theLiveListFollowsEveryWriteLowestRowFirst()
    {
        DBQuestionSetList list(m_answers.get());
        QSignalSpy reset(&list, &QAbstractItemModel::modelReset);
        QCOMPARE(list.rowCount(), 0);
        QVERIFY(m_answers->storeAttempt(attemptInfo(555), false));
        QCOMPARE(list.rowCount(), 1);
        QCOMPARE(list.data(list.index(0), DBQuestionSetList::idRole).toLongLong(), storedTestId);

        // Sets written behind the handler's back (an older build's leftovers) show in row order once
        // the next write says the store changed.
        QSqlQuery insert(*m_store->database());
        for (qint64 row : {50, 40}) {
            insert.prepare(QStringLiteral("INSERT INTO test_question_sets (row, account, id, question_count) "
                                          "VALUES (?, ?, ?, 0)"));
            insert.addBindValue(row);
            insert.addBindValue(ana);
            insert.addBindValue(row);
            QVERIFY(insert.exec());
        }
        const qint64 first = m_answers->firstQuestionSet()->row;
        QVERIFY(m_answers->setTimeSpent(first, QStringLiteral("00:00:09")));
        QCOMPARE(list.rowCount(), 3);
        QList<qint64> rows;
        for (int i = 0; i < list.rowCount(); ++i)
            rows.append(list.data(list.index(i), DBQuestionSetList::rowRole).toLongLong());
        QVERIFY(std::is_sorted(rows.cbegin(), rows.cend()));
        QCOMPARE(m_answers->firstQuestionSet()->row, rows.first());
        QVERIFY(reset.count() >= 2);
    }

    // The question screen writes the time every few seconds: the live list takes the new time in
    // place, without a reset, and the answers' readers hear nothing.
    void aTimeWriteMovesOnlyTheTime()
    {
        QVERIFY(m_answers->storeAttempt(attemptInfo(555), false));
        DBQuestionSetList list(m_answers.get());
        QSignalSpy reset(&list, &QAbstractItemModel::modelReset);
        QSignalSpy rows(&list, &QAbstractItemModel::dataChanged);
        QSignalSpy changed(m_answers.get(), &DatabaseHandler::changed);
        QVERIFY(m_answers->setTimeSpent(list.sets().first().row, QStringLiteral("00:00:05"), 5));
        QCOMPARE(reset.count(), 0);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(rows.count(), 1);
        QCOMPARE(rows.first().at(2).value<QList<int>>(), QList<int>{DBQuestionSetList::timeSpentRole});
        QCOMPARE(list.data(list.index(0), DBQuestionSetList::timeSpentRole).toString(),
                 QStringLiteral("00:00:05"));
        QCOMPARE(list.sets().first().timerSeconds, std::optional<qint64>(5));
    }

    // A store an earlier build made (its tables at version 1, without the timer column) gains the
    // column and keeps every row, answers and time included; a later open changes nothing more.
    void aFirstVersionStoreIsMigratedWithItsRows()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Old.sqlite"));
        {
            LocalObjectStore old(path);
            QVERIFY(old.createTables(
                QStringLiteral("testAnswers"), 1,
                {QStringLiteral("CREATE TABLE test_question_sets (row INTEGER PRIMARY KEY, account TEXT NOT "
                                "NULL, id INTEGER NOT NULL, attempt_id INTEGER, question_count REAL NOT NULL,"
                                " time_spent TEXT)"),
                 QStringLiteral(
                     "CREATE INDEX test_question_sets_by_account ON test_question_sets (account, row)"),
                 QStringLiteral(
                     "CREATE TABLE test_questions (row INTEGER PRIMARY KEY, set_row INTEGER NOT NULL"
                     " REFERENCES test_question_sets(row) ON DELETE CASCADE, id INTEGER NOT NULL,"
                     " position INTEGER NOT NULL, text TEXT NOT NULL, hint TEXT, UNIQUE (set_row, id))"),
                 QStringLiteral(
                     "CREATE TABLE test_options (row INTEGER PRIMARY KEY, question_row INTEGER NOT"
                     " NULL REFERENCES test_questions(row) ON DELETE CASCADE, id INTEGER NOT NULL,"
                     " position INTEGER NOT NULL, text TEXT NOT NULL, is_selected INTEGER NOT NULL,"
                     " is_correct INTEGER, UNIQUE (question_row, id))"),
                 QStringLiteral("INSERT INTO test_question_sets VALUES (7, 'ana@example.com@127.0.0.1:8443',"
                                " 70001, 555, 1, '00:03:20')"),
                 QStringLiteral("INSERT INTO test_questions VALUES (1, 7, 1000, 0, '<p>Q0</p>', NULL)"),
                 QStringLiteral("INSERT INTO test_options VALUES (1, 1, 10000, 0, 'O0', 0, NULL)"),
                 QStringLiteral("INSERT INTO test_options VALUES (2, 1, 10001, 1, 'O1', 1, NULL)")}));
        }
        for (int open = 0; open < 2; ++open) {
            LocalObjectStore store(path);
            DatabaseHandler answers;
            answers.setAccountProvider([] { return ana; });
            QVERIFY(answers.attach(&store));
            QCOMPARE(store.schemaVersion(QStringLiteral("testAnswers")), std::optional<int>(2));
            const std::optional<DBQuestionSet> set = answers.firstQuestionSet();
            QVERIFY(set);
            QCOMPARE(set->row, 7);
            QCOMPARE(set->id, storedTestId);
            QCOMPARE(set->attemptId, std::optional<qint64>(555));
            QCOMPARE(set->timeSpent, std::optional<QString>(open == 0 ? QStringLiteral("00:03:20")
                                                                      : QStringLiteral("00:03:25")));
            QCOMPARE(selections(answers), QList<qint64>{10001});
            if (open == 0) {
                QCOMPARE(set->timerSeconds, std::nullopt);
                QVERIFY(answers.setTimeSpent(set->row, QStringLiteral("00:03:25"), 205));
            } else {
                QCOMPARE(set->timerSeconds, std::optional<qint64>(205));
            }
        }
    }

    void withoutAnOpenStoreEveryWriteRefuses()
    {
        QTemporaryDir folder;
        QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("Test.sqlite"))));
        LocalObjectStore broken(folder.filePath(QStringLiteral("Test.sqlite")));
        DatabaseHandler answers;
        answers.setAccountProvider([] { return ana; });
        QVERIFY(!answers.attach(&broken));
        QVERIFY(!answers.storeAttempt(attemptInfo(1), false));
        QVERIFY(!answers.deleteAllQuestionSets());
        QVERIFY(!answers.save());
        QVERIFY(answers.questionSets().isEmpty());
    }
};

VELMORA_TEST_GUILESS_MAIN(TestAnswerStore)
#include "tst_AnswerStore.moc"
