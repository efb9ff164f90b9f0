#pragma once

#include "controls/RecordVariants.h"
#include "filter/BrowseFilterTagsData.h"

#include <QList>
#include <QStringList>
#include <QVariantList>

// What the filter sheets do alike with a chosen tag: only a tag with text can be saved or sent.
namespace FilterChoice {

// The texts of the tags that have one, in order.
inline QStringList tagTexts(const QList<BrowseFilterTagsData> &tags)
{
    QStringList texts;
    for (const BrowseFilterTagsData &tag : tags)
        if (tag.tag && !tag.tag->isEmpty())
            texts.append(*tag.tag);
    return texts;
}

// The tags of the chips' maps; none when a map is no tag.
inline QList<BrowseFilterTagsData> tagsFrom(const QVariantList &values, const char *what)
{
    return RecordVariants::fromVariantList<BrowseFilterTagsData>(values, what)
        .value_or(QList<BrowseFilterTagsData>());
}

// The chips' choice: the chosen tags with text, and every offered tag marked exactly when chosen.
inline QList<BrowseFilterTagsData> markChosen(QList<BrowseFilterTagsData> &offered,
                                              const QList<BrowseFilterTagsData> &selected)
{
    QList<BrowseFilterTagsData> chosen;
    for (const BrowseFilterTagsData &tag : selected)
        if (tag.tag && !tag.tag->isEmpty())
            chosen.append(tag);
    const QStringList texts = tagTexts(chosen);
    for (BrowseFilterTagsData &tag : offered)
        tag.isSelected = tag.tag && texts.contains(*tag.tag);
    return chosen;
}

// Restores saved texts: the offered tags whose text is saved, in the offered order, each marked
// exactly when chosen.
template <class Saved>
inline QList<BrowseFilterTagsData> restoreSaved(QList<BrowseFilterTagsData> &offered, const Saved &saved)
{
    QList<BrowseFilterTagsData> chosen;
    for (BrowseFilterTagsData &tag : offered) {
        const bool isChosen = tag.tag && !tag.tag->isEmpty() && saved.contains(*tag.tag);
        if (isChosen)
            chosen.append(tag);
        tag.isSelected = isChosen;
    }
    return chosen;
}

} // namespace FilterChoice
