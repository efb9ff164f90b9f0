#include "ui/ImageLoader.h"

#include "kit/Console.h"
#include "ui/PictureSession.h"

ImageLoader::ImageLoader(QImage placeholder, PictureSession *urlSession,
                         std::shared_ptr<ImageMemoryCache> cache, QObject *parent)
    : QObject(parent), m_image(std::move(placeholder)),
      m_urlSession(urlSession ? urlSession : PictureSession::shared()),
      m_cache(cache ? std::move(cache) : std::make_shared<ImageMemoryCache>())
{
}

void ImageLoader::load(const QUrl &from, Completion completion)
{
    if (const std::optional<QImage> cached = m_cache->image(from)) {
        QMetaObject::invokeMethod(
            this,
            [this, image = *cached, completion] {
                m_image = image;
                emit imageChanged();
                if (completion)
                    completion(Result<QImage, AnyError>::success(image));
            },
            Qt::QueuedConnection);
        return;
    }
    m_urlSession->fetch(from, this, [this, from, completion](Result<Picture, AnyError> result) {
        if (result.isFailure()) {
            Console::print(lcUi, QStringLiteral("URL: %1 \nError: %2")
                                     .arg(from.toString(), result.error().localizedDescription()));
            if (completion)
                completion(Result<QImage, AnyError>::failure(result.error()));
            return;
        }
        const QImage image = result.value().image;
        m_cache->insert(from, image);
        m_image = image;
        emit imageChanged();
        if (completion)
            completion(Result<QImage, AnyError>::success(image));
    });
}
