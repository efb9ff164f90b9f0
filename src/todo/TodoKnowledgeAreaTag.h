#pragma once

#include "kit/JSONCoding.h"

#include <QString>

// A knowledge-area tag of the to-do forms, filters and chips; equal when id and name are.
struct TodoKnowledgeAreaTag {
    qint64 id = 0;
    QString name;

    bool operator==(const TodoKnowledgeAreaTag &) const = default;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &TodoKnowledgeAreaTag::id),
                          JSONField("name", &TodoKnowledgeAreaTag::name)};
    }
};
