#pragma once

#include "kit/JSONCoding.h"

#include <QList>
#include <QString>

#include <optional>

// The form of a learning-activity to-do, for adding and for editing one.
struct TodoAddActivityQuery {
    // The to-do kind; the activity form sends "todo_learning_activity".
    QString type;
    std::optional<QString> title;
    QString description;
    bool is_mandatory = false;
    qint64 priority = 0;
    // As the form writes it.
    std::optional<QString> due_date;
    // Ids of the related knowledge areas.
    std::optional<QList<qint64>> related_ka;
    bool is_proof_of_completion_required = false;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("type", &TodoAddActivityQuery::type),
                          JSONField("title", &TodoAddActivityQuery::title),
                          JSONField("description", &TodoAddActivityQuery::description),
                          JSONField("is_mandatory", &TodoAddActivityQuery::is_mandatory),
                          JSONField("priority", &TodoAddActivityQuery::priority),
                          JSONField("due_date", &TodoAddActivityQuery::due_date),
                          JSONField("related_ka", &TodoAddActivityQuery::related_ka),
                          JSONField("is_proof_of_completion_required",
                                    &TodoAddActivityQuery::is_proof_of_completion_required)};
    }
};
