#include "viewers/MaterialPicture.h"
#include "kit/Console.h"

#include "ui/PictureCache.h"

#include <QUrl>

MaterialPicture::MaterialPicture(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &MaterialPicture::nextFrame);
}

void MaterialPicture::setUrl(const QString &url)
{
    if (m_url == url)
        return;
    m_url = url;
    emit urlChanged();
}

QImage MaterialPicture::image() const
{
    return m_frames.isEmpty() ? QImage() : m_frames.at(m_current).image;
}

double MaterialPicture::aspectRatio() const
{
    const QImage shown = image();
    if (shown.isNull() || shown.width() == 0)
        return 9.0 / 16.0;
    return double(shown.height()) / shown.width();
}

void MaterialPicture::load()
{
    if (m_loading || !m_frames.isEmpty())
        return;
    const QUrl address(m_url, QUrl::StrictMode);
    if (m_url.isEmpty() || !address.isValid() || !PictureSession::isFetchable(address)) {
        setFailed(true);
        return;
    }
    m_loading = true;
    // Past the memory cache: an animated picture's frames need its bytes.
    PictureLoader::Options options;
    options.skipMemory = true;
    PictureLoader::load(
        address, PictureCache::shared(), this,
        [this](Result<Picture, AnyError> result) {
            m_loading = false;
            if (result.isFailure()) {
                setFailed(true);
                return;
            }
            // Decoded again here for the frames of an animated picture; the loader decoded the first.
            QList<Frame> frames =
                PictureDecoding::decodeFrames(result.value().bytes, maximumFrames, maximumPixels);
            if (frames.isEmpty()) {
                setFailed(true);
                return;
            }
            showFrames(std::move(frames));
        },
        options);
}

void MaterialPicture::setFailed(bool failed)
{
    if (m_failed == failed)
        return;
    m_failed = failed;
    emit failedChanged();
}

void MaterialPicture::showFrames(QList<Frame> frames)
{
    m_frames = std::move(frames);
    m_current = 0;
    setFailed(false);
    if (m_frames.size() > 1)
        m_timer.start(m_frames.first().delay);
    emit imageChanged();
    Console::print(lcViewers, QStringLiteral("Image loaded successfully"));
    if (m_showShimmer) {
        m_showShimmer = false;
        emit showShimmerChanged();
    }
    emit loaded();
}

void MaterialPicture::nextFrame()
{
    if (m_frames.size() < 2)
        return;
    m_current = (m_current + 1) % int(m_frames.size());
    m_timer.start(m_frames.at(m_current).delay);
    emit imageChanged();
}
