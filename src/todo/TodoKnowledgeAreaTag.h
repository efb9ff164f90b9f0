#pragma once

#include "kit/JSONCoding.h"

#include <QList>
#include <QString>

// A knowledge-area tag of the to-do forms, filters and chips; equal when id and name are (letter case
// counts). Both fields are required.
struct TodoKnowledgeAreaTag {
    qint64 id = 0;
    QString name;

    // The process-wide default tag: id 0, empty name.
    static const TodoKnowledgeAreaTag &sample();

    bool operator==(const TodoKnowledgeAreaTag &) const = default;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &TodoKnowledgeAreaTag::id),
                          JSONField("name", &TodoKnowledgeAreaTag::name)};
    }
};
VELMORA_JSON_CODING_DECLARED(TodoKnowledgeAreaTag);

// Feeds id, then name.
size_t qHash(const TodoKnowledgeAreaTag &tag, size_t seed = 0);

// The knowledge-area listing reply as a record of its own; every field is required.
struct TodoKnowledgeArea {
    bool success = false;
    QString message;
    QList<TodoKnowledgeAreaTag> result;

    bool operator==(const TodoKnowledgeArea &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("success", &TodoKnowledgeArea::success),
                          JSONField("message", &TodoKnowledgeArea::message),
                          JSONField("result", &TodoKnowledgeArea::result)};
    }
};
