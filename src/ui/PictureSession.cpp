#include "ui/PictureSession.h"

#include "kit/NetworkActivity.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QNetworkReply>
#include <QThreadPool>

#include <limits>

QString ImageLoadError::localizedDescription() const
{
    switch (m_kind) {
    case Kind::unsupportedURL:
        return QStringLiteral("unsupported URL");
    case Kind::badServerResponse:
        return QStringLiteral("bad server response");
    case Kind::transport:
        break;
    }
    return m_detail;
}

std::optional<QImage> PictureDecoding::decode(const QByteArray &bytes)
{
    const QList<Frame> frames = decodeFrames(bytes, 1, std::numeric_limits<qint64>::max());
    if (frames.isEmpty())
        return std::nullopt;
    return frames.first().image;
}

QList<PictureDecoding::Frame> PictureDecoding::decodeFrames(const QByteArray &bytes, int maximumFrames,
                                                            qint64 maximumPixels)
{
    if (bytes.isEmpty() || bytes.size() > maximumBytes)
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > maximumSide || size.height() > maximumSide))
        return {};
    QList<Frame> frames;
    qint64 pixels = 0;
    while (frames.size() < maximumFrames) {
        QImage image;
        if (!reader.read(&image) || image.isNull())
            break;
        pixels += qint64(image.width()) * image.height();
        if (image.width() > maximumSide || image.height() > maximumSide || pixels > maximumPixels)
            return {};
        // A delay of 0 (or none) would spin: browsers show such frames for a tenth of a second.
        const int delay = reader.nextImageDelay();
        frames.append({image, delay > 10 ? delay : 100});
        if (!reader.supportsAnimation() || !reader.canRead())
            break;
    }
    return frames;
}

void PictureFetch::cancel()
{
    if (!m_state)
        return;
    m_state->cancelled = true;
    if (m_state->reply)
        m_state->reply->abort();
}

PictureSession::PictureSession(QObject *parent) : QObject(parent)
{
    // Redirects only to an equally safe scheme; no cookies kept between pictures.
    m_network.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    m_network.setCookieJar(nullptr);
}

PictureSession *PictureSession::shared()
{
    static PictureSession *const session = new PictureSession(QCoreApplication::instance());
    return session;
}

QThreadPool *PictureSession::serialDecodePool()
{
    static QThreadPool *const pool = [] {
        auto *serial = new QThreadPool(QCoreApplication::instance());
        serial->setObjectName(QStringLiteral("image-processing"));
        serial->setMaxThreadCount(1);
        return serial;
    }();
    return pool;
}

bool PictureSession::isFetchable(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}

namespace {

// The completion of one fetch: on the main thread, unless the fetch was cancelled or its context is
// gone. The fetch counts as network activity until then.
std::function<void(Result<Picture, AnyError>)> finisher(const std::shared_ptr<PictureFetch::State> &state,
                                                        QObject *context,
                                                        PictureSession::Completion completion)
{
    const QPointer<QObject> guard(context);
    const bool guarded = context != nullptr;
    return [state, guard, guarded, completion = std::move(completion),
            activity = NetworkActivity::begin()](Result<Picture, AnyError> result) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [state, guard, guarded, completion, activity, result = std::move(result)]() mutable {
                if (!state->cancelled && (!guarded || guard) && completion)
                    completion(std::move(result));
                activity.reset();
            },
            Qt::QueuedConnection);
    };
}

void decodeOn(QThreadPool *decodePool, QByteArray bytes, QUrl url, int status,
              std::function<void(Result<Picture, AnyError>)> finish)
{
    QThreadPool *pool = decodePool ? decodePool : QThreadPool::globalInstance();
    pool->start([bytes = std::move(bytes), url = std::move(url), status, finish = std::move(finish)] {
        std::optional<QImage> image = PictureDecoding::decode(bytes);
        if (!image) {
            finish(Result<Picture, AnyError>::failure(
                ImageLoadError(ImageLoadError::Kind::badServerResponse, url, status)));
            return;
        }
        finish(Result<Picture, AnyError>::success(Picture{bytes, std::move(*image), status}));
    });
}

} // namespace

PictureFetch PictureSession::deliver(QObject *context, Completion completion,
                                     Result<Picture, AnyError> result)
{
    PictureFetch handle;
    handle.m_state = std::make_shared<PictureFetch::State>();
    finisher(handle.m_state, context, std::move(completion))(std::move(result));
    return handle;
}

PictureFetch PictureSession::decode(const QUrl &url, QByteArray bytes, int statusCode, QObject *context,
                                    Completion completion, QThreadPool *decodePool)
{
    PictureFetch handle;
    handle.m_state = std::make_shared<PictureFetch::State>();
    decodeOn(decodePool, std::move(bytes), url, statusCode,
             finisher(handle.m_state, context, std::move(completion)));
    return handle;
}

PictureFetch PictureSession::fetch(const QUrl &url, QObject *context, Completion completion,
                                   QThreadPool *decodePool)
{
    PictureFetch handle;
    handle.m_state = std::make_shared<PictureFetch::State>();
    const std::shared_ptr<PictureFetch::State> state = handle.m_state;
    const auto finish = finisher(state, context, std::move(completion));

    if (!isFetchable(url)) {
        finish(Result<Picture, AnyError>::failure(ImageLoadError(ImageLoadError::Kind::unsupportedURL, url)));
        return handle;
    }

    QNetworkRequest request(url);
    request.setTransferTimeout(60000);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    QNetworkReply *reply = m_network.get(request);
    state->reply = reply;
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > PictureDecoding::maximumBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [reply, url, finish, decodePool] {
        reply->deleteLater();
        const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const int status = statusAttribute.isValid() ? statusAttribute.toInt() : 0;
        if (status == 0) {
            finish(Result<Picture, AnyError>::failure(
                ImageLoadError(ImageLoadError::Kind::transport, url, 0, reply->errorString())));
            return;
        }
        if (status < 200 || status > 299 || reply->error() != QNetworkReply::NoError) {
            finish(Result<Picture, AnyError>::failure(
                ImageLoadError(ImageLoadError::Kind::badServerResponse, url, status)));
            return;
        }
        decodeOn(decodePool, reply->readAll(), url, status, finish);
    });
    return handle;
}
