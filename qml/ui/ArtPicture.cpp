#include "ArtPicture.h"

#include "ui/ArtBook.h"
#include "ui/SvgPathData.h"

#include <QHash>
#include <QList>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <memory>

namespace {

struct DrawnLayer {
    QPainterPath outline;
    QString fill;
    QString stroke;
    qreal strokeWidth = 0;
};

struct Drawing {
    QSizeF size;
    QList<DrawnLayer> layers;
};

// Each picture's outlines, read from its path data once per name (the book does not change).
const Drawing *drawingOf(const QString &name)
{
    static QHash<QString, std::shared_ptr<const Drawing>> drawings;
    if (auto found = drawings.constFind(name); found != drawings.cend())
        return found->get();
    std::shared_ptr<Drawing> drawing;
    if (const std::optional<Art> art = ArtBook::find(name)) {
        drawing = std::make_shared<Drawing>();
        drawing->size = art->size;
        for (const ArtLayer &layer : art->layers)
            drawing->layers.append({svgPathData(layer.path), layer.fill, layer.stroke, layer.strokeWidth});
    }
    drawings.insert(name, drawing);
    return drawing.get();
}

} // namespace

ArtPicture::ArtPicture(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void ArtPicture::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    const Drawing *drawing = drawingOf(m_name);
    setImplicitSize(drawing ? drawing->size.width() : 0, drawing ? drawing->size.height() : 0);
    emit nameChanged();
    update();
}

void ArtPicture::setTemplate(bool on)
{
    if (m_template == on)
        return;
    m_template = on;
    emit lookChanged();
    update();
}

void ArtPicture::setTint(const QColor &tint)
{
    if (m_tint == tint)
        return;
    m_tint = tint;
    emit lookChanged();
    update();
}

void ArtPicture::setColours(QObject *colours)
{
    if (m_colours == colours)
        return;
    disconnect(m_coloursChanged);
    m_colours = colours;
    if (colours) {
        // Every colour of the palette follows one notifier (the interface style).
        const int index = colours->metaObject()->indexOfProperty("primary");
        if (index >= 0 && colours->metaObject()->property(index).hasNotifySignal()) {
            const QMetaMethod changed = colours->metaObject()->property(index).notifySignal();
            const int repaint = metaObject()->indexOfMethod("update()");
            m_coloursChanged = connect(colours, changed, this, metaObject()->method(repaint));
        }
    }
    emit lookChanged();
    update();
}

void ArtPicture::setFillMode(int mode)
{
    if (m_fillMode == mode)
        return;
    m_fillMode = mode;
    setClip(mode == 2);
    emit lookChanged();
    update();
}

bool ArtPicture::known() const
{
    return drawingOf(m_name) != nullptr;
}

QColor ArtPicture::colourOf(const QString &member) const
{
    if (m_template)
        return m_tint;
    return m_colours ? m_colours->property(member.toLatin1().constData()).value<QColor>() : QColor();
}

void ArtPicture::paint(QPainter *painter)
{
    const Drawing *drawing = drawingOf(m_name);
    if (!drawing || drawing->size.isEmpty())
        return;
    const qreal xScale = width() / drawing->size.width();
    const qreal yScale = height() / drawing->size.height();
    painter->setRenderHint(QPainter::Antialiasing);
    if (m_fillMode == 0) {
        painter->scale(xScale, yScale);
    } else {
        const qreal scale = m_fillMode == 2 ? std::max(xScale, yScale) : std::min(xScale, yScale);
        painter->translate((width() - drawing->size.width() * scale) / 2,
                           (height() - drawing->size.height() * scale) / 2);
        painter->scale(scale, scale);
    }
    for (const DrawnLayer &layer : drawing->layers) {
        if (!layer.fill.isEmpty())
            painter->fillPath(layer.outline, colourOf(layer.fill));
        if (!layer.stroke.isEmpty()) {
            QPen pen(colourOf(layer.stroke), layer.strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            painter->strokePath(layer.outline, pen);
        }
    }
}
