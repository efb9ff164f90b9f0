#pragma once

#include "server/kit/Exchange.h"

#include <QJsonArray>
#include <QList>

// What arrived, for tests to read: method, path, query, header fields and body, with credentials,
// tokens, passwords and codes replaced before they are stored. Holds the latest entries only.
class RequestLog {
public:
    explicit RequestLog(qsizetype capacity = 2000) : m_capacity(capacity) {}

    void record(const ServerRequest &request);
    void clear() { m_entries = QJsonArray(); }
    QJsonArray entries() const { return m_entries; }

    // A query string with the values of secret names replaced.
    static QString redactedQuery(const QString &rawQuery);
    // The body as text with secrets replaced: form fields and JSON members by name, multipart files by
    // name and size; any other body by its size.
    static QString redactedBody(const ServerRequest &request);

private:
    QJsonArray m_entries;
    qsizetype m_capacity;
};
