#pragma once

#include <QByteArray>
#include <QList>
#include <QLocalServer>
#include <QObject>
#include <QString>

#include <optional>

class QLocalSocket;

// The one way into a running app from outside: a local socket in the user's runtime folder that only
// the same user can reach. `velmora <url>` and `velmora --push JSON` hand their link or push over to a
// running app through it. One message per connection: a 4-byte big-endian length, then a JSON object
// {"url": text} or {"push": object}; the app answers one byte, '1' taken, '0' refused.
class LocalEntryPoint : public QObject {
    Q_OBJECT

public:
    struct Message {
        enum class Kind { url, push };
        Kind kind = Kind::url;
        // The URL's text, or the push payload as a compact JSON object.
        QByteArray value;
        bool operator==(const Message &) const = default;
    };

    static constexpr qint64 maxMessageBytes = 64 * 1024;
    static constexpr int connectionTimeoutMilliseconds = 5000;

    explicit LocalEntryPoint(QObject *parent = nullptr);
    ~LocalEntryPoint() override;

    // $XDG_RUNTIME_DIR/velmora-<edition>; empty, with the reason, when that folder is missing or
    // reachable by other users.
    static QString socketPath(QString *problem = nullptr);

    static QByteArray encode(const Message &message);
    // The message in a frame's body; absent, with the reason, when it is not one.
    static std::optional<Message> decode(const QByteArray &body, QString *problem = nullptr);

    // Starts listening; false (logged) when another app listens already or the socket cannot be made.
    bool listen();
    bool isListening() const { return m_server.isListening(); }

    enum class HandOver { taken, refused, noRunningApp };
    // Hands the message to a running app.
    static HandOver handOver(const Message &message, int timeoutMilliseconds = 3000);

signals:
    void messageReceived(const LocalEntryPoint::Message &message);

private:
    void accept();
    void read(QLocalSocket *socket);
    static bool peerIsThisUser(QLocalSocket *socket);

    QLocalServer m_server;
};
