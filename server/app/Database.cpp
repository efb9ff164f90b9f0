#include "server/app/Database.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QTimer>
#include <QUuid>

#include <cstdio>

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

} // namespace

Database::Database()
    : m_connection(QStringLiteral("velmora-demo-") + QUuid::createUuid().toString(QUuid::Id128)),
      m_statements(std::make_shared<Statements>())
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

std::optional<Database::Rows> Database::run(const QString &sql, const QVariantList &values,
                                            QString *error) const
{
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
    if (!onlyReads(sql))
        ++m_version;
    if (ok) {
        for (qsizetype i = 0; i < values.size(); ++i)
            query->bindValue(int(i), values.at(i));
        ok = query->exec();
    }
    if (!ok) {
        const QString reason = query->lastError().text();
        std::fprintf(stderr, "velmora-demo-server: database: %s\n", qPrintable(reason));
        if (error)
            *error = reason;
        query->finish();
        return std::nullopt;
    }
    if (!statements.resetPending && QCoreApplication::instance()) {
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
    return m_handle.commit();
}

void Database::rollback()
{
    // What was read inside the transaction may be gone.
    ++m_version;
    m_handle.rollback();
}
