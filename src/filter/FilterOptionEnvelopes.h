#pragma once

// The named envelopes of the filter option replies. The loaders read the replies through the shared
// envelope (SuccessResponse); these records are kept for whoever reads a whole reply as one record.

#include "filter/BrowseFilterTagsData.h"
#include "filter/Category.h"
#include "filter/SnippetPostedUsersData.h"
#include "kit/JSONCoding.h"

#include <QList>
#include <QString>

#include <optional>

struct CourseFilterCategoryAndLevelModel {
    std::optional<bool> success;
    std::optional<QString> message;
    std::optional<CategoryAndLevelData> result;

    bool operator==(const CourseFilterCategoryAndLevelModel &) const = default;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("success", &CourseFilterCategoryAndLevelModel::success),
                          JSONField("message", &CourseFilterCategoryAndLevelModel::message),
                          JSONField("result", &CourseFilterCategoryAndLevelModel::result)};
    }
};

struct BrowseFilterTagsModel {
    std::optional<bool> success;
    std::optional<QString> message;
    std::optional<QList<BrowseFilterTagsData>> result;

    bool operator==(const BrowseFilterTagsModel &) const = default;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("success", &BrowseFilterTagsModel::success),
                          JSONField("message", &BrowseFilterTagsModel::message),
                          JSONField("result", &BrowseFilterTagsModel::result)};
    }
};

struct SnippetPostedUsersModel {
    std::optional<bool> success;
    std::optional<QString> message;
    std::optional<QList<SnippetPostedUsersData>> result;

    bool operator==(const SnippetPostedUsersModel &) const = default;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("success", &SnippetPostedUsersModel::success),
                          JSONField("message", &SnippetPostedUsersModel::message),
                          JSONField("result", &SnippetPostedUsersModel::result)};
    }
};
