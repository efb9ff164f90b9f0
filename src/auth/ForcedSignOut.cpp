#include "auth/ForcedSignOut.h"

#include "auth/KeychainViewModel.h"
#include "auth/TokenPayload.h"
#include "base/Analytics.h"
#include "base/Auth.h"
#include "kit/Console.h"

#include <QDateTime>
#include <QJsonObject>

void forcedSignOut(std::optional<int> status)
{
    if (status)
        Console::print(lcAuth, QStringLiteral("this is %1").arg(*status));
    Auth::setUser(std::nullopt);
    KeychainViewModel::sharedInstance().raiseAlert(ActiveAlert::userNotAuthorized);
}

bool logUnauthorizedEvent(const QString &token, const QString &host)
{
    const std::optional<QJsonObject> payload = tokenPayload(token);
    const QJsonValue expiry = payload ? payload->value(QLatin1String("exp")) : QJsonValue();
    if (!expiry.isDouble())
        return false;
    const QDateTime expiresOn = QDateTime::fromSecsSinceEpoch(qint64(expiry.toDouble()), Qt::UTC);
    Analytics::shared().logEvent(
        QStringLiteral("UN_AUTH_iOS"),
        {{QStringLiteral("BASE_URL"), host},
         {QStringLiteral("EXPIRY_DATE_ON"),
          expiresOn.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" +0000")},
         {QStringLiteral("API"), QStringLiteral("LAST_COURSE")}});
    return true;
}
