#pragma once

#include <QSqlDatabase>
#include <QString>

#include <optional>

// The app's local object store "Test": one SQLite database in the app's data folder, opened once at
// start-up and kept for the process. Learning-time records and the answers of a test in progress
// live there; each owner creates its own tables (with bound parameters only).
//
// A store that did not open says so once in the console and hands out no database afterwards, so
// nothing is ever written to a store that did not load.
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

    // The open database; absent when the store did not open.
    std::optional<QSqlDatabase> database() const;

    // Writers group their changes: beginChanges() opens a transaction (once), saveContext() commits
    // it. Saving without changes does nothing; a failed commit is logged and rolled back. Both refuse
    // (false) when the store is not open.
    bool beginChanges();
    bool hasChanges() const { return m_hasChanges; }
    bool saveContext();

private:
    QString m_filePath;
    QString m_connectionName;
    QString m_error;
    bool m_open = false;
    bool m_hasChanges = false;
};
