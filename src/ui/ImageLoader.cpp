#include "ui/ImageLoader.h"

#include "kit/Console.h"
#include "ui/PictureCache.h"
#include "ui/PictureSession.h"

ImageLoader::ImageLoader(QImage placeholder, PictureSession *urlSession,
                         std::shared_ptr<ImageMemoryCache> cache, QObject *parent)
    : QObject(parent), m_image(std::move(placeholder)),
      m_urlSession(urlSession ? urlSession : PictureSession::shared()),
      m_cache(std::make_shared<PictureCache>(std::move(cache)))
{
}

ImageLoader::ImageLoader(std::shared_ptr<PictureCache> cache, QObject *parent)
    : QObject(parent), m_urlSession(PictureSession::shared()), m_cache(std::move(cache))
{
}

const std::shared_ptr<ImageMemoryCache> &ImageLoader::cache() const
{
    return m_cache->memory();
}

void ImageLoader::load(const QUrl &from, Completion completion)
{
    PictureLoader::Options options;
    options.session = m_urlSession;
    PictureLoader::load(
        from, m_cache, this,
        [this, from, completion](Result<Picture, AnyError> result) {
            if (result.isFailure()) {
                Console::print(lcUi, QStringLiteral("URL: %1 \nError: %2")
                                         .arg(from.toString(), result.error().localizedDescription()));
                if (completion)
                    completion(Result<QImage, AnyError>::failure(result.error()));
                return;
            }
            m_image = result.value().image;
            emit imageChanged();
            if (completion)
                completion(Result<QImage, AnyError>::success(m_image));
        },
        options);
}
