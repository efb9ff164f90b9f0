#include "app/LocalObjectStore.h"

#include "base/PrivateFiles.h"

#include "kit/Console.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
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

// SQLite's own answer that the file is not a database (SQLITE_NOTADB) or that its content is damaged
// (SQLITE_CORRUPT), extended codes included. A busy, locked or unreadable file is none of these: it
// is not the file's fault and must never be moved aside.
bool isDamage(const QSqlError &error)
{
    bool isNumber = false;
    const int code = error.nativeErrorCode().toInt(&isNumber) & 0xff;
    return isNumber && (code == 26 || code == 11);
}
// What is wrong with the file itself, found through a connection of its own that only reads: a
// file that is not a database, or fails the quick integrity check (a file with a sound header can
// still hold damaged pages, which fail only the write that reaches them; the store is small, so
// reading every page once at start-up costs little). Read-only, so that SQLite neither plays nor
// deletes the -wal file on closing: it is set aside with the rest. Absent when the file is sound or
// fails for another reason, which the writing connection then reports.
std::optional<QString> damageOf(const QString &path, const QString &connectionName)
{
    if (QFileInfo(path).size() == 0)
        return std::nullopt;
    std::optional<QString> damage;
    const QString name = connectionName + QStringLiteral(":check");
    {
        QSqlDatabase probe = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        probe.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        probe.setDatabaseName(path);
        if (probe.open()) {
            QSqlQuery check(probe);
            const bool checked = check.exec(QStringLiteral("PRAGMA quick_check")) && check.next();
            if (!checked && isDamage(check.lastError()))
                damage = check.lastError().text();
            else if (checked && check.value(0).toString() != QLatin1String("ok"))
                damage = QStringLiteral("The integrity check found: ") + check.value(0).toString();
            check.finish();
        }
        probe.close();
    }
    QSqlDatabase::removeDatabase(name);
    return damage;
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
    if (const std::optional<QString> damage = damageOf(m_filePath, m_connectionName)) {
        m_error = *damage;
        m_damaged = true;
        Console::print(lcApp, QStringLiteral("Unresolved error ") + m_error);
        return;
    }
    database.setDatabaseName(m_filePath);
    if (!database.open()) {
        m_error = database.lastError().text();
        m_damaged = isDamage(database.lastError());
        logUnresolved(database.lastError());
        return;
    }
    // SQLite opens lazily: a file that is not a database only fails at the first statement.
    QSqlQuery check(database);
    if (!check.exec(QStringLiteral("PRAGMA schema_version"))) {
        m_error = check.lastError().text();
        m_damaged = isDamage(check.lastError());
        logUnresolved(check.lastError());
        check.finish();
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

std::optional<QString> LocalObjectStore::moveAside(const QString &filePath, const QDateTime &at)
{
    const QFileInfo file(filePath);
    const QString stamp = at.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    const QString stem = file.dir().filePath(file.completeBaseName() + QStringLiteral("-damaged-") + stamp);
    const QString suffix = file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix();
    QString target = stem + suffix;
    for (int n = 2; QFileInfo::exists(target) || QFileInfo::exists(target + QStringLiteral("-wal")); ++n)
        target = stem + QLatin1Char('-') + QString::number(n) + suffix;
    if (!QFile::rename(filePath, target)) {
        Console::print(lcApp, QStringLiteral("Unresolved error cannot move %1 aside").arg(filePath));
        return std::nullopt;
    }
    // The log and shared-memory files belong to the damaged file: left in place, SQLite would play
    // them into the fresh one.
    for (const char *companion : {"-wal", "-shm", "-journal"}) {
        const QString from = filePath + QLatin1String(companion);
        if (QFileInfo::exists(from) && !QFile::rename(from, target + QLatin1String(companion)) &&
            !QFile::remove(from))
            Console::print(lcApp, QStringLiteral("Unresolved error cannot move %1 aside").arg(from));
    }
    return target;
}

std::optional<QString> LocalObjectStore::newerOwner(const QHash<QString, int> &knownVersions) const
{
    for (auto it = knownVersions.cbegin(); it != knownVersions.cend(); ++it) {
        const std::optional<int> stored = schemaVersion(it.key());
        if (stored && *stored > it.value())
            return it.key();
    }
    return std::nullopt;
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
