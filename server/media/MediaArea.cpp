#include "server/media/MediaArea.h"

#include "server/kit/HttpsServer.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QPainter>
#include <QRegularExpression>

namespace {
QByteArray contentTypeOf(const QString &fileName)
{
    if (fileName.endsWith(QLatin1String(".html")))
        return "text/html; charset=utf-8";
    if (fileName.endsWith(QLatin1String(".js")))
        return "text/javascript; charset=utf-8";
    if (fileName.endsWith(QLatin1String(".css")))
        return "text/css; charset=utf-8";
    if (fileName.endsWith(QLatin1String(".ogv")))
        return "video/ogg";
    if (fileName.endsWith(QLatin1String(".mp4")))
        return "video/mp4";
    if (fileName.endsWith(QLatin1String(".wav")))
        return "audio/wav";
    if (fileName.endsWith(QLatin1String(".xml")))
        return "application/xml";
    return "application/octet-stream";
}

// Names are plain: no way out of the built-in folders.
bool isPlainName(const QString &name)
{
    static const QRegularExpression plainName(QStringLiteral("^[a-z0-9-]+(\\.[a-z0-9]+)?$"));
    return plainName.match(name).hasMatch();
}

// The built-in file, or nothing.
std::optional<QByteArray> builtInFile(const QString &folder, const QString &name)
{
    if (!isPlainName(folder) || !isPlainName(name))
        return std::nullopt;
    QFile resource(QStringLiteral(":/web/%1/%2").arg(folder, name));
    if (!resource.open(QIODevice::ReadOnly))
        return std::nullopt;
    return resource.readAll();
}

constexpr qint64 megabyte = 1024 * 1024;
constexpr qint64 largestGenerated = 1024 * megabyte;
// Bodies up to this size go out in one piece; larger ones piece by piece.
constexpr qint64 streamedFrom = 4 * megabyte;

HttpResponse toResponse(const ServerReply &reply)
{
    HttpResponse response;
    response.status = reply.status;
    if (!reply.contentType.isEmpty())
        response.headers.append({"Content-Type", reply.contentType});
    response.headers.append(reply.headers);
    response.body = reply.body;
    response.bodySource = reply.bodySource;
    response.bodyLength = reply.bodyLength;
    return response;
}

} // namespace

MediaArea::MediaArea() = default;

MediaArea::~MediaArea() = default;

void MediaArea::addRoutes(Router &router)
{
    router.add({QStringLiteral("webFile"), "GET", QStringLiteral("/web/{folder}/{file}"),
                Router::Access::open, [](const ServerRequest &request) { return file(request); }});
    for (const QByteArray &method : {QByteArray("GET"), QByteArray("HEAD")}) {
        router.add({QStringLiteral("mediaFile"), method, QStringLiteral("/media/files/{folder}/{file}"),
                    Router::Access::signedIn, &MediaArea::mediaFile});
        router.add({QStringLiteral("mediaGenerated"), method, QStringLiteral("/media/generated/{file}"),
                    Router::Access::signedIn, &MediaArea::generated});
        m_hostRouter.add({QStringLiteral("mediaHostFile"), method,
                          QStringLiteral("/media/files/{folder}/{file}"), Router::Access::open,
                          &MediaArea::mediaFile});
        m_hostRouter.add({QStringLiteral("mediaHostGenerated"), method,
                          QStringLiteral("/media/generated/{file}"), Router::Access::open,
                          &MediaArea::generated});
    }
    router.add({QStringLiteral("mediaMoved"), "GET", QStringLiteral("/media/moved/{folder}/{file}"),
                Router::Access::signedIn, [this](const ServerRequest &request) { return moved(request); }});
    router.add({QStringLiteral("mediaPicture"), "GET", QStringLiteral("/media/pictures/{file}"),
                Router::Access::open, &MediaArea::picture});
}

ServerReply MediaArea::file(const ServerRequest &request)
{
    const std::optional<QByteArray> bytes =
        builtInFile(request.parameter(QStringLiteral("folder")), request.parameter(QStringLiteral("file")));
    if (!bytes)
        return Envelope::notFound();
    const QByteArray whole = *bytes;
    return ranged(request, whole.size(), contentTypeOf(request.parameter(QStringLiteral("file"))),
                  [whole](qint64 offset, qint64 size) { return whole.mid(offset, size); });
}

ServerReply MediaArea::ranged(const ServerRequest &request, qint64 size, const QByteArray &contentType,
                              const std::function<QByteArray(qint64, qint64)> &bytes)
{
    const auto body = [&bytes, &contentType](int status, qint64 offset, qint64 length) {
        ServerReply reply;
        reply.status = status;
        reply.contentType = contentType;
        if (length > streamedFrom) {
            reply.bodySource = [bytes, offset](qint64 at, qint64 most) { return bytes(offset + at, most); };
            reply.bodyLength = length;
        } else {
            reply.body = bytes(offset, length);
        }
        reply.headers.append(HeaderList::value_type("Accept-Ranges", "bytes"));
        return reply;
    };
    // One range, "bytes=first-[last]", as a media player asks; anything else gets the whole file.
    static const QRegularExpression oneRange(QStringLiteral("^bytes=(\\d{1,18})-(\\d{0,18})$"));
    const QRegularExpressionMatch range = oneRange.match(QString::fromLatin1(request.header("range")));
    if (!range.hasMatch())
        return body(200, 0, size);
    const qint64 first = range.captured(1).toLongLong();
    qint64 last = range.captured(2).isEmpty() ? size - 1 : range.captured(2).toLongLong();
    if (first >= size || last < first) {
        ServerReply refused = ServerReply::empty(416);
        refused.headers.append(
            HeaderList::value_type("Content-Range", "bytes */" + QByteArray::number(size)));
        return refused;
    }
    last = std::min(last, size - 1);
    ServerReply part = body(206, first, last - first + 1);
    part.headers.append(HeaderList::value_type("Content-Range", "bytes " + QByteArray::number(first) + '-' +
                                                                    QByteArray::number(last) + '/' +
                                                                    QByteArray::number(size)));
    return part;
}

ServerReply MediaArea::mediaFile(const ServerRequest &request)
{
    const QString folder = request.parameter(QStringLiteral("folder"));
    if (folder != QLatin1String("audio") && folder != QLatin1String("video"))
        return Envelope::notFound();
    return file(request);
}

QByteArray MediaArea::generatedBytes(qint64 offset, qint64 size)
{
    // A pattern that differs from one kilobyte to the next, so that a piece from the wrong place
    // shows: each byte is its offset's low byte plus its kilobyte's number.
    QByteArray bytes(size, Qt::Uninitialized);
    char *out = bytes.data();
    for (qint64 i = 0; i < size; ++i) {
        const qint64 at = offset + i;
        out[i] = char((at + (at >> 10)) & 0xFF);
    }
    return bytes;
}

ServerReply MediaArea::generated(const ServerRequest &request)
{
    static const QRegularExpression sizeName(QStringLiteral("^([1-9][0-9]{0,3})mb\\.bin$"));
    const QRegularExpressionMatch match = sizeName.match(request.parameter(QStringLiteral("file")));
    const qint64 size = match.hasMatch() ? match.captured(1).toLongLong() * megabyte : 0;
    if (size <= 0 || size > largestGenerated)
        return Envelope::notFound();
    return ranged(request, size, "application/octet-stream", &MediaArea::generatedBytes);
}

ServerReply MediaArea::picture(const ServerRequest &request)
{
    const QString name = request.parameter(QStringLiteral("file"));
    if (name == QLatin1String("not-an-image.png"))
        return ServerReply::bytes(200, "This text says it is a picture, and it is not.\n", "image/png");
    static const QRegularExpression stripName(QStringLiteral("^strip-([1-3])\\.png$"));
    const QRegularExpressionMatch match = stripName.match(name);
    if (!match.hasMatch())
        return Envelope::notFound();
    // A landscape picture (1.6 : 1) in one of three colours, with a band across it, drawn on demand.
    static const QColor colours[] = {QColor(0x2e, 0x6f, 0x9e), QColor(0xc0, 0x6a, 0x2b),
                                     QColor(0x4a, 0x8c, 0x4f)};
    const int index = match.captured(1).toInt() - 1;
    QImage image(320, 200, QImage::Format_RGB32);
    image.fill(colours[index]);
    QPainter painter(&image);
    painter.fillRect(QRect(0, 80 + 20 * index, 320, 40), colours[index].lighter(150));
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return ServerReply::bytes(200, png, "image/png");
}

ServerReply MediaArea::moved(const ServerRequest &request) const
{
    if (!m_host)
        return Envelope::notFound();
    // The host the client used, on the media host's port.
    QString host = QString::fromLatin1(request.header("Host"));
    if (host.startsWith(QLatin1Char('['))) {
        host = host.left(host.indexOf(QLatin1Char(']')) + 1);
    } else if (const qsizetype colon = host.lastIndexOf(QLatin1Char(':')); colon >= 0) {
        host.truncate(colon);
    }
    if (host.isEmpty())
        host = QStringLiteral("localhost");
    ServerReply reply = ServerReply::empty(302);
    reply.headers.append(
        HeaderList::value_type("Location", QStringLiteral("https://%1:%2/media/files/%3/%4")
                                               .arg(host)
                                               .arg(m_host->port())
                                               .arg(request.parameter(QStringLiteral("folder")),
                                                    request.parameter(QStringLiteral("file")))
                                               .toUtf8()));
    return reply;
}

quint16 MediaArea::startMediaHost(const QSslConfiguration &tls, QString *error)
{
    m_host = std::make_unique<HttpsServer>();
    m_host->setHandler([this](const HttpRequest &httpRequest, const HttpResponder &responder) {
        ServerRequest request;
        request.method = httpRequest.method;
        request.encodedPath = QString::fromUtf8(httpRequest.path());
        request.segments = Router::segmentsOf(request.encodedPath);
        request.headers = httpRequest.headers;
        request.fromLoopback = httpRequest.peer.isLoopback();
        recordHostRequest(request);
        const Router::Match match = m_hostRouter.match(request.method, request.segments);
        if (!match.route) {
            responder.respond(toResponse(match.wrongMethod
                                             ? Envelope::failed(405, QStringLiteral("Method not allowed"))
                                             : Envelope::notFound()));
            return;
        }
        request.routeName = match.route->name;
        request.parameters = match.parameters;
        responder.respond(toResponse(match.route->handler(request)));
    });
    const quint16 port = m_host->listenOnLoopback(tls, 0, error);
    if (port == 0)
        m_host.reset();
    return port;
}

quint16 MediaArea::mediaHostPort() const
{
    return m_host ? m_host->port() : 0;
}

void MediaArea::recordHostRequest(const ServerRequest &request)
{
    QJsonObject entry;
    entry.insert(QStringLiteral("method"), QString::fromLatin1(request.method));
    entry.insert(QStringLiteral("path"), request.encodedPath);
    entry.insert(QStringLiteral("range"), QString::fromLatin1(request.header("Range")));
    // Whether a token came, never the token.
    entry.insert(QStringLiteral("authorization"), request.hasHeader("Authorization"));
    m_hostRequests.append(entry);
    while (m_hostRequests.size() > 1000)
        m_hostRequests.removeFirst();
}
