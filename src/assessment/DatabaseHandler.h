#pragma once

#include "assessment/DBRecords.h"

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

class LocalObjectStore;
class QSqlDatabase;
struct TestInfo;

// The test answer store: the attempt in progress, its questions and the learner's answers, in the
// object store "Test". Every write is one transaction, committed before the call returns, so an answer
// the call reported stored survives a crash; `changed()` follows each committed write of an attempt or
// an answer and says what it changed: a reader takes an answer into its copy of that one question (a
// tap must not cost a read of the whole attempt) and reads again only when the attempts as a whole
// changed. A write of the time alone is followed by `timeSpentChanged()` instead: the question screen's
// timer writes it every few seconds, and nothing else it shows changes. Nothing is said of a write that
// did not commit, so a copy kept this way is always what the store holds.
//
// Rows carry the account (e-mail and API host:port) they were made under; another account's rows are
// neither read nor written nor deleted here, so they are never shown or sent.
//
// Without a store (none attached, or one that did not open) every read is empty and every write
// refuses (false).
class DatabaseHandler : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The answer store is DatabaseHandler::shared()")

public:
    using AccountProvider = std::function<std::optional<QString>()>;

    explicit DatabaseHandler(QObject *parent = nullptr);
    ~DatabaseHandler() override;

    // The process-wide handler, on the store the app opened at start-up.
    static DatabaseHandler &shared();
    static void setShared(DatabaseHandler *handler);

    // Works on `store` (not owned; it must outlive the handler's use) and makes its tables there.
    // False when the store is not open or the tables could not be made. Null detaches.
    bool attach(LocalObjectStore *store);
    LocalObjectStore *store() const { return m_store; }
    // The handler's row in the store's `schema_versions` and the version this build makes.
    static QString tablesOwner();
    static int tablesVersion();
    // Who rows are written and read for; without an account nothing is read or written.
    void setAccountProvider(AccountProvider provider) { m_account = std::move(provider); }
    std::optional<QString> currentAccount() const;

    // Saves what is pending in the store's context. Each write here is already committed; this is
    // for writers that grouped changes with the store's beginChanges().
    Q_INVOKABLE bool save();

    // Replaces whatever attempt is stored for this account with `info`, in one transaction. With
    // `keepStoredSelections`, the answers already stored for the same attempt win over the ones in
    // `info`: they are newer than what the server last saw, and so are the stored time spent and timer
    // value. The set's id is `info.testId`.
    bool storeAttempt(const TestInfo &info, bool keepStoredSelections);

    // This account's stored sets, lowest row first.
    QList<DBQuestionSet> questionSets() const;
    std::optional<DBQuestionSet> firstQuestionSet() const;
    // The questions of a set with their options, both in stored order.
    QList<DBQuestion> questions(qint64 setRow) const;

    // Selects one option of a question (and clears the others). False when the set, question or
    // option is not this account's. Followed by changed() with the question and its option.
    Q_INVOKABLE bool selectOption(qint64 setRow, qint64 questionId, qint64 optionId);
    Q_INVOKABLE bool clearAnswer(qint64 setRow, qint64 questionId);
    // The time spent as the submission sends it ("HH:MM:SS") and, when given, the question screen's
    // timer value it was taken from (seconds left of a timed test, else seconds spent); without one the
    // stored timer value stays. Followed by timeSpentChanged(), not changed().
    bool setTimeSpent(qint64 setRow, const QString &timeSpent,
                      std::optional<qint64> timerSeconds = std::nullopt);
    // Deletes every set of this account, with its questions and options.
    bool deleteAllQuestionSets();

signals:
    // After each committed write of an attempt (kind `attempts`) or of one answer (kind `answer`).
    void changed(const AnswerStoreChange &change);
    // After a committed write of the time spent alone (kind `timeSpent`).
    void timeSpentChanged(const AnswerStoreChange &change);

private:
    // Runs `change` as one transaction; once it committed, says `committed` through the signal of its
    // kind.
    bool write(const AnswerStoreChange &committed,
               const std::function<bool(QSqlDatabase &, const QString &account)> &change);

    LocalObjectStore *m_store = nullptr;
    AccountProvider m_account;
};
