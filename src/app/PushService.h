#pragma once

#include "base/DeliveredNotifications.h"
#include "base/PushTokenSource.h"

#include <QByteArray>
#include <QObject>

// Where pushes come from. A push service delivers each payload (a JSON object) either as received
// while the app runs, which is only shown, or as opened by the learner, which is routed. The
// notifications it has shown are taken away before a sign-out (removeDeliveredNotifications()).
class PushService : public QObject, public PushTokenSource, public DeliveredNotifications {
    Q_OBJECT

public:
    using QObject::QObject;

    // Asks for pushes; failures are logged, the app works without them.
    virtual void registerForPushes() = 0;

signals:
    // The learner opened (tapped) a push.
    void notificationOpened(const QByteArray &payload);
    // A push arrived while the app runs; it waits for the learner.
    void notificationReceived(const QByteArray &payload);
};

// The desktop has no push service of its own: payloads reach the app only through the local entry
// point (`velmora --push JSON`), and each one counts as opened by the learner.
class DesktopPushService : public PushService {
    Q_OBJECT

public:
    using PushService::PushService;

    void registerForPushes() override;
    // The desktop shows no notification of its own: there is nothing to take away.
    void removeDeliveredNotifications() override;
    // A payload handed over through the local entry point.
    void handOver(const QByteArray &payload);
};
