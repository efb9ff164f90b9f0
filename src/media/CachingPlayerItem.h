#pragma once

#include "media/MediaRelay.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

class CachingPlayerItem;

// The receiver of a caching item's reports. Every report is optional: the defaults do nothing.
class CachingPlayerItemDelegate {
public:
    virtual ~CachingPlayerItemDelegate() = default;
    // The download finished without error; all its bytes.
    virtual void playerItemDidFinishDownloadingData(CachingPlayerItem *item, const QByteArray &data);
    // After each chunk of the download: bytes received so far, and bytes expected (-1 when unknown).
    virtual void playerItemDidDownloadBytesSoFar(CachingPlayerItem *item, qint64 bytesSoFar, qint64 outOf);
    // The item became ready to play.
    virtual void playerItemReadyToPlay(CachingPlayerItem *item);
    // Playback of this item stalled.
    virtual void playerItemPlaybackStalled(CachingPlayerItem *item);
    // The download ended with an error; the item's status is failed.
    virtual void playerItemDownloadingFailedWith(CachingPlayerItem *item, const QString &error);
};

// A media item that fetches its file once into memory and lets a player play from those bytes while
// they arrive; or that plays bytes already in memory. It is a source of the media relay: a player
// plays it through MediaPlayer::loadItem(), and its resource-loader delegate answers the player's
// byte ranges from the bytes at hand, each range in as many slices as the bytes come in. The one fetch
// is the relay's own streaming fetch (its scheme, trust and token rules), never a file on disk.
class CachingPlayerItem : public QObject {
    Q_OBJECT

public:
    // unknown until a player's first request is answered with the content information; failed once
    // the download fails.
    enum class Status { unknown, readyToPlay, failed };
    Q_ENUM(Status)

    // The scheme of the item's asset address.
    static QString cachingPlayerItemScheme() { return QStringLiteral("cachingPlayerItemScheme"); }

    // The resource loader's delegate: the in-memory cache and the download, and the player's pending
    // requests, all on the item's thread.
    class ResourceLoaderDelegate : public QObject, public MediaRangeSource {
    public:
        struct Response {
            int status = 0;
            QByteArray mimeType;
            qint64 expectedContentLength = -1;
        };

        explicit ResourceLoaderDelegate(CachingPlayerItem *item);
        ~ResourceLoaderDelegate() override;

        bool playingFromData = false;
        std::optional<QByteArray> mimeType;
        // The download, made on the first download; at most one per item.
        std::shared_ptr<MediaFetch> session;
        // The bytes received so far, or the bytes given.
        std::optional<QByteArray> mediaData;
        std::optional<Response> response;
        QList<std::shared_ptr<MediaLoadingRequest>> pendingRequests;
        QPointer<CachingPlayerItem> owner;

        // The relay's calls.
        void shouldWaitForLoading(const std::shared_ptr<MediaLoadingRequest> &request) override;
        void didCancel(const std::shared_ptr<MediaLoadingRequest> &request) override;

        void startDataRequest(const QUrl &url);
        void didReceiveResponse(int status, const QByteArray &contentType, qint64 expectedLength);
        void didReceiveBytes(const QByteArray &bytes);
        void didComplete(const QString &error);
        void processPendingRequests();
        void fillInContentInformationRequest(MediaLoadingRequest &request) const;
        bool haveEnoughDataToFulfillRequest(MediaLoadingRequest &request) const;

        // The download's expected length, as its task reports it.
        qint64 expectedBytes = -1;
        // The download completed: the bytes at hand are all there is.
        bool complete = false;
        // Set once the download has failed; every later request is finished with it.
        std::optional<QString> failure;

    private:
        // The source's whole length: the bytes given, the completed download, else the response's
        // announced length (-1 when unknown).
        qint64 totalLength() const;
    };

    // Plays the file at `url` (http or https), fetched once; an extension, when given, replaces the
    // asset address's last path extension.
    explicit CachingPlayerItem(const QUrl &url, const QString &customFileExtension = QString(),
                               QObject *parent = nullptr);
    // Plays the bytes given, with this type and extension; never touches the network.
    CachingPlayerItem(const QByteArray &data, const QByteArray &mimeType, const QString &fileExtension,
                      QObject *parent = nullptr);
    ~CachingPlayerItem() override;

    ResourceLoaderDelegate *resourceLoaderDelegate() const { return m_resourceLoaderDelegate.get(); }
    // The real address; for in-memory bytes, the placeholder address in the item's scheme.
    QUrl url() const { return m_url; }
    // The asset's address in the item's scheme.
    QUrl assetUrl() const { return m_assetUrl; }
    // The loopback address a player plays the item from, registered while the item lives.
    QUrl playbackUrl() const { return m_relayed.url(); }

    std::shared_ptr<CachingPlayerItemDelegate> delegate() const { return m_delegate.lock(); }
    void setDelegate(const std::weak_ptr<CachingPlayerItemDelegate> &delegate) { m_delegate = delegate; }

    // Starts the download now unless one was started already; for in-memory bytes, nothing.
    void download();
    Status status() const { return m_status; }
    // A player's report that playback of this item stalled.
    void playbackStalledHandler();

    // The address with its scheme replaced; absent when that gives no valid address.
    static std::optional<QUrl> withScheme(const QUrl &url, const QString &scheme);

signals:
    void statusChanged();

private:
    friend class ResourceLoaderDelegate;
    void setStatus(Status status);
    void registerWithRelay(const QString &fileName);

    std::unique_ptr<ResourceLoaderDelegate> m_resourceLoaderDelegate;
    QUrl m_url;
    QUrl m_assetUrl;
    std::weak_ptr<CachingPlayerItemDelegate> m_delegate;
    Status m_status = Status::unknown;
    RelayedSource m_relayed;
};
