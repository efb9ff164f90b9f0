#include "auth/SignedInFlag.h"

#include "api/ApiEndpoint.h"
#include "base/Auth.h"

SignedInFlag::SignedInFlag(QObject *parent)
    : QObject(parent), m_isUserLoggedIn(Auth::user().has_value() && ApiEndpoint::shared().isSessionServer())
{
}

void SignedInFlag::setIsUserLoggedIn(bool value)
{
    if (m_isUserLoggedIn == value)
        return;
    m_isUserLoggedIn = value;
    emit isUserLoggedInChanged();
}
