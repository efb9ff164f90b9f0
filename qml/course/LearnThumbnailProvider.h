#pragma once

#include <QQuickImageProvider>

class QQmlEngine;

// Serves the thumbnails of the learn-item view models to Image elements:
// "image://learnThumbnails/<key>/<content-material id>", the address a view model's thumbnailSource()
// gives. An unknown address gives an empty picture.
class LearnThumbnailProvider : public QQuickImageProvider {
public:
    LearnThumbnailProvider();

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // Adds the provider to the engine unless it has one already.
    static void install(QQmlEngine &engine);
};
