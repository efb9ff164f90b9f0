#pragma once

#include "kit/RequestInterceptor.h"

#include <QUrl>

class Service;

// The interceptor of every validated request: puts the stored user's bearer token on requests to the
// API host, and after a 401 has the token refreshed (once for all waiting requests) and sends the
// request again.
class RequestInterceptorService : public RequestInterceptor {
public:
    void adapt(const URLRequest &request, AdaptCompletion completion) override;
    void retry(const RequestAttempt &attempt, const AnyError &error, RetryCompletion completion) override;

    // Makes the service give every validated request a new interceptor of this kind.
    static void install(Service &service);

    // Whether the URL goes to the API server over TLS: the host and port the token belongs to. The
    // token is never sent anywhere else (pictures, video hosts, links in content).
    static bool isAPIHost(const QUrl &url);
    // The host and port requests go to: AppState's host in the standalone edition, the app settings'
    // host otherwise; AppState's API port in both.
    static QString apiHost();
};
