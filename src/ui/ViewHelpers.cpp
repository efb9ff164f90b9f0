#include "ui/ViewHelpers.h"

qreal FullModal::offset(ModalAnimationStyle style, bool isPresented, qreal height, qreal topInset,
                        qreal bottomInset)
{
    if (style == ModalAnimationStyle::slide && !isPresented)
        return height + topInset + bottomInset;
    return 0;
}

qreal FullModal::opacity(ModalAnimationStyle style, bool isPresented)
{
    if (style == ModalAnimationStyle::fade)
        return isPresented ? 1 : 0;
    return 1;
}

HiddenLayout isHidden(bool hidden, bool remove)
{
    if (!hidden)
        return {true, true};
    return {false, !remove};
}

QList<QList<std::optional<QString>>> gridRows(const QStringList &tags)
{
    constexpr qsizetype columns = 4;
    QList<QList<std::optional<QString>>> rows;
    const qsizetype rowCount = (tags.size() + columns - 1) / columns;
    for (qsizetype row = 0; row < rowCount; ++row) {
        QList<std::optional<QString>> cells;
        for (qsizetype column = 0; column < columns; ++column) {
            const qsizetype index = row * columns + column;
            cells.append(index < tags.size() ? std::optional<QString>(tags.at(index)) : std::nullopt);
        }
        rows.append(cells);
    }
    return rows;
}
