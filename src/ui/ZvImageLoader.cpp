#include "ui/ZvImageLoader.h"

#include "ui/PictureCache.h"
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
    return *PictureCache::shared()->memory();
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
    // Always fetched means from the server; otherwise the disk may still hold it.
    loadZvImageFromNetwork(*url, std::nullopt, alwaysFetch,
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
                                           bool fresh, std::function<void(std::optional<QImage>)> completion)
{
    PictureLoader::Options options;
    options.skipMemory = true; // looked up by the caller
    options.skipDisk = fresh;
    PictureLoader::load(
        url, PictureCache::shared(), nullptr,
        [placeholder, completion](Result<Picture, AnyError> result) {
            if (result.isSuccess()) {
                completion(result.value().image);
                return;
            }
            // The entry stays: a transient failure must not throw away a picture that was good.
            completion(placeholder);
        },
        options);
}
