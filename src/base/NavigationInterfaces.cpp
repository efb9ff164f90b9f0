#include "base/AnnouncementsOpener.h"
#include "base/FeedRefresher.h"
#include "base/HostFilters.h"
#include "base/MainTabSelector.h"

namespace {

// Installed on the main thread at start-up and by tests; read on the main thread.
MainTabSelector *installedMainTabSelector = nullptr;
FeedRefresher *installedFeedRefresher = nullptr;
AnnouncementsOpener *installedAnnouncementsOpener = nullptr;
HostFilters *installedHostFilters = nullptr;

} // namespace

MainTabSelector &MainTabSelector::shared()
{
    static MainTabSelector none;
    return installedMainTabSelector ? *installedMainTabSelector : none;
}

void MainTabSelector::setShared(MainTabSelector *instance)
{
    installedMainTabSelector = instance;
}

FeedRefresher &FeedRefresher::shared()
{
    static FeedRefresher none;
    return installedFeedRefresher ? *installedFeedRefresher : none;
}

void FeedRefresher::setShared(FeedRefresher *instance)
{
    installedFeedRefresher = instance;
}

AnnouncementsOpener &AnnouncementsOpener::shared()
{
    static AnnouncementsOpener none;
    return installedAnnouncementsOpener ? *installedAnnouncementsOpener : none;
}

void AnnouncementsOpener::setShared(AnnouncementsOpener *instance)
{
    installedAnnouncementsOpener = instance;
}

HostFilters &HostFilters::shared()
{
    static HostFilters none;
    return installedHostFilters ? *installedHostFilters : none;
}

void HostFilters::setShared(HostFilters *instance)
{
    installedHostFilters = instance;
}
