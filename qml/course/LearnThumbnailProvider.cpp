#include "LearnThumbnailProvider.h"

#include "course/LearnThumbnails.h"

#include <QQmlEngine>

LearnThumbnailProvider::LearnThumbnailProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage LearnThumbnailProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    QImage image = LearnThumbnails::find(id);
    if (!image.isNull() && requestedSize.isValid())
        image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (size)
        *size = image.size();
    return image;
}

void LearnThumbnailProvider::install(QQmlEngine &engine)
{
    const QString id = QLatin1String(LearnThumbnails::providerId);
    if (!engine.imageProvider(id))
        engine.addImageProvider(id, new LearnThumbnailProvider);
}
