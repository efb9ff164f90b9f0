#include "controls/ChipRules.h"

#include "controls/ChipRows.h"
#include "kit/Console.h"

#include <QJsonValue>

namespace {

QVariantList rowsToVariant(const QList<QList<int>> &rows)
{
    QVariantList list;
    for (const QList<int> &row : rows) {
        QVariantList indexes;
        for (int index : row)
            indexes.append(index);
        list.append(QVariant(indexes));
    }
    return list;
}

std::optional<QList<BrowseFilterTagsData>> filterTags(const QVariantList &tags)
{
    const auto decoded = JSONDecoder().decode<QList<BrowseFilterTagsData>>(QJsonValue::fromVariant(QVariant(tags)));
    if (!decoded.isSuccess()) {
        Console::print(QStringLiteral("Filter tags refused: ") + decoded.error().description());
        return std::nullopt;
    }
    return decoded.value();
}

QVariantList filterTagsToVariant(const QList<BrowseFilterTagsData> &tags)
{
    QVariantList list;
    for (const BrowseFilterTagsData &tag : tags) {
        const auto json = Encodable::of(tag).toJSON(KeyEncodingStrategy::useDefaultKeys);
        list.append(json.isSuccess() ? json.value().toObject().toVariantMap() : QVariantMap());
    }
    return list;
}

} // namespace

ChipRules::ChipRules(QObject *parent) : QObject(parent) {}

QVariantList ChipRules::customChipRows(const QStringList &names, qreal offeredWidth) const
{
    QList<qreal> widths;
    for (const QString &name : names)
        widths.append(ChipRows::customChipWidth(name));
    return rowsToVariant(ChipRows::customChipRows(widths, offeredWidth));
}

int ChipRules::filterTagsVisibleCount(int tagCount, bool isViewMoreClicked) const
{
    return ChipRows::filterTagsVisibleCount(tagCount, isViewMoreClicked);
}

QVariantMap ChipRules::tapFilterTag(const QVariantList &tags, int index) const
{
    const auto decoded = filterTags(tags);
    if (!decoded)
        return {{QStringLiteral("tags"), tags}, {QStringLiteral("selectedTags"), QVariantList()},
                {QStringLiteral("isSelected"), false}, {QStringLiteral("isFilterSelected"), false}};
    const ChipRows::FilterTagTap tap = ChipRows::tapFilterTag(*decoded, index);
    return {{QStringLiteral("tags"), filterTagsToVariant(tap.tags)},
            {QStringLiteral("selectedTags"), filterTagsToVariant(tap.selectedTags)},
            {QStringLiteral("isSelected"), tap.isSelected},
            {QStringLiteral("isFilterSelected"), tap.isFilterSelected}};
}

bool ChipRules::isChosen(const QVariantMap &tag) const
{
    return tag.value(QStringLiteral("isSelected")).toBool();
}
