#pragma once

#include <QNetworkAccessManager>

// The network access manager of every part of the client that talks to a server (the request kit,
// pictures, downloads, the media relay, the identity sign-in). Every request it sends goes over
// HTTP/1.1: Qt 6.4's connection that may still turn into HTTP/2 loses the failure of a connection the
// server closes when the host's name has both an IPv4 and an IPv6 address (on most systems
// "localhost"), and the reply then waits for its time-out instead of failing at once.
class NetworkAccessManager : public QNetworkAccessManager {
    Q_OBJECT

public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request,
                                 QIODevice *outgoingData) override;
};
