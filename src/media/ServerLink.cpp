#include "media/ServerLink.h"

#include "media/MediaRelayServer.h"

#include <QMetaObject>

void ServerLink::post(std::function<void(MediaRelayServer &)> action)
{
    std::lock_guard lock(mutex);
    if (!server)
        return;
    MediaRelayServer *target = server;
    QMetaObject::invokeMethod(
        target, [target, action = std::move(action)] { action(*target); }, Qt::QueuedConnection);
}
