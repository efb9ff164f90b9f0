#pragma once

#include "kit/RequestInterceptor.h"

#include <QUrl>

class RequestRunner;

// The interceptor of every validated request: puts the stored user's bearer token on requests to the
// API host, and after a 401 has the token refreshed (once for all waiting requests) and sends the
// request again.
class RequestInterceptorService : public RequestInterceptor {
public:
    void adapt(const URLRequest &request, AdaptCompletion completion) override;
    void retry(const RequestAttempt &attempt, const AnyError &error, RetryCompletion completion) override;

    // Makes the runner give every validated request a new interceptor of this kind.
    static void install(RequestRunner &runner);

private:
    // After a 401: retry with a newer stored token, refresh the one it was sent with, or end a request
    // whose session has ended.
    static void decideAfterRefusal(const RequestAttempt &attempt, RetryCompletion completion);
};
