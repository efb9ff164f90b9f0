#include "kit/HTTPClient.h"

#include "kit/HTTPError.h"
#include "kit/NetworkError.h"
#include "kit/RecentValues.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QThread>

std::optional<QString> HTTPURLResponse::mimeType() const
{
    const std::optional<QString> contentType = headers.value(QStringLiteral("Content-Type"));
    if (!contentType)
        return std::nullopt;
    const QString type = contentType->section(QLatin1Char(';'), 0, 0).trimmed().toLower();
    if (type.isEmpty())
        return std::nullopt;
    return type;
}

Delivery Delivery::withJSONRead() const
{
    if (!jsonUnread)
        return *this;
    Delivery read{data, response, error, std::nullopt};
    Result<JSONValue, AnyError> parsed = HTTPClient::readJSONBody(data.value_or(QByteArray()));
    if (parsed.isFailure())
        read.error = parsed.error();
    else
        read.json = std::move(parsed.value());
    return read;
}

namespace {

// A request's usual time-out (URLRequest's 60 s), set once on the manager.
constexpr int defaultTransferTimeoutMs = 60000;

bool isStatusDerived(QNetworkReply::NetworkError code)
{
    // QNetworkReply reports 4xx and 5xx replies as errors of these ranges; they are answers, not
    // transport failures.
    const int value = int(code);
    return code == QNetworkReply::NoError || (value >= 201 && value <= 299) || (value >= 401 && value <= 499);
}

QStringList acceptableContentTypes(const URLRequest &request)
{
    const std::optional<QString> accept = request.headers.value(QStringLiteral("Accept"));
    if (!accept)
        return {QStringLiteral("*/*")};
    QStringList types;
    for (const QString &item : accept->split(QLatin1Char(','))) {
        const QString type = item.section(QLatin1Char(';'), 0, 0).trimmed().toLower();
        if (!type.isEmpty())
            types.append(type);
    }
    return types;
}

bool mediaTypeMatches(const QString &acceptable, const QString &actual)
{
    if (acceptable == QLatin1String("*/*") || acceptable == QLatin1String("*"))
        return true;
    const QString acceptableType = acceptable.section(QLatin1Char('/'), 0, 0);
    const QString acceptableSubtype = acceptable.section(QLatin1Char('/'), 1);
    const QString actualType = actual.section(QLatin1Char('/'), 0, 0);
    const QString actualSubtype = actual.section(QLatin1Char('/'), 1);
    if (acceptableType != actualType)
        return false;
    return acceptableSubtype == QLatin1String("*") || acceptableSubtype == actualSubtype;
}

// The media type of a header item: before any ';', trimmed.
QStringView mediaTypeOf(QStringView item)
{
    const qsizetype semicolon = item.indexOf(QLatin1Char(';'));
    return (semicolon < 0 ? item : item.first(semicolon)).trimmed();
}

// Whether the reply's content type is plainly one the request accepts: no "Accept" at all, a full
// wildcard, or the same ASCII type. Every such reply passes the full comparison below as well; false
// leaves the answer, and the error, to it.
bool plainlyAccepted(const URLRequest &request, const HTTPURLResponse &response)
{
    const std::optional<QString> accept = request.headers.value(QStringLiteral("Accept"));
    if (!accept)
        return true;
    const std::optional<QString> contentType = response.headers.value(QStringLiteral("Content-Type"));
    const QStringView actual = contentType ? mediaTypeOf(*contentType) : QStringView();
    const bool plainActual = isAsciiText(actual);
    // Item by item between the commas (empty ones too), without making the list of items.
    const QStringView items(*accept);
    for (qsizetype from = 0; from <= items.size();) {
        qsizetype comma = items.indexOf(QLatin1Char(','), from);
        if (comma < 0)
            comma = items.size();
        const QStringView type = mediaTypeOf(items.sliced(from, comma - from));
        from = comma + 1;
        if (type == QLatin1String("*/*"))
            return true;
        if (actual.isEmpty())
            continue;
        if (type == QLatin1String("*"))
            return true;
        if (plainActual && isAsciiText(type) && asciiEqualIgnoringCase(type, actual))
            return true;
    }
    return false;
}

HTTPURLResponse responseOf(QNetworkReply *reply, int status)
{
    HTTPURLResponse response;
    response.url = reply->url();
    response.statusCode = status;
    const QList<QNetworkReply::RawHeaderPair> &pairs = reply->rawHeaderPairs();
    response.headers.reserve(pairs.size());
    for (const auto &pair : pairs)
        response.headers.add(QString::fromLatin1(pair.first), QString::fromLatin1(pair.second));
    return response;
}

// What the network request of an attempt is made from, beside its method and body.
struct NetworkRequestParts {
    QUrl url;
    HTTPHeaders headers;
    int timeoutMs = defaultTransferTimeoutMs;
    URLRequestCachePolicy cachePolicy = URLRequestCachePolicy::useProtocolCachePolicy;

    bool operator==(const NetworkRequestParts &) const = default;
};

QNetworkRequest networkRequestOf(const NetworkRequestParts &parts, const HTTPHeaders &configured)
{
    QNetworkRequest networkRequest(parts.url);
    for (const HTTPHeader &header : configured) {
        if (!parts.headers.value(header.name))
            networkRequest.setRawHeader(header.name.toLatin1(), header.value.toLatin1());
    }
    for (const HTTPHeader &header : parts.headers)
        networkRequest.setRawHeader(header.name.toLatin1(), header.value.toLatin1());
    // The manager carries the usual time-out and the redirect policy; only a request with a time-out
    // of its own says so.
    if (parts.timeoutMs != defaultTransferTimeoutMs)
        networkRequest.setTransferTimeout(parts.timeoutMs);
    switch (parts.cachePolicy) {
    case URLRequestCachePolicy::useProtocolCachePolicy:
        break;
    case URLRequestCachePolicy::reloadIgnoringLocalCacheData:
        networkRequest.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                                    QNetworkRequest::AlwaysNetwork);
        break;
    case URLRequestCachePolicy::returnCacheDataElseLoad:
        networkRequest.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
        break;
    case URLRequestCachePolicy::returnCacheDataDontLoad:
        networkRequest.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysCache);
        break;
    }
    return networkRequest;
}

// The network request of an attempt. The same few requests go out over and over with the same URL
// and header fields, and making the network request (its header fields converted one by one) is a
// good part of the client's own work per request: each thread keeps the last ones it made without
// configured fields. The manager takes a copy of what it is given, so a kept one never changes.
QNetworkRequest networkRequestFor(const URLRequest &request, const URLSessionConfiguration &configuration)
{
    NetworkRequestParts parts{*request.url, request.headers, int(request.timeoutInterval * 1000),
                              request.cachePolicy};
    // The configuration is read only when it has fields (it has none unless a caller gave some).
    if (!configuration.httpAdditionalHeaders.isEmpty())
        return networkRequestOf(parts, configuration.headers());
    thread_local RecentValues<NetworkRequestParts, QNetworkRequest, 8> made;
    if (const QNetworkRequest *kept = made.find(parts))
        return *kept;
    QNetworkRequest networkRequest = networkRequestOf(parts, HTTPHeaders());
    made.keep(std::move(parts), networkRequest);
    return networkRequest;
}

} // namespace

// One request from first attempt to delivery. Its one delivery is never inside the caller's stack: a
// reply is delivered in the turn of the event loop that finished it, and what ends while send() runs
// (an adapter's refusal, no valid URL) one turn later.
class HTTPClient::Task : public QObject {
public:
    Task(HTTPClient *client, URLRequest request, HTTPClient::Options options,
         std::function<void(const Delivery &)> completion)
        : QObject(client), m_client(client), m_original(std::move(request)), m_options(std::move(options)),
          m_completion(std::move(completion))
    {
    }

    ~Task() override
    {
        if (m_destroyedWhileAnswering)
            *m_destroyedWhileAnswering = true;
    }

    void start()
    {
        if (!m_options.interceptor) {
            perform(m_original);
            return;
        }
        QPointer<Task> self(this);
        m_options.interceptor->adapt(m_original, [self](Result<URLRequest, AnyError> adapted) {
            if (!self)
                return;
            if (adapted.isFailure()) {
                self->deliver(Delivery{std::nullopt, std::nullopt, AnyError(AdaptError(adapted.error())),
                                       std::nullopt});
                return;
            }
            self->perform(std::move(adapted.value()));
        });
    }

private:
    void perform(URLRequest adapted)
    {
        m_current = std::move(adapted);
        const URLRequest &request = m_current;
        if (!request.url || !request.url->isValid()) {
            deliver(Delivery{std::nullopt, std::nullopt,
                             AnyError(HTTPError::invalidURL(std::make_shared<URLString>(
                                 request.url ? request.url->toString() : QString()))),
                             std::nullopt});
            return;
        }
        QNetworkRequest networkRequest = networkRequestFor(request, m_client->configuration);
        QNetworkAccessManager &manager = m_client->networkAccessManager();
        QNetworkReply *reply = nullptr;
        const QByteArray method = request.method().toLatin1();
        const bool hasBody = request.httpBody && !request.httpBody->isEmpty();
        if (method == "HEAD")
            reply = manager.head(networkRequest);
        else if (method == "GET" && !hasBody)
            reply = manager.get(networkRequest);
        else if (!hasBody) {
            // Without a body every method takes the GET's way through the network stack, so that
            // requests sent together still go out in the order they were sent; the server is told the
            // body is empty, as an empty body would tell it.
            networkRequest.setHeader(QNetworkRequest::ContentLengthHeader, 0);
            reply = manager.sendCustomRequest(networkRequest, method);
        } else
            reply =
                manager.sendCustomRequest(networkRequest, method, request.httpBody.value_or(QByteArray()));
        connect(reply, &QNetworkReply::finished, this, [this, reply] { finished(reply); });
    }

    // A reply delivered in this turn is the task's end: it is deleted here, without posting its
    // deletion to the event loop (a wake-up of the loop for every request). A completion may end the
    // client, and the task with it; nothing of the task is touched then.
    void finished(QNetworkReply *reply)
    {
        // An answer given inside another (a retry decided in a nested event loop) leaves the task
        // to the outer one.
        bool destroyed = false;
        bool *const outerDestroyed = m_destroyedWhileAnswering;
        m_destroyedWhileAnswering = &destroyed;
        answer(reply);
        if (destroyed) {
            if (outerDestroyed)
                *outerDestroyed = true;
            return;
        }
        m_destroyedWhileAnswering = outerDestroyed;
        if (m_delivered && !answering())
            delete this;
    }

    bool answering() const { return m_destroyedWhileAnswering != nullptr; }

    void answer(QNetworkReply *reply)
    {
        reply->deleteLater();
        const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const int status = statusAttribute.isValid() ? statusAttribute.toInt() : 0;
        std::optional<HTTPURLResponse> response;
        if (status > 0)
            response = responseOf(reply, status);
        const QByteArray bytes = reply->readAll();
        std::optional<QByteArray> data;
        if (!bytes.isEmpty() || response)
            data = bytes;

        AnyError error;
        if (!response || !isStatusDerived(reply->error()))
            error = NetworkError(reply->error(), reply->errorString());
        else if (m_options.validate)
            error = HTTPClient::validate(m_current, *response, bytes);

        if (error && m_options.interceptor) {
            QPointer<Task> self(this);
            const RequestAttempt attempt{m_current, m_retryCount, response};
            m_options.interceptor->retry(attempt, error,
                                         [self, data, response, error](const RetryResult &decision) {
                                             if (!self)
                                                 return;
                                             switch (decision.kind) {
                                             case RetryResult::Kind::retry:
                                                 ++self->m_retryCount;
                                                 self->start();
                                                 return;
                                             case RetryResult::Kind::doNotRetry:
                                                 self->deliver(Delivery{data, response, error, std::nullopt});
                                                 return;
                                             case RetryResult::Kind::doNotRetryWithError:
                                                 self->deliver(Delivery{std::nullopt, decision.response,
                                                                        decision.error, std::nullopt});
                                                 return;
                                             }
                                         });
            return;
        }
        if (error) {
            deliver(Delivery{data, response, error, std::nullopt});
            return;
        }
        if (!m_options.readsJSON && !bytes.isEmpty()) {
            deliver(Delivery{data, response, AnyError(), std::nullopt, true});
            return;
        }
        Result<JSONValue, AnyError> json = HTTPClient::readJSON(m_current, response, bytes);
        if (json.isFailure())
            deliver(Delivery{data, response, json.error(), std::nullopt});
        else
            deliver(Delivery{data, response, AnyError(), json.value()});
    }

    void deliver(Delivery delivery)
    {
        if (m_delivered)
            return;
        m_delivered = true;
        // Within finished() the task is deleted when the answer has been given.
        if (!answering())
            deleteLater();
        std::function<void(const Delivery &)> completion = std::move(m_completion);
        if (!completion)
            return;
        // Never inside the caller's stack: what ends during send() is answered one turn later; a reply
        // is answered in the turn that finished it. Nothing of the task is used after the completion.
        if (m_inCallersStack) {
            QMetaObject::invokeMethod(
                m_client,
                [completion = std::move(completion), delivery = std::move(delivery)] {
                    completion(delivery);
                },
                Qt::QueuedConnection);
            return;
        }
        completion(delivery);
    }

    HTTPClient *m_client;
    URLRequest m_original;
    URLRequest m_current;
    HTTPClient::Options m_options;
    std::function<void(const Delivery &)> m_completion;
    int m_retryCount = 0;
    bool m_delivered = false;
    // Set while finished() answers a reply: where the task's destructor says it is gone.
    bool *m_destroyedWhileAnswering = nullptr;

public:
    // True while HTTPClient::send() has not returned.
    bool m_inCallersStack = true;
};

HTTPClient &HTTPClient::shared()
{
    static HTTPClient *client = new HTTPClient;
    return *client;
}

HTTPClient::HTTPClient(QObject *parent) : QObject(parent) {}

QNetworkAccessManager &HTTPClient::networkAccessManager()
{
    if (!m_manager) {
        m_manager = std::make_unique<NetworkAccessManager>();
        m_manager->setAutoDeleteReplies(false);
        // Credentials never follow a redirect to another host.
        m_manager->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
        m_manager->setTransferTimeout(defaultTransferTimeoutMs);
    }
    return *m_manager;
}

void HTTPClient::send(URLRequest request, const Options &options,
                      std::function<void(const Delivery &)> completion)
{
    Q_ASSERT(QThread::currentThread() == thread());
    auto *task = new Task(this, std::move(request), options, std::move(completion));
    task->start();
    // The task is deleted only later on the event loop, even when it already delivered.
    task->m_inCallersStack = false;
}

AnyError HTTPClient::validate(const URLRequest &request, const HTTPURLResponse &response,
                              const QByteArray &data)
{
    if (response.statusCode < 200 || response.statusCode > 299)
        return HTTPError::responseValidationFailed(
            HTTPError::ResponseValidationFailureReason::unacceptableStatusCode(response.statusCode));
    if (data.isEmpty() || plainlyAccepted(request, response))
        return {};
    const QStringList acceptable = acceptableContentTypes(request);
    const std::optional<QString> actual = response.mimeType();
    if (!actual) {
        if (acceptable.contains(QStringLiteral("*/*")))
            return {};
        return HTTPError::responseValidationFailed(
            HTTPError::ResponseValidationFailureReason::missingContentType(acceptable));
    }
    for (const QString &type : acceptable) {
        if (mediaTypeMatches(type, *actual))
            return {};
    }
    return HTTPError::responseValidationFailed(
        HTTPError::ResponseValidationFailureReason::unacceptableContentType(acceptable, *actual));
}

Result<JSONValue, AnyError> HTTPClient::readJSON(const URLRequest &request,
                                                 const std::optional<HTTPURLResponse> &response,
                                                 const QByteArray &data)
{
    if (data.isEmpty()) {
        const bool emptyAllowed = request.method() == QLatin1String("HEAD") ||
                                  (response && (response->statusCode == 204 || response->statusCode == 205));
        if (emptyAllowed)
            return Result<JSONValue, AnyError>::success(JSONValue(QJsonValue::Null));
        return Result<JSONValue, AnyError>::failure(HTTPError::responseSerializationFailed(
            HTTPError::ResponseSerializationFailureReason::inputDataNilOrZeroLength()));
    }
    return readJSONBody(data);
}

Result<JSONValue, AnyError> HTTPClient::readJSONBody(const QByteArray &data)
{
    Result<JSONValue, AnyError> value = JSONSerialization::jsonObject(
        data, JSONSerialization::fragmentsAllowed | JSONSerialization::mutableLeaves);
    if (value.isFailure())
        return Result<JSONValue, AnyError>::failure(HTTPError::responseSerializationFailed(
            HTTPError::ResponseSerializationFailureReason::jsonSerializationFailed(value.error())));
    return value;
}
