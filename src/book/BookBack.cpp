#include "book/BookBack.h"

#include "base/RootRebuilder.h"
#include "base/StoredKeys.h"
#include "base/ZvUserDefault.h"
#include "kit/Console.h"
#include "state/AppState.h"

namespace {

void storeTrue(const QString &key, SettingsStore *store)
{
    ZvUserDefault<bool>(false, key, store).setWrappedValue(true);
}

} // namespace

bool BookBack::rebuildsRoot(const AppState &state)
{
    return state.fromCopyLink() || state.fromPush() == QStringLiteral("course_assigned");
}

BookBack::Outcome BookBack::goBack(AppState &state, SettingsStore *store)
{
    storeTrue(StoredKeys::disableCourseListReload(), store);
    if (!rebuildsRoot(state))
        return Outcome::returned;
    if (!RootRebuilder::hasShared()) {
        Console::print(lcBook, QStringLiteral("no root to rebuild; the book only closes"));
        return Outcome::noRoot;
    }
    storeTrue(StoredKeys::disableSplash(), store);
    state.setCourse(std::nullopt);
    state.setFromPush(std::nullopt);
    state.setFromCopyLink(false);
    RootRebuilder::shared().setContentViewAsRoot();
    return Outcome::rebuilt;
}
