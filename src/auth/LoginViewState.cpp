#include "auth/LoginViewState.h"

#include "auth/AuthViewModel.h"
#include "auth/CredentialField.h"
#include "auth/SignInKinds.h"
#include "state/AppState.h"

LoginViewState::LoginViewState(QObject *parent) : QObject(parent)
{
    setAppState(nullptr);
}

void LoginViewState::setViewModel(AuthViewModel *viewModel)
{
    if (m_viewModel == viewModel)
        return;
    if (m_viewModel)
        disconnect(m_viewModel, nullptr, this, nullptr);
    m_viewModel = viewModel;
    if (m_viewModel) {
        // The Microsoft step has its tokens: the server sign-in follows, once per success.
        connect(m_viewModel, &AuthViewModel::authSuccess, this, [this](bool success) {
            if (success && m_viewModel)
                m_viewModel->loginWithMicrosoft();
        });
        // Every reply ends the loading; a reply may have changed the request bodies (a sent reset
        // clears its address).
        for (const auto changed : {&AuthViewModel::isLoadingAnimationPresentedChanged,
                                   &AuthViewModel::isLoginAlertPresentedChanged,
                                   &AuthViewModel::isForgotPasswordAlertPresentedChanged})
            connect(m_viewModel, changed, this, &LoginViewState::credentialChanged);
    }
    emit viewModelChanged();
    emit credentialChanged();
}

void LoginViewState::setAppState(AppState *appState)
{
    if (m_appState)
        disconnect(m_appState, nullptr, this, nullptr);
    m_appState = appState;
    connect(&this->appState(), &AppState::isBrantholmStandaloneChanged, this,
            &LoginViewState::editionChanged);
    emit editionChanged();
}

AppState &LoginViewState::appState() const
{
    return m_appState ? *m_appState : AppState::shared();
}

QString LoginViewState::email() const
{
    return CredentialField::read(m_viewModel, &AuthViewModel::credential, &Credential::email);
}

void LoginViewState::setEmail(const QString &email)
{
    if (CredentialField::write(m_viewModel, &AuthViewModel::credential, &Credential::email, email))
        emit credentialChanged();
}

QString LoginViewState::password() const
{
    return CredentialField::read(m_viewModel, &AuthViewModel::credential, &Credential::password);
}

void LoginViewState::setPassword(const QString &password)
{
    if (CredentialField::write(m_viewModel, &AuthViewModel::credential, &Credential::password, password))
        emit credentialChanged();
}

QString LoginViewState::forgotPasswordEmail() const
{
    return CredentialField::read(m_viewModel, &AuthViewModel::forgotPasswordCredential,
                                 &ForgotPasswordCredential::email);
}

void LoginViewState::setForgotPasswordEmail(const QString &email)
{
    if (CredentialField::write(m_viewModel, &AuthViewModel::forgotPasswordCredential,
                               &ForgotPasswordCredential::email, email))
        emit credentialChanged();
}

bool LoginViewState::isForgotPasswordLinkShown() const
{
    return appState().isBrantholmStandalone();
}

QString LoginViewState::returnLinkKey() const
{
    return appState().isBrantholmStandalone() ? QStringLiteral(QT_TRID_NOOP("forgotlogin"))
                                              : QStringLiteral(QT_TRID_NOOP("SignIN"));
}

QString LoginViewState::loginDescriptionKey() const
{
    return AuthHeaderTypes::descriptionKey(AuthHeaderType::login, appState().isBrantholmStandalone());
}

void LoginViewState::appear(double screenHeight)
{
    m_deviceHeight = deviceHeightFor(screenHeight);
    emit layoutChanged();
    if (m_viewModel)
        m_viewModel->loadCurrentAccount();
}

void LoginViewState::contentSizeChanged(double height)
{
    m_contentHeight = height;
    m_isScrollNeeded = scrollNeeded(m_contentHeight, m_deviceHeight);
    emit layoutChanged();
}

void LoginViewState::loginTapped()
{
    if (m_viewModel && !isWaiting())
        m_viewModel->login();
}

void LoginViewState::googleTapped()
{
    if (m_viewModel && !isWaiting())
        m_viewModel->signInWithGoogle();
}

void LoginViewState::microsoftTapped()
{
    if (m_viewModel && !isWaiting())
        m_viewModel->signIn();
}

bool LoginViewState::isWaiting() const
{
    return m_viewModel && m_viewModel->isLoadingAnimationPresented();
}

void LoginViewState::forgotPasswordTapped()
{
    // A link without a label cannot be reached.
    if (!isForgotPasswordLinkShown())
        return;
    showForgotPasswordPage(true);
}

void LoginViewState::returnTapped()
{
    showForgotPasswordPage(false);
}

// Each tap sets the page it means, so a repeated tap cannot close the page it opens.
void LoginViewState::showForgotPasswordPage(bool shown)
{
    if (m_viewModel)
        m_viewModel->setIsForgotPasswordPresented(shown);
    if (m_isForgotPasswordToggle == shown)
        return;
    m_isForgotPasswordToggle = shown;
    emit isForgotPasswordToggleChanged();
}

void LoginViewState::forgotPasswordPageShown()
{
    if (!m_viewModel)
        return;
    m_viewModel->forgotPasswordCredential().email.clear();
    emit credentialChanged();
}

void LoginViewState::sendTapped()
{
    if (m_viewModel && !isWaiting())
        m_viewModel->forgotPassword();
}

void LoginViewState::alertDismissed()
{
    if (m_viewModel)
        m_viewModel->setIsLoginAlertPresented(false);
}
