#include "api/TokenManager.h"

#include "api/ApiEndpoint.h"
#include "api/RefreshTokenModel.h"
#include "base/Auth.h"
#include "kit/Console.h"
#include "kit/HTTPError.h"
#include "kit/URLConvertible.h"

TokenManager &TokenManager::shared()
{
    static TokenManager *manager = new TokenManager(HTTPClient::shared());
    return *manager;
}

TokenManager::TokenManager(HTTPClient &client) : m_client(client) {}

bool TokenManager::isRefreshing() const
{
    QMutexLocker locker(&lock);
    return m_isRefreshing;
}

void TokenManager::refreshToken(Completion completion)
{
    QMutexLocker locker(&lock);
    m_pendingCompletions.append(std::move(completion));
    if (m_isRefreshing)
        return;
    m_isRefreshing = true;
    m_refreshedFor = ApiEndpoint::shared().bearerToken();
    Console::print(lcApi, QStringLiteral("🔄 Starting refresh token request"));

    Result<URLRequest, AnyError> request = refreshRequest();
    locker.unlock();
    if (request.isFailure()) {
        finishAll(Outcome{Outcome::Kind::failed, request.error(), std::nullopt});
        return;
    }

    // Sent bare: no interceptor (no bearer header of its own) and no validation; the reply decides.
    m_client.send(request.value(), HTTPClient::Options{},
                  [this](const Delivery &delivery) { handleReply(delivery); });
}

Result<URLRequest, AnyError> TokenManager::refreshRequest() const
{
    const ApiEndpoint &endpoint = ApiEndpoint::shared();
    const URLComponents components = endpoint.routeComponents(QStringLiteral("/refresh-token"));
    const std::optional<QUrl> url = components.url();
    if (!url)
        return Result<URLRequest, AnyError>::failure(AnyError(HTTPError::invalidURL(components.clone())));
    // The session's token goes to its own server only: a refresh sent while the endpoint points
    // elsewhere would hand it over, and a refusal there would end a session that is still good.
    if (Auth::token() && !endpoint.isSessionServer()) {
        Console::print(lcApi, QStringLiteral("❌ Refresh not sent: the endpoint is not the session's server"));
        return Result<URLRequest, AnyError>::failure(AnyError(HTTPError::invalidURL(components.clone())));
    }
    URLRequest request(*url);
    request.httpMethod = QStringLiteral("POST");
    request.timeoutInterval = m_timeoutInterval;
    if (const std::optional<QString> token = endpoint.bearerToken()) {
        const Result<QByteArray, AnyError> body = JSONEncoder().encode(RefreshTokenModel{token});
        if (body.isFailure())
            return Result<URLRequest, AnyError>::failure(body.error());
        request.httpBody = body.value();
        request.headers.update(QStringLiteral("Content-Type"), QStringLiteral("application/json"));
    }
    return Result<URLRequest, AnyError>::success(request);
}

void TokenManager::handleReply(const Delivery &delivery)
{
    if (ApiEndpoint::shared().bearerToken() != m_refreshedFor) {
        // Neither a refusal nor a new token belongs to the session now in force.
        Console::print(lcApi, QStringLiteral("Refresh ended after the session changed; nothing stored"));
        finishAll(Outcome{Outcome::Kind::superseded, delivery.error, delivery.response});
        return;
    }
    if (!delivery.response) {
        Console::print(lcApi, QStringLiteral("❌ Refresh failed: ") + delivery.error.localizedDescription());
        finishAll(Outcome{Outcome::Kind::failed, delivery.error, std::nullopt});
        return;
    }
    const int status = delivery.response->statusCode;
    if (status >= 400 && status <= 499) {
        Console::print(lcApi, QStringLiteral("❌ Refresh refused with status %1").arg(status));
        Auth::setUser(std::nullopt);
        finishAll(Outcome{Outcome::Kind::refused, delivery.error, delivery.response});
        return;
    }
    if (status < 200 || status > 299) {
        Console::print(lcApi, QStringLiteral("❌ Refresh failed with status %1").arg(status));
        finishAll(Outcome{Outcome::Kind::failed,
                          AnyError(HTTPError::responseValidationFailed(
                              HTTPError::ResponseValidationFailureReason::unacceptableStatusCode(status))),
                          delivery.response});
        return;
    }
    if (delivery.error || !delivery.json) {
        Console::print(lcApi, QStringLiteral("❌ Refresh failed: ") + delivery.error.localizedDescription());
        finishAll(Outcome{Outcome::Kind::failed, delivery.error, delivery.response});
        return;
    }
    const Result<RefreshTokenResponse, AnyError> reply =
        JSONDecoder().decode<RefreshTokenResponse>(*delivery.json);
    if (reply.isFailure()) {
        Console::print(lcApi, QStringLiteral("❌ Refresh failed: ") + reply.error().localizedDescription());
        finishAll(Outcome{Outcome::Kind::failed, reply.error(), delivery.response});
        return;
    }
    const std::optional<QString> token = reply.value().result ? reply.value().result->token : std::nullopt;
    if (!token || token->isEmpty()) {
        Console::print(lcApi, QStringLiteral("❌ Refresh response missing token"));
        Auth::setUser(std::nullopt);
        finishAll(Outcome{Outcome::Kind::refused, AnyError(), delivery.response});
        return;
    }
    Console::print(lcApi, QStringLiteral("✅ Refresh token success"));
    if (std::optional<User> user = Auth::user()) {
        user->token = *token;
        Auth::setUser(user);
    }
    finishAll(Outcome{Outcome::Kind::refreshed, AnyError(), delivery.response});
}

void TokenManager::finishAll(const Outcome &outcome)
{
    QList<Completion> completions;
    {
        QMutexLocker locker(&lock);
        completions.swap(m_pendingCompletions);
        m_isRefreshing = false;
    }
    // Outside the lock: a waiter may start the next refresh at once.
    for (const Completion &completion : completions)
        completion(outcome);
}
