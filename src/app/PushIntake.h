#pragma once

#include "app/NotificationData.h"

#include <QByteArray>
#include <QObject>

#include <functional>

class AppState;
class HandedOverAccounts;
class PushService;
class RootRebuilder;

// Turns an opened push into a pending target: decodes the payload, checks its host against the
// accounts the app knows, and routes it through AppState, then rebuilds the root. A push for a host
// the app does not know changes nothing.
class PushIntake : public QObject {
    Q_OBJECT

public:
    // Where the intake reaches the process-wide state; tests give their own. Left out: the shared ones.
    struct Environment {
        AppState *appState = nullptr;
        RootRebuilder *rootRebuilder = nullptr;
        HandedOverAccounts *accounts = nullptr;
        // Whether a signed-in user is stored; left out: Auth.
        std::function<bool()> isUserStored;
        // The host and port of the signed-in account; left out: HostAndPort::current().
        std::function<QString()> currentHost;
    };

    explicit PushIntake(QObject *parent = nullptr) : PushIntake(Environment{}, parent) {}
    explicit PushIntake(Environment environment, QObject *parent = nullptr);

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

private:
    AppState &state() const;

    Environment m_environment;
};
