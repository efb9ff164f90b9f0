#include "app/LocalEntryPoint.h"

#include "base/AppType.h"
#include "kit/Console.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QTimer>
#include <QtEndian>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char *const lengthProperty = "velmoraFrameLength";

} // namespace

LocalEntryPoint::LocalEntryPoint(QObject *parent) : QObject(parent)
{
    connect(&m_server, &QLocalServer::newConnection, this, &LocalEntryPoint::accept);
}

LocalEntryPoint::~LocalEntryPoint()
{
    m_server.close();
}

QString LocalEntryPoint::socketPath(QString *problem)
{
    auto refuse = [&](const QString &why) {
        if (problem)
            *problem = why;
        return QString();
    };
    const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty())
        return refuse(QStringLiteral("XDG_RUNTIME_DIR is not set"));
    struct stat info {};
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return refuse(QStringLiteral("%1 is not a folder").arg(folder));
    if (info.st_uid != ::getuid() || (info.st_mode & 0077) != 0)
        return refuse(QStringLiteral("%1 is reachable by other users").arg(folder));
    return QDir(folder).filePath(QStringLiteral("velmora-") + jsonRawValue(builtAppType()));
}

QByteArray LocalEntryPoint::encode(const Message &message)
{
    QJsonObject object;
    if (message.kind == Message::Kind::url)
        object.insert(QStringLiteral("url"), QString::fromUtf8(message.value));
    else {
        // Sent as it is; the receiving side decides whether it is a payload.
        const QJsonDocument push = QJsonDocument::fromJson(message.value);
        object.insert(QStringLiteral("push"), push.isObject()  ? QJsonValue(push.object())
                                              : push.isArray() ? QJsonValue(push.array())
                                                               : QJsonValue());
    }
    const QByteArray body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    QByteArray frame(4, '\0');
    qToBigEndian<quint32>(quint32(body.size()), frame.data());
    return frame + body;
}

std::optional<LocalEntryPoint::Message> LocalEntryPoint::decode(const QByteArray &body, QString *problem)
{
    auto refuse = [&](const QString &why) -> std::optional<Message> {
        if (problem)
            *problem = why;
        return std::nullopt;
    };
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return refuse(QStringLiteral("not a JSON object"));
    const QJsonObject object = document.object();
    if (object.size() != 1)
        return refuse(QStringLiteral("not exactly one of \"url\" and \"push\""));
    if (object.contains(QStringLiteral("url"))) {
        const QJsonValue url = object.value(QStringLiteral("url"));
        if (!url.isString() || url.toString().isEmpty())
            return refuse(QStringLiteral("\"url\" is not a text"));
        return Message{Message::Kind::url, url.toString().toUtf8()};
    }
    if (object.contains(QStringLiteral("push"))) {
        const QJsonValue push = object.value(QStringLiteral("push"));
        if (!push.isObject())
            return refuse(QStringLiteral("\"push\" is not a JSON object"));
        return Message{Message::Kind::push, QJsonDocument(push.toObject()).toJson(QJsonDocument::Compact)};
    }
    return refuse(QStringLiteral("not exactly one of \"url\" and \"push\""));
}

bool LocalEntryPoint::listen()
{
    QString problem;
    const QString path = socketPath(&problem);
    if (path.isEmpty()) {
        Console::print(lcApp, QStringLiteral("local entry point not started: ") + problem);
        return false;
    }
    // Listening replaces whatever sits at the path, a running app's socket too: ask first.
    QLocalSocket probe;
    probe.connectToServer(path);
    if (probe.waitForConnected(500)) {
        Console::print(lcApp,
                       QStringLiteral("local entry point not started: another app listens at ") + path);
        return false;
    }
    // Left behind by an app that ended without closing it.
    QLocalServer::removeServer(path);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (m_server.listen(path))
        return true;
    Console::print(lcApp, QStringLiteral("local entry point not started: ") + m_server.errorString());
    return false;
}

bool LocalEntryPoint::peerIsThisUser(QLocalSocket *socket)
{
    struct ucred credentials {};
    socklen_t length = sizeof(credentials);
    if (::getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == ::getuid();
}

void LocalEntryPoint::accept()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsThisUser(socket)) {
            Console::print(lcApp,
                           QStringLiteral("local entry point: a connection from another user refused"));
            socket->abort();
            socket->deleteLater();
            continue;
        }
        QTimer::singleShot(connectionTimeoutMilliseconds, socket, [socket] {
            Console::print(lcApp,
                           QStringLiteral("local entry point: a connection sent no whole message in time"));
            socket->abort();
        });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
        if (socket->bytesAvailable() > 0)
            read(socket);
    }
}

void LocalEntryPoint::read(QLocalSocket *socket)
{
    auto refuse = [socket](const QString &why) {
        Console::print(lcApp, QStringLiteral("local entry point: message ignored: ") + why);
        socket->write("0");
        socket->flush();
        socket->disconnectFromServer();
    };
    QVariant length = socket->property(lengthProperty);
    if (!length.isValid()) {
        if (socket->bytesAvailable() < 4)
            return;
        const QByteArray header = socket->read(4);
        const quint32 size = qFromBigEndian<quint32>(header.constData());
        if (size == 0 || size > maxMessageBytes) {
            refuse(QStringLiteral("%1 bytes, at most %2").arg(size).arg(maxMessageBytes));
            return;
        }
        length = qint64(size);
        socket->setProperty(lengthProperty, length);
    }
    if (socket->bytesAvailable() < length.toLongLong())
        return;
    const QByteArray body = socket->read(length.toLongLong());
    QString problem;
    const std::optional<Message> message = decode(body, &problem);
    if (!message) {
        refuse(problem);
        return;
    }
    socket->write("1");
    socket->flush();
    socket->disconnectFromServer();
    emit messageReceived(*message);
}

LocalEntryPoint::HandOver LocalEntryPoint::handOver(const Message &message, int timeoutMilliseconds)
{
    const QString path = socketPath();
    if (path.isEmpty())
        return HandOver::noRunningApp;
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(timeoutMilliseconds))
        return HandOver::noRunningApp;
    socket.write(encode(message));
    if (!socket.waitForBytesWritten(timeoutMilliseconds))
        return HandOver::refused;
    if (!socket.bytesAvailable() && !socket.waitForReadyRead(timeoutMilliseconds))
        return HandOver::refused;
    return socket.read(1) == "1" ? HandOver::taken : HandOver::refused;
}
