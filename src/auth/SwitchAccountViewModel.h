#pragma once

#include "profile/ProfileKinds.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

class AppState;
class AuthViewModel;
class KeychainViewModel;

// The rules of the account card: which blocks it shows in each form, one row per handed-over account
// (the signed-in account's row left empty), the view-profile gate, and the switch to the account of
// a tapped row through the partner hand-off.
class SwitchAccountViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The card's form, a ProfileType: 0 loginUser, 1 switchUser, 2 loggedInUser.
    Q_PROPERTY(int profiletype READ profiletypeValue WRITE setProfiletypeValue NOTIFY profiletypeChanged)
    // The creator's popup index; the card sets it to -1 to close itself.
    Q_PROPERTY(
        int displayUserPopUp READ displayUserPopUp WRITE setDisplayUserPopUp NOTIFY displayUserPopUpChanged)
    // The sign-in model (an AuthViewModel) and the handed-over accounts (a KeychainViewModel; the
    // shared one unless set).
    Q_PROPERTY(QObject *authViewModel READ authViewModelObject WRITE setAuthViewModelObject NOTIFY
                   authViewModelChanged)
    Q_PROPERTY(QObject *keychain READ keychainObject WRITE setKeychainObject NOTIFY keychainChanged)
    // One map per account: "email" and "shown" (false for the signed-in account's row).
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(QString userEmail READ userEmail NOTIFY rowsChanged)
    Q_PROPERTY(QUrl userImage READ userImage NOTIFY rowsChanged)
    Q_PROPERTY(QString title READ title NOTIFY profiletypeChanged)
    Q_PROPERTY(bool showsClose READ showsClose NOTIFY profiletypeChanged)
    Q_PROPERTY(bool showsUserBlock READ showsUserBlock NOTIFY profiletypeChanged)
    Q_PROPERTY(bool loadedForProfile READ loadedForProfile NOTIFY loadingChanged)
    Q_PROPERTY(bool showsSwitchTitle READ showsSwitchTitle NOTIFY loadingChanged)
    Q_PROPERTY(bool showsAccountList READ showsAccountList NOTIFY loadingChanged)
    Q_PROPERTY(bool showsLoadingOverlay READ showsLoadingOverlay NOTIFY loadingChanged)
    Q_PROPERTY(bool showAlert READ showAlert WRITE setShowAlert NOTIFY showAlertChanged)
    Q_PROPERTY(bool navigate READ navigate WRITE setNavigate NOTIFY navigateChanged)
    Q_PROPERTY(QString noPermissionMessage READ noPermissionMessage CONSTANT)

public:
    using ProfileType = ProfileKinds::ProfileType;

    // The permission the view-profile button asks for.
    static QString viewProfilePermission() { return QStringLiteral("view_profile_own"); }

    explicit SwitchAccountViewModel(QObject *parent = nullptr);

    ProfileType profiletype() const { return m_profiletype; }
    void setProfiletype(ProfileType profiletype);
    int displayUserPopUp() const { return m_displayUserPopUp; }
    void setDisplayUserPopUp(int index);
    AuthViewModel *authViewModel() const;
    void setAuthViewModel(AuthViewModel *viewModel);
    KeychainViewModel &keychain() const;
    void setKeychain(KeychainViewModel *keychain);
    // Where a switch in the switchUser form is announced; the shared state unless set.
    void setAppState(AppState *state);

    QVariantList rows() const;
    QString userEmail() const;
    QUrl userImage() const;
    QString title() const;
    bool showsClose() const { return m_profiletype != ProfileType::loginUser; }
    bool showsUserBlock() const { return m_profiletype != ProfileType::loginUser; }
    bool loadedForProfile() const;
    bool showsSwitchTitle() const { return m_profiletype == ProfileType::switchUser && loadedForProfile(); }
    bool showsAccountList() const { return m_profiletype == ProfileType::loginUser || loadedForProfile(); }
    bool showsLoadingOverlay() const;
    bool showAlert() const { return m_showAlert; }
    void setShowAlert(bool showAlert);
    bool navigate() const { return m_navigate; }
    void setNavigate(bool navigate);
    QString noPermissionMessage() const;

    // The close control.
    Q_INVOKABLE void close();
    // The view-profile button: the profile opens unless the current permission list leaves it
    // out, which shows the no-permission alert.
    Q_INVOKABLE void viewProfile();
    // A tap on the row at `index` of the handed-over accounts as they are now.
    Q_INVOKABLE void selectAccount(int index);
    // The stored user or the accounts may have changed: the rows are read again.
    Q_INVOKABLE void refresh();

signals:
    void profiletypeChanged();
    void displayUserPopUpChanged();
    void authViewModelChanged();
    void keychainChanged();
    void rowsChanged();
    void loadingChanged();
    void showAlertChanged();
    void navigateChanged();

private:
    int profiletypeValue() const { return int(m_profiletype); }
    void setProfiletypeValue(int value);
    QObject *authViewModelObject() const;
    void setAuthViewModelObject(QObject *viewModel);
    QObject *keychainObject() const;
    void setKeychainObject(QObject *keychain);
    AppState &appState() const;

    ProfileType m_profiletype = ProfileType::loginUser;
    int m_displayUserPopUp = -1;
    QPointer<AuthViewModel> m_authViewModel;
    QPointer<KeychainViewModel> m_keychain;
    QPointer<AppState> m_appState;
    QMetaObject::Connection m_keychainConnection;
    QList<QMetaObject::Connection> m_authConnections;
    bool m_showAlert = false;
    bool m_navigate = false;
};
