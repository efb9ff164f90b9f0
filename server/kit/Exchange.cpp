#include "server/kit/Exchange.h"

#include "server/kit/JsonWriter.h"

namespace {
const QString platformPrefix = QStringLiteral("/brantholm/brantholmapi");
}

QByteArray ServerRequest::header(const QByteArray &name) const
{
    for (const auto &field : headers) {
        if (field.first.compare(name, Qt::CaseInsensitive) == 0)
            return field.second;
    }
    return {};
}

bool ServerRequest::hasHeader(const QByteArray &name) const
{
    for (const auto &field : headers) {
        if (field.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QByteArray ServerRequest::bearerToken() const
{
    const QByteArray value = header("Authorization").trimmed();
    if (value.size() <= 7 || value.left(7).compare("Bearer ", Qt::CaseInsensitive) != 0)
        return {};
    return value.mid(7).trimmed();
}

QString ServerRequest::path() const
{
    if (encodedPath == platformPrefix || encodedPath.startsWith(platformPrefix + QLatin1Char('/')))
        return encodedPath.mid(platformPrefix.size());
    return encodedPath;
}

QString ServerRequest::origin() const
{
    return QStringLiteral("https://") + QString::fromLatin1(header("Host"));
}

std::optional<qint64> ServerRequest::integerParameter(const QString &name) const
{
    bool ok = false;
    const qint64 value = parameters.value(name).toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

ServerReply ServerReply::json(int status, const QJsonObject &object)
{
    return bytes(status, JsonWriter::of(object), "application/json");
}

ServerReply ServerReply::json(int status, const QJsonArray &array)
{
    return bytes(status, JsonWriter::of(array), "application/json");
}

ServerReply ServerReply::bytes(int status, QByteArray body, QByteArray contentType)
{
    ServerReply reply;
    reply.status = status;
    reply.body = std::move(body);
    reply.contentType = std::move(contentType);
    return reply;
}

ServerReply ServerReply::empty(int status)
{
    ServerReply reply;
    reply.status = status;
    reply.contentType.clear();
    return reply;
}

namespace Envelope {

QJsonObject success(const QJsonValue &result, const QString &message)
{
    QJsonObject object{{QStringLiteral("success"), true}, {QStringLiteral("result"), result}};
    if (!message.isEmpty())
        object.insert(QStringLiteral("message"), message);
    return object;
}

QJsonObject failure(const QString &message)
{
    return QJsonObject{{QStringLiteral("success"), false}, {QStringLiteral("message"), message}};
}

ServerReply ok(const QJsonValue &result, const QString &message)
{
    return ServerReply::json(200, success(result, message));
}

ServerReply ok(const std::function<void(JsonWriter &)> &writeResult)
{
    // A thread's replies are mostly of a size: each starts with room for a little more than the
    // last one, so that writing it takes one buffer rather than a doubling series of them.
    thread_local qsizetype lastBytes = 0;
    JsonWriter out(std::clamp<qsizetype>(lastBytes + lastBytes / 4, 4096, 256 * 1024));
    out.beginObject().key(QLatin1StringView("result"));
    writeResult(out);
    out.key(QLatin1StringView("success")).boolean(true).endObject();
    QByteArray body = out.take();
    lastBytes = body.size();
    // A small reply after a large one does not keep the large one's room.
    if (body.capacity() > 2 * body.size() + 4096)
        body.squeeze();
    return ServerReply::bytes(200, std::move(body), "application/json");
}

ServerReply failed(int status, const QString &message)
{
    return ServerReply::json(status, failure(message));
}

ServerReply unauthenticated()
{
    return failed(401, QStringLiteral("Unauthenticated."));
}

ServerReply notFound()
{
    return failed(404, QStringLiteral("Not found"));
}

ServerReply validation(const QString &message)
{
    return failed(422, message);
}

} // namespace Envelope
