#include "shell/ShellNavigation.h"

#include "app/MainViewModel.h"

ShellNavigation::ShellNavigation(MainViewModel &mainViewModel, QObject *parent)
    : QObject(parent), m_mainViewModel(mainViewModel)
{
    MainTabSelector::setShared(this);
    AnnouncementsOpener::setShared(this);
    HostFilters::setShared(this);
}

ShellNavigation::~ShellNavigation()
{
    if (&MainTabSelector::shared() == this)
        MainTabSelector::setShared(nullptr);
    if (&AnnouncementsOpener::shared() == this)
        AnnouncementsOpener::setShared(nullptr);
    if (&HostFilters::shared() == this)
        HostFilters::setShared(nullptr);
}

void ShellNavigation::selectMainTab(MainTabBarItem tab)
{
    m_mainViewModel.setSelectedMainTabBarItem(tab);
}

void ShellNavigation::clearBrowseFilterData()
{
    m_mainViewModel.clearBrowseFilterData();
}

void ShellNavigation::clearTodoFilter()
{
    m_mainViewModel.clearTodoFilter();
}

void ShellNavigation::clearTopicLandingFilter()
{
    m_mainViewModel.clearTopicLandingFilter();
}

void ShellNavigation::openAnnouncements(std::function<void()> closed)
{
    m_closed = std::move(closed);
    emit openRequested(ScreenKind::announcementsMain);
}

void ShellNavigation::screenClosed()
{
    if (std::function<void()> closed = std::exchange(m_closed, {}))
        closed();
}
