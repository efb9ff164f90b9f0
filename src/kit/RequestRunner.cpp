#include "kit/RequestRunner.h"

#include "kit/Console.h"
#include "kit/NetworkActivity.h"
#include "kit/Redaction.h"
#include "kit/Route.h"

#include <QAtomicInteger>

namespace {

QAtomicInteger<bool> &bodiesLogged()
{
    static QAtomicInteger<bool> on(qEnvironmentVariableIntValue("VELMORA_LOG_BODIES") != 0);
    return on;
}

QString lengthDescription(qsizetype size)
{
    return QStringLiteral("%1 bytes").arg(size);
}

QString headerMapDescription(const HTTPHeaders &headers)
{
    QStringList pairs;
    for (const HTTPHeader &header : headers)
        pairs.append(QStringLiteral("\"%1\": \"%2\"").arg(header.name, header.value));
    return QLatin1Char('[') + pairs.join(QStringLiteral(", ")) + QLatin1Char(']');
}

} // namespace

Result<URLRequest, AnyError> RequestRunner::RequestConvertible::asURLRequest() const
{
    Result<URLRequest, AnyError> request = URLRequest::make(*url, method, body, headers);
    if (request.isFailure() || !encoding)
        return request;
    return encoding->encode(request.value(), object, encoder);
}

RequestRunner &RequestRunner::shared()
{
    static RequestRunner *service = new RequestRunner;
    return *service;
}

RequestRunner &Zv()
{
    return RequestRunner::shared();
}

RequestRunner::RequestRunner() : m_client(HTTPClient::shared()) {}

RequestRunner::RequestRunner(HTTPClient &client) : m_client(client) {}

void RequestRunner::setLogsBodies(bool on)
{
    bodiesLogged().storeRelaxed(on);
}

bool RequestRunner::logsBodies()
{
    return bodiesLogged().loadRelaxed();
}

std::shared_ptr<RequestInterceptor> RequestRunner::makeInterceptor() const
{
    return m_interceptorFactory ? m_interceptorFactory() : nullptr;
}

void RequestRunner::send(URLRequest request, bool validated, RawCompletion completion, Reading reading)
{
    HTTPClient::Options options;
    options.readsJSON = reading == Reading::json;
    if (validated) {
        options.interceptor = makeInterceptor();
        options.validate = true;
    }
    // Counted until the answer has been handed over (or the call is dropped unanswered).
    m_client.send(std::move(request), options,
                  [activity = NetworkActivity::begin(),
                   completion = std::move(completion)](const Delivery &delivery) mutable {
                      if (completion)
                          completion(delivery);
                      activity.reset();
                  });
}

void RequestRunner::dataTask(const URLRequestConvertible &request, bool log, bool applyValidation,
                             RawCompletion completion, Reading reading)
{
    Result<URLRequest, AnyError> urlRequest = request.asURLRequest();
    if (urlRequest.isFailure()) {
        // Answered at once, on the caller's thread: nothing was sent.
        logSession(log, std::nullopt, std::nullopt, urlRequest.error(), std::nullopt);
        if (completion)
            completion(Delivery{std::nullopt, std::nullopt, urlRequest.error(), std::nullopt});
        return;
    }
    send(std::move(urlRequest).value(), applyValidation, std::move(completion), reading);
}

void RequestRunner::dataTaskQueriesAsArray(const URLRequest &request, bool log, bool applyValidation,
                                           RawCompletion completion, Reading reading)
{
    Q_UNUSED(log);
    send(request, applyValidation, std::move(completion), reading);
}

namespace {

RequestRunner::RawCompletion dataCompletionOf(RequestRunner::DataCompletion completion)
{
    return [completion = std::move(completion)](const Delivery &delivery) {
        if (!completion)
            return;
        if (delivery.error)
            completion(Result<QByteArray, AnyError>::failure(delivery.error));
        else if (delivery.data)
            completion(Result<QByteArray, AnyError>::success(*delivery.data));
    };
}

} // namespace

void RequestRunner::dataResult(const Route &route, bool log, DataCompletion completion)
{
    Result<URLRequest, AnyError> request = route.asURLRequest();
    if (request.isFailure()) {
        logSession(true, std::nullopt, std::nullopt, request.error(), std::nullopt);
        if (completion)
            completion(Result<QByteArray, AnyError>::failure(request.error()));
        return;
    }
    dataTask(request.value(), log, true, dataCompletionOf(std::move(completion)));
}

void RequestRunner::dataResult(const URLConvertible &url, const HTTPMethod &method,
                               const std::optional<DataConvertible> &body,
                               const std::optional<HTTPHeaders> &headers,
                               const std::optional<Encodable> &object, const AnyEncoder &encoder,
                               std::shared_ptr<const HTTPEncoding> encoding, DataCompletion completion)
{
    RequestConvertible convertible;
    convertible.url = url.clone();
    convertible.method = method;
    convertible.body = body;
    convertible.headers = headers;
    convertible.object = object;
    convertible.encoder = encoder;
    convertible.encoding = std::move(encoding);
    Result<URLRequest, AnyError> request = convertible.asURLRequest();
    if (request.isFailure()) {
        if (completion)
            completion(Result<QByteArray, AnyError>::failure(request.error()));
        return;
    }
    dataTask(request.value(), true, true, dataCompletionOf(std::move(completion)));
}

void RequestRunner::printDecodingFailure(const AnyError &error)
{
    if (const DecodingError *decoding = error.as<DecodingError>()) {
        for (const QString &line : decoding->consoleLines())
            Console::print(lcKit, line);
        return;
    }
    Console::print(lcKit, error.localizedDescription());
}

void RequestRunner::logSession(bool log, const std::optional<URLRequest> &request,
                               const std::optional<HTTPURLResponse> &response, const AnyError &error,
                               const std::optional<QByteArray> &data) const
{
    if (!log && !error && response && response->statusCode >= 200 && response->statusCode <= 299)
        return;
    if (request) {
        const QString method = request->httpMethod.value_or(QStringLiteral("URL"));
        // A query that repeats a body (the to-do forms send their fields both ways) holds what the
        // learner wrote: it is logged only as the body is, with the debug option.
        const bool queryRepeatsBody = request->url && request->url->hasQuery() && request->httpBody &&
                                      !request->httpBody->isEmpty() && !logsBodies();
        const QString url = !request->url ? QStringLiteral("Empty url string")
                            : queryRepeatsBody
                                ? QString::fromUtf8(request->url->adjusted(QUrl::RemoveQuery).toEncoded())
                                : QString::fromUtf8(request->url->toEncoded());
        Console::print(lcKit, method + QStringLiteral(":\t\t") + url);
        if (!request->headers.isEmpty())
            Console::print(lcKit, QStringLiteral("Header:\t\t") +
                                      headerMapDescription(Redaction::headers(request->headers)));
        if (request->httpBody && !request->httpBody->isEmpty()) {
            const QString content = logsBodies() ? prettyPrintedString(Redaction::body(*request->httpBody))
                                                 : QStringLiteral("<not logged>");
            Console::print(lcKit, QStringLiteral("Body:\t\tSize: ") +
                                      lengthDescription(request->httpBody->size()) + QLatin1Char('\n') +
                                      content);
        }
    }
    if (response)
        Console::print(lcKit, QStringLiteral("Status Code: \t") + QString::number(response->statusCode));
    if (data && !data->isEmpty()) {
        const QString content =
            logsBodies() ? prettyPrintedString(Redaction::body(*data)) : QStringLiteral("<not logged>");
        Console::print(lcKit, QStringLiteral("Response:\t\tSize: ") + lengthDescription(data->size()) +
                                  QLatin1Char('\n') + content);
    }
    if (error)
        Console::print(lcKit, QStringLiteral("Error:\t\t") + error.localizedDescription());
}
