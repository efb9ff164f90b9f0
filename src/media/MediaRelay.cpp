#include "media/MediaRelay.h"

#include "media/MediaRelayServer.h"
#include "media/MediaRelaySources.h"
#include "media/RelayCredentials.h"
#include "media/RelayFetch.h"
#include "media/ServerLink.h"
#include "media/ThreadGate.h"
#include "media/Upstream.h"

#include <QMetaObject>
#include <QRegularExpression>
#include <QThread>

using relaydetail::Credentials;

namespace {

MediaRelay *installedRelay = nullptr;

} // namespace

MediaRelay::MediaRelay(QObject *parent) : QObject(parent), m_sources(std::make_shared<MediaRelaySources>()) {}

MediaRelay::~MediaRelay()
{
    if (m_thread) {
        MediaRelayServer *server = m_server;
        QMetaObject::invokeMethod(
            server, [server] { delete server; }, Qt::BlockingQueuedConnection);
        m_thread->quit();
        m_thread->wait();
        delete m_thread;
    }
}

MediaRelay &MediaRelay::shared()
{
    if (installedRelay)
        return *installedRelay;
    // Never destroyed: players may still release their sources while the process exits.
    static MediaRelay *process = new MediaRelay;
    return *process;
}

void MediaRelay::setShared(MediaRelay *relay)
{
    installedRelay = relay;
}

void MediaRelay::setLimits(const Limits &limits)
{
    if (!m_thread)
        m_limits = limits;
}

MediaRelayServer *MediaRelay::server()
{
    if (m_server || m_failed)
        return m_server;
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("media relay"));
    auto *server = new MediaRelayServer(m_sources, m_limits);
    server->setTokenAsker([gate = ThreadGate::on(this), link = server->link()](
                              const QByteArray &source, const QUrl &url, quint64 connection) {
        gate->post([link, source, url, connection] {
            const Credentials present = Credentials::forSource(url);
            if (const std::shared_ptr<ServerLink> alive = link.lock()) {
                alive->post([source, connection, present](RelayServerFace &relayServer) {
                    relayServer.retryWith(connection, source, present);
                });
            }
        });
    });
    server->moveToThread(m_thread);
    m_thread->start();
    quint16 port = 0;
    QMetaObject::invokeMethod(
        server, [server, &port] { port = server->listen(); }, Qt::BlockingQueuedConnection);
    m_server = server;
    m_port = port;
    m_failed = port == 0;
    return m_server;
}

quint16 MediaRelay::port()
{
    server();
    return m_port;
}

int MediaRelay::sourceCount() const
{
    return m_sources->count();
}

int MediaRelay::connectionCount() const
{
    return m_server ? m_server->connectionCount() : 0;
}

namespace {

QUrl loopbackUrl(quint16 port, const QByteArray &id, const QString &fileName)
{
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9._-]{1,64}$"));
    QString path = QLatin1Char('/') + QString::fromLatin1(id);
    if (plainName.match(fileName).hasMatch())
        path += QLatin1Char('/') + fileName;
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(port);
    url.setPath(path);
    return url;
}

} // namespace

RelayedSource MediaRelay::add(const QUrl &source, const QString &fileName)
{
    RelayedSource handle;
    if (!Upstream::isFetchable(source) || !server() || port() == 0)
        return handle;
    auto entry = std::make_shared<RelayEntry>();
    entry->url = source;
    entry->credentials = Credentials::forSource(source);
    handle.m_id = m_sources->insert(std::move(entry));
    handle.m_sources = m_sources;
    handle.m_url = loopbackUrl(m_port, handle.m_id, fileName);
    return handle;
}

RelayedSource MediaRelay::add(MediaRangeSource *source, QObject *context, const QString &fileName)
{
    RelayedSource handle;
    if (!source || !context || !server() || port() == 0)
        return handle;
    auto entry = std::make_shared<RelayEntry>();
    entry->rangeSource = source;
    entry->context = ThreadGate::on(context);
    handle.m_id = m_sources->insert(std::move(entry));
    handle.m_sources = m_sources;
    handle.m_url = loopbackUrl(m_port, handle.m_id, fileName);
    return handle;
}

std::shared_ptr<MediaFetch> MediaRelay::fetch(const QUrl &url, QObject *receiver, MediaFetchReports reports)
{
    if (!Upstream::isFetchable(url) || !receiver || !server())
        return nullptr;
    auto fetch = std::make_shared<RelayFetch>(ThreadGate::on(receiver), std::move(reports));
    const Credentials credentials = Credentials::forSource(url);
    if (const std::shared_ptr<ServerLink> link = m_server->link().lock())
        link->post(
            [fetch, url, credentials](RelayServerFace &server) { fetch->start(server, url, credentials); });
    return fetch;
}
