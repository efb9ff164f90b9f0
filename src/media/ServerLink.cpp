#include "media/ServerLink.h"

#include "media/RelayServerFace.h"

#include <QMetaObject>
#include <QObject>

void ServerLink::post(std::function<void(RelayServerFace &)> action)
{
    std::lock_guard lock(mutex);
    if (!server)
        return;
    RelayServerFace *target = server;
    QMetaObject::invokeMethod(
        &target->context(), [target, action = std::move(action)] { action(*target); }, Qt::QueuedConnection);
}
