#pragma once

#include "ui/ImageMemoryCache.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>
#include <variant>

// Anything that names a picture: a text or a URL.
class ZvURLNSStringConvertible {
public:
    ZvURLNSStringConvertible(QString text) : m_value(std::move(text)) {}
    ZvURLNSStringConvertible(const char *text) : m_value(QString::fromUtf8(text)) {}
    ZvURLNSStringConvertible(QUrl url) : m_value(std::move(url)) {}

    // A text as a URL, none where the URL parser rejects it (the empty text included).
    std::optional<QUrl> asUrl() const;
    // A URL's absolute text.
    QString asString() const;

private:
    std::variant<QString, QUrl> m_value;
};

// What the kit loader fills: anything with a picture to show (a null image shows nothing).
class ZvImageView : public QObject {
    Q_OBJECT
    Q_PROPERTY(QImage image READ image NOTIFY imageChanged)

public:
    explicit ZvImageView(QObject *parent = nullptr) : QObject(parent) {}
    QImage image() const { return m_image; }
    void setImage(const QImage &image)
    {
        m_image = image;
        emit imageChanged();
    }

signals:
    void imageChanged();

private:
    QImage m_image;
};

// The kit loader: the process's picture cache by the URL's absolute text, downloads through the
// picture road. A load never keeps its view alive.
struct ZvImageLoader {
    // Fills `view` from `source`: the cached picture at once (and, with `alwaysFetch`, a fresh download
    // after it), otherwise a download; the placeholder when there is no URL or nothing could be loaded.
    // `completion` runs after each result, so once or twice, also when the view is gone.
    static void loadZvImage(ZvImageView *view, const std::optional<ZvURLNSStringConvertible> &source,
                            const std::optional<QImage> &placeholder = std::nullopt, bool alwaysFetch = false,
                            std::function<void()> completion = {});

    static ImageMemoryCache &cache();

private:
    // One result, on the main thread: the picture, or `placeholder` when none could be loaded.
    static void loadZvImageFromNetwork(const QUrl &url, const std::optional<QImage> &placeholder, bool fresh,
                                       std::function<void(std::optional<QImage>)> completion);
};
