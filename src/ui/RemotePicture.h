#pragma once

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

#include "ui/PictureSession.h"

#include <memory>

class QThreadPool;

// The picture of the one remote picture view (WebPicture.qml): fetched through the picture road and
// the process's picture cache (no header of ours, only http and https, only a 2xx reply that decodes),
// and whether the picture, rather than the placeholder, is to be shown. A failure is written to the
// console, keeps the placeholder and sets `failed`; nothing is retried unless retry() is called.
// Views with rules of their own set them: in QML through the policy's properties (the kit's view, the
// picture by address that stretches), in C++ as thin kinds of it with another Policy (the image
// viewer's pages).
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
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY imageChanged)
    Q_PROPERTY(QSize imageSize READ imageSize NOTIFY imageChanged)
    // The largest size the picture is kept at (scaled down, proportions kept); none keeps its own.
    Q_PROPERTY(QSize sourceSize READ sourceSize WRITE setSourceSize NOTIFY sourceSizeChanged)
    // The last load of an address ended without a picture.
    Q_PROPERTY(bool failed READ failed NOTIFY failedChanged)
    // A picture held in memory shows during load(), and is then fetched again from the server (past
    // the disk too); a failed refresh keeps it.
    Q_PROPERTY(bool alwaysFetch READ alwaysFetch WRITE setAlwaysFetch NOTIFY policyChanged)
    // The Policy's rules, for a view in QML.
    Q_PROPERTY(bool unfetchableFails READ unfetchableFails WRITE setUnfetchableFails NOTIFY policyChanged)
    Q_PROPERTY(bool failureClears READ failureClears WRITE setFailureClears NOTIFY policyChanged)
    Q_PROPERTY(bool cachedAtOnce READ cachedAtOnce WRITE setCachedAtOnce NOTIFY policyChanged)

public:
    // How a kind of view treats what the road gives.
    struct Policy {
        // An address that is no http or https URL is fetched anyway, and so fails, instead of being
        // no picture.
        bool unfetchableFails = false;
        // A failure, or a load with no address, clears the picture shown before.
        bool failureClears = false;
        // A picture in the memory cache shows during load() itself.
        bool cachedAtOnce = false;
        // Decoded on this pool; the global one when none.
        QThreadPool *decodePool = nullptr;
    };

    explicit RemotePicture(QObject *parent = nullptr);
    ~RemotePicture() override;

    QUrl url() const { return m_url; }
    void setUrl(const QUrl &url);
    bool storedUserPicture() const { return m_storedUserPicture; }
    void setStoredUserPicture(bool stored);
    QUrl address() const { return m_address; }
    QImage image() const { return m_loaded ? m_image : QImage(); }
    bool loaded() const { return m_loaded; }
    bool hasImage() const { return !image().isNull(); }
    QSize imageSize() const { return image().size(); }
    QSize sourceSize() const { return m_sourceSize; }
    void setSourceSize(const QSize &size);
    bool failed() const { return m_failed; }
    bool alwaysFetch() const { return m_alwaysFetch; }
    void setAlwaysFetch(bool alwaysFetch);
    bool unfetchableFails() const { return m_policy.unfetchableFails; }
    void setUnfetchableFails(bool fails);
    bool failureClears() const { return m_policy.failureClears; }
    void setFailureClears(bool clears);
    bool cachedAtOnce() const { return m_policy.cachedAtOnce; }
    void setCachedAtOnce(bool atOnce);

    // Reads the address and fetches it; nothing while that address is already on its way (that load
    // completes once).
    Q_INVOKABLE void load();
    // After a failure: clears it and loads again; nothing otherwise.
    Q_INVOKABLE void retry();

signals:
    void urlChanged();
    void addressChanged();
    void imageChanged();
    void sourceSizeChanged();
    void failedChanged();
    void policyChanged();
    // After each result of load(): a picture, a failure, or nothing to fetch (then during load()
    // itself). Twice when a picture held in memory is fetched again.
    void completed();

protected:
    RemotePicture(const Policy &policy, QObject *parent);

    // Drops the picture and the failure, as for a new address.
    void clear();
    // The console line of a failed load.
    virtual void report(const QString &description);

private:
    void setFailed(bool failed);
    void finish(const QUrl &requested, Result<Picture, AnyError> result);
    void show(QImage image);
    void setPolicyFlag(bool Policy::*flag, bool value);

    Policy m_policy;
    QUrl m_url;
    bool m_storedUserPicture = false;
    QUrl m_address;
    // The address on its way; empty when none is.
    QUrl m_pending;
    bool m_loaded = false;
    bool m_failed = false;
    bool m_alwaysFetch = false;
    QSize m_sourceSize;
    QImage m_image;
    PictureFetch m_fetch;
};
