#pragma once

#include "ui/PictureSession.h"

#include <QByteArray>
#include <QNetworkDiskCache>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

// The response cache of pictures on disk, keyed by the picture's address. It holds only 2xx replies
// whose body decodes as a picture, so an error page can never stand in for a picture.
class ImageResponseCache {
public:
    explicit ImageResponseCache(const QString &directory);

    // Under XDG_CACHE_HOME: "velmora/images". Main thread only.
    static std::shared_ptr<ImageResponseCache> shared();
    static QString defaultDirectory();

    std::optional<QByteArray> cachedBody(const QUrl &url);
    void store(const QUrl &url, int statusCode, const QByteArray &body);
    void clear() { m_cache.clear(); }
    QString directory() const { return m_cache.cacheDirectory(); }

private:
    QNetworkDiskCache m_cache;
};

// A picture's bytes, from the response cache when they are there, else downloaded once at creation.
// Any failure leaves `imageData` as it was (empty on a first load) and sets `failed`; an address that
// is no http or https URL makes no request at all and has failed from the start (an empty address is
// no picture and no failure).
class ImageLoaderAndCache : public QObject {
    Q_OBJECT
    Q_PROPERTY(QByteArray imageData READ imageData NOTIFY imageDataChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY failedChanged)

public:
    explicit ImageLoaderAndCache(const QString &imageURL, QObject *parent = nullptr);
    ImageLoaderAndCache(const QString &imageURL, PictureSession *session,
                        std::shared_ptr<ImageResponseCache> cache, QObject *parent = nullptr);

    QByteArray imageData() const { return m_imageData; }
    bool failed() const { return m_failed; }

signals:
    void imageDataChanged();
    void failedChanged();

private:
    QByteArray m_imageData;
    bool m_failed = false;
};
