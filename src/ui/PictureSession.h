#pragma once

#include "kit/AnyError.h"
#include "kit/NetworkAccessManager.h"
#include "kit/Result.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QNetworkReply;
class QThreadPool;

// Why a picture did not load.
class ImageLoadError : public ErrorValue {
public:
    enum class Kind {
        // Not http or https: never fetched.
        unsupportedURL,
        // A status other than 2xx, or a body that is no picture (or too large to be one).
        badServerResponse,
        // No reply: connection, TLS or time-out.
        transport,
    };

    ImageLoadError(Kind kind, QUrl failingURL, int statusCode = 0, QString detail = QString())
        : m_kind(kind), m_failingURL(std::move(failingURL)), m_statusCode(statusCode),
          m_detail(std::move(detail))
    {
    }

    Kind kind() const { return m_kind; }
    const QUrl &failingURL() const { return m_failingURL; }
    int statusCode() const { return m_statusCode; }
    QString localizedDescription() const override;

private:
    Kind m_kind;
    QUrl m_failingURL;
    int m_statusCode = 0;
    QString m_detail;
};

// A fetched picture: its bytes as they came and the decoded image.
struct Picture {
    QByteArray bytes;
    QImage image;
    int statusCode = 200;
};

namespace PictureDecoding {
// The most bytes a picture may have; a larger download is stopped.
inline constexpr qint64 maximumBytes = 50LL * 1024 * 1024;
// The largest side, in pixels, a picture may have.
inline constexpr int maximumSide = 16384;
// Decodes with size checks; none when the bytes are no picture or too large.
std::optional<QImage> decode(const QByteArray &bytes);

// One frame of a picture and how long it shows, in milliseconds.
struct Frame {
    QImage image;
    int delay = 100;
};
// The frames of an animated picture (GIF and the like; one for a still picture), with the same checks,
// at most `maximumFrames` of them and `maximumPixels` pixels over all; empty when the bytes are no
// picture or too large.
QList<Frame> decodeFrames(const QByteArray &bytes, int maximumFrames, qint64 maximumPixels);
} // namespace PictureDecoding

// A running fetch; cancelling it means its completion never runs.
class PictureFetch {
public:
    void cancel();
    bool isCancelled() const { return m_state && m_state->cancelled; }

    struct State {
        bool cancelled = false;
        QPointer<QNetworkReply> reply;
    };

private:
    friend class PictureSession;
    std::shared_ptr<State> m_state;
};

// Plain GETs of pictures from server-given addresses. Its own network manager, not the API's: a picture
// request carries no bearer token and no header of the program's own, and is never retried. Only http
// and https are fetched; only a 2xx reply whose body decodes as a picture succeeds. Decoding runs off
// the main thread; completions run on the main thread, always after the call returns.
class PictureSession : public QObject {
    Q_OBJECT

public:
    using Completion = std::function<void(Result<Picture, AnyError>)>;

    explicit PictureSession(QObject *parent = nullptr);

    // The process-wide session; create and use it on the main thread.
    static PictureSession *shared();

    static bool isFetchable(const QUrl &url);

    // One "image-processing" thread for views that decode their pictures one after the other.
    static QThreadPool *serialDecodePool();

    // Fetches and decodes (on `decodePool`, the global pool by default). When `context` is given, the
    // completion is dropped once the context is gone.
    PictureFetch fetch(const QUrl &url, QObject *context, Completion completion,
                       QThreadPool *decodePool = nullptr);

    // A result already at hand (a cached picture), handed over as a fetch's would be.
    PictureFetch deliver(QObject *context, Completion completion, Result<Picture, AnyError> result);
    // Bytes already at hand (kept on disk), decoded as a download's would be.
    PictureFetch decode(const QUrl &url, QByteArray bytes, int statusCode, QObject *context,
                        Completion completion, QThreadPool *decodePool = nullptr);

    QNetworkAccessManager *network() { return &m_network; }

private:
    NetworkAccessManager m_network;
};
