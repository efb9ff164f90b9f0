#pragma once

#include <QObject>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <limits>

// The outlines of the kit's shapes: a rectangle with chosen corners rounded, and the thin line of
// dividers and timelines. The QML shapes draw these paths.
class ShapePaths : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // The corners to round (QML enumerations start with a capital letter).
    enum Corner {
        TopLeft = 0x1,
        TopRight = 0x2,
        BottomLeft = 0x4,
        BottomRight = 0x8,
        AllCorners = 0xF,
    };
    Q_ENUM(Corner)
    Q_DECLARE_FLAGS(Corners, Corner)

    explicit ShapePaths(QObject *parent = nullptr);

    static constexpr qreal unlimitedRadius = std::numeric_limits<qreal>::infinity();

    // The radius actually drawn: no more than half the shorter side, never negative.
    static qreal effectiveRadius(const QRectF &rect, qreal radius);
    // The outline of rect with the chosen corners rounded and the others square.
    static QPainterPath roundedCorner(const QRectF &rect, qreal radius = unlimitedRadius,
                                      Corners corners = AllCorners);
    // A segment from (0, 0) to (0, height): the left edge of the frame, as long as it is high.
    static QPainterPath line(const QRectF &rect);
    // The same outlines as SVG path data, for QML's PathSvg.
    static QString svgPath(const QPainterPath &path);

    Q_INVOKABLE QString roundedCornerPath(qreal width, qreal height, qreal radius, int corners) const;
    Q_INVOKABLE QString linePath(qreal width, qreal height) const;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ShapePaths::Corners)
