#pragma once

#include "ui/Alerts.h"

#include <QObject>

// The app's one root alert, presented by the root view: whether it is up and which one it is. A
// forced sign-out, a failed sign-in or a password-reset answer anywhere in the app raises it here.
class KeychainViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool showAlert READ showAlert WRITE setShowAlert NOTIFY showAlertChanged)
    Q_PROPERTY(AlertSelectors::ActiveAlert activeAlert READ activeAlert WRITE setActiveAlert NOTIFY
                   activeAlertChanged)

public:
    // The one instance, made on first use and kept for the process.
    static KeychainViewModel &sharedInstance();

    explicit KeychainViewModel(QObject *parent = nullptr);

    bool showAlert() const { return m_showAlert; }
    void setShowAlert(bool showAlert);
    ActiveAlert activeAlert() const { return m_activeAlert; }
    void setActiveAlert(ActiveAlert activeAlert);

    // Shows `alert`. The kind is set before the alert goes up, so whoever reacts to showAlertChanged
    // already reads the alert it is meant to show.
    void raiseAlert(ActiveAlert alert);

signals:
    void showAlertChanged();
    void activeAlertChanged();
    // False when the session check signs the session out.
    void isUserLoggedIn(bool loggedIn);

private:
    bool m_showAlert = false;
    ActiveAlert m_activeAlert = ActiveAlert::noAccounts;
};
