#include "auth/SwitchAccountViewModel.h"

#include "auth/AuthViewModel.h"
#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "state/AppState.h"
#include "ui/Alerts.h"

#include <QVariantMap>

SwitchAccountViewModel::SwitchAccountViewModel(QObject *parent) : QObject(parent)
{
    setKeychain(nullptr);
}

void SwitchAccountViewModel::setProfiletype(ProfileType profiletype)
{
    if (m_profiletype == profiletype)
        return;
    m_profiletype = profiletype;
    emit profiletypeChanged();
    emit loadingChanged();
}

void SwitchAccountViewModel::setProfiletypeValue(int value)
{
    if (value < int(ProfileType::loginUser) || value > int(ProfileType::loggedInUser))
        return;
    setProfiletype(ProfileType(value));
}

void SwitchAccountViewModel::setDisplayUserPopUp(int index)
{
    if (m_displayUserPopUp == index)
        return;
    m_displayUserPopUp = index;
    emit displayUserPopUpChanged();
}

void SwitchAccountViewModel::setAuthViewModel(AuthViewModel *viewModel)
{
    if (m_authViewModel == viewModel)
        return;
    for (const QMetaObject::Connection &connection : std::as_const(m_authConnections))
        disconnect(connection);
    m_authConnections.clear();
    m_authViewModel = viewModel;
    if (viewModel) {
        m_authConnections = {
            connect(viewModel, &AuthViewModel::loadedForProfileChanged, this,
                    &SwitchAccountViewModel::loadingChanged),
            connect(viewModel, &AuthViewModel::isLoadingAnimationPresentedChanged, this,
                    &SwitchAccountViewModel::loadingChanged),
            // A sign-in or sign-out changes the stored user the rows are compared with.
            connect(viewModel, &AuthViewModel::didReload, this, &SwitchAccountViewModel::refresh),
            connect(viewModel, &AuthViewModel::isUserLoggedInChanged, this,
                    &SwitchAccountViewModel::refresh)};
    }
    emit authViewModelChanged();
    emit loadingChanged();
    emit rowsChanged();
}

AuthViewModel *SwitchAccountViewModel::authViewModel() const
{
    return m_authViewModel;
}

void SwitchAccountViewModel::setAppState(AppState *state)
{
    m_appState = state;
}

KeychainViewModel &SwitchAccountViewModel::keychain() const
{
    return m_keychain ? *m_keychain : KeychainViewModel::sharedInstance();
}

void SwitchAccountViewModel::setKeychain(KeychainViewModel *keychain)
{
    if (m_keychain && m_keychain == keychain)
        return;
    disconnect(m_keychainConnection);
    m_keychain = keychain;
    m_keychainConnection = connect(&this->keychain(), &KeychainViewModel::accountsChanged, this,
                                   &SwitchAccountViewModel::refresh);
    emit keychainChanged();
    emit rowsChanged();
}

QObject *SwitchAccountViewModel::authViewModelObject() const
{
    return m_authViewModel;
}

void SwitchAccountViewModel::setAuthViewModelObject(QObject *viewModel)
{
    setAuthViewModel(qobject_cast<AuthViewModel *>(viewModel));
}

QObject *SwitchAccountViewModel::keychainObject() const
{
    return &keychain();
}

void SwitchAccountViewModel::setKeychainObject(QObject *keychain)
{
    setKeychain(qobject_cast<KeychainViewModel *>(keychain));
}

AppState &SwitchAccountViewModel::appState() const
{
    return m_appState ? *m_appState : AppState::shared();
}

QVariantList SwitchAccountViewModel::rows() const
{
    const std::optional<User> user = Auth::user();
    QVariantList rows;
    for (const KeychainData &account : keychain().keychainData()) {
        rows.append(QVariantMap{{QStringLiteral("email"), account.email},
                                {QStringLiteral("shown"), !user || user->email != account.email}});
    }
    return rows;
}

QString SwitchAccountViewModel::userEmail() const
{
    const std::optional<User> user = Auth::user();
    return user ? user->email : QString();
}

QUrl SwitchAccountViewModel::userImage() const
{
    const std::optional<User> user = Auth::user();
    return user ? user->image.value_or(QUrl()) : QUrl();
}

QString SwitchAccountViewModel::title() const
{
    return m_profiletype == ProfileType::loginUser ? qtTrId("signInWith") : qtTrId("myAccount");
}

bool SwitchAccountViewModel::loadedForProfile() const
{
    return m_authViewModel ? m_authViewModel->loadedForProfile() : false;
}

bool SwitchAccountViewModel::showsLoadingOverlay() const
{
    return m_authViewModel && m_authViewModel->isLoadingAnimationPresented() &&
           m_authViewModel->loadedForProfile();
}

void SwitchAccountViewModel::setShowAlert(bool showAlert)
{
    if (m_showAlert == showAlert)
        return;
    m_showAlert = showAlert;
    emit showAlertChanged();
}

void SwitchAccountViewModel::setNavigate(bool navigate)
{
    if (m_navigate == navigate)
        return;
    m_navigate = navigate;
    emit navigateChanged();
}

QString SwitchAccountViewModel::noPermissionMessage() const
{
    return Alert::noPermissionMessage();
}

void SwitchAccountViewModel::close()
{
    setDisplayUserPopUp(-1);
}

void SwitchAccountViewModel::viewProfile()
{
    if (!Permission::names(Permission::currentList(), viewProfilePermission(), true))
        setShowAlert(true);
    else
        setNavigate(true);
}

void SwitchAccountViewModel::selectAccount(int index)
{
    const QList<KeychainData> accounts = keychain().keychainData();
    if (index < 0 || index >= accounts.size() || !m_authViewModel)
        return;
    const KeychainData account = accounts.at(index);
    QPointer<SwitchAccountViewModel> self(this);
    const ProfileType form = m_profiletype;
    m_authViewModel->handOver(account.baseUrl, account.token,
                              [self, form](const AuthViewModel::HandOffResult &result) {
                                  if (!result.signedIn || !self || form != ProfileType::switchUser)
                                      return;
                                  self->appState().toggleLoginChanged();
                                  self->appState().toggleAccountSwitched();
                                  self->setDisplayUserPopUp(-1);
                              });
}

void SwitchAccountViewModel::refresh()
{
    emit rowsChanged();
}
