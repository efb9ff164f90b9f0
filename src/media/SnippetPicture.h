#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>

class ImageLoad;

// The picture of one page of the image viewer: fetched as a plain picture request (no token, only http
// and https) through the process-wide picture cache, so that a picture seen once shows at once the
// next time. A failure is written to the console and sets `failed`, for the page's placeholder;
// retry() loads the picture again.
class SnippetPicture : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Empty: no picture, no request.
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QImage image READ image NOTIFY imageChanged)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY imageChanged)
    Q_PROPERTY(QSize imageSize READ imageSize NOTIFY imageChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY failedChanged)

public:
    explicit SnippetPicture(QObject *parent = nullptr);
    ~SnippetPicture() override;

    QUrl source() const { return m_source; }
    // Starts loading the new address at once.
    void setSource(const QUrl &source);
    QImage image() const;
    bool hasImage() const { return !image().isNull(); }
    QSize imageSize() const { return image().size(); }
    bool failed() const { return m_failed; }

    // Loads the failed picture again (the cache first); nothing happens while it loads or once it is
    // there.
    Q_INVOKABLE void retry();

signals:
    void sourceChanged();
    void imageChanged();
    void failedChanged();

private:
    void setFailed(bool failed);

    QUrl m_source;
    std::unique_ptr<ImageLoad> m_load;
    bool m_failed = false;
};
