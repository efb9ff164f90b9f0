#include "ui/ImageLoaderAndCache.h"

#include "kit/Console.h"

#include <QPointer>

ImageLoaderAndCache::ImageLoaderAndCache(const QString &imageURL, QObject *parent)
    : ImageLoaderAndCache(imageURL, PictureSession::shared(), nullptr, parent)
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
    // Without a store of its own, the process's picture cache.
    const std::shared_ptr<PictureCache> pictures =
        cache ? std::make_shared<PictureCache>(nullptr, std::move(cache)) : PictureCache::shared();
    if (const std::optional<QByteArray> cached = pictures->bytes(url)) {
        Console::print(lcUi, QStringLiteral("got image from cache"));
        m_imageData = *cached;
        return;
    }
    // The download runs to its end and fills the cache even when this loader is gone by then.
    const QPointer<ImageLoaderAndCache> self(this);
    PictureLoader::Options options;
    options.skipMemory = true; // the bytes are wanted
    options.skipDisk = true;   // looked up above
    options.session = session;
    PictureLoader::load(
        url, pictures, nullptr,
        [self](Result<Picture, AnyError> result) {
            if (result.isFailure()) {
                if (self && !self->m_failed) {
                    self->m_failed = true;
                    emit self->failedChanged();
                }
                return;
            }
            Console::print(lcUi, QStringLiteral("downloaded from internet"));
            if (!self)
                return;
            self->m_imageData = result.value().bytes;
            emit self->imageDataChanged();
        },
        options);
}
