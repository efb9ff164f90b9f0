#pragma once

#include "base/AnnouncementsOpener.h"
#include "base/HostFilters.h"
#include "base/MainTabSelector.h"
#include "shell/ScreenKinds.h"

#include <QObject>

#include <functional>

class MainViewModel;

// The signed-in host's answers to the narrow navigation interfaces: a tab selection switches the
// host's tab; opening the announcements pushes the announcements kind over the host; the filters'
// resets are the main view model's. Installed as the shared instances for as long as it lives.
class ShellNavigation : public QObject,
                        public MainTabSelector,
                        public AnnouncementsOpener,
                        public HostFilters {
    Q_OBJECT

public:
    explicit ShellNavigation(MainViewModel &mainViewModel, QObject *parent = nullptr);
    ~ShellNavigation() override;

    void selectMainTab(MainTabBarItem tab) override;
    void openAnnouncements(std::function<void()> closed) override;
    void clearBrowseFilterData() override;
    void clearTodoFilter() override;
    void clearTopicLandingFilter() override;

    // The host popped the screen that openAnnouncements pushed.
    void screenClosed();

signals:
    void openRequested(ScreenKinds::ScreenKind kind);

private:
    MainViewModel &m_mainViewModel;
    std::function<void()> m_closed;
};
