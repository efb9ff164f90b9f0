#include "app/AppIntake.h"

#include "api/HostAndPort.h"
#include "app/HandedOverAccounts.h"
#include "app/ProcessOptions.h"
#include "base/AppType.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "kit/Console.h"
#include "state/AppState.h"

#include <QTimer>

#include <cstdio>

namespace {
AppIntake *instance = nullptr;

std::optional<LocalEntryPoint::Message> messageOf(const ProcessOptions &options)
{
    using Message = LocalEntryPoint::Message;
    if (options.push)
        return Message{Message::Kind::push, options.push->toUtf8()};
    if (options.url)
        return Message{Message::Kind::url, options.url->toUtf8()};
    return std::nullopt;
}
} // namespace

AppIntake::AppIntake(const QString &shareRoot, QObject *parent)
    : QObject(parent), m_shareIntake(m_share, SharedItems::storeOfThisEdition(shareRoot))
{
    m_pushIntake.attach(m_pushService);
    PushTokenSource::setShared(&m_pushService);
    DeliveredNotifications::setShared(&m_pushService);
    connect(&m_entryPoint, &LocalEntryPoint::messageReceived, this, &AppIntake::receive);
    if (!instance)
        instance = this;
}

AppIntake::~AppIntake()
{
    if (instance == this)
        instance = nullptr;
    if (&PushTokenSource::shared() == &m_pushService)
        PushTokenSource::setShared(nullptr);
    if (&DeliveredNotifications::shared() == &m_pushService)
        DeliveredNotifications::setShared(nullptr);
}

AppIntake *AppIntake::shared()
{
    return instance;
}

bool AppIntake::handOverToRunningApp(const ProcessOptions &options, int *exitCode)
{
    const std::optional<LocalEntryPoint::Message> message = messageOf(options);
    if (!message)
        return false;
    switch (LocalEntryPoint::handOver(*message)) {
    case LocalEntryPoint::HandOver::taken:
        *exitCode = 0;
        return true;
    case LocalEntryPoint::HandOver::refused:
        std::fprintf(stderr, "velmora: the running app refused what was handed over\n");
        *exitCode = 1;
        return true;
    case LocalEntryPoint::HandOver::noRunningApp:
        break;
    }
    return false;
}

void AppIntake::start(const ProcessOptions &options)
{
    m_entryPoint.listen();
    m_pushService.registerForPushes();
    m_shareIntake.startWatching();
    m_shareIntake.shareSnippetData();
    if (const std::optional<LocalEntryPoint::Message> message = messageOf(options)) {
        QString problem;
        // The command line's input goes through the same checks as a message from outside.
        const std::optional<LocalEntryPoint::Message> checked =
            LocalEntryPoint::decode(LocalEntryPoint::encode(*message).mid(4), &problem);
        if (!checked) {
            Console::print(lcApp, QStringLiteral("command line input ignored: ") + problem);
            return;
        }
        QTimer::singleShot(0, this, [this, taken = *checked] { receive(taken); });
    }
}

void AppIntake::receive(const LocalEntryPoint::Message &message)
{
    if (message.kind == LocalEntryPoint::Message::Kind::push)
        openPush(message.value);
    else
        openUrl(QUrl(QString::fromUtf8(message.value), QUrl::StrictMode));
}

void AppIntake::openPush(const QByteArray &payload)
{
    m_pushService.handOver(payload);
}

bool AppIntake::isKnownLinkHost(const QUrl &url)
{
    const HostAndPort linkHost{url.host(), url.port(443)};
    if (linkHost.host.isEmpty())
        return false;
    if (HostAndPort::current() == linkHost)
        return true;
    const QVariant webSite = SettingsStore::standard().value(StoredKeys::baseUrl());
    if (webSite.typeId() == QMetaType::QString) {
        const QUrl site(webSite.toString());
        if (HostAndPort{site.host(), site.port(443)} == linkHost)
            return true;
    }
    for (const HandedOverAccounts::Account &account : HandedOverAccounts::shared().accounts())
        if (HostAndPort::parse(account.baseUrl) == linkHost)
            return true;
    return false;
}

void AppIntake::openUrl(const QUrl &url)
{
    if (!url.isValid()) {
        Console::print(lcApp, QStringLiteral("opened with something that is not a URL: ignored"));
        return;
    }
    const QString scheme = url.scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        Console::print(lcApp, QStringLiteral("Custom URL: ") + url.toString(QUrl::FullyEncoded));
        const AppType edition = builtAppType();
        if (edition == AppType::quorvex || edition == AppType::release)
            emit openingUrlReceived(url);
        else
            Console::print(lcApp, QStringLiteral("opening URLs come from the partner program only: ignored"));
        return;
    }
    const std::optional<UniversalLinkNavigation::Split> split = UniversalLinkNavigation::split(url);
    if (!split)
        return;
    if (!isKnownLinkHost(split->target)) {
        Console::print(
            lcApp, QStringLiteral("link for %1 ignored: not a server of this app").arg(split->target.host()));
        return;
    }
    m_links.apply(*split);
    AppState::shared().setFromCopyLink(true);
}
