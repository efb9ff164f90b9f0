#include "app/PushIntake.h"

#include "api/HostAndPort.h"
#include "app/HandedOverAccounts.h"
#include "app/PushRouting.h"
#include "app/PushService.h"
#include "base/Auth.h"
#include "base/RootRebuilder.h"
#include "kit/Console.h"
#include "state/AppState.h"

#include <QPointer>

PushIntake::PushIntake(QObject *parent) : QObject(parent) {}

void PushIntake::attach(PushService &service)
{
    connect(&service, &PushService::notificationOpened, this, &PushIntake::parsePayload);
    connect(&service, &PushService::notificationReceived, this, [](const QByteArray &) {
        // Routing now would throw away whatever the learner is doing; it waits for a tap.
        Console::print(lcApp, QStringLiteral("push received; it is routed when the learner opens it"));
    });
}

void PushIntake::parsePayload(const QByteArray &payload)
{
    Console::print(lcApp, QStringLiteral("payload == ") + QString::fromUtf8(payload));
    Result<NotificationData, AnyError> decoded = NotificationData::decode(payload);
    if (!decoded.isSuccess()) {
        Console::print(lcApp, QStringLiteral("Error decoding payload: ") + decoded.error().description());
        return;
    }
    handleAccountSwitching(decoded.value());
}

void PushIntake::handleAccountSwitching(const NotificationData &data)
{
    const QString current = HostAndPort::current().value_or(HostAndPort{}).toString();
    if (HostAndPort::same(data.domain, current))
        handleNavigation(data);
    else
        switchAccount(data);
}

void PushIntake::switchAccount(const NotificationData &data)
{
    HandedOverAccounts &accounts = HandedOverAccounts::shared();
    for (const HandedOverAccounts::Account &account : accounts.accounts()) {
        if (!HostAndPort::same(account.baseUrl, data.domain))
            continue;
        QPointer<PushIntake> self(this);
        accounts.switchTo(
            account,
            [self, data] {
                if (self)
                    self->handleNavigation(data);
            },
            [domain = data.domain] {
                Console::print(
                    lcApp, QStringLiteral("push for %1 not routed: its account did not sign in").arg(domain));
            });
        return;
    }
    // Nothing of an outside host is taken over: no stored host, no token, no routing.
    Console::print(
        lcApp,
        QStringLiteral("push for %1 ignored: no account of this app is on that host").arg(data.domain));
}

void PushIntake::handleNavigation(const NotificationData &data)
{
    PushRouting::apply(data, Auth::user().has_value(), AppState::shared());
    RootRebuilder::shared().setContentViewAsRoot();
}
