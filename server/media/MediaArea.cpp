#include "server/media/MediaArea.h"

#include "server/kit/Router.h"

#include <QFile>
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
    if (fileName.endsWith(QLatin1String(".xml")))
        return "application/xml";
    return "application/octet-stream";
}
} // namespace

void MediaArea::addRoutes(Router &router)
{
    router.add({QStringLiteral("webFile"), "GET", QStringLiteral("/web/{folder}/{file}"),
                Router::Access::open, [](const ServerRequest &request) { return file(request); }});
}

ServerReply MediaArea::file(const ServerRequest &request)
{
    // Names are plain: no way out of the built-in folders.
    static const QRegularExpression plainName(QStringLiteral("^[a-z0-9-]+(\\.[a-z0-9]+)?$"));
    const QString folder = request.parameter(QStringLiteral("folder"));
    const QString name = request.parameter(QStringLiteral("file"));
    if (!plainName.match(folder).hasMatch() || !plainName.match(name).hasMatch())
        return Envelope::notFound();
    QFile resource(QStringLiteral(":/web/%1/%2").arg(folder, name));
    if (!resource.open(QIODevice::ReadOnly))
        return Envelope::notFound();
    const QByteArray bytes = resource.readAll();
    const QByteArray type = contentTypeOf(name);

    // One range, "bytes=first-[last]", as a media player asks; anything else gets the whole file.
    static const QRegularExpression oneRange(QStringLiteral("^bytes=(\\d+)-(\\d*)$"));
    const QRegularExpressionMatch range = oneRange.match(QString::fromLatin1(request.header("range")));
    if (!range.hasMatch()) {
        ServerReply whole = ServerReply::bytes(200, bytes, type);
        whole.headers.append(HeaderList::value_type("Accept-Ranges", "bytes"));
        return whole;
    }
    const qint64 size = bytes.size();
    const qint64 first = range.captured(1).toLongLong();
    qint64 last = range.captured(2).isEmpty() ? size - 1 : range.captured(2).toLongLong();
    if (first >= size || last < first) {
        ServerReply refused = ServerReply::empty(416);
        refused.headers.append(
            HeaderList::value_type("Content-Range", "bytes */" + QByteArray::number(size)));
        return refused;
    }
    last = std::min(last, size - 1);
    ServerReply part = ServerReply::bytes(206, bytes.mid(first, last - first + 1), type);
    part.headers.append(HeaderList::value_type("Accept-Ranges", "bytes"));
    part.headers.append(HeaderList::value_type("Content-Range", "bytes " + QByteArray::number(first) + '-' +
                                                                    QByteArray::number(last) + '/' +
                                                                    QByteArray::number(size)));
    return part;
}
