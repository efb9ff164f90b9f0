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
    Console::print(lcApp, QStringLiteral("Unresolved error ") + error.text() + QStringLiteral(", ") +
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
        Console::print(lcApp, QStringLiteral("Unresolved error ") + m_error);
        return;
    }
    const QFileInfo file(m_filePath);
    if (!PrivateFiles::makeFolder(file.absolutePath())) {
        m_error = QStringLiteral("Cannot make the folder %1").arg(file.absolutePath());
        Console::print(lcApp, QStringLiteral("Unresolved error ") + m_error);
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
    // A statement left open holds a read transaction, and the journal mode cannot change inside one.
    check.finish();
    if (!applyConnectionSettings(database)) {
        database.close();
        return;
    }
    m_open = true;
}

bool LocalObjectStore::applyConnectionSettings(QSqlDatabase &database)
{
    // journal_mode answers with the mode it ended in: a database that cannot use a write-ahead log
    // (a read-only folder) must not be taken for a durable one.
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("PRAGMA journal_mode = WAL")) || !query.next() ||
        query.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0) {
        m_error = query.lastError().isValid() ? query.lastError().text()
                                              : QStringLiteral("The write-ahead log is not available");
        Console::print(lcApp, QStringLiteral("Unresolved error ") + m_error);
        return false;
    }
    query.finish();
    for (const char *pragma : {"PRAGMA synchronous = FULL", "PRAGMA foreign_keys = ON"}) {
        if (!query.exec(QLatin1String(pragma))) {
            m_error = query.lastError().text();
            logUnresolved(query.lastError());
            return false;
        }
    }
    if (!query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS schema_versions ("
                                   "owner TEXT PRIMARY KEY NOT NULL, version INTEGER NOT NULL)"))) {
        m_error = query.lastError().text();
        logUnresolved(query.lastError());
        return false;
    }
    return true;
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

std::optional<int> LocalObjectStore::schemaVersion(const QString &owner) const
{
    if (!m_open)
        return std::nullopt;
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    query.prepare(QStringLiteral("SELECT version FROM schema_versions WHERE owner = ?"));
    query.addBindValue(owner);
    if (!query.exec() || !query.next())
        return std::nullopt;
    return query.value(0).toInt();
}

bool LocalObjectStore::createTables(const QString &owner, int version, const QStringList &statements)
{
    const std::optional<int> current = schemaVersion(owner);
    if (current && *current >= version)
        return true;
    return performChanges([&](QSqlDatabase &database) {
        QSqlQuery query(database);
        for (const QString &statement : statements) {
            if (!query.exec(statement)) {
                logUnresolved(query.lastError());
                return false;
            }
        }
        query.prepare(QStringLiteral("INSERT INTO schema_versions (owner, version) VALUES (?, ?) "
                                     "ON CONFLICT (owner) DO UPDATE SET version = excluded.version"));
        query.addBindValue(owner);
        query.addBindValue(version);
        if (!query.exec()) {
            logUnresolved(query.lastError());
            return false;
        }
        return true;
    });
}

bool LocalObjectStore::performChanges(const std::function<bool(QSqlDatabase &)> &change)
{
    if (!m_open)
        return false;
    if (m_hasChanges && !saveContext())
        return false;
    QSqlDatabase database = QSqlDatabase::database(m_connectionName, false);
    if (!database.transaction()) {
        logUnresolved(database.lastError());
        return false;
    }
    if (!change(database)) {
        database.rollback();
        return false;
    }
    if (database.commit())
        return true;
    logUnresolved(database.lastError());
    database.rollback();
    return false;
}

bool LocalObjectStore::run(QSqlQuery &query, const QVariantList &values)
{
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values.at(i));
    if (query.exec())
        return true;
    Console::print(lcApp, QStringLiteral("Unresolved error ") + query.lastError().text());
    return false;
}

bool LocalObjectStore::run(QSqlDatabase &database, const QString &sql, const QVariantList &values)
{
    QSqlQuery query(database);
    query.prepare(sql);
    return run(query, values);
}
