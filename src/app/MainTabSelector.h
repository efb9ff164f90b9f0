#pragma once

#include "app/MainTabBarItem.h"

// Switches the bottom tab of the signed-in main screen at once. The main screen installs the real one;
// until then nothing happens.
class MainTabSelector {
public:
    virtual ~MainTabSelector() = default;
    virtual void selectMainTab(MainTabBarItem tab) = 0;

    // The installed selector, or one that does nothing.
    static MainTabSelector &instance();
    // Not owned; nullptr puts the do-nothing one back.
    static void setInstance(MainTabSelector *selector);
};
