#pragma once

#include "kit/JSONCoding.h"

#include <QString>

#include <optional>

// One learner who posted snippets, as the snippet filter's posted-by picker offers them; `isSelected`
// is the client's own mark (absent counts as not selected).
struct SnippetPostedUsersData {
    std::optional<qint64> id;
    std::optional<QString> name;
    std::optional<bool> isSelected;

    bool operator==(const SnippetPostedUsersData &) const = default;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &SnippetPostedUsersData::id),
                          JSONField("name", &SnippetPostedUsersData::name),
                          JSONField("isSelected", &SnippetPostedUsersData::isSelected)};
    }
};
