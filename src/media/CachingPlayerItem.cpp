#include "media/CachingPlayerItem.h"

#include <QFileInfo>

void CachingPlayerItemDelegate::playerItemDidFinishDownloadingData(CachingPlayerItem *, const QByteArray &) {}
void CachingPlayerItemDelegate::playerItemDidDownloadBytesSoFar(CachingPlayerItem *, qint64, qint64) {}
void CachingPlayerItemDelegate::playerItemReadyToPlay(CachingPlayerItem *) {}
void CachingPlayerItemDelegate::playerItemPlaybackStalled(CachingPlayerItem *) {}
void CachingPlayerItemDelegate::playerItemDownloadingFailedWith(CachingPlayerItem *, const QString &) {}

namespace {

// The host of the in-memory placeholder address.
const QString placeholderHost = QStringLiteral("cached.media.invalid");

} // namespace

std::optional<QUrl> CachingPlayerItem::withScheme(const QUrl &url, const QString &scheme)
{
    if (!url.isValid() || url.scheme().isEmpty())
        return std::nullopt;
    QUrl changed = url;
    changed.setScheme(scheme);
    // QUrl keeps a scheme in lower case.
    if (!changed.isValid() || changed.scheme().compare(scheme, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return changed;
}

CachingPlayerItem::CachingPlayerItem(const QUrl &url, const QString &customFileExtension, QObject *parent)
    : QObject(parent), m_resourceLoaderDelegate(std::make_unique<ResourceLoaderDelegate>(this)), m_url(url)
{
    const std::optional<QUrl> asset = withScheme(url, cachingPlayerItemScheme());
    if (!asset) {
        // Not an address the item can take: it never plays and never fetches.
        m_resourceLoaderDelegate->failure = QStringLiteral("The address cannot be played.");
        m_status = Status::failed;
        return;
    }
    m_assetUrl = *asset;
    if (!customFileExtension.isEmpty()) {
        QString path = m_assetUrl.path();
        const QString name = QFileInfo(path).fileName();
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        if (dot > 0)
            path.chop(name.size() - dot);
        m_assetUrl.setPath(path + QLatin1Char('.') + customFileExtension);
    }
    registerWithRelay(QFileInfo(m_assetUrl.path()).fileName());
}

CachingPlayerItem::CachingPlayerItem(const QByteArray &data, const QByteArray &mimeType,
                                     const QString &fileExtension, QObject *parent)
    : QObject(parent), m_resourceLoaderDelegate(std::make_unique<ResourceLoaderDelegate>(this))
{
    QUrl asset;
    asset.setScheme(cachingPlayerItemScheme());
    asset.setHost(placeholderHost);
    asset.setPath(QStringLiteral("/file.") + fileExtension);
    m_assetUrl = asset;
    m_url = asset;
    m_resourceLoaderDelegate->mediaData = data;
    m_resourceLoaderDelegate->playingFromData = true;
    m_resourceLoaderDelegate->mimeType = mimeType;
    if (!asset.isValid()) {
        m_resourceLoaderDelegate->failure = QStringLiteral("The extension gives no valid address.");
        m_status = Status::failed;
        return;
    }
    registerWithRelay(QStringLiteral("file.") + fileExtension);
}

CachingPlayerItem::~CachingPlayerItem()
{
    // The relay forgets the source first, so that no player's request reaches a delegate that is going.
    m_relayed.release();
    if (m_resourceLoaderDelegate->session)
        m_resourceLoaderDelegate->session->cancel();
}

void CachingPlayerItem::registerWithRelay(const QString &fileName)
{
    m_relayed =
        MediaRelay::shared().add(m_resourceLoaderDelegate.get(), m_resourceLoaderDelegate.get(), fileName);
}

void CachingPlayerItem::download()
{
    ResourceLoaderDelegate &loader = *m_resourceLoaderDelegate;
    if (loader.playingFromData || loader.session || loader.failure)
        return;
    loader.startDataRequest(m_url);
}

void CachingPlayerItem::playbackStalledHandler()
{
    if (const std::shared_ptr<CachingPlayerItemDelegate> receiver = delegate())
        receiver->playerItemPlaybackStalled(this);
}

void CachingPlayerItem::setStatus(Status status)
{
    if (m_status == status)
        return;
    m_status = status;
    emit statusChanged();
    // Only a real readiness is reported as one; a failure has its own report.
    if (status == Status::readyToPlay) {
        if (const std::shared_ptr<CachingPlayerItemDelegate> receiver = delegate())
            receiver->playerItemReadyToPlay(this);
    }
}

// ------------------------------------------------------------------------------------------------

CachingPlayerItem::ResourceLoaderDelegate::ResourceLoaderDelegate(CachingPlayerItem *item) : owner(item) {}

CachingPlayerItem::ResourceLoaderDelegate::~ResourceLoaderDelegate()
{
    if (session)
        session->cancel();
}

void CachingPlayerItem::ResourceLoaderDelegate::shouldWaitForLoading(
    const std::shared_ptr<MediaLoadingRequest> &request)
{
    if (!playingFromData && !session && !failure && owner)
        startDataRequest(owner->url());
    // A failed download answers every later request with its failure at once.
    if (failure) {
        request->finishLoadingWithError(*failure);
        return;
    }
    pendingRequests.append(request);
    processPendingRequests();
}

void CachingPlayerItem::ResourceLoaderDelegate::didCancel(const std::shared_ptr<MediaLoadingRequest> &request)
{
    pendingRequests.removeAll(request);
}

void CachingPlayerItem::ResourceLoaderDelegate::startDataRequest(const QUrl &url)
{
    if (session)
        return;
    MediaFetchReports reports;
    reports.response = [this](int status, const QByteArray &type, qint64 length) {
        didReceiveResponse(status, type, length);
    };
    reports.bytes = [this](const QByteArray &bytes) { didReceiveBytes(bytes); };
    reports.finished = [this](const QString &error) { didComplete(error); };
    session = MediaRelay::shared().fetch(url, this, std::move(reports));
    if (!session)
        didComplete(QStringLiteral("Only http and https addresses are fetched."));
}

void CachingPlayerItem::ResourceLoaderDelegate::didReceiveResponse(int status, const QByteArray &contentType,
                                                                   qint64 expectedLength)
{
    // Every response starts the buffer again.
    mediaData = QByteArray();
    complete = false;
    expectedBytes = expectedLength;
    if (status < 200 || status > 299) {
        // An error page is no media: its bytes are dropped, and the fetch ends as failed.
        response.reset();
        mediaData.reset();
        return;
    }
    const QByteArray mime = contentType.split(';').constFirst().trimmed();
    response = Response{status, mime, expectedLength};
    processPendingRequests();
}

void CachingPlayerItem::ResourceLoaderDelegate::didReceiveBytes(const QByteArray &bytes)
{
    // Bytes without a response (or after an error response) have no buffer to go to.
    if (!mediaData)
        return;
    mediaData->append(bytes);
    processPendingRequests();
    if (!owner)
        return;
    if (const std::shared_ptr<CachingPlayerItemDelegate> receiver = owner->delegate())
        receiver->playerItemDidDownloadBytesSoFar(owner, mediaData->size(), expectedBytes);
}

void CachingPlayerItem::ResourceLoaderDelegate::didComplete(const QString &error)
{
    if (error.isEmpty() && mediaData) {
        complete = true;
        processPendingRequests();
        if (!owner)
            return;
        if (const std::shared_ptr<CachingPlayerItemDelegate> receiver = owner->delegate())
            receiver->playerItemDidFinishDownloadingData(owner, *mediaData);
        return;
    }
    failure = error.isEmpty() ? QStringLiteral("The download gave no media.") : error;
    // The player is not left waiting for bytes that will not come.
    const QList<std::shared_ptr<MediaLoadingRequest>> waiting = std::exchange(pendingRequests, {});
    for (const std::shared_ptr<MediaLoadingRequest> &request : waiting)
        request->finishLoadingWithError(*failure);
    if (!owner)
        return;
    owner->setStatus(Status::failed);
    if (const std::shared_ptr<CachingPlayerItemDelegate> receiver = owner->delegate())
        receiver->playerItemDownloadingFailedWith(owner, *failure);
}

void CachingPlayerItem::ResourceLoaderDelegate::processPendingRequests()
{
    QList<std::shared_ptr<MediaLoadingRequest>> finished;
    bool informed = false;
    for (const std::shared_ptr<MediaLoadingRequest> &request : std::as_const(pendingRequests)) {
        fillInContentInformationRequest(*request);
        if (request->wantsContentInformation())
            continue;
        informed = true;
        if (haveEnoughDataToFulfillRequest(*request)) {
            request->finishLoading();
            finished.append(request);
        }
    }
    for (const std::shared_ptr<MediaLoadingRequest> &request : std::as_const(finished))
        pendingRequests.removeAll(request);
    if (informed && owner)
        owner->setStatus(Status::readyToPlay);
}

void CachingPlayerItem::ResourceLoaderDelegate::fillInContentInformationRequest(
    MediaLoadingRequest &request) const
{
    if (!request.wantsContentInformation())
        return;
    if (playingFromData) {
        request.fillContentInformation(mimeType.value_or(QByteArray()), mediaData ? mediaData->size() : 0,
                                       true);
    } else if (response) {
        // A range that does not start at 0 cannot be answered as a range before the whole length is
        // known (a download that announced none): it waits for the end of the download.
        if (totalLength() < 0 && request.requestedOffset() > 0)
            return;
        request.fillContentInformation(response->mimeType, totalLength(), true);
    }
}

qint64 CachingPlayerItem::ResourceLoaderDelegate::totalLength() const
{
    if (playingFromData || complete)
        return mediaData ? mediaData->size() : 0;
    return response ? response->expectedContentLength : -1;
}

bool CachingPlayerItem::ResourceLoaderDelegate::haveEnoughDataToFulfillRequest(
    MediaLoadingRequest &request) const
{
    const qint64 requestedOffset = request.requestedOffset();
    const qint64 currentOffset = request.currentOffset();
    const qint64 count = mediaData ? mediaData->size() : 0;
    // Where the requested range ends: its own length, else the source's end once known.
    qint64 end = -1;
    if (request.requestedLength() >= 0)
        end = requestedOffset + request.requestedLength();
    else if (totalLength() >= 0)
        end = totalLength();
    if (count > currentOffset) {
        const qint64 wanted = end >= 0 ? end - currentOffset : count - currentOffset;
        if (wanted > 0)
            request.respond(mediaData->mid(currentOffset, qMin(wanted, count - currentOffset)));
    }
    if (end >= 0 && count >= end)
        return true;
    // Nothing more will come: what there was has been given.
    return playingFromData || complete;
}
