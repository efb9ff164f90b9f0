#pragma once

#include "ui/PictureCache.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

// A picture's bytes, from the picture cache's disk when they are there, else downloaded once at
// creation through the picture road.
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
