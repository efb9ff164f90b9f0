#include "ui/TagLayouts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>

namespace TagLayouts {

namespace {

QList<QList<int>> breakRows(const QList<qreal> &widths, qreal availableWidth, qreal spacing)
{
    QList<QList<int>> rows(1);
    qreal remaining = availableWidth;
    for (int index = 0; index < widths.size(); ++index) {
        remaining -= widths[index] + spacing;
        if (remaining >= 0) {
            rows.last().append(index);
        } else {
            rows.append(QList<int>{index});
            remaining = availableWidth - (widths[index] + spacing);
        }
    }
    return rows;
}

} // namespace

QList<QList<int>> flexibleRows(const QList<std::optional<qreal>> &measuredWidths, qreal availableWidth,
                               qreal spacing)
{
    QList<qreal> widths;
    widths.reserve(measuredWidths.size());
    for (const std::optional<qreal> &width : measuredWidths)
        widths.append(width.value_or(availableWidth));
    return breakRows(widths, availableWidth, spacing);
}

qreal estimatedItemWidth(const QString &item)
{
    QFont font;
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(17);
    return QFontMetricsF(font).horizontalAdvance(item);
}

QList<QList<int>> capsuleRows(const QStringList &items, qreal maxWidth)
{
    QList<qreal> widths;
    widths.reserve(items.size());
    for (const QString &item : items)
        widths.append(estimatedItemWidth(item));
    return breakRows(widths, maxWidth, 10);
}

QVariantList toVariant(const QList<QList<int>> &rows)
{
    QVariantList result;
    for (const QList<int> &row : rows) {
        QVariantList indexes;
        for (int index : row)
            indexes.append(index);
        result.append(QVariant(indexes));
    }
    return result;
}

} // namespace TagLayouts
