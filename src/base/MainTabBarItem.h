#pragma once

#include <QUuid>

// The bottom tabs of the signed-in main screen, in their order.
enum class MainTabBarItem { home, mytodos, browse, myJournal };

// A tab's identity for the tab bar: a new one on every read, so a list of tabs always redraws.
inline QUuid mainTabBarItemId(MainTabBarItem)
{
    return QUuid::createUuid();
}
