#include "ui/ShapePaths.h"

#include <cmath>

ShapePaths::ShapePaths(QObject *parent) : QObject(parent) {}

qreal ShapePaths::effectiveRadius(const QRectF &rect, qreal radius)
{
    if (!(radius > 0))
        return 0;
    return std::min(radius, std::min(rect.width(), rect.height()) / 2);
}

QPainterPath ShapePaths::roundedCorner(const QRectF &rect, qreal radius, Corners corners)
{
    QPainterPath path;
    if (rect.isEmpty())
        return path;
    const qreal r = effectiveRadius(rect, radius);
    const auto radiusAt = [&](Corner corner) { return corners.testFlag(corner) ? r : 0.0; };
    const qreal topLeft = radiusAt(TopLeft);
    const qreal topRight = radiusAt(TopRight);
    const qreal bottomRight = radiusAt(BottomRight);
    const qreal bottomLeft = radiusAt(BottomLeft);

    // Clockwise from the top edge; each rounded corner is a quarter circle.
    path.moveTo(rect.left() + topLeft, rect.top());
    path.lineTo(rect.right() - topRight, rect.top());
    if (topRight > 0)
        path.arcTo(QRectF(rect.right() - 2 * topRight, rect.top(), 2 * topRight, 2 * topRight), 90, -90);
    path.lineTo(rect.right(), rect.bottom() - bottomRight);
    if (bottomRight > 0)
        path.arcTo(QRectF(rect.right() - 2 * bottomRight, rect.bottom() - 2 * bottomRight, 2 * bottomRight,
                          2 * bottomRight),
                   0, -90);
    path.lineTo(rect.left() + bottomLeft, rect.bottom());
    if (bottomLeft > 0)
        path.arcTo(QRectF(rect.left(), rect.bottom() - 2 * bottomLeft, 2 * bottomLeft, 2 * bottomLeft), 270,
                   -90);
    path.lineTo(rect.left(), rect.top() + topLeft);
    if (topLeft > 0)
        path.arcTo(QRectF(rect.left(), rect.top(), 2 * topLeft, 2 * topLeft), 180, -90);
    path.closeSubpath();
    return path;
}

QPainterPath ShapePaths::line(const QRectF &rect)
{
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(0, rect.height());
    return path;
}

QString ShapePaths::svgPath(const QPainterPath &path)
{
    QString data;
    const auto number = [](qreal value) { return QString::number(value, 'g', 10); };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            data += QStringLiteral("M %1 %2 ").arg(number(element.x), number(element.y));
            break;
        case QPainterPath::LineToElement:
            data += QStringLiteral("L %1 %2 ").arg(number(element.x), number(element.y));
            break;
        case QPainterPath::CurveToElement: {
            const QPainterPath::Element first = path.elementAt(i + 1);
            const QPainterPath::Element second = path.elementAt(i + 2);
            data += QStringLiteral("C %1 %2 %3 %4 %5 %6 ")
                        .arg(number(element.x), number(element.y), number(first.x), number(first.y),
                             number(second.x), number(second.y));
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    return data.trimmed();
}

QString ShapePaths::roundedCornerPath(qreal width, qreal height, qreal radius, int corners) const
{
    const QRectF rect(0, 0, width, height);
    QString data = svgPath(roundedCorner(rect, radius, Corners::fromInt(corners & AllCorners)));
    // closeSubpath() ends on the start point; say "closed" so that the stroke joins there.
    return data.isEmpty() ? data : data + QStringLiteral(" Z");
}

QString ShapePaths::linePath(qreal width, qreal height) const
{
    return svgPath(line(QRectF(0, 0, width, height)));
}
