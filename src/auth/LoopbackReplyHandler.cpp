#include "auth/LoopbackReplyHandler.h"

#include <QCoreApplication>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QVariantMap>

LoopbackReplyHandler::LoopbackReplyHandler(QObject *parent) : QOAuthOobReplyHandler(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &LoopbackReplyHandler::accept);
}

LoopbackReplyHandler::~LoopbackReplyHandler()
{
    close();
}

bool LoopbackReplyHandler::listen()
{
    return m_server.listen(QHostAddress::LocalHost, 0);
}

void LoopbackReplyHandler::close()
{
    m_server.close();
    const QList<QTcpSocket *> sockets = m_sockets;
    m_sockets.clear();
    for (QTcpSocket *socket : sockets) {
        socket->disconnect(this);
        // What was written (the page of the answer just taken) still goes out.
        socket->disconnectFromHost();
        QTimer::singleShot(requestTimeoutMs, socket, &QObject::deleteLater);
    }
}

QString LoopbackReplyHandler::callback() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(m_server.serverPort());
}

void LoopbackReplyHandler::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        m_sockets.append(socket);
        while (m_sockets.size() > maxConnections) {
            QTcpSocket *oldest = m_sockets.takeFirst();
            oldest->disconnect(this);
            oldest->abort();
            oldest->deleteLater();
        }
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QObject::destroyed, this, [this, socket] { m_sockets.removeOne(socket); });
        QTimer::singleShot(requestTimeoutMs, socket, [socket] { socket->abort(); });
        if (socket->bytesAvailable() > 0)
            readFrom(socket);
    }
}

void LoopbackReplyHandler::readFrom(QTcpSocket *socket)
{
    QByteArray buffered = socket->property("buffered").toByteArray();
    buffered += socket->read(maxRequestBytes + 1 - buffered.size());
    socket->setProperty("buffered", buffered);
    const qsizetype headerEnd = buffered.indexOf("\r\n\r\n");
    if (headerEnd < 0) {
        if (buffered.size() > maxRequestBytes)
            answer(socket, 431, "text/plain; charset=utf-8", "Request too large.\n");
        return;
    }
    socket->disconnect(this);
    m_sockets.removeOne(socket);

    const QList<QByteArray> requestLine = buffered.left(buffered.indexOf("\r\n")).split(' ');
    const QByteArray target = requestLine.value(1);
    const qsizetype question = target.indexOf('?');
    const QUrlQuery query(QString::fromUtf8(question < 0 ? QByteArray() : target.mid(question + 1)));
    QVariantMap values;
    const auto items = query.queryItems();
    for (const auto &item : items)
        values.insert(item.first, item.second);
    const QString state =
        QUrl::fromPercentEncoding(values.value(QStringLiteral("state")).toString().toUtf8());

    // Only the attempt's own answer, and only once: anything else decides nothing.
    if (requestLine.size() != 3 || requestLine.at(0) != "GET" || !target.startsWith('/') || m_taken ||
        m_state.isEmpty() || state != m_state) {
        answer(socket, 400, "text/plain; charset=utf-8",
               "This address takes only the answer to the sign-in in progress.\n");
        return;
    }
    m_taken = true;
    const QByteArray title = QCoreApplication::applicationName().toHtmlEscaped().toUtf8();
    answer(socket, 200, "text/html; charset=utf-8",
           "<html><head><title>" + title + "</title></head><body>" + m_text.toHtmlEscaped().toUtf8() +
               "</body></html>");
    emit callbackReceived(values);
}

void LoopbackReplyHandler::answer(QTcpSocket *socket, int status, const QByteArray &contentType,
                                  const QByteArray &body)
{
    const QByteArray reason = status == 200 ? "OK" : status == 400 ? "Bad Request" : "Request Too Large";
    socket->write(
        "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\nContent-Type: " + contentType +
        "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
}
