#include "EventWait.h"

#include "kit/HTTPClient.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

bool waitUntilRequestsEnd(int timeoutMs)
{
    return waitUntilRequestsEnd(HTTPClient::shared(), timeoutMs);
}

bool waitUntilRequestsEnd(HTTPClient &client, int timeoutMs)
{
    // Each call is a child of the client until it is deleted, which it is only after its one delivery;
    // each network reply is a child of the manager until its call has read it.
    const auto open = [&client] {
        for (const QObject *child : client.children()) {
            if (!qobject_cast<const QNetworkAccessManager *>(child))
                return true;
        }
        return !client.networkAccessManager().findChildren<QNetworkReply *>().isEmpty();
    };
    if (!waitUntil([&open] { return !open(); }, timeoutMs))
        return false;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return true;
}
