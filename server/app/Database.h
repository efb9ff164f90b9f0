#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <optional>

// The demo server's SQLite database. Every statement goes through run() with bound values; nothing
// from a request is ever pasted into SQL text.
class Database {
public:
    Database();
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    bool open(const QString &file, QString *error);
    void close();
    QString fileName() const { return m_file; }

    // The executed query, positioned before its first row; nothing when it failed (the reason is
    // printed and, when asked for, returned).
    std::optional<QSqlQuery> run(const QString &sql, const QVariantList &values = {},
                                 QString *error = nullptr) const;
    // The first column of the first row, or an invalid value.
    QVariant scalar(const QString &sql, const QVariantList &values = {}) const;

    bool transaction();
    bool commit();
    void rollback();

private:
    QString m_connection;
    QString m_file;
};
