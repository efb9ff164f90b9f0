#pragma once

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
