#pragma once

#include <QOAuthOobReplyHandler>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

// Takes the identity provider's answer on a loopback address (127.0.0.1, a free port) for one
// sign-in. Any local process can reach that port, so only a request carrying the attempt's state is
// handed on (once, as callbackReceived); every other request gets a plain 400 page and the attempt
// keeps waiting. The token request's reply is read as the out-of-band handler reads it.
class LoopbackReplyHandler : public QOAuthOobReplyHandler {
    Q_OBJECT

public:
    explicit LoopbackReplyHandler(QObject *parent = nullptr);
    ~LoopbackReplyHandler() override;

    bool listen();
    bool isListening() const { return m_server.isListening(); }
    // Stops listening and closes the connections still open.
    void close();
    quint16 port() const { return m_server.serverPort(); }

    // "http://127.0.0.1:PORT/"
    QString callback() const override;
    // The state of the running attempt; a request without it is refused.
    void setExpectedState(const QString &state) { m_state = state; }
    // The page the browser shows once the answer is taken.
    void setCallbackText(const QString &text) { m_text = text; }

    // A request is read within this long, and this many connections are open at most (a new one
    // closes the oldest), so that nobody can hold the port.
    static constexpr int requestTimeoutMs = 10000;
    static constexpr int maxConnections = 16;
    static constexpr qsizetype maxRequestBytes = 16 * 1024;

private:
    void accept();
    void readFrom(QTcpSocket *socket);
    void answer(QTcpSocket *socket, int status, const QByteArray &contentType, const QByteArray &body);

    QTcpServer m_server;
    QList<QTcpSocket *> m_sockets;
    QString m_state;
    QString m_text;
    bool m_taken = false;
};
