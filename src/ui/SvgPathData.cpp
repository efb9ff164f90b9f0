#include "ui/SvgPathData.h"

#include <QList>

#include <cmath>
#include <numbers>

namespace {

class Reader {
public:
    explicit Reader(const QString &data) : m_data(data) {}

    void skipSpace()
    {
        while (m_at < m_data.size() && (m_data[m_at].isSpace() || m_data[m_at] == QLatin1Char(',')))
            ++m_at;
    }
    bool atEnd()
    {
        skipSpace();
        return m_at >= m_data.size();
    }
    bool atCommand()
    {
        skipSpace();
        return m_at < m_data.size() && m_data[m_at].isLetter() && m_data[m_at] != QLatin1Char('e') &&
               m_data[m_at] != QLatin1Char('E');
    }
    QChar command() { return m_data[m_at++]; }
    bool number(qreal &out)
    {
        skipSpace();
        const qsizetype start = m_at;
        auto digits = [this] {
            while (m_at < m_data.size() && m_data[m_at].isDigit())
                ++m_at;
        };
        if (m_at < m_data.size() && (m_data[m_at] == QLatin1Char('-') || m_data[m_at] == QLatin1Char('+')))
            ++m_at;
        digits();
        if (m_at < m_data.size() && m_data[m_at] == QLatin1Char('.')) {
            ++m_at;
            digits();
        }
        if (m_at < m_data.size() && (m_data[m_at] == QLatin1Char('e') || m_data[m_at] == QLatin1Char('E'))) {
            ++m_at;
            if (m_at < m_data.size() &&
                (m_data[m_at] == QLatin1Char('-') || m_data[m_at] == QLatin1Char('+')))
                ++m_at;
            digits();
        }
        bool ok = false;
        out = QStringView(m_data).mid(start, m_at - start).toDouble(&ok);
        if (!ok)
            m_at = start;
        return ok;
    }
    bool numbers(qreal *out, int count)
    {
        for (int i = 0; i < count; ++i)
            if (!number(out[i]))
                return false;
        return true;
    }

private:
    const QString &m_data;
    qsizetype m_at = 0;
};

// An endpoint arc with axis-aligned radii (SVG's conversion to a centre, then QPainterPath's arcTo).
void arcTo(QPainterPath &path, qreal rx, qreal ry, qreal rotation, bool large, bool sweep, QPointF to)
{
    const QPointF from = path.currentPosition();
    rx = std::abs(rx);
    ry = std::abs(ry);
    if (rx == 0 || ry == 0 || from == to) {
        path.lineTo(to);
        return;
    }
    const qreal phi = rotation * std::numbers::pi / 180;
    const qreal cosPhi = std::cos(phi);
    const qreal sinPhi = std::sin(phi);
    const qreal dx = (from.x() - to.x()) / 2;
    const qreal dy = (from.y() - to.y()) / 2;
    const qreal x1 = cosPhi * dx + sinPhi * dy;
    const qreal y1 = -sinPhi * dx + cosPhi * dy;
    const qreal lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    const qreal num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    const qreal den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    qreal factor = den == 0 ? 0 : std::sqrt(std::max<qreal>(0, num / den));
    if (large == sweep)
        factor = -factor;
    const qreal cx1 = factor * rx * y1 / ry;
    const qreal cy1 = -factor * ry * x1 / rx;
    const qreal cx = cosPhi * cx1 - sinPhi * cy1 + (from.x() + to.x()) / 2;
    const qreal cy = sinPhi * cx1 + cosPhi * cy1 + (from.y() + to.y()) / 2;
    auto angle = [](qreal ux, qreal uy, qreal vx, qreal vy) {
        return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    };
    const qreal theta = angle(1, 0, (x1 - cx1) / rx, (y1 - cy1) / ry);
    qreal delta = angle((x1 - cx1) / rx, (y1 - cy1) / ry, (-x1 - cx1) / rx, (-y1 - cy1) / ry);
    if (!sweep && delta > 0)
        delta -= 2 * std::numbers::pi;
    else if (sweep && delta < 0)
        delta += 2 * std::numbers::pi;
    const qreal toDegrees = 180 / std::numbers::pi;
    if (rotation == 0) {
        // QPainterPath counts angles anticlockwise on screen, SVG clockwise (y grows downwards).
        path.arcTo(QRectF(cx - rx, cy - ry, 2 * rx, 2 * ry), -theta * toDegrees, -delta * toDegrees);
        return;
    }
    // A rotated ellipse: the arc drawn round the origin, rotated and moved onto the centre.
    QPainterPath arc;
    arc.arcMoveTo(QRectF(-rx, -ry, 2 * rx, 2 * ry), -theta * toDegrees);
    arc.arcTo(QRectF(-rx, -ry, 2 * rx, 2 * ry), -theta * toDegrees, -delta * toDegrees);
    QTransform placed;
    placed.translate(cx, cy);
    placed.rotate(rotation);
    const QPainterPath moved = placed.map(arc);
    for (int i = 1; i < moved.elementCount(); ++i) {
        const QPainterPath::Element e = moved.elementAt(i);
        if (e.type == QPainterPath::CurveToElement) {
            path.cubicTo(e, moved.elementAt(i + 1), moved.elementAt(i + 2));
            i += 2;
        } else {
            path.lineTo(e);
        }
    }
}

} // namespace

QPainterPath svgPathData(const QString &data)
{
    QPainterPath path;
    Reader reader(data);
    QChar command;
    QPointF start;
    qreal n[7];
    while (!reader.atEnd()) {
        if (reader.atCommand())
            command = reader.command();
        else if (command.isNull())
            break;
        const bool relative = command.isLower();
        const QPointF at = relative ? path.currentPosition() : QPointF();
        switch (command.toUpper().unicode()) {
        case 'M':
            if (!reader.numbers(n, 2))
                return path;
            path.moveTo(at + QPointF(n[0], n[1]));
            start = path.currentPosition();
            // Pairs after the first are lines.
            command = relative ? QLatin1Char('l') : QLatin1Char('L');
            break;
        case 'L':
            if (!reader.numbers(n, 2))
                return path;
            path.lineTo(at + QPointF(n[0], n[1]));
            break;
        case 'H':
            if (!reader.numbers(n, 1))
                return path;
            path.lineTo((relative ? at.x() : 0) + n[0], path.currentPosition().y());
            break;
        case 'V':
            if (!reader.numbers(n, 1))
                return path;
            path.lineTo(path.currentPosition().x(), (relative ? at.y() : 0) + n[0]);
            break;
        case 'C':
            if (!reader.numbers(n, 6))
                return path;
            path.cubicTo(at + QPointF(n[0], n[1]), at + QPointF(n[2], n[3]), at + QPointF(n[4], n[5]));
            break;
        case 'Q':
            if (!reader.numbers(n, 4))
                return path;
            path.quadTo(at + QPointF(n[0], n[1]), at + QPointF(n[2], n[3]));
            break;
        case 'A':
            if (!reader.numbers(n, 7))
                return path;
            arcTo(path, n[0], n[1], n[2], n[3] != 0, n[4] != 0, at + QPointF(n[5], n[6]));
            break;
        case 'Z':
            path.closeSubpath();
            path.moveTo(start);
            command = QChar();
            break;
        default:
            return path;
        }
    }
    return path;
}
