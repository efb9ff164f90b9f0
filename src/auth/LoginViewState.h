#pragma once

#include "auth/AuthViewModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

class AppState;

// The password sign-in screen and the forgot-password page it opens: the texts they edit (kept in the
// view model's request bodies), whether the page is open, whether the form needs to scroll, and what
// each tap calls on the sign-in view model. The screens only bind to it.
class LoginViewState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AuthViewModel *viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY credentialChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY credentialChanged)
    Q_PROPERTY(QString forgotPasswordEmail READ forgotPasswordEmail WRITE setForgotPasswordEmail NOTIFY
                   credentialChanged)
    Q_PROPERTY(bool isForgotPasswordToggle READ isForgotPasswordToggle NOTIFY isForgotPasswordToggleChanged)
    Q_PROPERTY(double deviceHeight READ deviceHeight NOTIFY layoutChanged)
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY layoutChanged)
    Q_PROPERTY(bool isScrollNeeded READ isScrollNeeded NOTIFY layoutChanged)
    Q_PROPERTY(bool isForgotPasswordLinkShown READ isForgotPasswordLinkShown NOTIFY editionChanged)
    Q_PROPERTY(QString returnLinkKey READ returnLinkKey NOTIFY editionChanged)
    Q_PROPERTY(QString loginDescriptionKey READ loginDescriptionKey NOTIFY editionChanged)

public:
    explicit LoginViewState(QObject *parent = nullptr);

    AuthViewModel *viewModel() const { return m_viewModel; }
    void setViewModel(AuthViewModel *viewModel);
    // The edition's state; tests give their own. Left out: the shared one.
    void setAppState(AppState *appState);

    QString email() const;
    void setEmail(const QString &email);
    QString password() const;
    void setPassword(const QString &password);
    QString forgotPasswordEmail() const;
    void setForgotPasswordEmail(const QString &email);

    bool isForgotPasswordToggle() const { return m_isForgotPasswordToggle; }
    double deviceHeight() const { return m_deviceHeight; }
    double contentHeight() const { return m_contentHeight; }
    bool isScrollNeeded() const { return m_isScrollNeeded; }

    // Only the standalone edition offers the page; elsewhere the link has no label and cannot be used.
    bool isForgotPasswordLinkShown() const;
    // The second half of the forgot-password page's way back.
    QString returnLinkKey() const;
    QString loginDescriptionKey() const;

    // The height the form may take before it scrolls: the screen's less 50 points.
    static double deviceHeightFor(double screenHeight) { return double(float(screenHeight)) - 50; }
    // Taller content scrolls; content exactly as high as the space does not.
    static bool scrollNeeded(double contentHeight, double deviceHeight)
    {
        return contentHeight > deviceHeight;
    }

    // The screen is shown on a screen `screenHeight` points high.
    Q_INVOKABLE void appear(double screenHeight);
    // The form column measured `height`.
    Q_INVOKABLE void contentSizeChanged(double height);
    // A sign-in, reset or provider tap (button or Enter) while the view model still waits for the
    // server's answer to the last one does nothing: the waiting overlay stops taps, not keys.
    bool isWaiting() const;
    Q_INVOKABLE void loginTapped();
    Q_INVOKABLE void googleTapped();
    Q_INVOKABLE void microsoftTapped();
    // The forgot-password link (sign-in screen) and the way back (forgot-password page) both switch
    // the page.
    Q_INVOKABLE void forgotPasswordTapped();
    Q_INVOKABLE void returnTapped();
    // The forgot-password page is shown: its field always starts empty.
    Q_INVOKABLE void forgotPasswordPageShown();
    Q_INVOKABLE void sendTapped();
    Q_INVOKABLE void alertDismissed();

signals:
    void viewModelChanged();
    void credentialChanged();
    void isForgotPasswordToggleChanged();
    void layoutChanged();
    void editionChanged();

private:
    AppState &appState() const;
    void showForgotPasswordPage(bool shown);

    QPointer<AuthViewModel> m_viewModel;
    QPointer<AppState> m_appState;
    bool m_isForgotPasswordToggle = false;
    double m_deviceHeight = 0;
    double m_contentHeight = 0;
    bool m_isScrollNeeded = false;
};
