#pragma once

#include "media/RelayCredentials.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

// One fetch on the relay's thread: follows redirects itself (http and https only), carries the token
// only to its origin, and reads at the pace of its consumer.
class Upstream : public QObject {
public:
    Upstream(QNetworkAccessManager *network, const QUrl &url, relaydetail::Credentials credentials, bool head,
             QByteArray range, qint64 bufferBytes, int maxRedirects);
    ~Upstream() override;

    // Whether the relay fetches this address at all: http and https with a host.
    static bool isFetchable(const QUrl &url);

    void start() { send(); }
    void abort();

    int status() const { return m_status; }
    QByteArray header(const QByteArray &name) const;
    qint64 available() const;
    QByteArray read(qint64 most);
    bool isDone() const { return m_done; }
    QString error() const { return m_error; }
    // The last request carried the token.
    bool sentToken() const { return m_sentToken; }

    // The final response's status and header fields are known.
    std::function<void()> responded;
    // Bytes wait to be read.
    std::function<void()> readable;
    // No more bytes come; error() tells whether the transfer failed.
    std::function<void()> done;

private:
    void send();
    void onMetaData();
    void followRedirect(int code);
    void onFinished();
    void fail(const QString &error);

    QNetworkAccessManager *m_network;
    QUrl m_url;
    relaydetail::Credentials m_credentials;
    bool m_head;
    QByteArray m_range;
    qint64 m_bufferBytes;
    int m_redirectsLeft;
    QPointer<QNetworkReply> m_reply;
    int m_status = 0;
    bool m_responded = false;
    bool m_done = false;
    bool m_sentToken = false;
    QString m_error;
};
