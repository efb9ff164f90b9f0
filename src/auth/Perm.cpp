#include "auth/Perm.h"

#include "base/SecureStore.h"
#include "base/ZvCodableUserDefault.h"

namespace {
ZvCodableUserDefault<Permissions> storedPermission()
{
    return ZvCodableUserDefault<Permissions>(Perm::permissionKey());
}
} // namespace

std::optional<Permissions> Perm::permission()
{
    std::optional<Permissions> permission = storedPermission().wrappedValue();
    if (permission)
        permission->vimeoAccessToken = SecureStore::shared().value(SecureStore::videoTokenAccount());
    return permission;
}

void Perm::setPermission(const std::optional<Permissions> &permission)
{
    SecureStore &secrets = SecureStore::shared();
    if (!permission) {
        storedPermission().setWrappedValue(std::nullopt);
        secrets.remove(SecureStore::videoTokenAccount());
        return;
    }
    secrets.setOrRemove(SecureStore::videoTokenAccount(), permission->vimeoAccessToken);
    Permissions withoutToken = *permission;
    withoutToken.vimeoAccessToken.reset();
    storedPermission().setWrappedValue(withoutToken);
}

void Perm::modifyPermission(const std::function<void(Permissions &permission)> &change)
{
    std::optional<Permissions> permission = Perm::permission();
    if (permission && change)
        change(*permission);
    setPermission(permission);
}
