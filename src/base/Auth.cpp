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
    if (user)
        user->token = SecureStore::shared().value(SecureStore::bearerTokenAccount());
    return user;
}

void Auth::setUser(const std::optional<User> &user)
{
    SecureStore &secrets = SecureStore::shared();
    if (!user) {
        storedUser().setWrappedValue(std::nullopt);
        storedSessionServer().setWrappedValue(std::nullopt);
        secrets.remove(SecureStore::bearerTokenAccount());
        return;
    }
    secrets.setOrRemove(SecureStore::bearerTokenAccount(), user->token);
    User withoutToken = *user;
    withoutToken.token.reset();
    storedUser().setWrappedValue(withoutToken);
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
