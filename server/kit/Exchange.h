#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrlQuery>

#include <any>
#include <functional>
#include <optional>

class JsonWriter;

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

// One request as the demo server sees it, made from the HttpsServer's request (HttpRequest), with
// what the routes need worked out; a copy, so that it can outlive the handler (held and delayed
// replies).
struct ServerRequest {
    qint64 sequence = 0;
    QByteArray method;
    // The path as sent (percent-encoded) and its segments decoded one by one, so that an encoded "/"
    // stays inside its segment.
    QString encodedPath;
    QStringList segments;
    // The query as sent, and its items (names and values decoded, "+" kept as sent).
    QString rawQuery;
    QUrlQuery query;
    HeaderList headers;
    QByteArray body;
    bool fromLoopback = false;

    // Set by the router.
    QString routeName;
    QHash<QString, QString> parameters;
    // Set when the route requires a signed-in user and the bearer token is valid.
    std::optional<qint64> userId;
    std::optional<qint64> sessionId;
    // What the route's own preparation gave (Router::Route::prepare); empty without one.
    std::any prepared;

    QByteArray header(const QByteArray &name) const;
    bool hasHeader(const QByteArray &name) const;
    // The token of an "Authorization: Bearer …" header; empty without one.
    QByteArray bearerToken() const;
    // The path without the platform prefix.
    QString path() const;
    // "https://" and the Host header (host and port the client used).
    QString origin() const;
    QString parameter(const QString &name) const { return parameters.value(name); }
    std::optional<qint64> integerParameter(const QString &name) const;
};

// One reply, written as HTTP/1.1 by the server (HttpsServer).
struct ServerReply {
    int status = 200;
    QByteArray contentType = "application/json";
    HeaderList headers;
    QByteArray body;
    // A body written piece by piece instead of `body` (see HttpResponse::bodySource).
    std::function<QByteArray(qint64 offset, qint64 size)> bodySource;
    qint64 bodyLength = 0;

    static ServerReply json(int status, const QJsonObject &object);
    static ServerReply json(int status, const QJsonArray &array);
    static ServerReply bytes(int status, QByteArray body, QByteArray contentType);
    static ServerReply empty(int status);
};

// The reply envelopes of the platform: the payload under "result", snake-case keys.
namespace Envelope {
QJsonObject success(const QJsonValue &result, const QString &message = QString());
QJsonObject failure(const QString &message);

ServerReply ok(const QJsonValue &result, const QString &message = QString());
// The same envelope with its result written in turn by `writeResult`.
ServerReply ok(const std::function<void(JsonWriter &)> &writeResult);
ServerReply failed(int status, const QString &message);
ServerReply unauthenticated();
ServerReply notFound();
ServerReply validation(const QString &message);
} // namespace Envelope
