#include "ui/ImageMemoryCache.h"

std::optional<QImage> ImageMemoryCache::image(const QString &key)
{
    const auto it = m_entries.find(key);
    if (it == m_entries.end())
        return std::nullopt;
    it->lastUse = ++m_clock;
    return it->image;
}

void ImageMemoryCache::insert(const QString &key, const QImage &image)
{
    m_entries.insert(key, Entry{image, image.sizeInBytes(), ++m_clock});
    evict();
}

qint64 ImageMemoryCache::totalCost() const
{
    qint64 total = 0;
    for (const Entry &entry : m_entries)
        total += entry.cost;
    return total;
}

void ImageMemoryCache::evict()
{
    const auto overLimit = [this] {
        return (m_countLimit && m_entries.size() > *m_countLimit) ||
               (m_totalCostLimit && totalCost() > *m_totalCostLimit);
    };
    while (!m_entries.isEmpty() && overLimit()) {
        auto oldest = m_entries.begin();
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (it->lastUse < oldest->lastUse)
                oldest = it;
        }
        m_entries.erase(oldest);
    }
}
