#pragma once

#include "server/kit/Exchange.h"

#include <QJsonArray>
#include <QList>

// What arrived, for tests to read: method, path, query, header fields and body, with credentials,
// tokens, passwords and codes replaced before they are stored. Holds the latest entries only, within a
// count and a size, so that large or many requests cannot grow it (nor its dump) without bound.
class RequestLog {
public:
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

    void record(const ServerRequest &request);
    void clear();
    QJsonArray entries() const { return m_entries; }
    // The size of the stored entries as compact JSON text.
    qsizetype totalBytes() const { return m_totalBytes; }

    // A query string with the values of secret names replaced.
    static QString redactedQuery(const QString &rawQuery);
    // The body as text with secrets replaced: form fields and JSON members by name, multipart files by
    // name and size; any other body by its size.
    static QString redactedBody(const ServerRequest &request);

private:
    QString capped(const QString &text) const;
    void trim();

    Limits m_limits;
    QJsonArray m_entries;
    QList<qsizetype> m_sizes;
    qsizetype m_totalBytes = 0;
};
