#pragma once

#include <QList>
#include <QObject>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// One drawn layer of a picture: SVG path data in the picture's own units, filled and/or stroked with
// palette members (empty: not drawn).
struct ArtLayer {
    QString path;
    QString fill;
    QString stroke;
    qreal strokeWidth = 0;
};

// A picture of the application's own, by the asset name screens use ("retry", "forward_arrow-bold").
struct Art {
    QSizeF size;
    QList<ArtLayer> layers;
};

// The pictures and icons of the kit, drawn as vector paths so that they stay sharp at every size and
// can be tinted when a screen draws them as a template.
class ArtBook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ArtBook(QObject *parent = nullptr);

    static std::optional<Art> find(const QString &name);
    static QStringList names();

    // {width, height, layers: [{path, fill, stroke, strokeWidth}]}; width and height 0 when unknown.
    Q_INVOKABLE QVariantMap art(const QString &name) const;
    Q_INVOKABLE bool has(const QString &name) const;
};
