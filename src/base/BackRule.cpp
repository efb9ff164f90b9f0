#include "base/BackRule.h"

#include "base/MainTabSelector.h"
#include "base/RootRebuilder.h"
#include "base/StoredKeys.h"
#include "base/ZvUserDefault.h"

namespace {

void storeBackFlag(const QString &key, SettingsStore *store)
{
    ZvUserDefault<bool>(false, key, store).setWrappedValue(true);
}

} // namespace

bool BackRule::rebuildsRoot(const Kind &kind, const Entry &entry)
{
    if (kind.copyLinkRebuilds && entry.fromCopyLink)
        return true;
    return entry.fromPush && kind.rebuildingPushes.contains(*entry.fromPush);
}

BackRule::Outcome BackRule::leave(const Kind &kind, const Entry &entry,
                                  const std::function<void()> &clearMarks, SettingsStore *store)
{
    storeBackFlag(StoredKeys::disableCourseListReload(), store);
    const QString from = QStringLiteral("back from the %1: ").arg(kind.screen);
    if (!rebuildsRoot(kind, entry)) {
        if (kind.tab) {
            Console::print(kind.area, from + QStringLiteral("select the %1 tab").arg(rawValue(*kind.tab)));
            MainTabSelector::shared().selectMainTab(*kind.tab);
            return Outcome::selectTab;
        }
        Console::print(kind.area, from + QStringLiteral("close"));
        return Outcome::pop;
    }
    if (kind.clears == Clears::whenDue && clearMarks)
        clearMarks();
    if (!RootRebuilder::hasShared()) {
        Console::print(kind.area, from + QStringLiteral("no root to rebuild; the screen only closes"));
        return Outcome::pop;
    }
    if (kind.clears == Clears::onRebuild && clearMarks)
        clearMarks();
    Console::print(kind.area, from + QStringLiteral("rebuild the root"));
    // Written just before the rebuild: only a root that is really rebuilt skips its splash.
    storeBackFlag(StoredKeys::disableSplash(), store);
    RootRebuilder::shared().setContentViewAsRoot();
    return Outcome::rebuildRoot;
}
