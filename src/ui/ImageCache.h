#pragma once

#include "ui/PictureCache.h"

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
    // The picture cache behind it, which the loader fills itself; none for a cache of another kind.
    virtual std::shared_ptr<PictureCache> pictures() const { return nullptr; }
};

// A bounded memory cache: at most 100 pictures and 100 MiB of picture data. Copies share one store.
class TemporaryImageCache : public ImageCache {
public:
    static constexpr qsizetype countLimit = PictureCache::countLimit;
    static constexpr qint64 totalCostLimit = PictureCache::totalCostLimit;

    TemporaryImageCache()
        : m_pictures(
              std::make_shared<PictureCache>(std::make_shared<ImageMemoryCache>(countLimit, totalCostLimit)))
    {
    }
    explicit TemporaryImageCache(std::shared_ptr<PictureCache> pictures) : m_pictures(std::move(pictures)) {}

    std::optional<QImage> image(const QUrl &url) override { return m_pictures->image(url); }
    void setImage(const QUrl &url, const std::optional<QImage> &image) override
    {
        if (image)
            m_pictures->memory()->insert(url, *image);
        else
            m_pictures->memory()->remove(url);
    }
    std::shared_ptr<PictureCache> pictures() const override { return m_pictures; }

    const std::shared_ptr<ImageMemoryCache> &cache() const { return m_pictures->memory(); }

private:
    std::shared_ptr<PictureCache> m_pictures;
};

// The cache screens get unless they are given another: the process's picture cache.
struct ImageCacheKey {
    static std::shared_ptr<ImageCache> defaultValue();
};
