#include "api/RequestInterceptorService.h"

#include "api/AppSettings.h"
#include "api/TokenManager.h"
#include "app/AppState.h"
#include "auth/Auth.h"
#include "kit/Console.h"
#include "kit/Service.h"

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

} // namespace

QString RequestInterceptorService::apiHost()
{
    return AppState::shared().isBrantholmStandalone() ? AppState::shared().baseURL()
                                                      : AppSettings::shared().getHost();
}

bool RequestInterceptorService::isAPIHost(const QUrl &url)
{
    if (url.scheme() != QLatin1String("https"))
        return false;
    if (url.host().compare(apiHost(), Qt::CaseInsensitive) != 0)
        return false;
    return url.port(443) == AppState::shared().apiPort().value_or(443);
}

void RequestInterceptorService::install(Service &service)
{
    service.setInterceptorFactory([] { return std::make_shared<RequestInterceptorService>(); });
}

void RequestInterceptorService::adapt(const URLRequest &request, AdaptCompletion completion)
{
    const std::optional<QString> token = Auth::token();
    if (!token || !request.url || !isAPIHost(*request.url) || request.keepsAuthorization) {
        Console::print(QStringLiteral("interceptor All guarded"));
        completion(Result<URLRequest, AnyError>::success(request));
        return;
    }
    Console::print(QStringLiteral("interceptor All"));
    URLRequest adapted = request;
    adapted.headers.update(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + *token);
    adapted.headers.update(QStringLiteral("Accept"), QStringLiteral("application/json"));
    completion(Result<URLRequest, AnyError>::success(adapted));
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
    Console::print(QStringLiteral("retry statusCode....%1").arg(status));
    if (status != 401 || attempt.request.keepsAuthorization) {
        completion(RetryResult::doNotRetry());
        return;
    }
    // Sent before the last refresh ended: the stored token is already newer, so no new refresh.
    const std::optional<QString> stored = Auth::token();
    const std::optional<QString> sent = sentToken(attempt.request);
    if (stored && sent && *stored != *sent) {
        Console::print(QStringLiteral("Retrying request with the stored token"));
        completion(RetryResult::retry());
        return;
    }
    TokenManager::shared().refreshToken([completion](const TokenManager::Outcome &outcome) {
        switch (outcome.kind) {
        case TokenManager::Outcome::Kind::refreshed:
            Console::print(QStringLiteral("Retrying request with new token"));
            completion(RetryResult::retry());
            return;
        case TokenManager::Outcome::Kind::refused:
            Console::print(QStringLiteral("Refresh failed → doNotRetry"));
            completion(RetryResult::doNotRetry());
            return;
        case TokenManager::Outcome::Kind::failed:
            // The learner stays signed in: the request ends with the refresh's own failure, never 401.
            completion(RetryResult::doNotRetryWithError(outcome.error, outcome.response));
            return;
        }
    });
}
