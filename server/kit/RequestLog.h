#pragma once

#include "server/kit/Exchange.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMutex>

#include <optional>

// What arrived, for tests to read: method, path, query, header fields and body, with credentials,
// tokens, passwords and codes replaced before they are stored. Holds the latest entries only, within a
// count and a size, so that large or many requests cannot grow it (nor its dump) without bound.
// Recording keeps the request as it came; its entry is made (redacted, cut and measured) only when
// the log is read, or when the requests waiting for that grow large. What the entries and their size
// are does not depend on when they are made: a request that would already have been pushed out by
// later ones is never made into an entry at all. Safe to use from any thread.
class RequestLog {
    // What an entry is made from: a request holding only its own bytes as they came (shared with the
    // request, not copied), not what the routes worked out from them, so that keeping it and letting
    // it go cost little.
    struct Waiting {
        ServerRequest request;
        qint64 receivedAtMs = 0;
        // What the kept request holds, to bound what waits.
        qsizetype heldBytes = 0;
    };

public:
    // The request a record pushed out of the log, if any. Its caller lets it go when it likes (once
    // its reply is sent, say), so that the freeing is not on the way to the reply.
    class PushedOut {
    public:
        PushedOut() = default;

    private:
        friend class RequestLog;
        std::optional<Waiting> m_waiting;
    };

    struct Limits {
        qsizetype maxEntries = 2000;
        // The stored entries together, measured as their compact JSON text.
        qsizetype maxTotalBytes = 4 * 1024 * 1024;
        // Characters of one body, query, path or header value; the rest is left out, with a note of
        // how much.
        qsizetype maxFieldChars = 4096;
    };

    RequestLog() = default;
    explicit RequestLog(const Limits &limits) : m_limits(limits) {}

    void setLimits(const Limits &limits);
    const Limits &limits() const { return m_limits; }

    PushedOut record(const ServerRequest &request);
    void clear();
    QJsonArray entries() const;
    // The size of the stored entries as compact JSON text.
    qsizetype totalBytes() const;

    // A query string with the values of secret names replaced.
    static QString redactedQuery(const QString &rawQuery);
    // The body as text with secrets replaced: form fields and JSON members by name, multipart files by
    // name and size; any other body by its size.
    static QString redactedBody(const ServerRequest &request);

private:
    QString capped(const QString &text) const;
    QJsonObject entryOf(const Waiting &waiting) const;
    // Makes the entries of the waiting requests.
    void settle() const;
    void trim() const;

    // Guards everything below.
    mutable QMutex m_lock;
    Limits m_limits;
    mutable QList<Waiting> m_waiting;
    mutable qsizetype m_waitingBytes = 0;
    mutable QJsonArray m_entries;
    mutable QList<qsizetype> m_sizes;
    mutable qsizetype m_totalBytes = 0;
};
