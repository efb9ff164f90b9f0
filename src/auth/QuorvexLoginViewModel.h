#pragma once

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration/qqmlintegration.h>

class AuthViewModel;
class KeychainViewModel;

// The rules of the partner sign-in entry screen: reload the handed-over accounts, then sign in with
// the only one, or with the one the partner named when it opened the app, or show the account card
// for the learner to choose.
class QuorvexLoginViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The sign-in model that runs the hand-off (an AuthViewModel).
    Q_PROPERTY(QObject *viewModel READ viewModelObject WRITE setViewModelObject NOTIFY viewModelChanged)
    // The handed-over accounts (a KeychainViewModel); the shared one unless set.
    Q_PROPERTY(QObject *keychain READ keychainObject WRITE setKeychainObject NOTIFY keychainChanged)
    // -1: no account card; any other value: the card is shown.
    Q_PROPERTY(int displayItem READ displayItem WRITE setDisplayItem NOTIFY displayItemChanged)

public:
    explicit QuorvexLoginViewModel(QObject *parent = nullptr);

    AuthViewModel *viewModel() const;
    void setViewModel(AuthViewModel *viewModel);
    KeychainViewModel &keychain() const;
    void setKeychain(KeychainViewModel *keychain);
    int displayItem() const { return m_displayItem; }
    void setDisplayItem(int displayItem);

    // The screen has come on screen.
    Q_INVOKABLE void appear();
    // The app is coming back to the foreground: the card closes and the choice runs again.
    Q_INVOKABLE void enterForeground();
    // The account choice on the lists as they are.
    Q_INVOKABLE void chooseAccount();

signals:
    void viewModelChanged();
    void keychainChanged();
    void displayItemChanged();

private:
    QObject *viewModelObject() const;
    void setViewModelObject(QObject *viewModel);
    QObject *keychainObject() const;
    void setKeychainObject(QObject *keychain);

    QPointer<AuthViewModel> m_viewModel;
    QPointer<KeychainViewModel> m_keychain;
    int m_displayItem = -1;
};
