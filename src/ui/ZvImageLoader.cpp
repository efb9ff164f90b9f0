#include "ui/ZvImageLoader.h"

#include "ui/PictureSession.h"
#include "ui/TextHelpers.h"

#include <QPointer>

std::optional<QUrl> ZvURLNSStringConvertible::asUrl() const
{
    if (const QUrl *url = std::get_if<QUrl>(&m_value))
        return *url;
    const QString &text = std::get<QString>(m_value);
    if (!parsesAsUrl(text))
        return std::nullopt;
    return QUrl(text, QUrl::StrictMode);
}

QString ZvURLNSStringConvertible::asString() const
{
    if (const QUrl *url = std::get_if<QUrl>(&m_value))
        return url->toString(QUrl::FullyEncoded);
    return std::get<QString>(m_value);
}

ImageMemoryCache &ZvImageLoader::cache()
{
    static ImageMemoryCache shared;
    return shared;
}

void ZvImageLoader::loadZvImage(ZvImageView *view, const std::optional<ZvURLNSStringConvertible> &source,
                                const std::optional<QImage> &placeholder, bool alwaysFetch,
                                std::function<void()> completion)
{
    const QPointer<ZvImageView> weakView(view);
    const QImage shownPlaceholder = placeholder.value_or(QImage());
    const std::optional<QUrl> url = source ? source->asUrl() : std::nullopt;
    if (!url) {
        if (weakView)
            weakView->setImage(shownPlaceholder);
        if (completion)
            completion();
        return;
    }
    const QString key = ImageMemoryCache::key(*url);
    if (const std::optional<QImage> cached = cache().image(key)) {
        if (weakView)
            weakView->setImage(*cached);
        if (completion)
            completion();
        if (!alwaysFetch)
            return;
    }
    loadZvImageFromNetwork(*url, std::nullopt,
                           [weakView, key, shownPlaceholder, completion](std::optional<QImage> image) {
                               if (weakView) {
                                   // A failed refresh keeps showing the picture that was good before.
                                   const std::optional<QImage> shown = image ? image : cache().image(key);
                                   weakView->setImage(shown.value_or(shownPlaceholder));
                               }
                               if (completion)
                                   completion();
                           });
}

void ZvImageLoader::loadZvImageFromNetwork(const QUrl &url, const std::optional<QImage> &placeholder,
                                           std::function<void(std::optional<QImage>)> completion)
{
    PictureSession::shared()->fetch(url, nullptr,
                                    [url, placeholder, completion](Result<Picture, AnyError> result) {
                                        if (result.isSuccess()) {
                                            cache().insert(url, result.value().image);
                                            completion(result.value().image);
                                            return;
                                        }
                                        // The entry stays: a transient failure must not throw away a picture
                                        // that was good.
                                        completion(placeholder);
                                    });
}
