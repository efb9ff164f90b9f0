#pragma once

#include "kit/JSONCoding.h"

#include <QList>
#include <QString>

#include <optional>

// One category of a filter sheet, with its sub-categories; `isSelected` is the client's own mark
// (absent counts as not selected).
struct Category {
    std::optional<qint64> id;
    std::optional<QString> name;
    std::optional<bool> isSelected;
    std::optional<QList<Category>> subcategory;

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
