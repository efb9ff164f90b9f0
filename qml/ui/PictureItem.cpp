#include "PictureItem.h"

#include <QPainter>
#include <QPainterPath>

PictureItem::PictureItem(QQuickItem *parent) : QQuickPaintedItem(parent) {}

void PictureItem::setImage(const QImage &image)
{
    m_image = image;
    m_bytes.clear();
    emit imageChanged();
    update();
}

void PictureItem::setBytes(const QByteArray &bytes)
{
    m_bytes = bytes;
    // Empty or undecodable bytes give an empty picture.
    m_image = QImage::fromData(bytes);
    emit imageChanged();
    update();
}

void PictureItem::setFillMode(FillMode mode)
{
    if (mode == m_fillMode)
        return;
    m_fillMode = mode;
    emit fillModeChanged();
    update();
}

void PictureItem::setCornerRadius(qreal radius)
{
    if (qFuzzyCompare(radius, m_cornerRadius))
        return;
    m_cornerRadius = radius;
    emit cornerRadiusChanged();
    update();
}

void PictureItem::setVisibleRect(const QRectF &rect)
{
    if (rect == m_visibleRect)
        return;
    m_visibleRect = rect;
    emit visibleRectChanged();
    update();
}

void PictureItem::paint(QPainter *painter)
{
    if (m_image.isNull() || width() <= 0 || height() <= 0)
        return;
    const QRectF frame(0, 0, width(), height());
    if (m_visibleRect.isValid() && !m_visibleRect.isEmpty()) {
        painter->scale(width() / m_visibleRect.width(), height() / m_visibleRect.height());
        painter->translate(-m_visibleRect.topLeft());
    }
    QRectF target = frame;
    if (m_fillMode != Stretch) {
        const QSizeF size =
            QSizeF(m_image.size())
                .scaled(frame.size(), m_fillMode == PreserveAspectFit ? Qt::KeepAspectRatio
                                                                      : Qt::KeepAspectRatioByExpanding);
        target = QRectF(QPointF(), size);
        target.moveCenter(frame.center());
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform, antialiasing());
    painter->setRenderHint(QPainter::Antialiasing, antialiasing());
    QPainterPath clip;
    if (m_cornerRadius > 0)
        clip.addRoundedRect(frame, m_cornerRadius, m_cornerRadius);
    else
        clip.addRect(frame);
    painter->setClipPath(clip);
    painter->drawImage(target, m_image);
}
