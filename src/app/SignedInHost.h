#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include "app/MainViewModel.h"
#include "auth/AuthViewModel.h"

class LastActiveSessionViewModel;
class PermissionsViewModel;

// What the signed-in host does each time it comes on screen, in its order: analytics, the 14-day
// token check, and inside the check's completion the tab landing, the last-active-session report
// (while signed in) and the permission fetch. It owns its own permission and session-report view
// models; the main and sign-in view models are the root's.
class SignedInHost : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The root view model makes the host")
    Q_PROPERTY(bool preventScreenshotScreenrecord READ preventScreenshotScreenrecord CONSTANT)
    Q_PROPERTY(QString userName READ userName CONSTANT)
    Q_PROPERTY(QString email READ email CONSTANT)
    Q_PROPERTY(MainViewModel *mainViewModel READ mainViewModel CONSTANT)
    Q_PROPERTY(AuthViewModel *authViewModel READ authViewModel CONSTANT)

public:
    SignedInHost(MainViewModel &mainViewModel, AuthViewModel &authViewModel, QObject *parent = nullptr);
    ~SignedInHost() override;

    // The stored switch as it was when the host was built.
    bool preventScreenshotScreenrecord() const { return m_preventScreenshotScreenrecord; }
    QString userName() const { return m_userName; }
    QString email() const { return m_email; }
    MainViewModel *mainViewModel() const { return &m_mainViewModel; }
    AuthViewModel *authViewModel() const { return &m_authViewModel; }
    PermissionsViewModel *permissionsViewModel() const { return m_permissionsViewModel; }
    LastActiveSessionViewModel *lastActiveSessionViewModel() const { return m_lastActiveSessionViewModel; }

    // Shows this user's name and address (the tour's host has no stored user).
    void showUser(const QString &userName, const QString &email);

    // Runs the start-up duties; call each time the host comes on screen.
    Q_INVOKABLE void appeared();

signals:
    // The token check completed and the steps inside it have been started.
    void startUpContinued();

private:
    void continueStartUp();

    MainViewModel &m_mainViewModel;
    AuthViewModel &m_authViewModel;
    PermissionsViewModel *m_permissionsViewModel = nullptr;
    LastActiveSessionViewModel *m_lastActiveSessionViewModel = nullptr;
    bool m_preventScreenshotScreenrecord = false;
    QString m_userName;
    QString m_email;
};
