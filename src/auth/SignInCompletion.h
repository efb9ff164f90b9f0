#pragma once

#include "base/User.h"

#include <QString>

#include <optional>

// What every successful sign-in stores, whichever road it came by (password, e-mail code, Microsoft,
// Google, partner hand-off): the user with its token, the server it signed in at (the bearer token
// goes there only, and a restart comes back to it), the learner's language and web site. The view
// model's part (flags and signals) is AuthViewModel::completeSignIn, the one caller.
struct SignInCompletion {
    // The Google road leaves the refresh date alone.
    bool writesRefreshDate = true;
    // A partner hand-off also names its host to the partner's app group.
    bool handOff = false;
    // Where the partner's app group lives; empty: XDG_DATA_HOME.
    QString appGroupRoot;

    void store(const User &user) const;

    // The language a signed-in user's screens use: theirs when it is one of ours, else English.
    static QString languageCode(const std::optional<QString> &language);
};
