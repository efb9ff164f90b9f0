#pragma once

#include <QByteArray>
#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// Draws a decoded picture (or encoded bytes, decoded when set) into its frame: stretched, fitted or
// cropped to fill, optionally clipped to a rounded rectangle. Qt Quick's Image takes only addresses;
// the kit's loaders hand over pictures.
class PictureItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(QByteArray bytes READ bytes WRITE setBytes NOTIFY imageChanged)
    Q_PROPERTY(FillMode fillMode READ fillMode WRITE setFillMode NOTIFY fillModeChanged)
    Q_PROPERTY(qreal cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY cornerRadiusChanged)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY imageChanged)
    // The part of the frame to show, in the item's own coordinates, scaled up to fill the item: a
    // zoomed view draws only what it shows, from the source, at the zoom's scale. Empty: the whole
    // frame.
    Q_PROPERTY(QRectF visibleRect READ visibleRect WRITE setVisibleRect NOTIFY visibleRectChanged)

public:
    enum FillMode { Stretch, PreserveAspectFit, PreserveAspectCrop };
    Q_ENUM(FillMode)

    explicit PictureItem(QQuickItem *parent = nullptr);

    QImage image() const { return m_image; }
    void setImage(const QImage &image);
    QByteArray bytes() const { return m_bytes; }
    void setBytes(const QByteArray &bytes);
    FillMode fillMode() const { return m_fillMode; }
    void setFillMode(FillMode mode);
    qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal radius);
    bool hasImage() const { return !m_image.isNull(); }
    QRectF visibleRect() const { return m_visibleRect; }
    void setVisibleRect(const QRectF &rect);

    void paint(QPainter *painter) override;

signals:
    void imageChanged();
    void fillModeChanged();
    void cornerRadiusChanged();
    void visibleRectChanged();

private:
    QImage m_image;
    QByteArray m_bytes;
    FillMode m_fillMode = Stretch;
    qreal m_cornerRadius = 0;
    QRectF m_visibleRect;
};
