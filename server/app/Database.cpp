#include "server/app/Database.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QThread>
#include <QTimer>
#include <QUuid>

#include <cstdio>
#include <unordered_map>

// The prepared statements of one connection, by their SQL text.
struct Database::Statements {
    QHash<QString, std::shared_ptr<QSqlQuery>> prepared;
    bool resetPending = false;

    void resetUnheld()
    {
        resetPending = false;
        for (const std::shared_ptr<QSqlQuery> &query : std::as_const(prepared)) {
            if (query.use_count() == 1 && query->isActive())
                query->finish();
        }
    }
};

namespace {

// Statements that change the tables or the connection run once; only the others are kept.
bool keepsPrepared(const QString &sql)
{
    const QStringView head = QStringView(sql).trimmed().left(7);
    return !head.startsWith(u"CREATE", Qt::CaseInsensitive) &&
           !head.startsWith(u"PRAGMA", Qt::CaseInsensitive) &&
           !head.startsWith(u"DROP", Qt::CaseInsensitive) && !head.startsWith(u"ALTER", Qt::CaseInsensitive);
}

// A plain SELECT changes nothing; anything else may (WITH, PRAGMA and RETURNING forms included).
bool onlyReads(const QString &sql)
{
    return QStringView(sql).trimmed().startsWith(u"SELECT", Qt::CaseInsensitive);
}

// A thread's own connection to another thread's database, and the open it was made after.
struct ThreadConnection {
    std::unique_ptr<Database> database;
    quint64 generation = 0;
};
// Closed with its thread at the latest.
thread_local std::unordered_map<const Database *, ThreadConnection> threadConnections;

} // namespace

Database::Database()
    : m_connection(QStringLiteral("velmora-demo-") + QUuid::createUuid().toString(QUuid::Id128)),
      m_statements(std::make_shared<Statements>()), m_owner(QThread::currentThread())
{
}

Database::~Database()
{
    close();
}

bool Database::open(const QString &file, QString *error)
{
    close();
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    database.setDatabaseName(file);
    if (!database.open()) {
        if (error)
            *error = QStringLiteral("cannot open %1: %2").arg(file, database.lastError().text());
        database = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connection);
        return false;
    }
    m_handle = database;
    m_file = file;
    ++m_generation;
    ++m_version;
    run(QStringLiteral("PRAGMA journal_mode = WAL"));
    run(QStringLiteral("PRAGMA synchronous = NORMAL"));
    run(QStringLiteral("PRAGMA foreign_keys = ON"));
    return true;
}

void Database::close()
{
    if (m_beforeClose)
        m_beforeClose();
    // The statements go before their connection.
    m_statements->prepared.clear();
    m_statements->resetPending = false;
    m_handle = QSqlDatabase();
    if (!QSqlDatabase::contains(m_connection))
        return;
    {
        QSqlDatabase database = QSqlDatabase::database(m_connection, false);
        database.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
    m_file.clear();
}

const Database *Database::threadConnection() const
{
    ThreadConnection &own = threadConnections[this];
    const quint64 generation = m_generation.load();
    if (own.database && own.generation == generation)
        return own.database.get();
    own.database = std::make_unique<Database>();
    QString error;
    if (m_file.isEmpty() || !own.database->open(m_file, &error)) {
        std::fprintf(stderr, "velmora-demo-server: database: %s\n", qPrintable(error));
        own.database.reset();
        return nullptr;
    }
    own.generation = generation;
    return own.database.get();
}

void Database::closeThreadConnection() const
{
    threadConnections.erase(this);
}

void Database::finishThreadStatements()
{
    for (auto &[database, own] : threadConnections) {
        if (own.database)
            own.database->finishIdleStatements();
    }
}

std::optional<Database::Rows> Database::run(const QString &sql, const QVariantList &values,
                                            QString *error) const
{
    if (QThread::currentThread() != m_owner) {
        const Database *own = threadConnection();
        if (!own) {
            if (error)
                *error = QStringLiteral("no connection to the database on this thread");
            return std::nullopt;
        }
        return own->run(sql, values, error);
    }
    Statements &statements = *m_statements;
    std::shared_ptr<QSqlQuery> query;
    bool ok = true;
    const auto kept = statements.prepared.constFind(sql);
    // Nobody reads the kept statement's rows any more: it runs again with the new values.
    if (kept != statements.prepared.constEnd() && kept->use_count() == 1) {
        query = *kept;
    } else {
        query = std::make_shared<QSqlQuery>(m_handle);
        query->setForwardOnly(true);
        ok = query->prepare(sql);
        if (ok && kept == statements.prepared.constEnd() && keepsPrepared(sql))
            statements.prepared.insert(sql, query);
    }
    const bool writes = !onlyReads(sql);
    if (writes)
        ++m_version;
    if (ok) {
        for (qsizetype i = 0; i < values.size(); ++i)
            query->bindValue(int(i), values.at(i));
        ok = query->exec();
    }
    // Again once the change is in: a worker that read the version while the statement ran read the
    // rows from before it.
    if (writes)
        ++m_version;
    if (!ok) {
        const QString reason = query->lastError().text();
        std::fprintf(stderr, "velmora-demo-server: database: %s\n", qPrintable(reason));
        if (error)
            *error = reason;
        query->finish();
        return std::nullopt;
    }
    // A worker thread resets its statements after each job instead.
    if (!statements.resetPending && QCoreApplication::instance() &&
        QCoreApplication::instance()->thread() == m_owner) {
        statements.resetPending = true;
        QTimer::singleShot(0, QCoreApplication::instance(), [weak = std::weak_ptr<Statements>(m_statements)] {
            if (const std::shared_ptr<Statements> alive = weak.lock())
                alive->resetUnheld();
        });
    }
    return Rows(std::move(query));
}

QVariant Database::scalar(const QString &sql, const QVariantList &values) const
{
    std::optional<Rows> query = run(sql, values);
    if (!query || !query->next())
        return {};
    return query->value(0);
}

bool Database::transaction()
{
    return m_handle.transaction();
}

void Database::finishIdleStatements()
{
    m_statements->resetUnheld();
}

bool Database::commit()
{
    // Other connections (the workers') see the transaction's changes from here on.
    const bool done = m_handle.commit();
    ++m_version;
    return done;
}

void Database::rollback()
{
    // What was read inside the transaction may be gone.
    ++m_version;
    m_handle.rollback();
}
