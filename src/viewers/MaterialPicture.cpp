#include "viewers/MaterialPicture.h"

#include "ui/PictureCache.h"

#include <QBuffer>
#include <QImageReader>
#include <QUrl>

MaterialPicture::MaterialPicture(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &MaterialPicture::nextFrame);
}

QList<MaterialPicture::Frame> MaterialPicture::decodeFrames(const QByteArray &bytes)
{
    if (bytes.isEmpty() || bytes.size() > PictureDecoding::maximumBytes)
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid() &&
        (size.width() > PictureDecoding::maximumSide || size.height() > PictureDecoding::maximumSide))
        return {};
    QList<Frame> frames;
    qint64 pixels = 0;
    while (frames.size() < maximumFrames) {
        QImage image;
        if (!reader.read(&image) || image.isNull())
            break;
        pixels += qint64(image.width()) * image.height();
        if (image.width() > PictureDecoding::maximumSide || image.height() > PictureDecoding::maximumSide ||
            pixels > maximumPixels)
            return {};
        // A delay of 0 (or none) would spin: browsers show such frames for a tenth of a second.
        const int delay = reader.nextImageDelay();
        frames.append({image, delay > 10 ? delay : 100});
        if (!reader.supportsAnimation() || !reader.canRead())
            break;
    }
    return frames;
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
            QList<Frame> frames = decodeFrames(result.value().bytes);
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
    qInfo("Image loaded successfully");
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
