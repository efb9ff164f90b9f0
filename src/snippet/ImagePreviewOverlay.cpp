#include "snippet/ImagePreviewOverlay.h"

void ImagePreviewOverlay::setIsImagePreview(bool shown)
{
    if (m_isImagePreview == shown)
        return;
    m_isImagePreview = shown;
    emit isImagePreviewChanged();
}

void ImagePreviewOverlay::setPreviewImage(const QImage &image)
{
    if (m_previewImage.isNull() && image.isNull())
        return;
    m_previewImage = image;
    emit previewImageChanged();
}

void ImagePreviewOverlay::open(const QImage &image)
{
    setPreviewImage(image);
    setIsImagePreview(true);
}

void ImagePreviewOverlay::close()
{
    setIsImagePreview(false);
    setPreviewImage(QImage());
}
