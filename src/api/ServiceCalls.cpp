#include "api/ServiceCalls.h"

#include "api/ApiEndpoint.h"
#include "kit/MultipartFormData.h"
#include "snippet/AddSnippetQuery.h"

#include <QBuffer>
#include <QFuture>
#include <QImage>
#include <QPromise>
#include <QThreadPool>

namespace ReplyStep {

std::optional<MappedMessage> mappedMessage(const std::optional<QString> &serverMessage)
{
    if (!serverMessage)
        return std::nullopt;
    if (*serverMessage == QLatin1String("Invalid email or password") ||
        *serverMessage == QLatin1String("Invalid email or password."))
        return MappedMessage{QStringLiteral("Invalid email or password"), 401,
                             QT_TRID_NOOP("invalidEmailOrPassword")};
    if (*serverMessage == QLatin1String("INACTIVE"))
        return MappedMessage{QStringLiteral("Inactive user"), 403, QT_TRID_NOOP("inactiveUser")};
    if (*serverMessage == QLatin1String("INVALID"))
        return MappedMessage{QStringLiteral("Invalid or expired code"), 405,
                             QT_TRID_NOOP("invalidOrExpiredCode")};
    return std::nullopt;
}

std::optional<int> statusOf(const Delivery &delivery)
{
    if (delivery.response)
        return delivery.response->statusCode;
    return std::nullopt;
}

ServiceError errorOf(const Delivery &delivery, std::optional<int> *status)
{
    if (delivery.response) {
        *status = delivery.response->statusCode;
        // A refused status keeps the server's reason beside the error, for screens that show it.
        QString reason;
        if (delivery.data && !delivery.data->isEmpty()) {
            const Result<FailureResponse, AnyError> failure =
                JSONDecoder().decode<FailureResponse>(*delivery.data);
            if (failure.isSuccess() && !failure.value().success)
                reason = failure.value().message;
        }
        return ServiceError::serverError(delivery.error, QString()).withServerMessage(reason);
    }
    *status = 0;
    return ServiceError::noInternetConnection(delivery.error, QString());
}

ServiceError failureBody(const Delivery &delivery, const AnyError &firstError, bool log)
{
    JSONDecoder decoder;
    Result<FailureResponse, AnyError> failure =
        delivery.json ? decoder.decode<FailureResponse>(*delivery.json)
                      : decoder.decode<FailureResponse>(delivery.data.value_or(QByteArray()));
    if (failure.isFailure())
        return ServiceError::serverError(failure.error(), QString());
    if (failure.value().success) {
        if (log)
            Console::print(lcApi, QStringLiteral("Error: ") + firstError.description());
        return ServiceError::serverError(firstError, QString());
    }
    return ServiceError::serverError(AnyError(), failure.value().message)
        .withServerMessage(failure.value().message);
}

ServiceError noDataFound()
{
    return ServiceError::serverError(AnyError(), QStringLiteral("No Data Found"));
}

} // namespace ReplyStep

namespace ReplyStep {

void printEnvelopeDiagnostics(const AnyError &error, bool includeOtherErrors)
{
    const DecodingError *decoding = error.as<DecodingError>();
    if (!decoding) {
        if (includeOtherErrors)
            Console::print(lcApi, QStringLiteral("error:  ") + error.description());
        return;
    }
    const QString path = QStringLiteral("codingPath: ") + decoding->codingPathDescription();
    switch (decoding->kind()) {
    case DecodingError::Kind::typeMismatch:
        Console::print(
            lcApi,
            QStringLiteral("Type '%1' mismatch: %2").arg(decoding->type(), decoding->debugDescription()));
        Console::print(lcApi, path);
        break;
    case DecodingError::Kind::valueNotFound:
        Console::print(
            lcApi,
            QStringLiteral("Value '%1' not found: %2").arg(decoding->type(), decoding->debugDescription()));
        Console::print(lcApi, path);
        break;
    case DecodingError::Kind::keyNotFound:
        Console::print(lcApi, QStringLiteral("Key '%1' not found: %2")
                                  .arg(decoding->key() ? decoding->key()->description() : QString(),
                                       decoding->debugDescription()));
        Console::print(lcApi, path);
        break;
    case DecodingError::Kind::dataCorrupted:
        Console::print(lcApi, decoding->contextDescription());
        break;
    }
}

} // namespace ReplyStep

namespace {

std::optional<URLRequest> requestTo(const std::optional<QUrl> &url, const QString &method)
{
    if (!url)
        return std::nullopt;
    URLRequest request(*url);
    request.httpMethod = method;
    return request;
}

// The bearer and the JSON headers of a list request, for the signed-in session's server only.
std::optional<URLRequest> withListHeaders(std::optional<URLRequest> request)
{
    if (!request)
        return std::nullopt;
    if (const std::optional<QString> token = ApiEndpoint::shared().bearerToken()) {
        Console::print(lcApi, QStringLiteral("signed-in token added to the request"));
        request->headers.update(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + *token);
        request->headers.update(QStringLiteral("Accept"), QStringLiteral("application/json"));
        request->headers.update(QStringLiteral("Content-Type"), QStringLiteral("application/json"));
    }
    return request;
}

} // namespace

bool Service::validatesHandBuiltRequests()
{
    return ApiEndpoint::shared().isStandalone();
}

std::optional<URLRequest> Service::makeURLRequest(const QString &routePath,
                                                  const QList<URLQueryItem> &queryItems,
                                                  const HTTPMethod &method)
{
    return withListHeaders(requestTo(ApiEndpoint::shared().routeURL(routePath, queryItems), method.rawValue));
}

std::optional<URLRequest> Service::makeURLRequestFromServerRoot(const QString &serverPath,
                                                                const QList<URLQueryItem> &queryItems,
                                                                const HTTPMethod &method)
{
    return withListHeaders(requestTo(ApiEndpoint::shared().url(serverPath, queryItems), method.rawValue));
}

namespace {

// The multipart body of a snippet post and its content type; nothing when the form cannot be encoded.
// Reads only its arguments, so it may run on any thread.
std::optional<std::pair<QByteArray, QString>> snippetForm(const AddSnippetQuery &query,
                                                          const QList<QImage> &image)
{
    MultipartFormData form;
    for (qsizetype i = 0; i < image.size(); ++i) {
        const QImage &picture = image.at(i);
        if (picture.width() == 0 || picture.height() == 0)
            continue; // a skipped picture keeps its index
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPEG", 80);
        form.append(jpeg, QStringLiteral("content_image_file[%1][file]").arg(i),
                    QStringLiteral("image%1.jpg").arg(i), QStringLiteral("image/jpeg"));
        form.append(QByteArray::number(i + 1), QStringLiteral("content_image_file[%1][order]").arg(i));
    }
    form.append(query.description.toUtf8(), QStringLiteral("description"));
    for (const QString &tag : query.tags)
        form.append(tag.toUtf8(), QStringLiteral("tags[]"));
    for (const qint64 group : query.restricted_group)
        form.append(QByteArray::number(group), QStringLiteral("restricted_group[]"));
    if (!query.content_video_url.isEmpty())
        form.append(query.content_video_url.toUtf8(), QStringLiteral("content_video_url"));

    Result<QByteArray, AnyError> body = form.encode();
    if (body.isFailure())
        return std::nullopt;
    return std::pair{std::move(body).value(), form.contentType()};
}

// The post's address and bearer, without its body.
std::optional<URLRequest> snippetFormHead(const QString &routePath)
{
    std::optional<URLRequest> request =
        requestTo(ApiEndpoint::shared().routeURL(routePath), QStringLiteral("POST"));
    if (!request)
        return std::nullopt;
    if (const std::optional<QString> token = ApiEndpoint::shared().bearerToken()) {
        Console::print(lcApi, QStringLiteral("signed-in token added to the request"));
        request->headers.update(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + *token);
        request->headers.update(QStringLiteral("Accept"), QStringLiteral("application/json"));
    }
    return request;
}

void withForm(URLRequest &request, std::pair<QByteArray, QString> form)
{
    request.httpBody = std::move(form.first);
    request.headers.update(QStringLiteral("Content-Type"), form.second);
}

} // namespace

std::optional<URLRequest> Service::makeFormURLRequest(const QString &routePath, const AddSnippetQuery &query,
                                                      const HTTPMethod &method, const QList<QImage> &image)
{
    Q_UNUSED(method); // a snippet is always posted
    std::optional<URLRequest> request = snippetFormHead(routePath);
    if (!request)
        return std::nullopt;
    std::optional<std::pair<QByteArray, QString>> form = snippetForm(query, image);
    if (!form)
        return std::nullopt;
    withForm(*request, std::move(*form));
    return request;
}

void Service::makeFormURLRequestOffThread(const QString &routePath, const AddSnippetQuery &query,
                                          const QList<QImage> &image, QObject *context,
                                          std::function<void(std::optional<URLRequest>)> completion)
{
    // The address and the token are read here, on the caller's thread; the pictures' JPEG and the body
    // are made on the pool, so that eight photos never hold up the screens.
    std::optional<URLRequest> head = snippetFormHead(routePath);
    if (!head) {
        QMetaObject::invokeMethod(
            context, [completion = std::move(completion)] { completion(std::nullopt); },
            Qt::QueuedConnection);
        return;
    }
    auto promise = std::make_shared<QPromise<std::optional<URLRequest>>>();
    QFuture<std::optional<URLRequest>> future = promise->future();
    promise->start();
    future.then(context, [completion = std::move(completion)](std::optional<URLRequest> request) {
        completion(std::move(request));
    });
    QThreadPool::globalInstance()->start([promise, head = std::move(*head), query, image]() mutable {
        std::optional<std::pair<QByteArray, QString>> form = snippetForm(query, image);
        std::optional<URLRequest> request;
        if (form) {
            withForm(head, std::move(*form));
            request = std::move(head);
        }
        promise->addResult(std::move(request));
        promise->finish();
    });
}
