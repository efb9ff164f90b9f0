#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <QUrl>

#include <optional>

// Decoded pictures in memory by address. Without limits it keeps everything until removed; with a
// count or cost limit (cost: the picture's bytes) it evicts the least recently used first.
class ImageMemoryCache {
public:
    ImageMemoryCache() = default;
    ImageMemoryCache(std::optional<qsizetype> countLimit, std::optional<qint64> totalCostLimit)
        : m_countLimit(countLimit), m_totalCostLimit(totalCostLimit)
    {
    }

    // The key of an address: its full text, so two spellings are two entries.
    static QString key(const QUrl &url) { return url.toString(QUrl::FullyEncoded); }

    std::optional<QImage> image(const QString &key);
    std::optional<QImage> image(const QUrl &url) { return image(key(url)); }
    void insert(const QString &key, const QImage &image);
    void insert(const QUrl &url, const QImage &image) { insert(key(url), image); }
    void remove(const QString &key) { m_entries.remove(key); }
    void remove(const QUrl &url) { remove(key(url)); }
    void clear() { m_entries.clear(); }

    qsizetype count() const { return m_entries.size(); }
    qint64 totalCost() const;
    std::optional<qsizetype> countLimit() const { return m_countLimit; }
    std::optional<qint64> totalCostLimit() const { return m_totalCostLimit; }

private:
    struct Entry {
        QImage image;
        qint64 cost = 0;
        quint64 lastUse = 0;
    };
    void evict();

    std::optional<qsizetype> m_countLimit;
    std::optional<qint64> m_totalCostLimit;
    QHash<QString, Entry> m_entries;
    quint64 m_clock = 0;
};
