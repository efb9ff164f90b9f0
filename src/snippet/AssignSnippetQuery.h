#pragma once

#include "kit/JSONCoding.h"

#include <QList>
#include <QString>

// A snippet shared with other learners as a to-do.
struct AssignSnippetQuery {
    QString description;
    QList<qint64> users;
    qint64 priority = 0;
    QString due_date;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("description", &AssignSnippetQuery::description),
                          JSONField("users", &AssignSnippetQuery::users),
                          JSONField("priority", &AssignSnippetQuery::priority),
                          JSONField("due_date", &AssignSnippetQuery::due_date)};
    }
};
