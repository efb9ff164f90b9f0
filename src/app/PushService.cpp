#include "app/PushService.h"

#include "kit/Console.h"

void DesktopPushService::registerForPushes()
{
    Console::print(lcApp,
                   QStringLiteral("failed to receive push notification due to : this desktop has no push "
                                  "service; payloads arrive through the local entry point only"));
}

void DesktopPushService::removeDeliveredNotifications()
{
    Console::print(lcApp, QStringLiteral("no delivered notification to remove: this desktop shows none"));
}

void DesktopPushService::handOver(const QByteArray &payload)
{
    emit notificationOpened(payload);
}
