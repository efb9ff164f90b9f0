#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <memory>
#include <optional>

// The demo server's SQLite database, in write-ahead-log mode. Every statement goes through run() with
// bound values; nothing from a request is ever pasted into SQL text. The connection keeps its
// prepared statements and runs them again with new values; a statement whose rows a caller still
// holds when the same text runs again gets a fresh one, and a kept statement nobody holds is reset on
// the next turn of the event loop, so that none keeps a read open past the request that ran it.
class Database {
public:
    // The outcome of one statement: its rows, read forward, or what it changed.
    class Rows {
    public:
        explicit Rows(std::shared_ptr<QSqlQuery> query) : m_query(std::move(query)) {}
        bool next() { return m_query->next(); }
        QVariant value(int column) const { return m_query->value(column); }
        QVariant lastInsertId() const { return m_query->lastInsertId(); }
        int numRowsAffected() const { return m_query->numRowsAffected(); }

    private:
        std::shared_ptr<QSqlQuery> m_query;
    };

    Database();
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    bool open(const QString &file, QString *error);
    void close();
    QString fileName() const { return m_file; }
    // Counts the opens: what a caller keeps from the database's rows holds only while it is the same.
    quint64 generation() const { return m_generation; }

    // The executed statement, positioned before its first row; nothing when it failed (the reason is
    // printed and, when asked for, returned).
    std::optional<Rows> run(const QString &sql, const QVariantList &values = {},
                            QString *error = nullptr) const;
    // The first column of the first row, or an invalid value.
    QVariant scalar(const QString &sql, const QVariantList &values = {}) const;

    bool transaction();
    bool commit();
    void rollback();

private:
    struct Statements;

    QString m_connection;
    QString m_file;
    QSqlDatabase m_handle;
    quint64 m_generation = 0;
    std::shared_ptr<Statements> m_statements;
};
