#include "app/AnnouncementsOpener.h"
#include "app/FeedRefresher.h"
#include "app/MainTabSelector.h"
#include "app/RootRebuilder.h"

namespace {

struct NoRootRebuilder final : RootRebuilder {
    void setContentViewAsRoot() override {}
};
struct NoMainTabSelector final : MainTabSelector {
    void selectMainTab(MainTabBarItem) override {}
};
struct NoFeedRefresher final : FeedRefresher {
    void refresh(std::function<void()>) override {}
};
struct NoAnnouncementsOpener final : AnnouncementsOpener {
    void openAnnouncements(std::function<void()>) override {}
};

// Installed on the main thread at start-up and by tests; read on the main thread.
RootRebuilder *installedRootRebuilder = nullptr;
MainTabSelector *installedMainTabSelector = nullptr;
FeedRefresher *installedFeedRefresher = nullptr;
AnnouncementsOpener *installedAnnouncementsOpener = nullptr;

} // namespace

RootRebuilder &RootRebuilder::instance()
{
    static NoRootRebuilder none;
    return installedRootRebuilder ? *installedRootRebuilder : none;
}

void RootRebuilder::setInstance(RootRebuilder *rebuilder)
{
    installedRootRebuilder = rebuilder;
}

MainTabSelector &MainTabSelector::instance()
{
    static NoMainTabSelector none;
    return installedMainTabSelector ? *installedMainTabSelector : none;
}

void MainTabSelector::setInstance(MainTabSelector *selector)
{
    installedMainTabSelector = selector;
}

FeedRefresher &FeedRefresher::instance()
{
    static NoFeedRefresher none;
    return installedFeedRefresher ? *installedFeedRefresher : none;
}

void FeedRefresher::setInstance(FeedRefresher *refresher)
{
    installedFeedRefresher = refresher;
}

AnnouncementsOpener &AnnouncementsOpener::instance()
{
    static NoAnnouncementsOpener none;
    return installedAnnouncementsOpener ? *installedAnnouncementsOpener : none;
}

void AnnouncementsOpener::setInstance(AnnouncementsOpener *opener)
{
    installedAnnouncementsOpener = opener;
}
