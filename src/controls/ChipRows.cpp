#include "controls/ChipRows.h"

#include "ui/FontBook.h"

#include <QFontMetricsF>

namespace ChipRows {

QList<QList<int>> customChipRows(const QList<qreal> &chipWidths, qreal offeredWidth)
{
    const qreal available = offeredWidth - 40;
    QList<QList<int>> rows;
    QList<int> current;
    qreal total = 0;
    for (int index = 0; index < chipWidths.size(); ++index) {
        const qreal width = chipWidths.at(index);
        total += width;
        if (total <= available) {
            current.append(index);
        } else {
            if (!current.isEmpty())
                rows.append(current);
            current = {index};
            total = width;
        }
    }
    if (!current.isEmpty())
        rows.append(current);
    return rows;
}

qreal customChipWidth(const QString &name)
{
    return QFontMetricsF(FontBook::font(QString(), 14)).horizontalAdvance(name) + 30 + 5;
}

QList<QList<int>> customChipRows(const QList<Department> &departments, qreal offeredWidth)
{
    QList<qreal> widths;
    widths.reserve(departments.size());
    for (const Department &department : departments)
        widths.append(customChipWidth(department.name));
    return customChipRows(widths, offeredWidth);
}

int filterTagsVisibleCount(int tagCount, bool isViewMoreClicked)
{
    return tagCount >= 10 && !isViewMoreClicked ? 8 : tagCount;
}

bool isChosen(const BrowseFilterTagsData &tag)
{
    return tag.isSelected.value_or(false);
}

QList<BrowseFilterTagsData> selectedFilterTags(const QList<BrowseFilterTagsData> &tags)
{
    QList<BrowseFilterTagsData> selected;
    for (const BrowseFilterTagsData &tag : tags) {
        if (isChosen(tag))
            selected.append(tag);
    }
    return selected;
}

FilterTagTap tapFilterTag(QList<BrowseFilterTagsData> tags, int index)
{
    FilterTagTap tap;
    if (index >= 0 && index < tags.size())
        tags[index].isSelected = !isChosen(tags.at(index));
    tap.selectedTags = selectedFilterTags(tags);
    tap.tags = std::move(tags);
    tap.isSelected = true;
    tap.isFilterSelected = true;
    return tap;
}

} // namespace ChipRows
