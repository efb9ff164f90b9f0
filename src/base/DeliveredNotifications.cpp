#include "base/DeliveredNotifications.h"

namespace {
// Installed on the main thread at start-up and by tests; read on the main thread.
DeliveredNotifications *installedDeliveredNotifications = nullptr;
} // namespace

DeliveredNotifications &DeliveredNotifications::shared()
{
    static DeliveredNotifications none;
    return installedDeliveredNotifications ? *installedDeliveredNotifications : none;
}

void DeliveredNotifications::setShared(DeliveredNotifications *instance)
{
    installedDeliveredNotifications = instance;
}
