#pragma once

#include "auth/AuthViewModel.h"
#include "auth/SignInKinds.h"
#include "base/Clock.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

// The form of the partner's e-mail code sign-in: the e-mail step, then the code step with its 30 s
// resend countdown. It keeps the form's own state (the code typed, whether the code step shows, the
// countdown) and calls the sign-in view model for everything else; the screen only binds to it.
class LoginSubViewState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AuthViewModel *viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    // Where the countdown's seconds come from; none: the system clock.
    Q_PROPERTY(Clock *clock READ clock WRITE setClock NOTIFY clockChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString otp READ otp WRITE setOtp NOTIFY otpChanged)
    Q_PROPERTY(int timeRemaining READ timeRemaining NOTIFY timeRemainingChanged)
    Q_PROPERTY(bool timerRunning READ timerRunning NOTIFY timerRunningChanged)
    Q_PROPERTY(bool isOtpSentSuccessfully READ isOtpSentSuccessfully NOTIFY isOtpSentSuccessfullyChanged)
    Q_PROPERTY(int requiredOtpLength READ requiredOtpLength CONSTANT)
    Q_PROPERTY(SignInKinds::AuthLoginTypes type READ type NOTIFY typeChanged)
    Q_PROPERTY(QString titleKey READ titleKey NOTIFY typeChanged)
    Q_PROPERTY(QString messageKey READ messageKey NOTIFY typeChanged)
    Q_PROPERTY(QString mainButtonTitleKey READ mainButtonTitleKey NOTIFY isOtpSentSuccessfullyChanged)
    Q_PROPERTY(bool isMainButtonDimmed READ isMainButtonDimmed NOTIFY mainButtonDimmedChanged)
    Q_PROPERTY(QString countdownText READ countdownText NOTIFY timeRemainingChanged)
    Q_PROPERTY(QString toastText READ toastText NOTIFY emailChanged)

public:
    static constexpr int startingSeconds = 30;
    static constexpr int tickIntervalMs = 1000;

    explicit LoginSubViewState(QObject *parent = nullptr);

    AuthViewModel *viewModel() const { return m_viewModel; }
    void setViewModel(AuthViewModel *viewModel);
    Clock *clock() const { return m_clock; }
    void setClock(Clock *clock);

    // The address of the code request, kept in the view model's request body.
    QString email() const;
    void setEmail(const QString &email);
    QString otp() const { return m_otp; }
    // The code as the entry field filters it.
    void setOtp(const QString &otp);
    int timeRemaining() const { return m_timeRemaining; }
    bool timerRunning() const { return m_timerRunning; }
    // Whether a next second is set on the clock.
    bool isCounting() const { return m_counting; }
    bool isOtpSentSuccessfully() const { return m_isOtpSentSuccessfully; }
    int requiredOtpLength() const { return 6; }

    // The heading follows the view model's flag, the content the form's own.
    SignInKinds::AuthLoginTypes type() const;
    QString titleKey() const;
    QString messageKey() const;
    QString mainButtonTitleKey() const;
    // A hint only: the button still acts with fewer digits.
    bool isMainButtonDimmed() const;
    QString countdownText() const;
    QString toastText() const;

    // Sends the code request at the e-mail step, the code at the code step; nothing while the field
    // of the step is empty, nor while the view model still waits for an answer (Enter reaches the form
    // under the waiting overlay, taps do not).
    Q_INVOKABLE void mainButtonTapped();
    // Back to the e-mail step with the address kept.
    Q_INVOKABLE void editTapped();
    Q_INVOKABLE void resendTapped();
    // One second of the countdown.
    Q_INVOKABLE void tick();
    // The answer to a code request sent from the e-mail step: true enters the code step.
    void codeRequestAnswered(bool sent);

signals:
    void viewModelChanged();
    void clockChanged();
    void emailChanged();
    void otpChanged();
    void timeRemainingChanged();
    void timerRunningChanged();
    void isOtpSentSuccessfullyChanged();
    void typeChanged();
    void mainButtonDimmedChanged();

private:
    void setTimeRemaining(int seconds);
    void setTimerRunning(bool running);
    void setFormOtpSent(bool sent);
    // The countdown only counts while its row is on screen.
    void updateCountdown();
    void scheduleTick();

    QPointer<AuthViewModel> m_viewModel;
    QPointer<Clock> m_clock;
    // A second set before the countdown last stopped is stale when it comes.
    int m_tickGeneration = 0;
    bool m_counting = false;
    QString m_otp;
    int m_timeRemaining = startingSeconds;
    bool m_timerRunning = true;
    bool m_isOtpSentSuccessfully = false;
};
