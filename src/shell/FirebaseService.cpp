#include "shell/FirebaseService.h"

#include "api/AppSettings.h"
#include "base/Auth.h"
#include "shell/VendorIdentifier.h"

#include <QCryptographicHash>

namespace {

// Written and read on the main thread.
QString lastUserDomain;
QString lastFirstName;
QString lastLastName;
QString lastDeviceID;

} // namespace

QString FirebaseService::createUUID()
{
    const std::optional<User> user = Auth::user();
    lastUserDomain = AppSettings::shared().getHost();
    lastFirstName = user ? user->firstName : QString();
    lastLastName = user ? user->lastName : QString();
    lastDeviceID = VendorIdentifier::value();
    const QString joined = lastUserDomain + lastFirstName + lastLastName + lastDeviceID;
    return QString::fromLatin1(QCryptographicHash::hash(joined.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString FirebaseService::userDomain()
{
    return lastUserDomain;
}

QString FirebaseService::firstName()
{
    return lastFirstName;
}

QString FirebaseService::lastName()
{
    return lastLastName;
}

QString FirebaseService::deviceID()
{
    return lastDeviceID;
}
