#include "ui/RemotePicture.h"

#include "base/Auth.h"
#include "kit/Console.h"
#include "ui/PictureCache.h"

RemotePicture::RemotePicture(QObject *parent) : RemotePicture(Policy(), parent) {}

RemotePicture::RemotePicture(const Policy &policy, QObject *parent) : QObject(parent), m_policy(policy) {}

RemotePicture::~RemotePicture()
{
    m_fetch.cancel();
}

void RemotePicture::setUrl(const QUrl &url)
{
    if (url == m_url)
        return;
    m_url = url;
    emit urlChanged();
}

void RemotePicture::setStoredUserPicture(bool stored)
{
    if (stored == m_storedUserPicture)
        return;
    m_storedUserPicture = stored;
    emit urlChanged();
}

void RemotePicture::setSourceSize(const QSize &size)
{
    if (size == m_sourceSize)
        return;
    m_sourceSize = size;
    emit sourceSizeChanged();
}

void RemotePicture::setAlwaysFetch(bool alwaysFetch)
{
    if (alwaysFetch == m_alwaysFetch)
        return;
    m_alwaysFetch = alwaysFetch;
    emit policyChanged();
}

void RemotePicture::setPolicyFlag(bool Policy::*flag, bool value)
{
    if (m_policy.*flag == value)
        return;
    m_policy.*flag = value;
    emit policyChanged();
}

void RemotePicture::setUnfetchableFails(bool fails)
{
    setPolicyFlag(&Policy::unfetchableFails, fails);
}

void RemotePicture::setFailureClears(bool clears)
{
    setPolicyFlag(&Policy::failureClears, clears);
}

void RemotePicture::setCachedAtOnce(bool atOnce)
{
    setPolicyFlag(&Policy::cachedAtOnce, atOnce);
}

void RemotePicture::setFailed(bool failed)
{
    if (failed == m_failed)
        return;
    m_failed = failed;
    emit failedChanged();
}

void RemotePicture::clear()
{
    m_fetch.cancel();
    m_pending = QUrl();
    m_image = QImage();
    m_loaded = false;
    setFailed(false);
}

void RemotePicture::retry()
{
    if (!m_failed)
        return;
    setFailed(false);
    load();
}

void RemotePicture::report(const QString &description)
{
    Console::print(lcUi, QStringLiteral("URL: %1 \nError: %2").arg(m_address.toString(), description));
}

void RemotePicture::load()
{
    QUrl address = m_url;
    if (m_storedUserPicture) {
        const std::optional<User> user = Auth::user();
        address = user && user->image ? *user->image : QUrl();
    }
    if (!m_policy.unfetchableFails && !PictureSession::isFetchable(address))
        address = QUrl();
    if (address != m_address) {
        m_address = address;
        emit addressChanged();
    }
    if (m_address.isEmpty()) {
        // No address is no picture: what an earlier one brings is not shown either.
        if (m_policy.failureClears) {
            m_pending = QUrl();
            if (m_loaded) {
                m_image = QImage();
                m_loaded = false;
                emit imageChanged();
            }
        }
        emit completed();
        return;
    }
    if (m_address == m_pending)
        return;
    const std::shared_ptr<PictureCache> &cache = PictureCache::shared();
    if (m_policy.cachedAtOnce || m_alwaysFetch) {
        if (const std::optional<QImage> cached = cache->image(m_address)) {
            // What an earlier address brings is no longer shown.
            m_pending = QUrl();
            show(*cached);
            emit completed();
            if (!m_alwaysFetch)
                return;
        }
    }
    // A load of an earlier address goes on and fills the cache; its picture is no longer shown.
    m_pending = m_address;
    PictureLoader::Options options;
    options.decodePool = m_policy.decodePool;
    // Always fetched means from the server, past the memory and the disk.
    options.skipMemory = m_alwaysFetch;
    options.skipDisk = m_alwaysFetch;
    const QUrl requested = m_address;
    m_fetch = PictureLoader::load(
        requested, cache, this,
        [this, requested](Result<Picture, AnyError> result) { finish(requested, std::move(result)); },
        options);
}

void RemotePicture::finish(const QUrl &requested, Result<Picture, AnyError> result)
{
    if (requested != m_pending)
        return;
    m_pending = QUrl();
    if (result.isFailure()) {
        report(result.error().localizedDescription());
        // A failed refresh must not throw away a picture that was good.
        if (m_alwaysFetch) {
            if (const std::optional<QImage> kept = PictureCache::shared()->image(requested)) {
                show(*kept);
                emit completed();
                return;
            }
        }
        if (m_policy.failureClears && m_loaded) {
            m_image = QImage();
            m_loaded = false;
            emit imageChanged();
        }
        setFailed(true);
        emit completed();
        return;
    }
    show(result.value().image);
    emit completed();
}

void RemotePicture::show(QImage image)
{
    const QSize bound = m_sourceSize;
    if (bound.isValid() && !bound.isEmpty() &&
        (image.width() > bound.width() || image.height() > bound.height()))
        image = image.scaled(bound, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_image = std::move(image);
    m_loaded = true;
    setFailed(false);
    emit imageChanged();
}
