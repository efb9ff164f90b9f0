#pragma once

#include "kit/JSONCoding.h"

#include <QList>
#include <QString>

// An event assigned to other learners as a to-do.
struct AssignEventQuery {
    QString description;
    QList<qint64> users;
    qint64 priority = 0;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("description", &AssignEventQuery::description),
                          JSONField("users", &AssignEventQuery::users),
                          JSONField("priority", &AssignEventQuery::priority)};
    }
};
