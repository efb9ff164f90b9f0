#pragma once

#include "kit/AnyError.h"
#include "kit/HTTPURLResponse.h"
#include "kit/Result.h"
#include "kit/URLRequest.h"

#include <functional>
#include <optional>

// One attempt of a request, as the retry step sees it.
struct RequestAttempt {
    URLRequest request;
    // How many times the request has been retried so far (0 on the first attempt).
    int retryCount = 0;
    std::optional<HTTPURLResponse> response;
};

enum class RetryResult { doNotRetry, retry };

// Adapts each attempt of a request before it is sent and decides, after a failed attempt, whether it
// is sent again. The default does neither.
class RequestInterceptor {
public:
    virtual ~RequestInterceptor() = default;

    using AdaptCompletion = std::function<void(Result<URLRequest, AnyError>)>;
    using RetryCompletion = std::function<void(RetryResult)>;

    virtual void adapt(const URLRequest &request, AdaptCompletion completion)
    {
        completion(Result<URLRequest, AnyError>::success(request));
    }
    virtual void retry(const RequestAttempt &attempt, const AnyError &error, RetryCompletion completion)
    {
        Q_UNUSED(attempt);
        Q_UNUSED(error);
        completion(RetryResult::doNotRetry);
    }
};
