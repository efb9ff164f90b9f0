#include "api/RequestInterceptorService.h"

#include "api/ApiEndpoint.h"
#include "api/TokenManager.h"
#include "base/Auth.h"
#include "kit/Console.h"
#include "kit/NetworkError.h"
#include "kit/RequestRunner.h"

#include <QCoreApplication>

namespace {

// The token a request was sent with, from its Authorization field.
std::optional<QString> sentToken(const URLRequest &request)
{
    const std::optional<QString> authorization = request.headers.value(QStringLiteral("Authorization"));
    const QLatin1String bearer("Bearer ");
    if (!authorization || !authorization->startsWith(bearer))
        return std::nullopt;
    return authorization->mid(bearer.size());
}

// How a request of an ended session ends: as if cancelled, which no screen takes for a refusal.
AnyError endedSessionError()
{
    return AnyError(NetworkError(QNetworkReply::OperationCanceledError,
                                 QCoreApplication::translate("QNetworkReply", "Operation canceled")));
}

} // namespace

void RequestInterceptorService::install(RequestRunner &runner)
{
    runner.setInterceptorFactory([] { return std::make_shared<RequestInterceptorService>(); });
}

void RequestInterceptorService::adapt(const URLRequest &request, AdaptCompletion completion)
{
    // The token goes only to the API server over TLS, never to pictures, video hosts or links.
    const ApiEndpoint &endpoint = ApiEndpoint::shared();
    const std::optional<QString> token = endpoint.bearerToken();
    if (!token || !request.url || !endpoint.isApiHost(*request.url) || request.keepsAuthorization) {
        Console::print(lcApi, QStringLiteral("interceptor All guarded"));
        completion(Result<URLRequest, AnyError>::success(request));
        return;
    }
    Console::print(lcApi, QStringLiteral("interceptor All"));
    URLRequest adapted = request;
    // Room for the two fields at once (the route's own are copied when the first is set).
    adapted.headers.reserve(request.headers.count() + 2);
    adapted.headers.update(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + *token);
    adapted.headers.update(QStringLiteral("Accept"), QStringLiteral("application/json"));
    completion(Result<URLRequest, AnyError>::success(std::move(adapted)));
}

void RequestInterceptorService::retry(const RequestAttempt &attempt, const AnyError &error,
                                      RetryCompletion completion)
{
    Q_UNUSED(error);
    if (!attempt.response || attempt.retryCount > 2) {
        completion(RetryResult::doNotRetry());
        return;
    }
    const int status = attempt.response->statusCode;
    Console::print(lcApi, QStringLiteral("retry statusCode....%1").arg(status));
    if (status != 401 || attempt.request.keepsAuthorization) {
        completion(RetryResult::doNotRetry());
        return;
    }
    decideAfterRefusal(attempt, std::move(completion));
}

void RequestInterceptorService::decideAfterRefusal(const RequestAttempt &attempt, RetryCompletion completion)
{
    const std::optional<QString> stored = ApiEndpoint::shared().bearerToken();
    const std::optional<QString> sent = sentToken(attempt.request);
    // Sent for a session that has ended since: its refusal says nothing of the learner now, and as a
    // 401 it would end a later session or tell a learner who signed out that they were signed out.
    if (sent && !stored) {
        Console::print(lcApi, QStringLiteral("Request of an ended session not retried"));
        completion(RetryResult::doNotRetryWithError(endedSessionError()));
        return;
    }
    // Sent before the last refresh ended: the stored token is already newer, so no new refresh.
    if (stored && sent && *stored != *sent) {
        Console::print(lcApi, QStringLiteral("Retrying request with the stored token"));
        completion(RetryResult::retry());
        return;
    }
    TokenManager::shared().refreshToken([attempt, completion](const TokenManager::Outcome &outcome) {
        switch (outcome.kind) {
        case TokenManager::Outcome::Kind::refreshed:
            Console::print(lcApi, QStringLiteral("Retrying request with new token"));
            completion(RetryResult::retry());
            return;
        case TokenManager::Outcome::Kind::refused:
            Console::print(lcApi, QStringLiteral("Refresh failed → doNotRetry"));
            completion(RetryResult::doNotRetry());
            return;
        case TokenManager::Outcome::Kind::failed:
            // The learner stays signed in: the request ends with the refresh's own failure, never 401.
            completion(RetryResult::doNotRetryWithError(outcome.error, outcome.response));
            return;
        case TokenManager::Outcome::Kind::superseded:
            // The session changed while the refresh ran: decide again against the session now in force.
            decideAfterRefusal(attempt, completion);
            return;
        }
    });
}
