#include "ui/RemotePicture.h"

#include "base/Auth.h"
#include "ui/ImageLoader.h"
#include "ui/ImageLoaderAndCache.h"
#include "ui/PictureCache.h"
#include "ui/PictureSession.h"

#include <QPointer>

RemotePicture::RemotePicture(QObject *parent)
    : QObject(parent), m_loader(std::make_unique<ImageLoader>(PictureCache::shared()))
{
}

RemotePicture::~RemotePicture() = default;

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

void RemotePicture::setFailed(bool failed)
{
    if (failed == m_failed)
        return;
    m_failed = failed;
    emit failedChanged();
}

void RemotePicture::retry()
{
    if (m_failed)
        load();
}

void RemotePicture::load()
{
    QUrl address = m_url;
    if (m_storedUserPicture) {
        const std::optional<User> user = Auth::user();
        address = user && user->image ? *user->image : QUrl();
    }
    if (!PictureSession::isFetchable(address))
        address = QUrl();
    if (address != m_address) {
        m_address = address;
        emit addressChanged();
    }
    if (m_address.isEmpty())
        return;
    const QPointer<RemotePicture> self(this);
    const QUrl requested = m_address;
    m_loader->load(m_address, [self, requested](const Result<QImage, AnyError> &result) {
        if (!self || self->m_address != requested)
            return;
        if (!result.isSuccess()) {
            self->setFailed(true);
            return;
        }
        QImage image = result.value();
        const QSize bound = self->m_sourceSize;
        if (bound.isValid() && !bound.isEmpty() &&
            (image.width() > bound.width() || image.height() > bound.height()))
            image = image.scaled(bound, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        self->m_image = image;
        self->m_loaded = true;
        self->setFailed(false);
        emit self->imageChanged();
    });
}

PictureBytes::PictureBytes(QObject *parent) : QObject(parent) {}

PictureBytes::~PictureBytes() = default;

void PictureBytes::setAddress(const QString &address)
{
    if (address == m_address && m_loader)
        return;
    m_address = address;
    makeLoader();
    emit addressChanged();
}

void PictureBytes::retry()
{
    if (m_loader && !m_loader->failed())
        return;
    makeLoader();
}

void PictureBytes::makeLoader()
{
    m_loader = std::make_unique<ImageLoaderAndCache>(m_address);
    connect(m_loader.get(), &ImageLoaderAndCache::imageDataChanged, this, &PictureBytes::imageDataChanged);
    connect(m_loader.get(), &ImageLoaderAndCache::failedChanged, this, &PictureBytes::failedChanged);
    emit imageDataChanged();
    emit failedChanged();
}

QByteArray PictureBytes::imageData() const
{
    return m_loader ? m_loader->imageData() : QByteArray();
}

bool PictureBytes::failed() const
{
    return m_loader && m_loader->failed();
}
