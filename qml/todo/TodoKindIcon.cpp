#include "TodoKindIcon.h"

#include "ui/ArtBook.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>

#include <cmath>
#include <optional>

namespace {

// An SVG elliptical arc from `from` to `to` (radii, the ellipse's rotation in degrees, the large-arc and
// sweep flags) added to the path as cubic curves of at most a quarter turn each, as SVG renderers draw
// it: radii too small to join the ends are scaled up, a zero radius draws a line.
void arcTo(QPainterPath &path, QPointF from, QPointF to, qreal rx, qreal ry, qreal degrees, bool large,
           bool sweep)
{
    if (from == to)
        return;
    rx = std::abs(rx);
    ry = std::abs(ry);
    if (rx == 0 || ry == 0) {
        path.lineTo(to);
        return;
    }
    const qreal phi = degrees * M_PI / 180;
    const qreal cosPhi = std::cos(phi);
    const qreal sinPhi = std::sin(phi);
    const qreal dx = (from.x() - to.x()) / 2;
    const qreal dy = (from.y() - to.y()) / 2;
    const qreal x1 = cosPhi * dx + sinPhi * dy;
    const qreal y1 = -sinPhi * dx + cosPhi * dy;
    if (const qreal lambda = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry); lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    const qreal denominator = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    const qreal numerator = rx * rx * ry * ry - denominator;
    qreal coefficient = denominator > 0 ? std::sqrt(std::max<qreal>(0, numerator / denominator)) : 0;
    if (large == sweep)
        coefficient = -coefficient;
    const qreal cx1 = coefficient * rx * y1 / ry;
    const qreal cy1 = -coefficient * ry * x1 / rx;
    const qreal cx = cosPhi * cx1 - sinPhi * cy1 + (from.x() + to.x()) / 2;
    const qreal cy = sinPhi * cx1 + cosPhi * cy1 + (from.y() + to.y()) / 2;
    const auto angle = [](qreal ux, qreal uy, qreal vx, qreal vy) {
        return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    };
    const qreal startAngle = angle(1, 0, (x1 - cx1) / rx, (y1 - cy1) / ry);
    qreal sweepAngle = angle((x1 - cx1) / rx, (y1 - cy1) / ry, (-x1 - cx1) / rx, (-y1 - cy1) / ry);
    if (!sweep && sweepAngle > 0)
        sweepAngle -= 2 * M_PI;
    else if (sweep && sweepAngle < 0)
        sweepAngle += 2 * M_PI;
    const int segments = std::max(1, int(std::ceil(std::abs(sweepAngle) / (M_PI / 2) - 0.001)));
    const qreal step = sweepAngle / segments;
    const qreal handle = 4.0 / 3.0 * std::tan(step / 4);
    const auto onEllipse = [&](qreal x, qreal y) {
        return QPointF(cx + rx * cosPhi * x - ry * sinPhi * y, cy + rx * sinPhi * x + ry * cosPhi * y);
    };
    for (int i = 0; i < segments; ++i) {
        const qreal a = startAngle + i * step;
        const qreal b = a + step;
        path.cubicTo(onEllipse(std::cos(a) - handle * std::sin(a), std::sin(a) + handle * std::cos(a)),
                     onEllipse(std::cos(b) + handle * std::sin(b), std::sin(b) - handle * std::cos(b)),
                     i + 1 == segments ? to : onEllipse(std::cos(b), std::sin(b)));
    }
}

// SVG path data (absolute and relative moves, lines, horizontal and vertical lines, quadratic and
// cubic curves, elliptical arcs, closes) as a painter path; nullopt for any other command.
std::optional<QPainterPath> pathOf(const QString &data)
{
    QPainterPath path;
    int at = 0;
    const int length = int(data.size());
    const auto skip = [&] {
        while (at < length && (data.at(at).isSpace() || data.at(at) == QLatin1Char(',')))
            ++at;
    };
    const auto number = [&](qreal &value) {
        skip();
        const int start = at;
        if (at < length && (data.at(at) == QLatin1Char('-') || data.at(at) == QLatin1Char('+')))
            ++at;
        while (at < length && (data.at(at).isDigit() || data.at(at) == QLatin1Char('.')))
            ++at;
        bool ok = false;
        value = QStringView(data).mid(start, at - start).toDouble(&ok);
        return ok;
    };
    QChar command;
    QPointF current;
    QPointF start;
    while (true) {
        skip();
        if (at >= length)
            return path;
        if (data.at(at).isLetter())
            command = data.at(at++);
        const bool relative = command.isLower();
        const QPointF origin = relative ? current : QPointF();
        qreal a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
        switch (command.toUpper().unicode()) {
        case 'M':
            if (!number(a) || !number(b))
                return std::nullopt;
            current = origin + QPointF(a, b);
            start = current;
            path.moveTo(current);
            // Further pairs after a move are lines.
            command = relative ? QLatin1Char('l') : QLatin1Char('L');
            break;
        case 'L':
            if (!number(a) || !number(b))
                return std::nullopt;
            current = origin + QPointF(a, b);
            path.lineTo(current);
            break;
        case 'H':
            if (!number(a))
                return std::nullopt;
            current.setX((relative ? current.x() : 0) + a);
            path.lineTo(current);
            break;
        case 'V':
            if (!number(a))
                return std::nullopt;
            current.setY((relative ? current.y() : 0) + a);
            path.lineTo(current);
            break;
        case 'Q':
            if (!number(a) || !number(b) || !number(c) || !number(d))
                return std::nullopt;
            path.quadTo(origin + QPointF(a, b), origin + QPointF(c, d));
            current = origin + QPointF(c, d);
            break;
        case 'C':
            if (!number(a) || !number(b) || !number(c) || !number(d) || !number(e) || !number(f))
                return std::nullopt;
            path.cubicTo(origin + QPointF(a, b), origin + QPointF(c, d), origin + QPointF(e, f));
            current = origin + QPointF(e, f);
            break;
        case 'A': {
            qreal large = 0;
            qreal sweep = 0;
            if (!number(a) || !number(b) || !number(c) || !number(large) || !number(sweep) || !number(d) ||
                !number(e))
                return std::nullopt;
            const QPointF to = origin + QPointF(d, e);
            arcTo(path, current, to, a, b, c, large != 0, sweep != 0);
            current = to;
            break;
        }
        case 'Z':
            path.closeSubpath();
            current = start;
            break;
        default:
            return std::nullopt;
        }
    }
}

QString keyOf(const QString &name, const QSizeF &size, const QColor &tint, const QPointF &offset, qreal ratio)
{
    return QStringLiteral("%1|%2x%3|%4|%5,%6|%7")
        .arg(name)
        .arg(size.width())
        .arg(size.height())
        .arg(tint.rgba())
        .arg(offset.x())
        .arg(offset.y())
        .arg(ratio);
}

} // namespace

QImage TodoKindIcon::picture(const QString &name, const QSizeF &size, const QColor &tint,
                             const QPointF &offset, qreal pixelRatio)
{
    static QHash<QString, QImage> kept;
    const QString key = keyOf(name, size, tint, offset, pixelRatio);
    if (const auto found = kept.constFind(key); found != kept.constEnd())
        return *found;
    QImage image;
    const std::optional<Art> art = ArtBook::find(name);
    if (art && !size.isEmpty() && pixelRatio > 0 && art->size.width() > 0 && art->size.height() > 0) {
        // One device pixel more each way, for the part of a pixel the corner falls into.
        image = QImage(int(std::ceil(size.width() * pixelRatio)) + 1,
                       int(std::ceil(size.height() * pixelRatio)) + 1, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.translate(offset);
        painter.scale(pixelRatio * size.width() / art->size.width(),
                      pixelRatio * size.height() / art->size.height());
        for (const ArtLayer &layer : art->layers) {
            std::optional<QPainterPath> path = pathOf(layer.path);
            if (!path)
                continue;
            path->setFillRule(Qt::OddEvenFill);
            if (!layer.stroke.isEmpty() && layer.strokeWidth > 0) {
                QPen pen(tint, layer.strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
                painter.setPen(pen);
            } else {
                painter.setPen(Qt::NoPen);
            }
            painter.setBrush(layer.fill.isEmpty() ? QBrush(Qt::NoBrush) : QBrush(tint));
            painter.drawPath(*path);
        }
    }
    kept.insert(key, image);
    return image;
}

TodoKindIcon::TodoKindIcon(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

void TodoKindIcon::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    m_imageChanged = true;
    emit nameChanged();
    update();
}

void TodoKindIcon::setTint(const QColor &tint)
{
    if (tint == m_tint)
        return;
    m_tint = tint;
    m_imageChanged = true;
    emit tintChanged();
    update();
}

void TodoKindIcon::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        m_imageChanged = true;
    update();
}

void TodoKindIcon::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change != ItemSceneChange)
        return;
    disconnect(m_frames);
    if (value.window)
        m_frames = connect(value.window, &QQuickWindow::beforeSynchronizing, this, &TodoKindIcon::checkOffset,
                           Qt::DirectConnection);
}

QPointF TodoKindIcon::pixelOffset() const
{
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QPointF corner = mapToScene(QPointF(0, 0)) * ratio;
    // In steps of a 64th of a pixel, so that a corner moved by rounding alone keeps its picture.
    const auto part = [](qreal at) { return std::round((at - std::floor(at)) * 64) / 64; };
    return {part(corner.x()), part(corner.y())};
}

void TodoKindIcon::checkOffset()
{
    if (pixelOffset() != m_offset)
        update();
}

QSGNode *TodoKindIcon::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *node = static_cast<QSGImageNode *>(old);
    const QPointF offset = pixelOffset();
    const qreal ratio = window()->effectiveDevicePixelRatio();
    if (m_imageChanged || !node || offset != m_offset) {
        m_imageChanged = false;
        m_offset = offset;
        const QImage image = picture(m_name, size(), m_tint, offset, ratio);
        if (image.isNull()) {
            delete node;
            return nullptr;
        }
        if (!node) {
            node = window()->createImageNode();
            node->setOwnsTexture(true);
            node->setFiltering(QSGTexture::Nearest);
        }
        node->setTexture(window()->createTextureFromImage(image));
        node->setSourceRect(QRectF(QPointF(0, 0), image.size()));
        // The image's corner on a whole device pixel, the picture's corner where the item's is.
        node->setRect(QRectF(-offset / ratio, QSizeF(image.size()) / ratio));
    }
    return node;
}
