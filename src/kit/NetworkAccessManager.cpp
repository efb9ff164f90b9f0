#include "kit/NetworkAccessManager.h"

#include <QNetworkRequest>

QNetworkReply *NetworkAccessManager::createRequest(Operation operation, const QNetworkRequest &request,
                                                   QIODevice *outgoingData)
{
    QNetworkRequest sent(request);
    sent.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    return QNetworkAccessManager::createRequest(operation, sent, outgoingData);
}
