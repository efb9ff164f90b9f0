#pragma once

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>

class ImageLoader;
class ImageLoaderAndCache;

// The picture of the one remote picture view (WebPicture.qml): fetched through the picture road and
// its shared cache (no header of ours, only http and https, only a 2xx reply that decodes), and
// whether the picture, rather than the placeholder, is to be shown. A failure keeps the placeholder and
// sets `failed`; nothing is retried unless retry() is called.
class RemotePicture : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl url READ url WRITE setUrl NOTIFY urlChanged)
    // The signed-in user's picture, as the stored user names it when load() runs; `url` is not used.
    Q_PROPERTY(bool storedUserPicture READ storedUserPicture WRITE setStoredUserPicture NOTIFY urlChanged)
    // What load() fetched; empty when there was nothing to fetch.
    Q_PROPERTY(QUrl address READ address NOTIFY addressChanged)
    Q_PROPERTY(QImage image READ image NOTIFY imageChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY imageChanged)
    Q_PROPERTY(QSize imageSize READ imageSize NOTIFY imageChanged)
    // The largest size the picture is kept at (scaled down, proportions kept); none keeps its own.
    Q_PROPERTY(QSize sourceSize READ sourceSize WRITE setSourceSize NOTIFY sourceSizeChanged)
    // The last load of a fetchable address ended without a picture.
    Q_PROPERTY(bool failed READ failed NOTIFY failedChanged)

public:
    explicit RemotePicture(QObject *parent = nullptr);
    ~RemotePicture() override;

    QUrl url() const { return m_url; }
    void setUrl(const QUrl &url);
    bool storedUserPicture() const { return m_storedUserPicture; }
    void setStoredUserPicture(bool stored);
    QUrl address() const { return m_address; }
    QImage image() const { return m_loaded ? m_image : QImage(); }
    bool loaded() const { return m_loaded; }
    QSize imageSize() const { return image().size(); }
    QSize sourceSize() const { return m_sourceSize; }
    void setSourceSize(const QSize &size);
    bool failed() const { return m_failed; }

    // Reads the address and fetches it.
    Q_INVOKABLE void load();
    // Loads again after a failure; nothing otherwise.
    Q_INVOKABLE void retry();

signals:
    void urlChanged();
    void addressChanged();
    void imageChanged();
    void sourceSizeChanged();
    void failedChanged();

private:
    void setFailed(bool failed);

    QUrl m_url;
    bool m_storedUserPicture = false;
    QUrl m_address;
    bool m_loaded = false;
    bool m_failed = false;
    QSize m_sourceSize;
    QImage m_image;
    std::unique_ptr<ImageLoader> m_loader;
};

// The bytes of a picture through the response cache: a new ImageLoaderAndCache for every address, as
// the view that holds one makes a new loader each time it is made, and for every retry.
class PictureBytes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY addressChanged)
    // Empty until the bytes are there.
    Q_PROPERTY(QByteArray imageData READ imageData NOTIFY imageDataChanged)
    // The picture did not load; retry() tries again.
    Q_PROPERTY(bool failed READ failed NOTIFY failedChanged)

public:
    explicit PictureBytes(QObject *parent = nullptr);
    ~PictureBytes() override;

    QString address() const { return m_address; }
    void setAddress(const QString &address);
    QByteArray imageData() const;
    bool failed() const;

    // Loads the address again, through the cache.
    Q_INVOKABLE void retry();

signals:
    void addressChanged();
    void imageDataChanged();
    void failedChanged();

private:
    void makeLoader();

    QString m_address;
    std::unique_ptr<ImageLoaderAndCache> m_loader;
};
