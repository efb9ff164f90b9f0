#pragma once

#include "kit/JSONCoding.h"

#include <QString>

#include <optional>

// One tag of a filter sheet; `isSelected` is the client's own mark (absent counts as not selected).
struct BrowseFilterTagsData {
    std::optional<qint64> id;
    std::optional<QString> tag;
    std::optional<bool> isSubscribed;
    std::optional<bool> isSelected;

    bool operator==(const BrowseFilterTagsData &) const = default;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &BrowseFilterTagsData::id),
                          JSONField("tag", &BrowseFilterTagsData::tag),
                          JSONField("isSubscribed", &BrowseFilterTagsData::isSubscribed),
                          JSONField("isSelected", &BrowseFilterTagsData::isSelected)};
    }
};
