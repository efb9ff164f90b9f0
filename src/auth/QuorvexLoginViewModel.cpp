#include "auth/QuorvexLoginViewModel.h"

#include "auth/AuthViewModel.h"
#include "auth/KeychainViewModel.h"
#include "kit/Console.h"

QuorvexLoginViewModel::QuorvexLoginViewModel(QObject *parent) : QObject(parent) {}

AuthViewModel *QuorvexLoginViewModel::viewModel() const
{
    return m_viewModel;
}

void QuorvexLoginViewModel::setViewModel(AuthViewModel *viewModel)
{
    if (m_viewModel == viewModel)
        return;
    m_viewModel = viewModel;
    emit viewModelChanged();
}

KeychainViewModel &QuorvexLoginViewModel::keychain() const
{
    return m_keychain ? *m_keychain : KeychainViewModel::sharedInstance();
}

void QuorvexLoginViewModel::setKeychain(KeychainViewModel *keychain)
{
    if (m_keychain == keychain)
        return;
    m_keychain = keychain;
    emit keychainChanged();
}

void QuorvexLoginViewModel::setDisplayItem(int displayItem)
{
    if (m_displayItem == displayItem)
        return;
    m_displayItem = displayItem;
    emit displayItemChanged();
}

QObject *QuorvexLoginViewModel::viewModelObject() const
{
    return m_viewModel;
}

void QuorvexLoginViewModel::setViewModelObject(QObject *viewModel)
{
    setViewModel(qobject_cast<AuthViewModel *>(viewModel));
}

QObject *QuorvexLoginViewModel::keychainObject() const
{
    return &keychain();
}

void QuorvexLoginViewModel::setKeychainObject(QObject *keychain)
{
    setKeychain(qobject_cast<KeychainViewModel *>(keychain));
}

void QuorvexLoginViewModel::appear()
{
    QPointer<QuorvexLoginViewModel> self(this);
    keychain().getValueFromKeychain([self] {
        if (self)
            self->chooseAccount();
    });
}

void QuorvexLoginViewModel::enterForeground()
{
    Console::print(lcAuth, QStringLiteral("displayItem %1").arg(m_displayItem));
    QPointer<QuorvexLoginViewModel> self(this);
    keychain().getValueFromKeychain([self] {
        if (!self)
            return;
        self->setDisplayItem(-1);
        self->chooseAccount();
    });
}

void QuorvexLoginViewModel::chooseAccount()
{
    const KeychainViewModel &accounts = keychain();
    if (accounts.emails().isEmpty() || !m_viewModel)
        return;
    QString baseUrl;
    QString token;
    if (accounts.emails().size() == 1) {
        baseUrl = accounts.baseUrls().value(0);
        token = accounts.tokens().value(0);
    } else if (!accounts.openedFromQuorvex()) {
        setDisplayItem(0);
        return;
    } else {
        Console::print(lcAuth, QStringLiteral("Signing in with the account the partner named"));
        baseUrl = accounts.appBaseUrl();
        token = accounts.appToken();
    }
    // The screen follows the view model's own state; the outcome needs nothing more here.
    m_viewModel->handOver(baseUrl, token, {});
}
