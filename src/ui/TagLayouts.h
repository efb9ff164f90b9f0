#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

// How the wrapping tag layouts break their elements into rows. Both count the spacing after every
// element, the last of a row included, and a row whose remaining width comes out exactly 0 still
// takes the element. Rows hold element indexes.
namespace TagLayouts {

// FlexibleView: by each element's measured width against the width the layout was offered. An element
// not measured yet counts as the whole available width. The first row may come out empty (when the
// first element does not fit).
QList<QList<int>> flexibleRows(const QList<std::optional<qreal>> &measuredWidths, qreal availableWidth,
                               qreal spacing);

// CapsuleLayout: by an estimate of each item's text in the desktop's system font at 17 points, with a
// fixed 10 points of spacing, against the caller's maximum width.
QList<QList<int>> capsuleRows(const QStringList &items, qreal maxWidth);
qreal estimatedItemWidth(const QString &item);

// Rows of indexes as the screens take them: a list of lists of numbers.
QVariantList toVariant(const QList<QList<int>> &rows);

} // namespace TagLayouts
