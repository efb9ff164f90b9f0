#include "app/PermissionsViewModel.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "auth/ForcedSignOut.h"
#include "auth/Perm.h"
#include "base/Auth.h"
#include "base/User.h"
#include "base/ZvUserDefault.h"
#include "kit/Console.h"
#include "state/AppState.h"

#include <QPointer>

namespace {

// These checks deny without a list, where Permission's gates allow; both read the one current list.
bool permissionListHas(const QString &code)
{
    return Permission::names(Permission::currentList(), code, false);
}

} // namespace

std::optional<QString> ProtectionSettings::currentAccount(const AppState &state)
{
    const std::optional<User> user = Auth::user();
    if (!user)
        return std::nullopt;
    return user->email.trimmed().toLower() + QLatin1Char('@') + state.apiAuthority().toLower();
}

void ProtectionSettings::forgetIfAccountChanged(const AppState &state)
{
    ZvOptionalUserDefault<QString> owner(ownerKey());
    const std::optional<QString> account = currentAccount(state);
    if (account && owner.wrappedValue() == account)
        return;
    SettingsStore &defaults = SettingsStore::standard();
    const bool anythingStored = defaults.contains(Perm::permissionKey()) ||
                                defaults.contains(preventScreenshotScreenrecordKey()) ||
                                defaults.contains(preventCopyPasteKey());
    if (anythingStored)
        Console::print(lcApp,
                       QStringLiteral("Another account signed in: the stored permissions are cleared"));
    Perm::setPermission(std::nullopt);
    defaults.remove(preventScreenshotScreenrecordKey());
    defaults.remove(preventCopyPasteKey());
    owner.setWrappedValue(account);
}

PermissionsViewModel::PermissionsViewModel(QObject *parent) : QObject(parent) {}

void PermissionsViewModel::getPermissions()
{
    QPointer<PermissionsViewModel> self(this);
    Service::urlResult<Permissions>(
        API::permissions(), false,
        [self](Result<Permissions, ServiceError> result, std::optional<int> status) {
            if (!self)
                return;
            if (result.isSuccess()) {
                const Permissions &granted = result.value();
                // The permission list lives in Perm from now on, not in the stored user.
                if (Auth::user())
                    Auth::modifyUser([](User &user) { user.permissions.reset(); });
                Perm::setPermission(granted);
                ProtectionSettings::store(granted.contentProtection);
                ZvOptionalUserDefault<QString>(ProtectionSettings::ownerKey())
                    .setWrappedValue(ProtectionSettings::currentAccount(AppState::shared()));
                emit self->permissionsStored();
                return;
            }
            // Only a 401 that the token refresh could not cure ends the session; an empty reply (402)
            // or any other failure leaves everything as it was.
            if (status == 401) {
                forcedSignOut(401);
            } else if (status == 402) {
                Console::print(lcApp, QStringLiteral("this is 402"));
            }
            emit self->permissionsFailed(status.value_or(0));
        });
}

bool VelmoraStandalonePermission::allowSnippet()
{
    return permissionListHas(QStringLiteral("create_snippets"));
}

bool VelmoraStandalonePermission::allowBrowseILT()
{
    return permissionListHas(QStringLiteral("view_trainings"));
}

bool VelmoraStandalonePermission::allowViewSnippet()
{
    return permissionListHas(QStringLiteral("view_snippets"));
}

bool VelmoraStandalonePermission::allowBrowseEvents()
{
    return permissionListHas(QStringLiteral("browse_events"));
}

bool VelmoraStandalonePermission::allowViewLearningPaths()
{
    return permissionListHas(QStringLiteral("browse_learning_paths"));
}

bool VelmoraStandalonePermission::allowViewBooks()
{
    return permissionListHas(QStringLiteral("browse_books"));
}

bool VelmoraStandalonePermission::isMentor()
{
    const std::optional<Permissions> stored = Perm::permission();
    return stored && stored->menuPermissions && stored->menuPermissions->contains(QStringLiteral("mentor"));
}

bool VelmoraStandalonePermission::addTodoPermissionOwn()
{
    return permissionListHas(QStringLiteral("add_to_do_own_learners"));
}

bool VelmoraStandalonePermission::addTodoPermissionGroupOwn()
{
    return permissionListHas(QStringLiteral("add_to_do_all_users_own_group"));
}
