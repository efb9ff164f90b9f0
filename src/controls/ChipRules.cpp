#include "controls/ChipRules.h"

#include "controls/ChipRows.h"
#include "controls/RecordVariants.h"
#include "ui/TagLayouts.h"

ChipRules::ChipRules(QObject *parent) : QObject(parent) {}

QVariantList ChipRules::customChipRows(const QStringList &names, qreal offeredWidth) const
{
    QList<qreal> widths;
    for (const QString &name : names)
        widths.append(ChipRows::customChipWidth(name));
    return TagLayouts::toVariant(ChipRows::customChipRows(widths, offeredWidth));
}

int ChipRules::filterTagsVisibleCount(int tagCount, bool isViewMoreClicked) const
{
    return ChipRows::filterTagsVisibleCount(tagCount, isViewMoreClicked);
}

QVariantMap ChipRules::tapFilterTag(const QVariantList &tags, int index) const
{
    const auto decoded = RecordVariants::fromVariantList<BrowseFilterTagsData>(tags, "Filter tags");
    if (!decoded)
        return {{QStringLiteral("tags"), tags},
                {QStringLiteral("selectedTags"), QVariantList()},
                {QStringLiteral("isSelected"), false},
                {QStringLiteral("isFilterSelected"), false}};
    const ChipRows::FilterTagTap tap = ChipRows::tapFilterTag(*decoded, index);
    return {{QStringLiteral("tags"), RecordVariants::toVariantList(tap.tags)},
            {QStringLiteral("selectedTags"), RecordVariants::toVariantList(tap.selectedTags)},
            {QStringLiteral("isSelected"), tap.isSelected},
            {QStringLiteral("isFilterSelected"), tap.isFilterSelected}};
}

bool ChipRules::isChosen(const QVariantMap &tag) const
{
    return tag.value(QStringLiteral("isSelected")).toBool();
}
