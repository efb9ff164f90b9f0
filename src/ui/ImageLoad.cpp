#include "ui/ImageLoad.h"

ImageLoad::ImageLoad(QUrl url, std::shared_ptr<ImageCache> cache, PictureSession *session, QObject *parent)
    : QObject(parent), m_url(std::move(url)), m_cache(std::move(cache)),
      m_session(session ? session : PictureSession::shared())
{
}

ImageLoad::~ImageLoad()
{
    m_cancellable.cancel();
}

QThreadPool *ImageLoad::imageProcessingPool()
{
    return PictureSession::serialDecodePool();
}

void ImageLoad::load()
{
    if (m_isLoading)
        return;
    if (m_cache) {
        if (const std::optional<QImage> cached = m_cache->image(m_url)) {
            setImage(*cached);
            return;
        }
    }
    m_cancellable.cancel();
    setLoading(true);
    const std::shared_ptr<PictureCache> pictures = m_cache ? m_cache->pictures() : nullptr;
    PictureLoader::Options options;
    options.skipMemory = true; // looked up above
    options.decodePool = imageProcessingPool();
    options.session = m_session;
    m_cancellable = PictureLoader::load(
        m_url, pictures, this,
        [this, pictures](Result<Picture, AnyError> result) {
            setLoading(false);
            if (result.isFailure()) {
                setImage(QImage());
                emit loadFailed(result.error().localizedDescription());
                return;
            }
            if (m_cache && !pictures)
                m_cache->setImage(m_url, result.value().image);
            setImage(result.value().image);
        },
        options);
}

void ImageLoad::cancel()
{
    m_cancellable.cancel();
    setLoading(false);
}

void ImageLoad::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    emit isLoadingChanged();
}

void ImageLoad::setImage(const QImage &image)
{
    m_image = image;
    emit imageChanged();
}
