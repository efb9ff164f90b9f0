#pragma once

#include "base/User.h"

#include <QString>

#include <functional>
#include <optional>

// The signed-in user, kept across launches: a stored user means signed in. The record is stored as
// JSON under "user" in the settings, with every field but the bearer token; the token lives in the
// secure store and is put back when the user is read. The decoded record is kept beside the bytes it
// came from and decoded again whenever the stored bytes change; the secrets are read every time.
class Auth {
public:
    Auth() = delete;

    static QString userKey() { return QStringLiteral("user"); }
    // The server ("host" or "host:port") the stored user signed in at, stored beside the user: the
    // bearer token goes there and nowhere else, and a restart talks to it again.
    static QString sessionServerKey() { return QStringLiteral("sessionServer"); }

    // The stored user with its token; absent when nothing is stored or the stored JSON no longer
    // decodes (that entry is left in place).
    static std::optional<User> user();
    // The stored user's bearer token; absent without a user or with an empty token.
    static std::optional<QString> token();
    // Whether a signed-in user's record is stored (its secrets aside), without reading the keyring.
    static bool hasStoredSession();
    // Stores the user and its token; absent removes "user", the bearer token and the session's server.
    static void setUser(const std::optional<User> &user);
    // Absent for a user stored before servers were kept with the session, and without a user.
    static std::optional<QString> sessionServer();
    static void setSessionServer(const std::optional<QString> &server);
    // Reads the user once, lets `change` alter it, stores the result once. Without a stored user the
    // change is not called and absent is written back.
    static void modifyUser(const std::function<void(User &user)> &change);
};
