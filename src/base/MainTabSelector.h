#pragma once

#include "base/MainTabBarItem.h"

// Switches the bottom tab of the signed-in main screen at once. The main screen installs the real one;
// until then, and in tests that do not install a double, nothing happens.
class MainTabSelector {
public:
    virtual ~MainTabSelector() = default;

    virtual void selectMainTab(MainTabBarItem) {}

    // The process-wide instance: the one installed by setShared(), else one that does nothing.
    static MainTabSelector &shared();
    // The caller keeps ownership; nullptr goes back to the one that does nothing.
    static void setShared(MainTabSelector *instance);
};
