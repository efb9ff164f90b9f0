#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A to-do card's kind icon (and its other one-colour marks): an application picture by its asset
// name, as a template in one tint.
// The picture is painted once per name, size and tint, the way the scene's shapes paint it, and every
// card of that kind draws that one image: no shapes are built per card. An unknown name draws nothing.
class TodoKindIcon : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QColor tint READ tint WRITE setTint NOTIFY tintChanged)

public:
    explicit TodoKindIcon(QQuickItem *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &name);
    QColor tint() const { return m_tint; }
    void setTint(const QColor &tint);

    // The picture as the cards draw it, in device pixels, its top left corner `offset` device pixels
    // (less than one) into the image, as the shapes would be drawn there (kept per name, size, tint
    // and offset); a null image when unknown.
    static QImage picture(const QString &name, const QSizeF &size, const QColor &tint, const QPointF &offset,
                          qreal pixelRatio);

signals:
    void nameChanged();
    void tintChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    // Where the item's corner falls inside a device pixel; a move of the scene that changes it paints
    // again, as the shapes would be drawn again.
    QPointF pixelOffset() const;
    void checkOffset();

    QString m_name;
    QPointF m_offset{-1, -1};
    QMetaObject::Connection m_frames;
    QColor m_tint{Qt::black};
    bool m_imageChanged = true;
};
