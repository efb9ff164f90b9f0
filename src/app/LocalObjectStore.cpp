#include "app/LocalObjectStore.h"

#include "base/PrivateFiles.h"

#include "kit/Console.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

namespace {
void logUnresolved(const QSqlError &error)
{
    Console::print(QStringLiteral("Unresolved error ") + error.text() + QStringLiteral(", ") +
                   error.nativeErrorCode());
}
} // namespace

QString LocalObjectStore::defaultFilePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(name() + QStringLiteral(".sqlite"));
}

LocalObjectStore::LocalObjectStore(QString filePath)
    : m_filePath(std::move(filePath)), m_connectionName(name() + QLatin1Char(':') + m_filePath)
{
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    if (!database.isValid()) {
        m_error = QStringLiteral("The SQLite driver is not available");
        Console::print(QStringLiteral("Unresolved error ") + m_error);
        return;
    }
    const QFileInfo file(m_filePath);
    if (!PrivateFiles::makeFolder(file.absolutePath())) {
        m_error = QStringLiteral("Cannot make the folder %1").arg(file.absolutePath());
        Console::print(QStringLiteral("Unresolved error ") + m_error);
        return;
    }
    // SQLite gives its journal, -wal and -shm files the database file's mode: a user-only database
    // keeps them user-only too. Files an earlier build left wider are narrowed.
    PrivateFiles::makeFile(m_filePath);
    for (const char *suffix : {"-wal", "-shm", "-journal"})
        PrivateFiles::narrowFile(m_filePath + QLatin1String(suffix));
    database.setDatabaseName(m_filePath);
    if (!database.open()) {
        m_error = database.lastError().text();
        logUnresolved(database.lastError());
        return;
    }
    // SQLite opens lazily: a file that is not a database only fails at the first statement.
    QSqlQuery check(database);
    if (!check.exec(QStringLiteral("PRAGMA schema_version"))) {
        m_error = check.lastError().text();
        logUnresolved(check.lastError());
        database.close();
        return;
    }
    m_open = true;
}

LocalObjectStore::~LocalObjectStore()
{
    {
        QSqlDatabase database = QSqlDatabase::database(m_connectionName, false);
        if (database.isOpen())
            database.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

std::optional<QSqlDatabase> LocalObjectStore::database() const
{
    if (!m_open)
        return std::nullopt;
    return QSqlDatabase::database(m_connectionName, false);
}

bool LocalObjectStore::beginChanges()
{
    if (!m_open)
        return false;
    if (m_hasChanges)
        return true;
    QSqlDatabase database = QSqlDatabase::database(m_connectionName, false);
    if (!database.transaction()) {
        logUnresolved(database.lastError());
        return false;
    }
    m_hasChanges = true;
    return true;
}

bool LocalObjectStore::saveContext()
{
    if (!m_open || !m_hasChanges)
        return m_open;
    m_hasChanges = false;
    QSqlDatabase database = QSqlDatabase::database(m_connectionName, false);
    if (database.commit())
        return true;
    logUnresolved(database.lastError());
    database.rollback();
    return false;
}
