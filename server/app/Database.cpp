#include "server/app/Database.h"

#include <QSqlError>
#include <QUuid>

#include <cstdio>

Database::Database()
    : m_connection(QStringLiteral("velmora-demo-") + QUuid::createUuid().toString(QUuid::Id128))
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
    m_file = file;
    run(QStringLiteral("PRAGMA foreign_keys = ON"));
    return true;
}

void Database::close()
{
    if (!QSqlDatabase::contains(m_connection))
        return;
    {
        QSqlDatabase database = QSqlDatabase::database(m_connection, false);
        database.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
    m_file.clear();
}

std::optional<QSqlQuery> Database::run(const QString &sql, const QVariantList &values, QString *error) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    bool ok = query.prepare(sql);
    if (ok) {
        for (const QVariant &value : values)
            query.addBindValue(value);
        ok = query.exec();
    }
    if (!ok) {
        const QString reason = query.lastError().text();
        std::fprintf(stderr, "velmora-demo-server: database: %s\n", qPrintable(reason));
        if (error)
            *error = reason;
        return std::nullopt;
    }
    return query;
}

QVariant Database::scalar(const QString &sql, const QVariantList &values) const
{
    std::optional<QSqlQuery> query = run(sql, values);
    if (!query || !query->next())
        return {};
    return query->value(0);
}

bool Database::transaction()
{
    return QSqlDatabase::database(m_connection, false).transaction();
}

bool Database::commit()
{
    return QSqlDatabase::database(m_connection, false).commit();
}

void Database::rollback()
{
    QSqlDatabase::database(m_connection, false).rollback();
}
