#pragma once

#include "ui/ImageMemoryCache.h"
#include "ui/PictureSession.h"

#include <QByteArray>
#include <QImage>
#include <QNetworkDiskCache>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

class QThreadPool;

// The pictures' store on disk, keyed by the picture's address. It holds only 2xx replies whose body
// decodes as a picture, so an error page can never stand in for a picture; past its size the oldest
// files go first.
class ImageResponseCache {
public:
    // The size Qt's network disk cache keeps by default.
    static constexpr qint64 maximumSize = 50LL * 1024 * 1024;

    explicit ImageResponseCache(const QString &directory);

    // Under XDG_CACHE_HOME: "velmora/images". Main thread only.
    static std::shared_ptr<ImageResponseCache> shared();
    static QString defaultDirectory();

    std::optional<QByteArray> cachedBody(const QUrl &url);
    void store(const QUrl &url, int statusCode, const QByteArray &body);
    void clear() { m_cache.clear(); }
    QString directory() const { return m_cache.cacheDirectory(); }
    qint64 maximumCacheSize() const { return m_cache.maximumCacheSize(); }

private:
    QNetworkDiskCache m_cache;
};

// The one cache of remote pictures: decoded pictures in memory (least recently used out first) over
// their bytes on disk, both by the source address. Only what the loader fetched and decoded goes in.
class PictureCache {
public:
    static constexpr qsizetype countLimit = 100;
    static constexpr qint64 totalCostLimit = 100LL * 1024 * 1024;

    // Without a memory cache a new one without limits; without a disk store, memory only.
    explicit PictureCache(std::shared_ptr<ImageMemoryCache> memory = nullptr,
                          std::shared_ptr<ImageResponseCache> disk = nullptr);

    // The process's cache: bounded memory over the shared disk store. Main thread only.
    static const std::shared_ptr<PictureCache> &shared();

    const std::shared_ptr<ImageMemoryCache> &memory() const { return m_memory; }
    const std::shared_ptr<ImageResponseCache> &disk() const { return m_disk; }

    std::optional<QImage> image(const QUrl &url) { return m_memory->image(url); }
    std::optional<QByteArray> bytes(const QUrl &url);
    void store(const QUrl &url, const Picture &picture);

private:
    std::shared_ptr<ImageMemoryCache> m_memory;
    std::shared_ptr<ImageResponseCache> m_disk;
};

// The one road of a remote picture: the memory cache, then the disk, then the picture session; a
// picture that came over the network is kept in both. Completions run on the main thread, always
// after the call returns, and never once `context` (when given) is gone. Without a cache it only fetches.
namespace PictureLoader {

struct Options {
    // Past the memory cache: the bytes are wanted (an animated picture's frames), or a fresh copy.
    bool skipMemory = false;
    // Past the disk too: fetch again (a refresh).
    bool skipDisk = false;
    // Where the bytes are decoded; the global pool by default.
    QThreadPool *decodePool = nullptr;
    // The shared session by default.
    PictureSession *session = nullptr;
};

PictureFetch load(const QUrl &url, const std::shared_ptr<PictureCache> &cache, QObject *context,
                  PictureSession::Completion completion, const Options &options = Options());

} // namespace PictureLoader
