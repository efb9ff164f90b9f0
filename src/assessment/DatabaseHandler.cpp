#include "assessment/DatabaseHandler.h"

#include "app/LocalObjectStore.h"
#include "assessment/TestInfo.h"
#include "kit/Console.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

DatabaseHandler *installed = nullptr;

const QString owner = QStringLiteral("testAnswers");
// 2: the question screen's timer value at its last checkpoint, so that a test resumed after a crash
// or a close counts on from it.
constexpr int schemaVersion = 2;

QStringList schema()
{
    // A store of version 1 has the tables already: the CREATEs leave them and their rows alone, and
    // the new column comes in the same transaction as the new version row. A fresh store runs the
    // same steps, so both end with one shape.
    return {
        QStringLiteral("CREATE TABLE IF NOT EXISTS test_question_sets ("
                       " row INTEGER PRIMARY KEY, account TEXT NOT NULL, id INTEGER NOT NULL,"
                       " attempt_id INTEGER, question_count REAL NOT NULL, time_spent TEXT)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS test_question_sets_by_account"
                       " ON test_question_sets (account, row)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS test_questions ("
                       " row INTEGER PRIMARY KEY,"
                       " set_row INTEGER NOT NULL REFERENCES test_question_sets(row) ON DELETE CASCADE,"
                       " id INTEGER NOT NULL, position INTEGER NOT NULL, text TEXT NOT NULL, hint TEXT,"
                       " UNIQUE (set_row, id))"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS test_options ("
                       " row INTEGER PRIMARY KEY,"
                       " question_row INTEGER NOT NULL REFERENCES test_questions(row) ON DELETE CASCADE,"
                       " id INTEGER NOT NULL, position INTEGER NOT NULL, text TEXT NOT NULL,"
                       " is_selected INTEGER NOT NULL, is_correct INTEGER, UNIQUE (question_row, id))"),
        QStringLiteral("ALTER TABLE test_question_sets ADD COLUMN timer_seconds INTEGER"),
    };
}

QVariant optionalValue(const std::optional<QString> &value)
{
    return value ? QVariant(*value) : QVariant(QMetaType::fromType<QString>());
}

template <class T> QVariant optionalNumber(const std::optional<T> &value)
{
    return value ? QVariant::fromValue(*value) : QVariant(QMetaType::fromType<T>());
}

std::optional<QString> optionalText(const QVariant &value)
{
    return value.isNull() ? std::nullopt : std::optional<QString>(value.toString());
}

// The row of a question of this account's set; absent when there is none.
std::optional<qint64> questionRow(QSqlDatabase &database, const QString &account, qint64 setRow,
                                  qint64 questionId)
{
    QSqlQuery query(database);
    query.prepare(
        QStringLiteral("SELECT q.row FROM test_questions q JOIN test_question_sets s ON q.set_row = s.row"
                       " WHERE s.row = ? AND s.account = ? AND q.id = ?"));
    if (!LocalObjectStore::run(query, {setRow, account, questionId}) || !query.next())
        return std::nullopt;
    return query.value(0).toLongLong();
}

} // namespace

DatabaseHandler::DatabaseHandler(QObject *parent) : QObject(parent) {}

DatabaseHandler::~DatabaseHandler()
{
    if (installed == this)
        installed = nullptr;
}

DatabaseHandler &DatabaseHandler::shared()
{
    if (installed)
        return *installed;
    static DatabaseHandler process;
    return process;
}

void DatabaseHandler::setShared(DatabaseHandler *handler)
{
    installed = handler;
}

QString DatabaseHandler::tablesOwner()
{
    return owner;
}

int DatabaseHandler::tablesVersion()
{
    return schemaVersion;
}

bool DatabaseHandler::attach(LocalObjectStore *store)
{
    m_store = nullptr;
    if (!store)
        return true;
    if (!store->isOpen() || !store->createTables(owner, schemaVersion, schema()))
        return false;
    m_store = store;
    return true;
}

std::optional<QString> DatabaseHandler::currentAccount() const
{
    if (!m_account)
        return std::nullopt;
    return m_account();
}

bool DatabaseHandler::save()
{
    return m_store && m_store->saveContext();
}

bool DatabaseHandler::write(const AnswerStoreChange &committed,
                            const std::function<bool(QSqlDatabase &, const QString &)> &change)
{
    const std::optional<QString> account = currentAccount();
    if (!m_store || !account)
        return false;
    // The durable write first: what the signal tells readers is only ever what the store holds.
    if (!m_store->performChanges([&](QSqlDatabase &database) { return change(database, *account); }))
        return false;
    if (committed.kind == AnswerStoreChange::Kind::timeSpent)
        emit timeSpentChanged(committed);
    else
        emit changed(committed);
    return true;
}

bool DatabaseHandler::storeAttempt(const TestInfo &info, bool keepStoredSelections)
{
    return write(AnswerStoreChange::attempts(), [&](QSqlDatabase &database, const QString &account) {
        // What the learner answered in this attempt since the server last saw it: per stored question,
        // the selected option or none.
        QHash<qint64, std::optional<qint64>> stored;
        std::optional<QString> storedTime;
        QVariant storedTimer(QMetaType::fromType<qint64>());
        if (keepStoredSelections) {
            QSqlQuery read(database);
            read.prepare(QStringLiteral("SELECT q.id, (SELECT o.id FROM test_options o WHERE o.question_row "
                                        "= q.row AND o.is_selected = 1"
                                        " ORDER BY o.position LIMIT 1), s.time_spent, s.timer_seconds"
                                        " FROM test_questions q"
                                        " JOIN test_question_sets s ON q.set_row = s.row"
                                        " WHERE s.account = ? AND s.id = ? AND s.attempt_id = ?"));
            if (!LocalObjectStore::run(read, {account, info.testId, info.attemptId}))
                return false;
            while (read.next()) {
                stored.insert(read.value(0).toLongLong(),
                              read.value(1).isNull() ? std::nullopt
                                                     : std::optional<qint64>(read.value(1).toLongLong()));
                storedTime = optionalText(read.value(2));
                if (!read.value(3).isNull())
                    storedTimer = read.value(3).toLongLong();
            }
        }
        if (!LocalObjectStore::run(
                database, QStringLiteral("DELETE FROM test_question_sets WHERE account = ?"), {account}))
            return false;
        QSqlQuery set(database);
        set.prepare(QStringLiteral("INSERT INTO test_question_sets (account, id, attempt_id, question_count,"
                                   " time_spent, timer_seconds) VALUES (?, ?, ?, ?, ?, ?)"));
        if (!LocalObjectStore::run(set,
                                   {account, info.testId, info.attemptId, double(info.questions.size()),
                                    optionalValue(storedTime ? storedTime : info.timeSpent), storedTimer}))
            return false;
        const qint64 setRow = set.lastInsertId().toLongLong();
        QSqlQuery question(database);
        question.prepare(QStringLiteral(
            "INSERT INTO test_questions (set_row, id, position, text, hint) VALUES (?, ?, ?, ?, ?)"));
        QSqlQuery option(database);
        option.prepare(
            QStringLiteral("INSERT INTO test_options (question_row, id, position, text, is_selected,"
                           " is_correct) VALUES (?, ?, ?, ?, ?, ?)"));
        for (int q = 0; q < info.questions.size(); ++q) {
            const TestInfoQuestion &item = info.questions.at(q);
            if (!LocalObjectStore::run(question,
                                       {setRow, item.id, q, item.question, optionalValue(item.hint)}))
                return false;
            const qint64 insertedQuestion = question.lastInsertId().toLongLong();
            const auto kept = stored.constFind(item.id);
            bool selectedOne = false;
            for (int o = 0; o < item.options.size(); ++o) {
                const TestInfoOption &choice = item.options.at(o);
                // One answer per question: the stored one for this attempt, else the server's first.
                bool selected =
                    kept != stored.cend() ? *kept == choice.id : choice.isSelected && !selectedOne;
                selectedOne = selectedOne || selected;
                if (!LocalObjectStore::run(option, {insertedQuestion, choice.id, o, choice.option,
                                                    selected ? 1 : 0, optionalNumber(choice.isCorrect)}))
                    return false;
            }
        }
        return true;
    });
}

QList<DBQuestionSet> DatabaseHandler::questionSets() const
{
    QList<DBQuestionSet> sets;
    const std::optional<QString> account = currentAccount();
    if (!m_store || !account)
        return sets;
    QSqlDatabase database = *m_store->database();
    QSqlQuery query(database);
    query.prepare(QStringLiteral("SELECT row, id, question_count, time_spent, attempt_id, timer_seconds"
                                 " FROM test_question_sets"
                                 " WHERE account = ? ORDER BY row"));
    if (!LocalObjectStore::run(query, {*account}))
        return sets;
    while (query.next()) {
        DBQuestionSet set;
        set.row = query.value(0).toLongLong();
        set.id = query.value(1).toLongLong();
        set.questionCount = query.value(2).toDouble();
        set.timeSpent = optionalText(query.value(3));
        if (!query.value(4).isNull())
            set.attemptId = query.value(4).toLongLong();
        if (!query.value(5).isNull())
            set.timerSeconds = query.value(5).toLongLong();
        sets.append(set);
    }
    return sets;
}

std::optional<DBQuestionSet> DatabaseHandler::firstQuestionSet() const
{
    const QList<DBQuestionSet> sets = questionSets();
    if (sets.isEmpty())
        return std::nullopt;
    return sets.first();
}

QList<DBQuestion> DatabaseHandler::questions(qint64 setRow) const
{
    QList<DBQuestion> questions;
    const std::optional<QString> account = currentAccount();
    if (!m_store || !account)
        return questions;
    QSqlDatabase database = *m_store->database();
    QSqlQuery query(database);
    query.prepare(
        QStringLiteral("SELECT q.row, q.id, q.position, q.text, q.hint, o.id, o.position, o.text, "
                       "o.is_selected, o.is_correct"
                       " FROM test_questions q JOIN test_question_sets s ON q.set_row = s.row"
                       " LEFT JOIN test_options o ON o.question_row = q.row"
                       " WHERE s.row = ? AND s.account = ? ORDER BY q.position, q.row, o.position, o.row"));
    if (!LocalObjectStore::run(query, {setRow, *account}))
        return questions;
    qint64 currentRow = -1;
    while (query.next()) {
        const qint64 row = query.value(0).toLongLong();
        if (row != currentRow) {
            currentRow = row;
            DBQuestion question;
            question.id = query.value(1).toLongLong();
            question.order = query.value(2).toInt();
            question.text = query.value(3).toString();
            question.hint = optionalText(query.value(4));
            questions.append(question);
        }
        if (query.value(5).isNull())
            continue;
        DBOption option;
        option.id = query.value(5).toLongLong();
        option.order = query.value(6).toInt();
        option.text = query.value(7).toString();
        option.isSelected = query.value(8).toInt() != 0;
        if (!query.value(9).isNull())
            option.isCorrect = query.value(9).toInt() != 0;
        questions.last().options.append(option);
    }
    return questions;
}

bool DatabaseHandler::selectOption(qint64 setRow, qint64 questionId, qint64 optionId)
{
    const AnswerStoreChange selected = AnswerStoreChange::answer(setRow, questionId, optionId);
    return write(selected, [&](QSqlDatabase &database, const QString &account) {
        const std::optional<qint64> row = questionRow(database, account, setRow, questionId);
        if (!row)
            return false;
        QSqlQuery update(database);
        update.prepare(
            QStringLiteral("UPDATE test_options SET is_selected = (id = ?) WHERE question_row = ?"));
        if (!LocalObjectStore::run(update, {optionId, *row}))
            return false;
        QSqlQuery check(database);
        check.prepare(QStringLiteral("SELECT 1 FROM test_options WHERE question_row = ? AND id = ?"));
        return LocalObjectStore::run(check, {*row, optionId}) && check.next();
    });
}

bool DatabaseHandler::clearAnswer(qint64 setRow, qint64 questionId)
{
    const AnswerStoreChange cleared = AnswerStoreChange::answer(setRow, questionId, std::nullopt);
    return write(cleared, [&](QSqlDatabase &database, const QString &account) {
        const std::optional<qint64> row = questionRow(database, account, setRow, questionId);
        return row &&
               LocalObjectStore::run(
                   database, QStringLiteral("UPDATE test_options SET is_selected = 0 WHERE question_row = ?"),
                   {*row});
    });
}

bool DatabaseHandler::setTimeSpent(qint64 setRow, const QString &timeSpent,
                                   std::optional<qint64> timerSeconds)
{
    // The time alone changes no question or answer: it has its own signal, so that the question view
    // and the summary do not read the attempt again every few seconds.
    const AnswerStoreChange timed = AnswerStoreChange::time(setRow, timeSpent, timerSeconds);
    return write(timed, [&](QSqlDatabase &database, const QString &account) {
        QSqlQuery update(database);
        update.prepare(QStringLiteral("UPDATE test_question_sets SET time_spent = ?,"
                                      " timer_seconds = coalesce(?, timer_seconds)"
                                      " WHERE row = ? AND account = ?"));
        return LocalObjectStore::run(update, {timeSpent, optionalNumber(timerSeconds), setRow, account}) &&
               update.numRowsAffected() == 1;
    });
}

bool DatabaseHandler::deleteAllQuestionSets()
{
    return write(AnswerStoreChange::attempts(), [&](QSqlDatabase &database, const QString &account) {
        return LocalObjectStore::run(
            database, QStringLiteral("DELETE FROM test_question_sets WHERE account = ?"), {account});
    });
}
