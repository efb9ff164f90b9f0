#pragma once

#include "filter/BrowseFilterTagsData.h"
#include "filter/Category.h"
#include "kit/URLConvertible.h"

#include <QList>
#include <QStringList>

// The filter items of a filtered catalogue page (books, learning paths), in the order the server reads
// them: every "filters[category][i]", then every "filters[level][i]", then every "filters[topic][i]".
namespace CatalogueFilter {

struct Choice {
    QList<qint64> categories;
    QList<qint64> levels;
    QStringList topics;
};

// The sheet's chosen options as they are sent: an option without an id sends 0, a topic without a tag
// an empty text.
inline Choice ofOptions(const QList<Category> &categories, const QList<Courselevel> &levels,
                        const QList<BrowseFilterTagsData> &topics)
{
    Choice choice;
    for (const Category &category : categories)
        choice.categories.append(category.id.value_or(0));
    for (const Courselevel &level : levels)
        choice.levels.append(level.id.value_or(0));
    for (const BrowseFilterTagsData &topic : topics)
        choice.topics.append(topic.tag.value_or(QString()));
    return choice;
}

inline QList<URLQueryItem> items(const Choice &choice)
{
    QList<URLQueryItem> items;
    for (qsizetype i = 0; i < choice.categories.size(); ++i)
        items.append(URLQueryItem{QStringLiteral("filters[category][%1]").arg(i),
                                  QString::number(choice.categories.at(i))});
    for (qsizetype i = 0; i < choice.levels.size(); ++i)
        items.append(
            URLQueryItem{QStringLiteral("filters[level][%1]").arg(i), QString::number(choice.levels.at(i))});
    for (qsizetype i = 0; i < choice.topics.size(); ++i)
        items.append(URLQueryItem{QStringLiteral("filters[topic][%1]").arg(i), choice.topics.at(i)});
    return items;
}

} // namespace CatalogueFilter
