#pragma once

#include "media/LoadingRequest.h"
#include "media/MediaRelaySources.h"
#include "media/RelayCredentials.h"
#include "media/RelayLimits.h"
#include "media/RelayServerFace.h"
#include "media/ServerLink.h"
#include "media/Upstream.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

class QNetworkAccessManager;
class QTcpServer;
class QTcpSocket;
class QTimer;

// The server on the relay's thread: it reads each player's request, answers it from a fetch of the
// source (Upstream) or from a source that answers ranges itself (LoadingRequest), and streams the
// reply at the player's pace.
class MediaRelayServer : public QObject, public RelayServerFace {
public:
    MediaRelayServer(std::shared_ptr<MediaRelaySources> sources, RelayLimits limits);
    ~MediaRelayServer() override;

    // On the relay's thread.
    quint16 listen();

    std::weak_ptr<ServerLink> link() const { return m_link; }

    // How the server asks the main thread for the present token of a source (its id and address) for
    // one connection; the answer comes back as retryWith(). Set before the thread starts.
    using TokenAsker = std::function<void(const QByteArray &source, const QUrl &url, quint64 connection)>;
    void setTokenAsker(TokenAsker asker) { m_askForToken = std::move(asker); }

    const RelayLimits &limits() const { return m_limits; }
    int connectionCount() const { return m_connectionCount.load(); }

    // What the link, the loading requests and the relay's fetches ask of the server.
    QObject &context() override { return *this; }
    QNetworkAccessManager *network() const override { return m_network; }
    int maxRedirects() const override { return m_limits.maxRedirects; }
    void informed(quint64 id, const QByteArray &type, qint64 length, bool ranges) override;
    void answered(quint64 id, const QByteArray &bytes) override;
    void finished(quint64 id, const std::optional<QString> &error) override;
    void retryWith(quint64 id, const QByteArray &source,
                   const relaydetail::Credentials &credentials) override;
    void forget(const QByteArray &sourceId) override;

private:
    struct Connection {
        QTcpSocket *socket = nullptr;
        QTimer *timeout = nullptr;
        QByteArray buffer;
        bool head = false;
        bool requested = false;
        bool headersSent = false;
        // Asked once more with the present token after the API host refused an older one.
        bool retried = false;
        QByteArray range;
        QByteArray id;
        std::unique_ptr<Upstream> upstream;
        std::shared_ptr<LoadingRequest> loading;
        std::shared_ptr<const RelayEntry> entry;
        // A range source's answer: where its body ends (-1: at close), and what has gone out.
        qint64 bodyEnd = -1;
        qint64 sent = 0;
        QByteArray early;
    };

    void accept();
    // The player's request line and header fields; one request per connection.
    void readRequest(quint64 id);
    void fetch(quint64 id, const QByteArray &range);
    void respondFromUpstream(quint64 id);
    void upstreamDone(quint64 id);
    // Moves bytes from the fetch to the player while the player keeps up.
    void pump(quint64 id);
    void finishWhenWritten(quint64 id);
    // The fetch ends later: this may run inside one of its own signals.
    void dropUpstream(Connection &c);
    void askRangeSource(quint64 id, const QByteArray &range);
    void refuse(quint64 id, int status, const QByteArray &extraHeaders = QByteArray());
    void cancelLoading(Connection &c);
    // Ends the connection now (abort) or once what is written has gone out.
    void closeConnection(quint64 id, bool now);
    Connection *connection(quint64 id) const;

    std::shared_ptr<MediaRelaySources> m_sources;
    RelayLimits m_limits;
    std::shared_ptr<ServerLink> m_link;
    QTcpServer *m_server = nullptr;
    QNetworkAccessManager *m_network = nullptr;
    std::unordered_map<quint64, std::unique_ptr<Connection>> m_connections;
    std::atomic<int> m_connectionCount{0};
    quint64 m_nextConnection = 0;
    TokenAsker m_askForToken;
};
