#pragma once

#include "ui/PictureSession.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQmlIntegration/qqmlintegration.h>

// The picture of an image material, the animated kind of the picture road: fetched once through
// PictureLoader and the process's picture cache (no token, http and https only, a 2xx reply that
// decodes), its frames decoded by the road's decoder under its limits, and an animated picture (GIF
// and the like) played for as long as the view lives. The placeholder shimmers until the first
// successful load and never comes back; a picture that cannot be had shows the broken-picture sign.
class MaterialPicture : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The material's address as text; empty or not a URL loads nothing.
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    // The frame to draw now.
    Q_PROPERTY(QImage image READ image NOTIFY imageChanged)
    Q_PROPERTY(bool showShimmer READ showShimmer NOTIFY showShimmerChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY failedChanged)
    Q_PROPERTY(int frameCount READ frameCount NOTIFY imageChanged)
    Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY imageChanged)
    // Height over width of the picture; 9/16 until it has loaded.
    Q_PROPERTY(double aspectRatio READ aspectRatio NOTIFY imageChanged)

public:
    // The most frames an animated picture keeps, and the most pixels over all its frames.
    static constexpr int maximumFrames = 500;
    static constexpr qint64 maximumPixels = 64LL * 1024 * 1024;

    using Frame = PictureDecoding::Frame;

    explicit MaterialPicture(QObject *parent = nullptr);

    QString url() const { return m_url; }
    void setUrl(const QString &url);
    QImage image() const;
    bool showShimmer() const { return m_showShimmer; }
    bool failed() const { return m_failed; }
    int frameCount() const { return int(m_frames.size()); }
    bool isPlaying() const { return m_timer.isActive(); }
    double aspectRatio() const;
    int currentFrame() const { return m_current; }

    // Fetches the address (the view asks once, when it is built).
    Q_INVOKABLE void load();

signals:
    void urlChanged();
    void imageChanged();
    void showShimmerChanged();
    void failedChanged();
    // The picture loaded.
    void loaded();

private:
    void setFailed(bool failed);
    void showFrames(QList<Frame> frames);
    void nextFrame();

    QString m_url;
    QList<Frame> m_frames;
    int m_current = 0;
    bool m_showShimmer = true;
    bool m_failed = false;
    bool m_loading = false;
    QTimer m_timer;
};
