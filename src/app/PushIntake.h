#pragma once

#include "app/NotificationData.h"

#include <QByteArray>
#include <QObject>

class PushService;

// Turns an opened push into a pending target: decodes the payload, checks its host against the
// accounts the app knows, and routes it through AppState, then rebuilds the root. A push for a host
// the app does not know changes nothing.
class PushIntake : public QObject {
    Q_OBJECT

public:
    explicit PushIntake(QObject *parent = nullptr);

    // Routes the pushes the learner opens; the others are only noted.
    void attach(PushService &service);

    // A payload as the push carries it (a JSON object).
    void parsePayload(const QByteArray &payload);
    // The host rule on a decoded payload: route it for the current host, else switch accounts first.
    void handleAccountSwitching(const NotificationData &data);
    // Signs in the handed-over account of the push's host, then routes; an unknown host is ignored.
    void switchAccount(const NotificationData &data);
    // Writes the push's kind and target into AppState and rebuilds the root.
    void handleNavigation(const NotificationData &data);
};
