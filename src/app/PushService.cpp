#include "app/PushService.h"

namespace {

QString &storedToken()
{
    static QString token;
    return token;
}

} // namespace

QString PushService::currentToken()
{
    return storedToken();
}

void PushService::setCurrentToken(const QString &token)
{
    storedToken() = token;
}
