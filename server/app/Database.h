#pragma once

#include <QHash>
#include <QLatin1StringView>
#include <QMutex>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <QVariantList>

class QThread;
struct sqlite3;

#include <array>
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

// The demo server's SQLite database, in write-ahead-log mode, on SQLite's own interface. Every
// statement goes through run() with bound values; nothing from a request is ever pasted into SQL
// text. The connection keeps its prepared statements and runs them again with new values; a
// statement whose rows a caller still holds when the same text runs again gets a fresh one, and a
// kept statement nobody holds is reset on the next turn of the event loop, so that none keeps a read
// open past the request that ran it.
//
// Values come back as the Qt SQLite driver gives them: integers as qint64, reals as double, text as
// QString, blobs as QByteArray and NULL as a null QString; a null QString or QByteArray binds NULL.
//
// A statement run on another thread than the one that made the Database (a worker serving a route
// that only reads) runs on that thread's own connection to the same file, opened on its first
// statement and again after each open here. Before this connection closes, the before-close task
// must have each such thread let go of its connection (closeThreadConnection()), and those threads
// reset their statements after each job (finishThreadStatements()) instead of on a later turn.
class Database {
public:
    // One prepared statement of a connection (defined with the connection).
    class Statement;

    // The outcome of one statement: its rows, read forward, or what it changed.
    class Rows {
    public:
        explicit Rows(std::shared_ptr<Statement> statement) : m_statement(std::move(statement)) {}
        bool next();
        QVariant value(int column) const;
        // By the column's name (its alias in the statement, compared without regard to case); an
        // unknown name is a warning and an invalid value.
        QVariant value(const QString &column) const;
        // The positions of columns by their names (-1 for an unknown name), to read many rows by
        // position.
        template <std::size_t count> std::array<int, count> columns(const char *const (&names)[count]) const
        {
            std::array<int, count> at{};
            for (std::size_t i = 0; i < count; ++i)
                at[i] = indexOf(QLatin1StringView(names[i]));
            return at;
        }
        // The position of a column by its name; -1 for an unknown one.
        int indexOf(QLatin1StringView name) const;
        int indexOf(QStringView name) const;
        QVariant lastInsertId() const;
        int numRowsAffected() const;

    private:
        std::shared_ptr<Statement> m_statement;
    };

    Database();
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    bool open(const QString &file, QString *error);
    void close();
    QString fileName() const { return m_file; }
    // Counts the opens: what a caller keeps from the database's rows holds only while it is the same.
    quint64 generation() const { return m_generation.load(); }
    // Changes whenever what this connection reads may have changed: on every open, every statement
    // that is not a plain SELECT (whether or not it changed a row) and every rollback. A value worked
    // out from the rows holds while this is the same (see CachedFromRows).
    quint64 version() const { return m_version.load(std::memory_order_acquire); }

    // The executed statement, positioned before its first row; nothing when it failed (the reason is
    // printed and, when asked for, returned).
    std::optional<Rows> run(const QString &sql, const QVariantList &values = {},
                            QString *error = nullptr) const;
    // The first column of the first row, or an invalid value.
    QVariant scalar(const QString &sql, const QVariantList &values = {}) const;

    // Run first by close() (and so by every open()): where the worker threads let go of their
    // connections to this file.
    void setBeforeClose(std::function<void()> task) { m_beforeClose = std::move(task); }
    // Closes the calling thread's own connection to this database, if it has one.
    void closeThreadConnection() const;
    // Resets the statements of the calling thread's own connections that nobody holds.
    static void finishThreadStatements();

    bool transaction();
    bool commit();
    // Ends the kept statements that nobody holds now rather than on the next turn of the event loop:
    // SQLite refuses a VACUUM while any statement is still stepping.
    void finishIdleStatements();
    void rollback();

private:
    struct Statements;

    // The calling thread's own connection to this database; nothing when it does not open.
    const Database *threadConnection() const;
    // A statement of the connection's own (BEGIN, COMMIT, ROLLBACK), without rows or values.
    bool execute(const char *sql);

    QString m_file;
    sqlite3 *m_handle = nullptr;
    std::atomic<quint64> m_generation = 0;
    // Written on the owning thread, read by the workers' routes too.
    mutable std::atomic<quint64> m_version = 0;
    std::shared_ptr<Statements> m_statements;
    const QThread *m_owner = nullptr;
    std::function<void()> m_beforeClose;
};

// A value worked out from the database's rows (a reply body built from tables nothing writes to
// while the server runs, say), kept until the database's version changes, so that a busy route does
// not read and encode the same rows for every request. Safe to use from the worker threads.
template <typename T> class CachedFromRows {
public:
    explicit CachedFromRows(const Database &database) : m_database(database) {}

    // The kept value while the database holds what it was made from; otherwise what `make` gives
    // now. A `make` that gives nothing (a failed read) is not kept: the next call tries again.
    template <typename Make> std::optional<T> get(Make &&make) const
    {
        const quint64 version = m_database.version();
        {
            const QMutexLocker locker(&m_lock);
            if (m_value && m_version == version)
                return m_value;
        }
        std::optional<T> made = make();
        if (made) {
            // Stamped with the version it was read from: should `make` itself write, or a write
            // come in between, the next call makes it again.
            const QMutexLocker locker(&m_lock);
            m_value = made;
            m_version = version;
        }
        return made;
    }

private:
    const Database &m_database;
    mutable QMutex m_lock;
    mutable std::optional<T> m_value;
    mutable quint64 m_version = 0;
};

// Replies worked out from the database's rows, one per request key (who asks and what they ask
// for), kept until the database's version changes: a route that is asked the same thing again and
// again (a list the app refreshes, a detail reopened) reads and encodes its rows once. Safe to use
// from the worker threads. The key must name everything besides the tables that the reply depends
// on; a handler that reads the clock or state outside the database cannot use it.
template <typename T> class KeyedFromRows {
public:
    explicit KeyedFromRows(const Database &database, int capacity = 256)
        : m_database(database), m_capacity(capacity)
    {
    }

    // The kept value for `key` while the database holds what it was made from; otherwise what
    // `make` gives now, kept when `keep` says so (a failure is not kept: the next call tries again).
    // The kept value for `key`, if the database still holds what it was made from.
    std::optional<T> find(const QByteArray &key) const
    {
        const QMutexLocker locker(&m_lock);
        if (m_version != m_database.version())
            return std::nullopt;
        const auto kept = m_values.constFind(key);
        return kept == m_values.cend() ? std::nullopt : std::optional<T>(kept.value());
    }

    template <typename Make, typename Keep> T get(const QByteArray &key, Make &&make, Keep &&keep) const
    {
        const quint64 version = m_database.version();
        {
            const QMutexLocker locker(&m_lock);
            if (m_version != version) {
                m_values.clear();
                m_version = version;
            }
            const auto kept = m_values.constFind(key);
            if (kept != m_values.cend())
                return kept.value();
        }
        T made = make();
        if (keep(made)) {
            const QMutexLocker locker(&m_lock);
            // Stamped with the version read before the rows were: a write in between leaves it out.
            if (m_version == version && m_database.version() == version) {
                if (m_values.size() >= m_capacity)
                    m_values.clear();
                m_values.insert(key, made);
            }
        }
        return made;
    }

private:
    const Database &m_database;
    const int m_capacity;
    mutable QMutex m_lock;
    mutable QHash<QByteArray, T> m_values;
    mutable quint64 m_version = 0;
};
