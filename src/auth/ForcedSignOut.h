#pragma once

#include <QString>

#include <optional>

// The end of a session the server refused: the stored user is cleared and the root shows the
// not-authorised alert, whose confirmation takes the learner to the sign-in screens. Callers reach it
// only for a 401 that survived the token refresh (failureOutcome() says signOut); an empty reply is a
// screen's empty state and never ends the session. `status` only labels the console trace.
void forcedSignOut(std::optional<int> status = 401);

// The "UN_AUTH_iOS" event that some callers log before a forced sign-out: the host the refused call
// went to and the expiry of the token it carried, read as a JSON Web Token. A token that does not decode
// or carries no expiry logs nothing; returns whether the event was logged.
bool logUnauthorizedEvent(const QString &token, const QString &host);
