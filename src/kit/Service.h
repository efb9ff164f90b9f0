#pragma once

#include "kit/AnyError.h"
#include "kit/HTTPClient.h"
#include "kit/HTTPHeaders.h"
#include "kit/HTTPMethod.h"
#include "kit/HTTPURLResponse.h"
#include "kit/JSONCoding.h"
#include "kit/RequestInterceptor.h"
#include "kit/Result.h"
#include "kit/Route.h"
#include "kit/URLConvertible.h"
#include "kit/URLRequest.h"

#include <functional>
#include <memory>
#include <optional>

// Acknowledgement calls (a flag, an optional flag or a list of optional flags as reply, and logout)
// take an optional reply type: an envelope without payload, or an empty 204/205 reply, acknowledges
// them with no value (an empty optional). For every other call that is the "no data" outcome, 402
// "No Data Found".
enum class ReplyKind { payload, acknowledgement };
class ServiceError;
struct AddSnippetQuery;
class QImage;

// The request service: turns a route or a ready request into an HTTP request, has the HTTP client
// send it (with or without the validated-request interceptor and status validation), reads the reply
// as JSON and hands bytes, response and error to a completion on the event loop. One instance serves
// the process (`Zv()`); it keeps nothing between calls.
class Service {
public:
    using RawCompletion = std::function<void(const Delivery &delivery)>;
    using DataCompletion = std::function<void(Result<QByteArray, AnyError>)>;
    template <class T> using TypedCompletion = std::function<void(Result<T, AnyError>)>;
    // The completion of the API client layer's calls: the outcome and the HTTP status.
    template <class T>
    using ServiceCompletion = std::function<void(Result<T, ServiceError>, std::optional<int>)>;
    using InterceptorFactory = std::function<std::shared_ptr<RequestInterceptor>()>;

    // An ad-hoc request described by its parts.
    struct RequestConvertible : URLRequestConvertible {
        std::shared_ptr<const URLConvertible> url;
        HTTPMethod method;
        std::optional<DataConvertible> body;
        std::optional<Encodable> object;
        AnyEncoder encoder;
        std::shared_ptr<const HTTPEncoding> encoding;
        std::optional<HTTPHeaders> headers;

        Result<URLRequest, AnyError> asURLRequest() const override;
    };

    static Service &shared();
    // The kit's version.
    static QString version() { return QStringLiteral("1.2.0"); }

    Service();
    explicit Service(HTTPClient &client);

    // Validated requests get a new interceptor from this factory (the API client layer installs its
    // bearer-token interceptor); without one they are only validated.
    void setInterceptorFactory(InterceptorFactory factory) { m_interceptorFactory = std::move(factory); }
    // Request and reply bodies appear in the console log only with this debug option, redacted.
    static void setLogsBodies(bool on);
    static bool logsBodies();

    void dataTask(const URLRequestConvertible &request, bool log, bool applyValidation,
                  RawCompletion completion);
    void dataTaskQueriesAsArray(const URLRequest &request, bool log, RawCompletion completion);
    void dataResult(const Route &route, bool log, DataCompletion completion);
    void dataResult(const URLConvertible &url, const HTTPMethod &method,
                    const std::optional<DataConvertible> &body, const std::optional<HTTPHeaders> &headers,
                    const std::optional<Encodable> &object, const AnyEncoder &encoder,
                    std::shared_ptr<const HTTPEncoding> encoding, DataCompletion completion);
    template <class T> void result(const Route &route, bool log, TypedCompletion<T> completion);
    template <class T>
    void result(const URLConvertible &url, const HTTPMethod &method,
                const std::optional<DataConvertible> &body, const std::optional<HTTPHeaders> &headers,
                const std::optional<Encodable> &object, const AnyEncoder &encoder,
                std::shared_ptr<const HTTPEncoding> encoding, const AnyDecoder &decoder,
                TypedCompletion<T> completion);

    // Prints a request and its outcome, unless the request went well and logging is off. Secrets are
    // redacted; bodies appear only with the debug option.
    void logSession(bool log, const std::optional<URLRequest> &request,
                    const std::optional<HTTPURLResponse> &response, const AnyError &error,
                    const std::optional<QByteArray> &data) const;

    // Decodes a data result into T, printing the decoding diagnostics of a failure.
    template <class T>
    static void decodeDataResult(const Result<QByteArray, AnyError> &result, const AnyDecoder &decoder,
                                 const TypedCompletion<T> &completion);
    static void printDecodingFailure(const AnyError &error);

    // The API client layer's calls, defined in api/ServiceCalls.h.
    // The route decides whether the request runs with the interceptor and validation
    // (`applyValidation()`).
    template <class T, class RouteType>
    static void urlResult(const RouteType &route, bool log, ServiceCompletion<T> completion,
                          ReplyKind kind = ReplyKind::payload);
    template <class T>
    static void urlResultWithQueriesAsArray(const URLRequest &request, bool log,
                                            ServiceCompletion<T> completion);
    // Calls whose reply is a record of its own, without the envelope; always validated.
    template <class T, class RouteType>
    static void urlResultForgotPassword(const RouteType &route, bool log, ServiceCompletion<T> completion);
    template <class T, class RouteType>
    static void SessionAttendence(const RouteType &route, bool log, ServiceCompletion<T> completion);
    // The envelope mapping without a status (the API layer's `result`; named apart from the kit's
    // typed `result`, which C++ cannot overload with it).
    template <class T, class RouteType>
    static void envelopeResult(const RouteType &route, bool log,
                               std::function<void(Result<T, ServiceError>)> completion);

    // A ready request for calls whose query items the route table cannot express (repeated or
    // bracketed names), kept in the caller's order; nothing when no URL can be formed.
    static std::optional<URLRequest> makeURLRequest(const QString &path,
                                                    const QList<URLQueryItem> &queryItems,
                                                    const HTTPMethod &method = HTTPMethod::get());
    // The multipart request that posts a learning snippet.
    static std::optional<URLRequest> makeFormURLRequest(const QString &path, const AddSnippetQuery &query,
                                                        const HTTPMethod &method = HTTPMethod::post(),
                                                        const QList<QImage> &image = {});

private:
    void send(const URLRequest &request, bool validated, RawCompletion completion);
    std::shared_ptr<RequestInterceptor> makeInterceptor() const;

    HTTPClient &m_client;
    InterceptorFactory m_interceptorFactory;
};

// The kit's one shared service.
Service &Zv();

template <class T>
void Service::decodeDataResult(const Result<QByteArray, AnyError> &result, const AnyDecoder &decoder,
                               const TypedCompletion<T> &completion)
{
    if (!completion)
        return;
    if (result.isFailure()) {
        completion(Result<T, AnyError>::failure(result.error()));
        return;
    }
    Result<T, AnyError> decoded = decoder.template decode<T>(result.value());
    if (decoded.isFailure())
        printDecodingFailure(decoded.error());
    completion(std::move(decoded));
}

template <class T> void Service::result(const Route &route, bool log, TypedCompletion<T> completion)
{
    const AnyDecoder decoder = route.decoder();
    dataResult(route, log, [decoder, completion = std::move(completion)](Result<QByteArray, AnyError> data) {
        decodeDataResult<T>(data, decoder, completion);
    });
}

template <class T>
void Service::result(const URLConvertible &url, const HTTPMethod &method,
                     const std::optional<DataConvertible> &body, const std::optional<HTTPHeaders> &headers,
                     const std::optional<Encodable> &object, const AnyEncoder &encoder,
                     std::shared_ptr<const HTTPEncoding> encoding, const AnyDecoder &decoder,
                     TypedCompletion<T> completion)
{
    dataResult(url, method, body, headers, object, encoder, std::move(encoding),
               [decoder, completion = std::move(completion)](Result<QByteArray, AnyError> data) {
                   decodeDataResult<T>(data, decoder, completion);
               });
}
