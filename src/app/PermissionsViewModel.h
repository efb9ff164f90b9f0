#pragma once

#include "base/Permissions.h"
#include "base/StoredProtection.h"

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class AppState;

// The content-protection switches the permission fetch derives (their keys, readers and writer are
// StoredProtection's, in base), and whose account they belong to.
struct ProtectionSettings : StoredProtection {
    // The account (e-mail and API host) the stored permissions and switches were fetched for.
    static QString ownerKey() { return QStringLiteral("permissionsOwner"); }

    // "e-mail@host[:port]" of the stored user at the current API host; absent without a user.
    static std::optional<QString> currentAccount(const AppState &state);
    // Before the signed-in host is built: when the stored permissions were fetched for another
    // account (or for none we know), they and the switches go, so one learner never works under the
    // previous learner's permissions or protection. The same account keeps them.
    static void forgetIfAccountChanged(const AppState &state);
};

// Fetches what the server grants the signed-in user and keeps it: the record in Perm, the video
// token beside it in the secure store, and the two protection switches. The signed-in host and
// several tab screens each own one and fetch every time they come into view.
class PermissionsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PermissionsViewModel(QObject *parent = nullptr);

    // Any number may be outstanding; each reply is handled on its own and the last one wins. A reply
    // that comes after the view model is gone is dropped. A 401 that survives the token refresh signs
    // the learner out; any other failure changes nothing.
    Q_INVOKABLE void getPermissions();

signals:
    // The reply was handled (stored, or a failure with its status; 0 without one).
    void permissionsStored();
    void permissionsFailed(int status);
};

// The yes/no checks screens consult to offer a feature. Each reads the one current permission list
// afresh (Permission::currentList(): the fetched record's once there is one, the signed-in user's
// before), and "mentor" from the fetched record's menu list; without the list a check reads, the
// answer is no.
class VelmoraStandalonePermission {
public:
    VelmoraStandalonePermission() = delete;

    static bool allowSnippet();
    static bool allowBrowseILT();
    static bool allowViewSnippet();
    static bool allowBrowseEvents();
    static bool allowViewLearningPaths();
    static bool allowViewBooks();
    static bool isMentor();
    static bool addTodoPermissionOwn();
    static bool addTodoPermissionGroupOwn();
};
