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

// The request runner: turns a route or a ready request into an HTTP request, has the HTTP client
// send it (with or without the validated-request interceptor and status validation), reads the reply
// as JSON and hands bytes, response and error to a completion on the event loop. One instance serves
// the process (`Zv()`); it keeps nothing between calls.
class RequestRunner {
public:
    using RawCompletion = std::function<void(const Delivery &delivery)>;
    using DataCompletion = std::function<void(Result<QByteArray, AnyError>)>;
    template <class T> using TypedCompletion = std::function<void(Result<T, AnyError>)>;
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

    static RequestRunner &shared();
    // The kit's version.
    static QString version() { return QStringLiteral("1.2.0"); }

    RequestRunner();
    explicit RequestRunner(HTTPClient &client);

    // Validated requests get a new interceptor from this factory (the API client layer installs its
    // bearer-token interceptor); without one they are only validated.
    void setInterceptorFactory(InterceptorFactory factory) { m_interceptorFactory = std::move(factory); }
    // Request and reply bodies appear in the console log only with this debug option, redacted.
    static void setLogsBodies(bool on);
    static bool logsBodies();

    // Whether the reply's body comes read as JSON or unread, for a caller that decodes straight from
    // the bytes (see Delivery).
    enum class Reading { json, bytes };

    void dataTask(const URLRequestConvertible &request, bool log, bool applyValidation,
                  RawCompletion completion, Reading reading = Reading::json);
    // A ready request whose query items keep the caller's order; the caller says whether it runs with
    // the interceptor and validation.
    void dataTaskQueriesAsArray(const URLRequest &request, bool log, bool applyValidation,
                                RawCompletion completion, Reading reading = Reading::json);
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

private:
    void send(URLRequest request, bool validated, RawCompletion completion, Reading reading);
    std::shared_ptr<RequestInterceptor> makeInterceptor() const;

    HTTPClient &m_client;
    InterceptorFactory m_interceptorFactory;
};

// The kit's one shared request runner.
RequestRunner &Zv();

template <class T>
void RequestRunner::decodeDataResult(const Result<QByteArray, AnyError> &result, const AnyDecoder &decoder,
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

template <class T> void RequestRunner::result(const Route &route, bool log, TypedCompletion<T> completion)
{
    const AnyDecoder decoder = route.decoder();
    dataResult(route, log, [decoder, completion = std::move(completion)](Result<QByteArray, AnyError> data) {
        decodeDataResult<T>(data, decoder, completion);
    });
}

template <class T>
void RequestRunner::result(const URLConvertible &url, const HTTPMethod &method,
                           const std::optional<DataConvertible> &body,
                           const std::optional<HTTPHeaders> &headers, const std::optional<Encodable> &object,
                           const AnyEncoder &encoder, std::shared_ptr<const HTTPEncoding> encoding,
                           const AnyDecoder &decoder, TypedCompletion<T> completion)
{
    dataResult(url, method, body, headers, object, encoder, std::move(encoding),
               [decoder, completion = std::move(completion)](Result<QByteArray, AnyError> data) {
                   decodeDataResult<T>(data, decoder, completion);
               });
}
