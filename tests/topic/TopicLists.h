#pragma once

#include "kit/JSONCoding.h"

#include <QByteArray>
#include <QString>

// The load-more operation of a topic list member ("courses", "events", "snippets", "paths", "books").
inline QByteArray moreOf(const QString &member)
{
    if (member == QLatin1String("events"))
        return "fetchMoreEvents";
    if (member == QLatin1String("snippets"))
        return "fetchMoreSnippets";
    return "fetchMoreCourses";
}

// One row of a topic list as the server writes it (snake-case keys); a fixture that does not decode
// ends the test program.
template <class Row> Row topicRow(const QByteArray &json)
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    const auto decoded = decoder.decode<Row>(json);
    if (!decoded.isSuccess())
        qFatal("fixture does not decode: %s", json.constData());
    return decoded.value();
}
