#pragma once

#include "kit/JSONCoding.h"

#include <QList>
#include <QString>

#include <optional>

// One sub-category of a category, carried as the server sends it: the filter sheets hand it on with
// its category and never show it. The dates stay texts.
struct Subcategory {
    std::optional<qint64> id;
    std::optional<qint64> categoryId;
    std::optional<QString> name;
    std::optional<qint64> createdBy;
    std::optional<qint64> updatedBy;
    std::optional<QString> status;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    bool operator==(const Subcategory &) const = default;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &Subcategory::id),
                          JSONField("categoryId", &Subcategory::categoryId),
                          JSONField("name", &Subcategory::name),
                          JSONField("createdBy", &Subcategory::createdBy),
                          JSONField("updatedBy", &Subcategory::updatedBy),
                          JSONField("status", &Subcategory::status),
                          JSONField("createdAt", &Subcategory::createdAt),
                          JSONField("updatedAt", &Subcategory::updatedAt)};
    }
};

// One category of a filter sheet, with its sub-categories; `isSelected` is the client's own mark
// (absent counts as not selected).
struct Category {
    std::optional<qint64> id;
    std::optional<QString> name;
    std::optional<bool> isSelected;
    std::optional<QList<Subcategory>> subcategory;

    bool operator==(const Category &) const = default;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &Category::id), JSONField("name", &Category::name),
                          JSONField("isSelected", &Category::isSelected),
                          JSONField("subcategory", &Category::subcategory)};
    }
};

// One level of a filter sheet; `isSelected` as for a category.
struct Courselevel {
    std::optional<qint64> id;
    std::optional<QString> name;
    std::optional<bool> isSelected;

    bool operator==(const Courselevel &) const = default;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &Courselevel::id), JSONField("name", &Courselevel::name),
                          JSONField("isSelected", &Courselevel::isSelected)};
    }
};

// The masters listing of the course filter sheet. The level list comes under "courselevels", all in
// lower case, as the platform sends it: "course_levels" fills nothing.
struct CategoryAndLevelData {
    std::optional<QList<Category>> categories;
    std::optional<QList<Courselevel>> courselevels;

    bool operator==(const CategoryAndLevelData &) const = default;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("categories", &CategoryAndLevelData::categories),
                          JSONField("courselevels", &CategoryAndLevelData::courselevels)};
    }
};
