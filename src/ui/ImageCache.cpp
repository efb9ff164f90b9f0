#include "ui/ImageCache.h"

std::shared_ptr<ImageCache> ImageCacheKey::defaultValue()
{
    static const std::shared_ptr<ImageCache> cache =
        std::make_shared<TemporaryImageCache>(PictureCache::shared());
    return cache;
}
