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

// SVG path data (absolute and relative moves, lines, horizontal and vertical lines, quadratic and
// cubic curves, closes) as a painter path; nullopt for any other command.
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
