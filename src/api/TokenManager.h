#pragma once

#include "kit/AnyError.h"
#include "kit/HTTPClient.h"
#include "kit/HTTPURLResponse.h"
#include "kit/Result.h"
#include "kit/URLRequest.h"

#include <QList>
#include <QMutex>

#include <functional>
#include <optional>

// Runs at most one token refresh at a time for the whole process, however many requests are refused
// at once, and answers every waiter with its one outcome.
class TokenManager {
public:
    // How a refresh ended. Only a definite refusal (a 4xx reply, or a JSON reply without a token)
    // signs the learner out; a refresh that could not be done (no connection, a time-out, a 5xx, a
    // reply that is not JSON) keeps the stored user and carries the error the waiting requests end
    // with instead of their 401. A session that changed while the refresh ran (a sign-out, another
    // sign-in) is left as it is, whatever the reply: the refresh was for the session before it.
    struct Outcome {
        enum class Kind { refreshed, refused, failed, superseded };
        Kind kind = Kind::failed;
        AnyError error;
        // The refresh reply, when one arrived.
        std::optional<HTTPURLResponse> response;

        bool succeeded() const { return kind == Kind::refreshed; }
    };
    using Completion = std::function<void(const Outcome &outcome)>;

    static TokenManager &shared();
    explicit TokenManager(HTTPClient &client);

    // Joins the running refresh or starts one. The completion is called exactly once.
    void refreshToken(Completion completion);
    // The refresh request as refreshToken() sends it: to the API endpoint's refresh route, with the
    // session's token in the body. A failure when no URL can be formed, or when the endpoint is not
    // the session's server (nothing is sent then).
    Result<URLRequest, AnyError> refreshRequest() const;
    bool isRefreshing() const;
    // How long the refresh reply may take (60 s).
    void setTimeoutInterval(double seconds) { m_timeoutInterval = seconds; }

private:
    void handleReply(const Delivery &delivery);
    void finishAll(const Outcome &outcome);

    HTTPClient &m_client;
    mutable QMutex lock;
    bool m_isRefreshing = false;
    QList<Completion> m_pendingCompletions;
    // The token the running refresh was sent for.
    std::optional<QString> m_refreshedFor;
    double m_timeoutInterval = 60.0;
};
