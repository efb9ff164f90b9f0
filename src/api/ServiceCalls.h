#pragma once

// The API client layer's calls on the request service: every server call ends here in exactly one
// answer, a Result<T, ServiceError> with the HTTP status.

#include "api/ReplyEnvelopes.h"
#include "api/ServiceError.h"
#include "kit/Console.h"
#include "kit/JSONCoding.h"
#include "kit/RequestRunner.h"

#include <QList>

#include <functional>
#include <optional>
#include <type_traits>

class QImage;
struct AddSnippetQuery;

// Acknowledgement calls (a flag, an optional flag or a list of optional flags as reply, and logout)
// take an optional reply type: a 2xx envelope without payload, or an empty 204/205 reply, acknowledges
// them with no value (an empty optional). For every other call that is the "no data" outcome, 402
// "No Data Found". A status outside 2xx is never either: it is a failure with that status.
enum class ReplyKind { payload, acknowledgement };

// The API client layer's calls. Each runs its request on the kit's request runner (`Zv()`) and ends
// in exactly one answer: the outcome and the HTTP status.
class Service {
public:
    template <class T>
    using ServiceCompletion = std::function<void(Result<T, ServiceError>, std::optional<int>)>;

    // The route decides whether the request runs with the interceptor and validation
    // (`applyValidation()`).
    template <class T, class RouteType>
    static void urlResult(const RouteType &route, bool log, ServiceCompletion<T> completion,
                          ReplyKind kind = ReplyKind::payload);
    // A ready request from `makeURLRequest`; validated exactly when the edition's routes are.
    template <class T>
    static void urlResultWithQueriesAsArray(const URLRequest &request, bool log,
                                            ServiceCompletion<T> completion);
    // Calls whose reply is a record of its own, without the envelope; always validated.
    template <class T, class RouteType>
    static void urlResultForgotPassword(const RouteType &route, bool log, ServiceCompletion<T> completion);
    // The check-in: the reply is the record itself, else a FailureResponse; a reply without a body
    // is a failure. Always validated.
    template <class T, class RouteType>
    static void SessionAttendence(const RouteType &route, bool log, ServiceCompletion<T> completion);
    // The envelope mapping without a status (the API layer's `result`; named apart from the kit's
    // typed `result`).
    template <class T, class RouteType>
    static void envelopeResult(const RouteType &route, bool log,
                               std::function<void(Result<T, ServiceError>)> completion);

    // A ready request for calls whose query items the route table cannot express (repeated or
    // bracketed names), kept in the caller's order; nothing when no URL can be formed. The path is the
    // route's own ("/courses"): the edition's prefix goes in front here, as the route table puts it.
    static std::optional<URLRequest> makeURLRequest(const QString &routePath,
                                                    const QList<URLQueryItem> &queryItems,
                                                    const HTTPMethod &method = HTTPMethod::get());
    // The same for a path that the platform serves outside the edition's prefix, given whole from the
    // server's root (the standalone edition's topic lists under "/api/tags/").
    static std::optional<URLRequest>
    makeURLRequestFromServerRoot(const QString &serverPath, const QList<URLQueryItem> &queryItems,
                                 const HTTPMethod &method = HTTPMethod::get());
    // The multipart request that posts a learning snippet, at a route's path as above.
    static std::optional<URLRequest> makeFormURLRequest(const QString &routePath,
                                                        const AddSnippetQuery &query,
                                                        const HTTPMethod &method = HTTPMethod::post(),
                                                        const QList<QImage> &image = {});
    // The same request, its pictures encoded and its body made on a pool thread: `completion` runs
    // once, on `context`'s thread, with the request or nothing when it cannot be built; never when
    // `context` is gone by then.
    static void makeFormURLRequestOffThread(const QString &routePath, const AddSnippetQuery &query,
                                            const QList<QImage> &image, QObject *context,
                                            std::function<void(std::optional<URLRequest>)> completion);

private:
    // Whether hand-built requests run validated, with the bearer-token interceptor.
    static bool validatesHandBuiltRequests();
};

namespace ReplyStep {

// The server messages that map to a fixed failure and status. The failure's text is shown through
// the catalogue key, in the learner's language.
struct MappedMessage {
    QString message;
    int status = 0;
    const char *textKey = nullptr;
};
std::optional<MappedMessage> mappedMessage(const std::optional<QString> &serverMessage);

// The HTTP status of a delivery: absent without an HTTP response.
std::optional<int> statusOf(const Delivery &delivery);

// The answer to a delivery that carries an error (a transport, validation or reading failure, or a
// request that could not be built).
ServiceError errorOf(const Delivery &delivery, std::optional<int> *status);

// The failure a body that did not decode as the expected reply ends in: its FailureResponse message
// when "success" is false, else the first decoding error, or the second when the body is no
// FailureResponse either.
ServiceError failureBody(const Delivery &delivery, const AnyError &firstError, bool log);

// Console diagnostics of an envelope that did not decode.
void printEnvelopeDiagnostics(const AnyError &error, bool includeOtherErrors);

ServiceError noDataFound();

// A reply status outside 200–299.
inline bool isFailureStatus(std::optional<int> status)
{
    return status && (*status < 200 || *status > 299);
}

// The record decoded straight from a delivery's unread bytes, with the typed calls' key rule, or the
// failure decoding them gives; absent when the direct reader does not take the bytes. Whatever it takes
// is JSON the client's own reading takes too, and decodes to the same record or fails alike.
template <class Record> std::optional<Result<Record, AnyError>> decodeStraight(const Delivery &delivery)
{
    return JSONCodingDetail::decodeDirectly<Record>(delivery.data.value_or(QByteArray()),
                                                    KeyDecodingStrategy::convertFromSnakeCase);
}

template <class T> Result<SuccessResponse<T>, AnyError> decodeEnvelope(const Delivery &delivery)
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    if (delivery.json)
        return decoder.decode<SuccessResponse<T>>(*delivery.json);
    return decoder.decode<SuccessResponse<T>>(delivery.data.value_or(QByteArray()));
}

// What sets the reply steps of the typed calls and of the hand-built list calls apart.
struct ReplyRules {
    ReplyKind kind = ReplyKind::payload;
    // The fixed server messages become their failures (typed calls only).
    bool mapsMessages = true;
    // An envelope without payload keeps a 404 or 400 status (typed calls only; only unvalidated
    // routes can see one).
    bool keepsNotFoundStatus = true;
    // Diagnostics for a decoding failure that is none of the four decoding-error kinds.
    bool diagnosesOtherErrors = true;
};

inline constexpr ReplyRules typedCallRules(ReplyKind kind)
{
    return ReplyRules{kind, true, true, true};
}
inline constexpr ReplyRules listCallRules()
{
    return ReplyRules{ReplyKind::payload, false, false, false};
}

// The one reply step: a transport, validation or reading error first; then the fixed messages; then
// the payload ("result", else "data"); then the envelope without payload: a 2xx acknowledges or is
// "no data", any other status fails with that status and the server's message. Every delivery ends
// in exactly one completion.
template <class T>
void answer(const Delivery &delivery, bool log, const ReplyRules &rules,
            const Service::ServiceCompletion<T> &completion)
{
    if (!completion)
        return;
    const std::optional<int> status = statusOf(delivery);
    if (delivery.error) {
        std::optional<int> errorStatus;
        ServiceError error = errorOf(delivery, &errorStatus);
        completion(Result<T, ServiceError>::failure(std::move(error)), errorStatus);
        return;
    }
    // Only a 2xx reply can be "no data" or an acknowledgement; any other status is a failure that
    // keeps its status, so that a failing server never looks like an empty list or a refusal.
    const bool failureStatus = isFailureStatus(status);
    if (!delivery.data || delivery.data->isEmpty()) {
        if (failureStatus)
            completion(Result<T, ServiceError>::failure(ServiceError::serverError(AnyError(), QString())),
                       status);
        // 204 or 205 without a body.
        else if (rules.kind == ReplyKind::acknowledgement)
            completion(Result<T, ServiceError>::success(T{}), status);
        else
            completion(Result<T, ServiceError>::failure(noDataFound()), 402);
        return;
    }
    // A body left unread is decoded straight from its bytes; a record the direct reader does not take
    // is walked from its own bytes there, so that one odd record does not cost the page a second read.
    // What the direct read does not take at all is read as the client would have read it and answered
    // from that, so a body that is not JSON and a body that does not decode end in exactly the errors
    // they always did.
    std::optional<Result<SuccessResponse<T>, AnyError>> straight;
    if (delivery.jsonUnread) {
        straight = decodeStraight<SuccessResponse<T>>(delivery);
        if (!straight) {
            answer<T>(delivery.withJSONRead(), log, rules, completion);
            return;
        }
    }
    Result<SuccessResponse<T>, AnyError> envelope =
        straight ? std::move(*straight) : decodeEnvelope<T>(delivery);
    if (envelope.isFailure()) {
        printEnvelopeDiagnostics(envelope.error(), rules.diagnosesOtherErrors);
        completion(Result<T, ServiceError>::failure(failureBody(delivery, envelope.error(), log)), status);
        return;
    }
    SuccessResponse<T> &reply = envelope.value();
    if (rules.mapsMessages) {
        if (const auto mapped = mappedMessage(reply.message)) {
            completion(Result<T, ServiceError>::failure(
                           ServiceError::knownRefusal(mapped->message, mapped->textKey)),
                       mapped->status);
            return;
        }
    }
    if (reply.result || reply.data) {
        if (reply.result && reply.data)
            Console::print(lcApi,
                           QStringLiteral("Reply carries both \"result\" and \"data\"; \"data\" is ignored"));
        if (reply.success == false)
            Console::print(lcApi, QStringLiteral("Reply with a payload says \"success\": false"));
        completion(Result<T, ServiceError>::success(reply.result ? std::move(*reply.result)
                                                                 : std::move(*reply.data)),
                   status);
        return;
    }
    // The reason of a failure body, kept apart for screens that show the server's words.
    const QString reason = reply.success == false ? reply.message.value_or(QString()) : QString();
    if (rules.kind == ReplyKind::acknowledgement && !failureStatus) {
        if (reply.success == false)
            completion(Result<T, ServiceError>::failure(
                           ServiceError::serverError(AnyError(), reply.message.value_or(QString()))
                               .withServerMessage(reason)),
                       status);
        else
            completion(Result<T, ServiceError>::success(T{}), status);
        return;
    }
    if (rules.keepsNotFoundStatus && rules.kind == ReplyKind::payload && (status == 404 || status == 400)) {
        completion(Result<T, ServiceError>::failure(ServiceError::serverError(AnyError(), QString())),
                   status);
        return;
    }
    if (failureStatus) {
        completion(Result<T, ServiceError>::failure(
                       ServiceError::serverError(AnyError(), reply.message.value_or(QString()))
                           .withServerMessage(reason)),
                   status);
        return;
    }
    completion(Result<T, ServiceError>::failure(noDataFound()), 402);
}

// The reply step of the calls whose reply is a record of its own: the body decoded as T itself,
// falling back to the failure-body step.
template <class T>
void answerWithoutEnvelope(const Delivery &delivery, bool log,
                           const Service::ServiceCompletion<T> &completion)
{
    if (!completion)
        return;
    const std::optional<int> status = statusOf(delivery);
    if (delivery.error) {
        std::optional<int> errorStatus;
        ServiceError error = errorOf(delivery, &errorStatus);
        completion(Result<T, ServiceError>::failure(std::move(error)), errorStatus);
        return;
    }
    if (!delivery.data || delivery.data->isEmpty()) {
        if (isFailureStatus(status))
            completion(Result<T, ServiceError>::failure(ServiceError::serverError(AnyError(), QString())),
                       status);
        else
            completion(Result<T, ServiceError>::failure(noDataFound()), 402);
        return;
    }
    // As in answer(): straight from the bytes, else from what the client's reading makes of them.
    std::optional<Result<T, AnyError>> straight;
    if (delivery.jsonUnread) {
        straight = decodeStraight<T>(delivery);
        if (!straight) {
            answerWithoutEnvelope<T>(delivery.withJSONRead(), log, completion);
            return;
        }
    }
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    Result<T, AnyError> value = straight        ? std::move(*straight)
                                : delivery.json ? decoder.decode<T>(*delivery.json)
                                                : decoder.decode<T>(delivery.data.value_or(QByteArray()));
    if (value.isFailure()) {
        completion(Result<T, ServiceError>::failure(failureBody(delivery, value.error(), log)), status);
        return;
    }
    completion(Result<T, ServiceError>::success(std::move(value).value()), status);
}

} // namespace ReplyStep

template <class T, class RouteType>
void Service::urlResult(const RouteType &route, bool log, ServiceCompletion<T> completion, ReplyKind kind)
{
    Zv().dataTask(
        route, log, route.applyValidation(),
        [log, kind, completion = std::move(completion)](const Delivery &delivery) {
            ReplyStep::answer<T>(delivery, log, ReplyStep::typedCallRules(kind), completion);
        },
        RequestRunner::Reading::bytes);
}

template <class T>
void Service::urlResultWithQueriesAsArray(const URLRequest &request, bool log,
                                          ServiceCompletion<T> completion)
{
    Zv().dataTaskQueriesAsArray(
        request, log, validatesHandBuiltRequests(),
        [log, completion = std::move(completion)](const Delivery &delivery) {
            ReplyStep::answer<T>(delivery, log, ReplyStep::listCallRules(), completion);
        },
        RequestRunner::Reading::bytes);
}

template <class T, class RouteType>
void Service::urlResultForgotPassword(const RouteType &route, bool log, ServiceCompletion<T> completion)
{
    Zv().dataTask(
        route, log, true,
        [log, completion = std::move(completion)](const Delivery &delivery) {
            ReplyStep::answerWithoutEnvelope<T>(delivery, log, completion);
        },
        RequestRunner::Reading::bytes);
}

template <class T, class RouteType>
void Service::SessionAttendence(const RouteType &route, bool log, ServiceCompletion<T> completion)
{
    // Always validated: the bearer token, the token refresh with its retry, and a status outside 2xx
    // as an error with its response.
    Zv().dataTask(
        route, log, true,
        [log, completion = std::move(completion)](const Delivery &delivery) {
            if (!completion)
                return;
            // A reply without an error and without a body is a failure: the check-in ends in an
            // outcome the learner can retry, never in an endless wait.
            if (!delivery.error && (!delivery.data || delivery.data->isEmpty())) {
                completion(Result<T, ServiceError>::failure(ServiceError::serverError(AnyError(), QString())),
                           ReplyStep::statusOf(delivery));
                return;
            }
            ReplyStep::answerWithoutEnvelope<T>(delivery, log, completion);
        },
        RequestRunner::Reading::bytes);
}

template <class T, class RouteType>
void Service::envelopeResult(const RouteType &route, bool log,
                             std::function<void(Result<T, ServiceError>)> completion)
{
    Zv().dataTask(
        route, log, true,
        [log, completion = std::move(completion)](const Delivery &delivery) {
            if (!completion)
                return;
            // The same mapping as the typed calls, without the status.
            ReplyStep::answer<T>(delivery, log, ReplyStep::listCallRules(),
                                 [&completion](Result<T, ServiceError> outcome, std::optional<int>) {
                                     completion(std::move(outcome));
                                 });
        },
        RequestRunner::Reading::bytes);
}
