#pragma once

#include <QImage>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

// The state of the composer's full-screen picture preview: whether it shows, and the picture. The
// attachment strip opens it with a picture; the backdrop and the close button close it, which clears
// the flag first and then the picture, so that nothing shows a stale picture once it is closed.
class ImagePreviewOverlay : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool isImagePreview READ isImagePreview WRITE setIsImagePreview NOTIFY isImagePreviewChanged)
    Q_PROPERTY(QImage previewImage READ previewImage WRITE setPreviewImage NOTIFY previewImageChanged)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY previewImageChanged)
    // The picture's size, for the card to fit it.
    Q_PROPERTY(int imageWidth READ imageWidth NOTIFY previewImageChanged)
    Q_PROPERTY(int imageHeight READ imageHeight NOTIFY previewImageChanged)

public:
    explicit ImagePreviewOverlay(QObject *parent = nullptr) : QObject(parent) {}

    bool isImagePreview() const { return m_isImagePreview; }
    void setIsImagePreview(bool shown);
    QImage previewImage() const { return m_previewImage; }
    void setPreviewImage(const QImage &image);
    bool hasImage() const { return !m_previewImage.isNull(); }
    int imageWidth() const { return m_previewImage.width(); }
    int imageHeight() const { return m_previewImage.height(); }

    // Shows the preview of one picture.
    Q_INVOKABLE void open(const QImage &image);
    // The backdrop or the close button.
    Q_INVOKABLE void close();

signals:
    void isImagePreviewChanged();
    void previewImageChanged();

private:
    bool m_isImagePreview = false;
    QImage m_previewImage;
};
