#pragma once

#include "ui/ImageCache.h"
#include "ui/PictureSession.h"

#include <QImage>
#include <QObject>
#include <QUrl>

#include <memory>

class QThreadPool;

// A picture loader with an exchangeable cache. A failed load publishes no picture (clearing one shown
// before) and leaves the cache alone. Pictures are decoded on one serial "image-processing" pool.
class ImageLoad : public QObject {
    Q_OBJECT
    // A null image while there is none.
    Q_PROPERTY(QImage image READ image NOTIFY imageChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)

public:
    explicit ImageLoad(QUrl url, std::shared_ptr<ImageCache> cache = nullptr,
                       PictureSession *session = nullptr, QObject *parent = nullptr);
    ~ImageLoad() override;

    QImage image() const { return m_image; }
    bool isLoading() const { return m_isLoading; }
    const QUrl &url() const { return m_url; }

    // Does nothing while a download runs; a cached picture is shown without a request.
    Q_INVOKABLE void load();
    Q_INVOKABLE void cancel();

    static QThreadPool *imageProcessingPool();

signals:
    void imageChanged();
    void isLoadingChanged();
    // A load ended without a picture; the text says why.
    void loadFailed(const QString &localizedDescription);

private:
    void setLoading(bool loading);
    void setImage(const QImage &image);

    QUrl m_url;
    std::shared_ptr<ImageCache> m_cache;
    PictureSession *m_session;
    QImage m_image;
    bool m_isLoading = false;
    PictureFetch m_cancellable;
};
