#include "server/app/Database.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QThread>
#include <QTime>
#include <QTimer>

#include <sqlite3.h>

#include <cstdio>
#include <unordered_map>

// One prepared statement and where its rows stand. The first step is taken when it runs (so that a
// change is made, or refused, there); the rows are handed out from that first one.
class Database::Statement {
public:
    Statement(sqlite3 *connection, sqlite3_stmt *statement) : handle(connection), stmt(statement) {}
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    // Binds the values and takes the first step; false with a reason when either fails.
    bool execute(const QVariantList &values, QString *reason);
    bool next();
    QVariant value(int column) const;
    template <typename Name> int indexOf(Name name) const;
    // Ends a read that stopped before its last row, so that it holds no read open.
    void reset()
    {
        if (!active)
            return;
        sqlite3_reset(stmt);
        active = false;
        onRow = false;
        firstRow = false;
    }

    sqlite3 *const handle;
    sqlite3_stmt *const stmt;
    // Stepped and not yet done or reset.
    bool active = false;
    // Positioned on a row.
    bool onRow = false;
    // The first step gave a row that next() has not handed out yet.
    bool firstRow = false;

private:
    QString reasonOf(const char *what) const
    {
        return QString::fromUtf8(sqlite3_errmsg(handle)) + QLatin1Char(' ') + QLatin1String(what);
    }
    // The columns' names, read once.
    mutable std::optional<QList<QString>> m_names;
};

bool Database::Statement::execute(const QVariantList &values, QString *reason)
{
    reset();
    sqlite3_reset(stmt);
    if (sqlite3_bind_parameter_count(stmt) != values.size()) {
        *reason = QStringLiteral("Parameter count mismatch");
        return false;
    }
    for (int i = 0; i < int(values.size()); ++i) {
        const QVariant &value = values.at(i);
        const int at = i + 1;
        int bound = SQLITE_OK;
        const int type = value.metaType().id();
        // A null string or byte array is NULL, as the Qt driver binds them.
        if (!value.isValid() || value.isNull() || (type == QMetaType::QString && value.toString().isNull()) ||
            (type == QMetaType::QByteArray && value.toByteArray().isNull()) ||
            (type == QMetaType::QDateTime && value.toDateTime().isNull()) ||
            (type == QMetaType::QDate && value.toDate().isNull()) ||
            (type == QMetaType::QTime && value.toTime().isNull())) {
            bound = sqlite3_bind_null(stmt, at);
        } else {
            switch (type) {
            case QMetaType::QByteArray: {
                const QByteArray bytes = value.toByteArray();
                bound = sqlite3_bind_blob(stmt, at, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
                break;
            }
            case QMetaType::Int:
            case QMetaType::Bool:
                bound = sqlite3_bind_int(stmt, at, value.toInt());
                break;
            case QMetaType::Double:
                bound = sqlite3_bind_double(stmt, at, value.toDouble());
                break;
            case QMetaType::UInt:
            case QMetaType::LongLong:
                bound = sqlite3_bind_int64(stmt, at, value.toLongLong());
                break;
            default: {
                QString text;
                if (type == QMetaType::QDateTime)
                    text = value.toDateTime().toString(Qt::ISODateWithMs);
                else if (type == QMetaType::QTime)
                    text = value.toTime().toString(u"hh:mm:ss.zzz");
                else
                    text = value.toString();
                const QByteArray utf8 = text.toUtf8();
                bound = sqlite3_bind_text(stmt, at, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
                break;
            }
            }
        }
        if (bound != SQLITE_OK) {
            *reason = reasonOf("Unable to bind parameters");
            return false;
        }
    }
    const int stepped = sqlite3_step(stmt);
    if (stepped == SQLITE_ROW) {
        active = true;
        firstRow = true;
        return true;
    }
    if (stepped == SQLITE_DONE)
        return true;
    *reason = reasonOf("Unable to fetch row");
    sqlite3_reset(stmt);
    return false;
}

bool Database::Statement::next()
{
    if (firstRow) {
        firstRow = false;
        onRow = true;
        return true;
    }
    if (!active) {
        onRow = false;
        return false;
    }
    const int stepped = sqlite3_step(stmt);
    if (stepped == SQLITE_ROW) {
        onRow = true;
        return true;
    }
    if (stepped != SQLITE_DONE)
        std::fprintf(stderr, "velmora-demo-server: database: %s\n",
                     qPrintable(reasonOf("Unable to fetch row")));
    // Done: the statement holds no read any more.
    sqlite3_reset(stmt);
    active = false;
    onRow = false;
    return false;
}

QVariant Database::Statement::value(int column) const
{
    if (!onRow || column < 0 || column >= sqlite3_column_count(stmt))
        return {};
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(stmt, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, column));
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    case SQLITE_BLOB: {
        const char *bytes = static_cast<const char *>(sqlite3_column_blob(stmt, column));
        return QVariant(QByteArray(bytes, sqlite3_column_bytes(stmt, column)));
    }
    default: {
        const char *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, column));
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(stmt, column)));
    }
    }
}

template <typename Name> int Database::Statement::indexOf(Name name) const
{
    if (!m_names) {
        QList<QString> names;
        const int count = sqlite3_column_count(stmt);
        for (int i = 0; i < count; ++i)
            names.append(QString::fromUtf8(sqlite3_column_name(stmt, i)).remove(QLatin1Char('"')));
        m_names = std::move(names);
    }
    for (int i = 0; i < int(m_names->size()); ++i) {
        if (QStringView(m_names->at(i)).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool Database::Rows::next()
{
    return m_statement->next();
}

QVariant Database::Rows::value(int column) const
{
    return m_statement->value(column);
}

QVariant Database::Rows::value(const QString &column) const
{
    const int at = indexOf(QStringView(column));
    if (at < 0) {
        std::fprintf(stderr, "velmora-demo-server: database: unknown field name '%s'\n", qPrintable(column));
        return {};
    }
    return value(at);
}

int Database::Rows::indexOf(QLatin1StringView name) const
{
    return m_statement->indexOf(name);
}

int Database::Rows::indexOf(QStringView name) const
{
    return m_statement->indexOf(name);
}

QVariant Database::Rows::lastInsertId() const
{
    const qint64 id = sqlite3_last_insert_rowid(m_statement->handle);
    return id ? QVariant(id) : QVariant();
}

int Database::Rows::numRowsAffected() const
{
    return sqlite3_changes(m_statement->handle);
}

// The prepared statements of one connection, by their SQL text.
struct Database::Statements {
    QHash<QString, std::shared_ptr<Statement>> prepared;
    bool resetPending = false;

    void resetUnheld()
    {
        resetPending = false;
        for (const std::shared_ptr<Statement> &statement : std::as_const(prepared)) {
            if (statement->active && statement.use_count() == 1)
                statement->reset();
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

// How long a statement waits for another connection's lock before it fails, as the Qt driver waits.
constexpr int busyTimeoutMs = 5000;

} // namespace

Database::Database() : m_statements(std::make_shared<Statements>()), m_owner(QThread::currentThread()) {}

Database::~Database()
{
    close();
}

bool Database::open(const QString &file, QString *error)
{
    close();
    sqlite3 *handle = nullptr;
    // Each connection is used on one thread only: SQLite's own locks per call are left out.
    const int opened =
        sqlite3_open_v2(QFile::encodeName(file).constData(), &handle,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (opened != SQLITE_OK) {
        if (error)
            *error = QStringLiteral("cannot open %1: %2")
                         .arg(file, handle ? QString::fromUtf8(sqlite3_errmsg(handle))
                                           : QString::fromUtf8(sqlite3_errstr(opened)));
        sqlite3_close(handle);
        return false;
    }
    sqlite3_busy_timeout(handle, busyTimeoutMs);
    m_handle = handle;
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
    // The kept statements go with the connection; one a caller still holds keeps the connection
    // until it goes too.
    m_statements->prepared.clear();
    m_statements->resetPending = false;
    if (!m_handle)
        return;
    sqlite3_close_v2(m_handle);
    m_handle = nullptr;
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
    if (!m_handle) {
        if (error)
            *error = QStringLiteral("the database is not open");
        return std::nullopt;
    }
    Statements &statements = *m_statements;
    std::shared_ptr<Statement> statement;
    QString reason;
    const auto kept = statements.prepared.constFind(sql);
    // Nobody reads the kept statement's rows any more: it runs again with the new values.
    if (kept != statements.prepared.constEnd() && kept->use_count() == 1) {
        statement = *kept;
    } else {
        const QByteArray text = sql.toUtf8();
        sqlite3_stmt *prepared = nullptr;
        const char *tail = nullptr;
        if (sqlite3_prepare_v2(m_handle, text.constData(), int(text.size()), &prepared, &tail) != SQLITE_OK) {
            reason =
                QString::fromUtf8(sqlite3_errmsg(m_handle)) + QLatin1String(" Unable to execute statement");
            sqlite3_finalize(prepared);
        } else if (!prepared || (tail && !QByteArrayView(tail).trimmed().isEmpty())) {
            reason = QStringLiteral("Unable to execute multiple statements at a time");
            sqlite3_finalize(prepared);
        } else {
            statement = std::make_shared<Statement>(m_handle, prepared);
            if (kept == statements.prepared.constEnd() && keepsPrepared(sql))
                statements.prepared.insert(sql, statement);
        }
    }
    const bool writes = !onlyReads(sql);
    if (writes)
        ++m_version;
    const bool ok = statement && statement->execute(values, &reason);
    // Again once the change is in: a worker that read the version while the statement ran read the
    // rows from before it.
    if (writes)
        ++m_version;
    if (!ok) {
        std::fprintf(stderr, "velmora-demo-server: database: %s\n", qPrintable(reason));
        if (error)
            *error = reason;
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
    return Rows(std::move(statement));
}

QVariant Database::scalar(const QString &sql, const QVariantList &values) const
{
    std::optional<Rows> query = run(sql, values);
    if (!query || !query->next())
        return {};
    return query->value(0);
}

bool Database::execute(const char *sql)
{
    if (!m_handle)
        return false;
    return sqlite3_exec(m_handle, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool Database::transaction()
{
    return execute("BEGIN");
}

void Database::finishIdleStatements()
{
    m_statements->resetUnheld();
}

bool Database::commit()
{
    // Other connections (the workers') see the transaction's changes from here on.
    const bool done = execute("COMMIT");
    ++m_version;
    return done;
}

void Database::rollback()
{
    // What was read inside the transaction may be gone.
    ++m_version;
    execute("ROLLBACK");
}
