#include "ui/ImageLoaderAndCache.h"

#include "base/PrivateFiles.h"

#include "kit/Console.h"

#include <QDir>
#include <QPointer>
#include <QStandardPaths>

ImageResponseCache::ImageResponseCache(const QString &directory)
{
    // Pictures of the learner's courses and colleagues stay the learner's.
    PrivateFiles::makeFolder(directory);
    m_cache.setCacheDirectory(directory);
}

QString ImageResponseCache::defaultDirectory()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
        .filePath(QStringLiteral("velmora/images"));
}

std::shared_ptr<ImageResponseCache> ImageResponseCache::shared()
{
    static const std::shared_ptr<ImageResponseCache> cache =
        std::make_shared<ImageResponseCache>(defaultDirectory());
    return cache;
}

std::optional<QByteArray> ImageResponseCache::cachedBody(const QUrl &url)
{
    std::unique_ptr<QIODevice> device(m_cache.data(url));
    if (!device)
        return std::nullopt;
    return device->readAll();
}

void ImageResponseCache::store(const QUrl &url, int statusCode, const QByteArray &body)
{
    QNetworkCacheMetaData metaData;
    metaData.setUrl(url);
    metaData.setSaveToDisk(true);
    metaData.setAttributes({{QNetworkRequest::HttpStatusCodeAttribute, statusCode}});
    QIODevice *device = m_cache.prepare(metaData);
    if (!device)
        return;
    device->write(body);
    m_cache.insert(device);
}

ImageLoaderAndCache::ImageLoaderAndCache(const QString &imageURL, QObject *parent)
    : ImageLoaderAndCache(imageURL, PictureSession::shared(), ImageResponseCache::shared(), parent)
{
}

ImageLoaderAndCache::ImageLoaderAndCache(const QString &imageURL, PictureSession *session,
                                         std::shared_ptr<ImageResponseCache> cache, QObject *parent)
    : QObject(parent)
{
    const QUrl url(imageURL, QUrl::StrictMode);
    if (imageURL.isEmpty())
        return;
    if (!PictureSession::isFetchable(url)) {
        m_failed = true;
        return;
    }
    if (const std::optional<QByteArray> cached = cache->cachedBody(url)) {
        Console::print(lcUi, QStringLiteral("got image from cache"));
        m_imageData = *cached;
        return;
    }
    // The download runs to its end and fills the cache even when this loader is gone by then.
    const QPointer<ImageLoaderAndCache> self(this);
    session->fetch(url, nullptr, [self, url, cache](Result<Picture, AnyError> result) {
        if (result.isFailure()) {
            if (self && !self->m_failed) {
                self->m_failed = true;
                emit self->failedChanged();
            }
            return;
        }
        cache->store(url, result.value().statusCode, result.value().bytes);
        Console::print(lcUi, QStringLiteral("downloaded from internet"));
        if (!self)
            return;
        self->m_imageData = result.value().bytes;
        emit self->imageDataChanged();
    });
}
