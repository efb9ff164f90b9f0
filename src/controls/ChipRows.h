#pragma once

#include "filter/BrowseFilterTagsData.h"
#include "profile/Department.h"

#include <QList>
#include <QString>

// The rules of the chip rows and tag collections: how the expertise tags break into rows, how many
// chips the filter sheets show, and what a tap on a filter tag does.
namespace ChipRows {

// Rows of indexes for chips of the given widths in the width offered: 40 of it is margin, and a chip
// that would take a row past what is left starts the next row. A chip wider than that alone still
// gets a row of its own; there is never an empty row.
QList<QList<int>> customChipRows(const QList<qreal> &chipWidths, qreal offeredWidth);
// The estimate of one expertise chip: its name in the system font at 14 points, plus 35 (30 of
// capsule, 5 between chips).
qreal customChipWidth(const QString &name);
QList<QList<int>> customChipRows(const QList<Department> &departments, qreal offeredWidth);

// Ten or more tags show collapsed to the first eight until the sheet asks for all.
int filterTagsVisibleCount(int tagCount, bool isViewMoreClicked);
bool isChosen(const BrowseFilterTagsData &tag);

// What a tap on one filter tag leaves behind: the tag toggled (an absent mark counts as not selected),
// the selection rebuilt in the order of the tags (not of the taps), and both sheet flags set, also when
// the tap empties the selection.
struct FilterTagTap {
    QList<BrowseFilterTagsData> tags;
    QList<BrowseFilterTagsData> selectedTags;
    bool isSelected = false;
    bool isFilterSelected = false;
};
FilterTagTap tapFilterTag(QList<BrowseFilterTagsData> tags, int index);
QList<BrowseFilterTagsData> selectedFilterTags(const QList<BrowseFilterTagsData> &tags);

} // namespace ChipRows
