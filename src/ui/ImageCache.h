#pragma once

#include "ui/ImageMemoryCache.h"

#include <QImage>
#include <QUrl>

#include <memory>
#include <optional>

// Where a loader keeps decoded pictures by address.
class ImageCache {
public:
    virtual ~ImageCache() = default;
    virtual std::optional<QImage> image(const QUrl &url) = 0;
    // Stores the picture under the address; none removes the entry.
    virtual void setImage(const QUrl &url, const std::optional<QImage> &image) = 0;
};

// A bounded memory cache: at most 100 pictures and 100 MiB of picture data. Copies share one store.
class TemporaryImageCache : public ImageCache {
public:
    static constexpr qsizetype countLimit = 100;
    static constexpr qint64 totalCostLimit = 100LL * 1024 * 1024;

    TemporaryImageCache() : m_cache(std::make_shared<ImageMemoryCache>(countLimit, totalCostLimit)) {}

    std::optional<QImage> image(const QUrl &url) override { return m_cache->image(url); }
    void setImage(const QUrl &url, const std::optional<QImage> &image) override
    {
        if (image)
            m_cache->insert(url, *image);
        else
            m_cache->remove(url);
    }

    const std::shared_ptr<ImageMemoryCache> &cache() const { return m_cache; }

private:
    std::shared_ptr<ImageMemoryCache> m_cache;
};

// The cache screens get unless they are given another: one TemporaryImageCache for the process,
// made on first use.
struct ImageCacheKey {
    static std::shared_ptr<ImageCache> defaultValue();
};
