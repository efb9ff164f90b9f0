#pragma once

#include "kit/AnyError.h"
#include "kit/Result.h"
#include "ui/ImageMemoryCache.h"

#include <QImage>
#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>

class PictureCache;
class PictureSession;

// The picture loader of the screens (the user's picture, instructor cards, learn items). Each caller
// makes its own, so by default no two loaders share a picture. `image` starts as the placeholder and is
// replaced by every picture that loads; a failure leaves it as it was. It loads through the picture
// road (PictureLoader) over a memory cache of its own, or over the cache it is given.
class ImageLoader : public QObject {
    Q_OBJECT
    Q_PROPERTY(QImage image READ image NOTIFY imageChanged)

public:
    using Completion = std::function<void(Result<QImage, AnyError>)>;

    // Without a session the shared picture session; without a cache a new one without limits.
    explicit ImageLoader(QImage placeholder = QImage(), PictureSession *urlSession = nullptr,
                         std::shared_ptr<ImageMemoryCache> cache = nullptr, QObject *parent = nullptr);
    // Over a picture cache shared with others (PictureCache::shared(): memory and disk).
    explicit ImageLoader(std::shared_ptr<PictureCache> cache, QObject *parent = nullptr);

    QImage image() const { return m_image; }
    // The memory part of its cache.
    const std::shared_ptr<ImageMemoryCache> &cache() const;

    // A picture already in the cache makes no request; the completion still runs later, on the main
    // thread. A failure is written to the console and passed to the completion.
    void load(const QUrl &from, Completion completion);
    Q_INVOKABLE void load(const QUrl &from) { load(from, Completion()); }

signals:
    void imageChanged();

private:
    QImage m_image;
    PictureSession *m_urlSession;
    std::shared_ptr<PictureCache> m_cache;
};
