#pragma once

#include <QDateTime>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>

// The app's local object store "Test": one SQLite database in the app's data folder, opened once at
// start-up and kept for the process. Learning-time records and the answers of a test in progress
// live there; each owner creates its own tables (with bound parameters only).
//
// Durability: the connection runs with a write-ahead log, `synchronous` FULL and foreign keys on, so a
// change whose commit returned survives a crash of the process (or of the machine), and a change that
// had not committed leaves nothing behind. Owners write through performChanges(): one transaction per
// change, committed before the call returns.
//
// A store that did not open says so once in the console and hands out no database afterwards, so
// nothing is ever written to a store that did not load. Whether the file itself is to blame (it is
// not a database, or fails SQLite's quick integrity check) is told apart from other failures (a
// locked or unreadable file), so that the app sets aside only a file that can never work.
class LocalObjectStore {
public:
    static QString name() { return QStringLiteral("Test"); }
    // AppDataLocation/Test.sqlite.
    static QString defaultFilePath();

    // Opens the database at the path (a missing folder is made). The connection is named after the
    // path, so two stores on different files do not share one.
    explicit LocalObjectStore(QString filePath = defaultFilePath());
    ~LocalObjectStore();
    LocalObjectStore(const LocalObjectStore &) = delete;
    LocalObjectStore &operator=(const LocalObjectStore &) = delete;

    bool isOpen() const { return m_open; }
    QString filePath() const { return m_filePath; }
    // Why the store did not open; empty when it did.
    QString errorString() const { return m_error; }
    // The store did not open because the file is not a database or is damaged.
    bool isDamaged() const { return m_damaged; }

    // Moves a closed store's file, with its -wal, -shm and journal files, to a name beside it that
    // says when: "Test-damaged-20261219T141500Z.sqlite" (a counter follows when that is taken).
    // Nothing is deleted. The new path; absent when the file could not be moved.
    static std::optional<QString> moveAside(const QString &filePath, const QDateTime &at);
    // The first of the owners whose tables in this file are of a later version than the one given
    // (a newer build wrote them); absent when none is.
    std::optional<QString> newerOwner(const QHash<QString, int> &knownVersions) const;

    // The open database; absent when the store did not open.
    std::optional<QSqlDatabase> database() const;

    // Writers group their changes: beginChanges() opens a transaction (once), saveContext() commits
    // it. Saving without changes does nothing; a failed commit is logged and rolled back. Both refuse
    // (false) when the store is not open.
    bool beginChanges();
    bool hasChanges() const { return m_hasChanges; }
    bool saveContext();

    // Creates an owner's tables: when the owner's row in `schema_versions` is missing or below
    // `version`, the statements run in one transaction together with the new row, so a crash never
    // leaves half a schema. The statements must tolerate tables an earlier version made
    // ("IF NOT EXISTS"). False when the store is not open or a statement failed (nothing is kept).
    bool createTables(const QString &owner, int version, const QStringList &statements);
    // The version an owner's tables were made at; absent when it made none.
    std::optional<int> schemaVersion(const QString &owner) const;

    // Runs one change as one transaction and commits it before returning: true only when `change`
    // returned true and the commit succeeded; otherwise everything it did is rolled back. Changes
    // begun with beginChanges() are saved first, so they never ride along with this one's fate.
    bool performChanges(const std::function<bool(QSqlDatabase &)> &change);

    // Owners' statements: binds the values in order and runs a prepared statement (or prepares `sql`
    // on `database` first). A failure is printed and answers false.
    static bool run(QSqlQuery &query, const QVariantList &values);
    static bool run(QSqlDatabase &database, const QString &sql, const QVariantList &values);

private:
    bool applyConnectionSettings(QSqlDatabase &database);

    QString m_filePath;
    QString m_connectionName;
    QString m_error;
    bool m_open = false;
    bool m_damaged = false;
    bool m_hasChanges = false;
};
