#include "ui/PictureCache.h"

#include "base/PrivateFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QStandardPaths>
#include <QThreadPool>

ImageResponseCache::ImageResponseCache(const QString &directory)
{
    // Pictures of the learner's courses and colleagues stay the learner's.
    PrivateFiles::makeFolder(directory);
    m_cache.setCacheDirectory(directory);
    m_cache.setMaximumCacheSize(maximumSize);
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

PictureCache::PictureCache(std::shared_ptr<ImageMemoryCache> memory, std::shared_ptr<ImageResponseCache> disk)
    : m_memory(memory ? std::move(memory) : std::make_shared<ImageMemoryCache>()), m_disk(std::move(disk))
{
}

const std::shared_ptr<PictureCache> &PictureCache::shared()
{
    static const std::shared_ptr<PictureCache> cache = std::make_shared<PictureCache>(
        std::make_shared<ImageMemoryCache>(countLimit, totalCostLimit), ImageResponseCache::shared());
    return cache;
}

std::optional<QByteArray> PictureCache::bytes(const QUrl &url)
{
    return m_disk ? m_disk->cachedBody(url) : std::nullopt;
}

void PictureCache::store(const QUrl &url, const Picture &picture)
{
    m_memory->insert(url, picture.image);
    if (m_disk && !picture.bytes.isEmpty())
        m_disk->store(url, picture.statusCode, picture.bytes);
}

PictureFetch PictureLoader::load(const QUrl &url, const std::shared_ptr<PictureCache> &cache,
                                 QObject *context, PictureSession::Completion completion,
                                 const Options &options)
{
    PictureSession *session = options.session ? options.session : PictureSession::shared();
    if (cache && !options.skipMemory) {
        if (const std::optional<QImage> cached = cache->image(url)) {
            // Later, as a download would be, so that callers see one order of events.
            return session->deliver(context, std::move(completion),
                                    Result<Picture, AnyError>::success(Picture{QByteArray(), *cached, 200}));
        }
    }
    // What was fetched fills the cache even when the one who asked is gone by then.
    const QPointer<QObject> guard(context);
    const bool guarded = context != nullptr;
    const auto keepAndHand = [cache, url, guard, guarded, completion = std::move(completion)](
                                 bool toDisk, Result<Picture, AnyError> result) {
        if (cache && result.isSuccess()) {
            if (toDisk)
                cache->store(url, result.value());
            else
                cache->memory()->insert(url, result.value().image);
        }
        if (completion && (!guarded || guard))
            completion(std::move(result));
    };
    if (cache && !options.skipDisk && PictureSession::isFetchable(url)) {
        if (std::optional<QByteArray> stored = cache->bytes(url)) {
            return session->decode(
                url, std::move(*stored), 200, nullptr,
                [keepAndHand](Result<Picture, AnyError> result) { keepAndHand(false, std::move(result)); },
                options.decodePool);
        }
    }
    return session->fetch(
        url, nullptr,
        [keepAndHand](Result<Picture, AnyError> result) { keepAndHand(true, std::move(result)); },
        options.decodePool);
}
