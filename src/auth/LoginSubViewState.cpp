#include "auth/LoginSubViewState.h"

#include "auth/AuthViewModel.h"
#include "auth/CredentialField.h"
#include "auth/OTPCode.h"
#include "kit/Console.h"

LoginSubViewState::LoginSubViewState(QObject *parent) : QObject(parent) {}

void LoginSubViewState::setViewModel(AuthViewModel *viewModel)
{
    if (m_viewModel == viewModel)
        return;
    if (m_viewModel)
        disconnect(m_viewModel, nullptr, this, nullptr);
    m_viewModel = viewModel;
    if (m_viewModel) {
        connect(m_viewModel, &AuthViewModel::isOtpSentSuccessfullyChanged, this,
                &LoginSubViewState::typeChanged);
    }
    emit viewModelChanged();
    emit emailChanged();
    emit typeChanged();
}

void LoginSubViewState::setClock(Clock *clock)
{
    if (m_clock == clock)
        return;
    m_clock = clock;
    // The second set on the old clock no longer counts; a running countdown goes on with the new one.
    ++m_tickGeneration;
    m_counting = false;
    updateCountdown();
    emit clockChanged();
}

QString LoginSubViewState::email() const
{
    return CredentialField::read(m_viewModel, &AuthViewModel::otpCredential, &OTPCredential::email);
}

void LoginSubViewState::setEmail(const QString &email)
{
    if (CredentialField::write(m_viewModel, &AuthViewModel::otpCredential, &OTPCredential::email, email))
        emit emailChanged();
}

void LoginSubViewState::setOtp(const QString &otp)
{
    const QString code = OTPCode::filtered(otp, requiredOtpLength());
    const bool wasDimmed = isMainButtonDimmed();
    if (code != m_otp) {
        m_otp = code;
        emit otpChanged();
    } else if (code != otp) {
        // The field showed what was typed; it must show the code again.
        emit otpChanged();
    }
    if (wasDimmed != isMainButtonDimmed())
        emit mainButtonDimmedChanged();
}

SignInKinds::AuthLoginTypes LoginSubViewState::type() const
{
    return m_viewModel && m_viewModel->isOtpSentSuccessfully() ? AuthLoginTypes::verification
                                                               : AuthLoginTypes::login;
}

QString LoginSubViewState::titleKey() const
{
    return AuthLoginTypesText::titleKey(type());
}

QString LoginSubViewState::messageKey() const
{
    return AuthLoginTypesText::descriptionKey(type());
}

QString LoginSubViewState::mainButtonTitleKey() const
{
    return m_isOtpSentSuccessfully ? QStringLiteral(QT_TRID_NOOP("verifyCode"))
                                   : QStringLiteral(QT_TRID_NOOP("sendCode"));
}

bool LoginSubViewState::isMainButtonDimmed() const
{
    return m_isOtpSentSuccessfully && OTPCode::characterCount(m_otp) != requiredOtpLength();
}

QString LoginSubViewState::countdownText() const
{
    return QString::number(m_timeRemaining) + QLatin1Char(' ') + qtTrId("sec");
}

QString LoginSubViewState::toastText() const
{
    return qtTrId("newCodeSentToast") + QLatin1Char(' ') + email();
}

void LoginSubViewState::mainButtonTapped()
{
    if (!m_viewModel || m_viewModel->isLoadingAnimationPresented())
        return;
    if (m_isOtpSentSuccessfully) {
        if (m_otp.isEmpty())
            return;
        m_viewModel->verifyOTP(m_otp, email());
        return;
    }
    if (email().isEmpty())
        return;
    QPointer<LoginSubViewState> self(this);
    m_viewModel->generateLoginCode(false, [self](bool sent) {
        if (self)
            self->codeRequestAnswered(sent);
    });
}

void LoginSubViewState::codeRequestAnswered(bool sent)
{
    if (!m_viewModel)
        return;
    if (sent) {
        m_viewModel->setIsOtpSentSuccessfully(true);
        setFormOtpSent(true);
        setTimerRunning(true);
    } else {
        Console::print(lcAuth, QStringLiteral("Failed to send OTP."));
        m_viewModel->setIsOtpSentSuccessfully(false);
        setFormOtpSent(false);
    }
}

void LoginSubViewState::editTapped()
{
    if (m_viewModel) {
        m_viewModel->setIsOtpSentSuccessfully(false);
        m_viewModel->setIsInvalidOTP(false);
    }
    setOtp(QString());
    setFormOtpSent(false);
    setTimeRemaining(startingSeconds);
}

void LoginSubViewState::resendTapped()
{
    if (!m_viewModel || m_viewModel->isLoadingAnimationPresented())
        return;
    QPointer<LoginSubViewState> self(this);
    m_viewModel->generateLoginCode(false, [self](bool sent) {
        if (!self || !self->m_viewModel)
            return;
        if (!sent) {
            Console::print(lcAuth, QStringLiteral("Failed to send OTP."));
            return;
        }
        self->m_viewModel->setIsOtpResentSuccessfully(true);
        self->setFormOtpSent(true);
        self->setTimerRunning(true);
        self->setTimeRemaining(startingSeconds);
        self->setOtp(QString());
        self->m_viewModel->setIsInvalidOTP(false);
    });
}

void LoginSubViewState::tick()
{
    if (m_timeRemaining >= 2)
        setTimeRemaining(m_timeRemaining - 1);
    else
        setTimerRunning(false);
}

void LoginSubViewState::setTimeRemaining(int seconds)
{
    if (seconds == m_timeRemaining)
        return;
    m_timeRemaining = seconds;
    emit timeRemainingChanged();
}

void LoginSubViewState::setTimerRunning(bool running)
{
    if (running == m_timerRunning)
        return;
    m_timerRunning = running;
    emit timerRunningChanged();
    updateCountdown();
}

void LoginSubViewState::setFormOtpSent(bool sent)
{
    if (sent == m_isOtpSentSuccessfully)
        return;
    const bool wasDimmed = isMainButtonDimmed();
    m_isOtpSentSuccessfully = sent;
    emit isOtpSentSuccessfullyChanged();
    if (wasDimmed != isMainButtonDimmed())
        emit mainButtonDimmedChanged();
    updateCountdown();
}

void LoginSubViewState::updateCountdown()
{
    const bool countdownShown = m_isOtpSentSuccessfully && m_timerRunning;
    if (countdownShown && !m_counting) {
        m_counting = true;
        scheduleTick();
    } else if (!countdownShown && m_counting) {
        m_counting = false;
        ++m_tickGeneration;
    }
}

void LoginSubViewState::scheduleTick()
{
    Clock &clock = m_clock ? *m_clock : Clock::shared();
    clock.singleShot(tickIntervalMs, this, [this, generation = m_tickGeneration] {
        if (generation != m_tickGeneration)
            return;
        tick();
        if (generation == m_tickGeneration && m_counting)
            scheduleTick();
    });
}
