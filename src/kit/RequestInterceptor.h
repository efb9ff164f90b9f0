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

// What the retry step decided: send the request again at once, give up with the attempt's own
// outcome, or give up with another error in its place (and the response that error came with, if
// any; without one the request ends as a failure without a response).
struct RetryResult {
    enum class Kind { retry, doNotRetry, doNotRetryWithError };
    Kind kind = Kind::doNotRetry;
    AnyError error;
    std::optional<HTTPURLResponse> response;

    static RetryResult retry() { return RetryResult{Kind::retry, {}, std::nullopt}; }
    static RetryResult doNotRetry() { return RetryResult{Kind::doNotRetry, {}, std::nullopt}; }
    static RetryResult doNotRetryWithError(AnyError error,
                                           std::optional<HTTPURLResponse> response = std::nullopt)
    {
        return RetryResult{Kind::doNotRetryWithError, std::move(error), std::move(response)};
    }
};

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
        completion(RetryResult::doNotRetry());
    }
};
