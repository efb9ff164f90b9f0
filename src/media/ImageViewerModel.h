#pragma once

#include "course/Material.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// What the full-screen viewer of a picture material shows: the title of its top bar, the picture's
// address and the zoom it opens at. The picture itself loads as a plain picture request (no token).
class ImageViewerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The material: a Material, or its JSON object (server or record keys). Anything else is no
    // material: no title and no picture.
    Q_PROPERTY(QVariant material READ material WRITE setMaterial NOTIFY materialChanged)
    // The material's name, else its file's name, else empty.
    Q_PROPERTY(QString title READ title NOTIFY materialChanged)
    // The material's address; empty when it has none or it is no URL.
    Q_PROPERTY(QUrl imageUrl READ imageUrl NOTIFY materialChanged)
    Q_PROPERTY(bool hasImageUrl READ hasImageUrl NOTIFY materialChanged)
    // The zoom the picture opens at (1: fitted). Read when the viewer opens; the learner's zoom lives
    // in the page's controller.
    Q_PROPERTY(qreal scale READ scale WRITE setScale NOTIFY scaleChanged)

public:
    static constexpr qreal defaultScale = 1.0;

    explicit ImageViewerModel(QObject *parent = nullptr);

    QVariant material() const { return m_given; }
    void setMaterial(const QVariant &material);
    QString title() const;
    QUrl imageUrl() const;
    bool hasImageUrl() const { return !imageUrl().isEmpty(); }
    qreal scale() const { return m_scale; }
    void setScale(qreal scale);

    // The material a screen hands over, absent when it is none.
    static std::optional<Material> materialFrom(const QVariant &value);

signals:
    void materialChanged();
    void scaleChanged();

private:
    QVariant m_given;
    std::optional<Material> m_material;
    qreal m_scale = defaultScale;
};
