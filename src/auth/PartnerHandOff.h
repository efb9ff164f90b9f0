#pragma once

#include "api/ServiceError.h"
#include "base/User.h"
#include "ui/Alerts.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The partner hand-off road: the partner's token for one handed-over account is validated at that
// account's own server. For a chosen account the API endpoint (host and port), the stored host and
// the partner token move to the account first, so that the token and every later call go to its
// server only; when the server does not accept it, all three go back to what they were. Every
// hand-off ends in exactly one Reply, whatever happens (acceptance, any refusal, no answer, an
// account whose base URL names no server).
class PartnerHandOff {
public:
    struct Account {
        QString baseUrl;
        QString token;
    };

    // What a refused hand-off does beyond putting the endpoint, host and partner token back.
    struct FailureOutcome {
        // The old success/failure form reports a failure.
        bool callsFailure = false;
        // The "UN_AUTH_iOS" event with the partner token's expiry.
        bool logsUnauthorized = false;
        bool clearsUser = false;
        // isUserLoggedIn and loadedForProfile go false.
        bool marksSignedOut = false;
        // The sign-in screen's alert with the server's text, and didReload.
        bool showsLoginAlert = false;
        // The session alerts, in the order they are raised.
        QList<ActiveAlert> alerts;
        bool operator==(const FailureOutcome &) const = default;
    };
    // The status rules of a refused hand-off. `keepsSession`: another account's session was signed in
    // when the switch began; its refusal says nothing about that session, which stays. An absent
    // status (no reply at all) does nothing beyond the restore; 0 (no answer) keeps every session and
    // only tells the learner.
    static FailureOutcome failureOutcome(std::optional<int> status, bool keepsSession);

    struct Reply {
        // The validated user, carrying the partner token it was validated with; absent on failure.
        std::optional<User> user;
        std::optional<ServiceError> error;
        std::optional<int> status;
        // The token the request carried and the host it went to, for the failure's event.
        QString partnerToken;
        QString attemptedHost;
        FailureOutcome outcome;
        bool signedIn() const { return user.has_value(); }
    };
    using Completion = std::function<void(const Reply &reply)>;

    // A handed-over base URL as a host: one trailing "/" dropped.
    static QString hostOf(const QString &baseUrl);

    // Validates the partner token in the app settings at the endpoint as it is.
    static void run(Completion completion);
    // Moves to the account, validates its token there, and moves back on a refusal.
    static void run(const Account &account, Completion completion);

private:
    static void send(std::function<void()> restore, bool keepsSession, Completion completion);
};
