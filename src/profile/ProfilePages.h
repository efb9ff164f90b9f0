#pragma once

#include "shell/ScreenRegistry.h"

#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

class AuthViewModel;
class ExpertiseTagEditor;
class ProfileViewmodel;

// The profile screens this area builds for the screen registry (their openers are ProfileRoutes,
// with the same argument names).
namespace ProfilePages {
// Registers the learner's profile (`profileContent`, no arguments), its editor (`editProfile`) and the
// older profile screen (`profile`).
void registerProfileScreens(ScreenRegistry &registry);
ScreenArguments editProfileArguments();
ScreenArguments olderProfileArguments();
} // namespace ProfilePages

// The profile screen's rules and openers as QML calls them.
class ProfileScreens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ProfileScreens(QObject *parent = nullptr) : QObject(parent) {}

    // The identity card's and details' texts of a profile (a ProfileInfo): name, email, imageUrl,
    // jobTitle, creditScore, managers, hasGroups, groups, mentors, rated, tags (id, name, rating),
    // hasDescription, description.
    Q_INVOKABLE static QVariantMap identity(const QVariant &profile);
    Q_INVOKABLE static bool showsRankCard(const QVariant &rank);
    // The rank card's two rows, organisation first: badge, title, fromParentGroup.
    Q_INVOKABLE static QVariantList rankRows(const QVariant &rank);
    Q_INVOKABLE static bool showsBadgeCard(ProfileViewmodel *viewModel);
    // The badge card's rows: name, imageUrl, earnedLine.
    Q_INVOKABLE static QVariantList badgeRows(ProfileViewmodel *viewModel);
    Q_INVOKABLE static QString versionText();
    Q_INVOKABLE static bool mayEdit();
    // The alert of a kind (EditProfilePermissionAlert): title, message, twoButtons, confirmText,
    // cancelText, signsOut.
    Q_INVOKABLE static QVariantMap alert(int kind);
    // ProfileRoutes::openProfileContent's arguments: none.
    Q_INVOKABLE static QVariantMap profileContent();
    // The registry's arguments of the editor (ProfileRoutes::openEditProfile).
    Q_INVOKABLE static QVariantMap editProfile(QObject *profileViewmodel, const QVariant &profile);
    // Whether the editor offers the tag editor for `profile` (a ProfileInfo).
    Q_INVOKABLE static bool showsTagEditor(const QVariant &profile);
    // The editor's Save: the summary and, when the tag editor shows (`tags` given), its tags go into
    // the view model's profile, which is then sent. False, sending nothing, while an update is out.
    Q_INVOKABLE static bool saveEdits(ProfileViewmodel *viewModel, ExpertiseTagEditor *tags,
                                      const QString &tempText);
};

// The profile screen's own sign-in view model and its sign-out: the notifications the app has
// delivered go first, then the session ends (the local one whatever the server answers).
class ProfileSignOut : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(AuthViewModel *authViewModel READ authViewModel CONSTANT)

public:
    explicit ProfileSignOut(QObject *parent = nullptr);
    ~ProfileSignOut() override;

    AuthViewModel *authViewModel() const { return m_auth; }
    Q_INVOKABLE void signOut();

private:
    AuthViewModel *m_auth;
};
