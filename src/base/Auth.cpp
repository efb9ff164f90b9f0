#include "base/Auth.h"

#include "base/SecureStore.h"
#include "base/ZvCodableUserDefault.h"

namespace {
ZvCodableUserDefault<User> storedUser()
{
    return ZvCodableUserDefault<User>(Auth::userKey());
}
ZvCodableUserDefault<QString> storedSessionServer()
{
    return ZvCodableUserDefault<QString>(Auth::sessionServerKey());
}
} // namespace

std::optional<User> Auth::user()
{
    std::optional<User> user = storedUser().wrappedValue();
    if (!user)
        return user;
    const SecureStore &secrets = SecureStore::shared();
    user->token = secrets.value(SecureStore::bearerTokenAccount());
    // A record an earlier build wrote may still hold the secret itself; it moves at the next write.
    if (user->linkedinCredentials) {
        if (const auto secret = secrets.value(SecureStore::linkedInClientSecretAccount()))
            user->linkedinCredentials->clientSecret = *secret;
    }
    return user;
}

void Auth::setUser(const std::optional<User> &user)
{
    SecureStore &secrets = SecureStore::shared();
    if (!user) {
        storedUser().setWrappedValue(std::nullopt);
        storedSessionServer().setWrappedValue(std::nullopt);
        secrets.remove(SecureStore::bearerTokenAccount());
        secrets.remove(SecureStore::linkedInClientSecretAccount());
        return;
    }
    // Secrets go to the secure store; the settings file keeps the rest of the record, same keys.
    secrets.setOrRemove(SecureStore::bearerTokenAccount(), user->token);
    std::optional<QString> clientSecret;
    if (user->linkedinCredentials && !user->linkedinCredentials->clientSecret.isEmpty())
        clientSecret = user->linkedinCredentials->clientSecret;
    secrets.setOrRemove(SecureStore::linkedInClientSecretAccount(), clientSecret);
    User withoutSecrets = *user;
    withoutSecrets.token.reset();
    if (withoutSecrets.linkedinCredentials)
        withoutSecrets.linkedinCredentials->clientSecret.clear();
    storedUser().setWrappedValue(withoutSecrets);
}

void Auth::modifyUser(const std::function<void(User &user)> &change)
{
    std::optional<User> user = Auth::user();
    if (user && change)
        change(*user);
    setUser(user);
}

std::optional<QString> Auth::token()
{
    const std::optional<User> stored = user();
    if (!stored || !stored->token || stored->token->isEmpty())
        return std::nullopt;
    return stored->token;
}

std::optional<QString> Auth::sessionServer()
{
    return storedSessionServer().wrappedValue();
}

void Auth::setSessionServer(const std::optional<QString> &server)
{
    storedSessionServer().setWrappedValue(server);
}
