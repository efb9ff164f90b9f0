#pragma once

#include "kit/JSONCoding.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <array>
#include <optional>

// The bottom tabs of the signed-in main screen, in their order. The raw value is also the title's
// text key. Two items are equal when their raw values are, which for an enumeration is the case itself.
enum class MainTabBarItem { home, mytodos, browse, myJournal };

constexpr auto jsonRawValues(MainTabBarItem)
{
    using M = MainTabBarItem;
    return std::array{JSONRawValue{M::home, "home"}, JSONRawValue{M::mytodos, "mytodos"},
                      JSONRawValue{M::browse, "browse"}, JSONRawValue{M::myJournal, "myJournal"}};
}

// The raw value ("home", "mytodos", "browse", "myJournal").
QString rawValue(MainTabBarItem item);
// The item whose raw value is exactly `rawValue` (case-sensitive, untrimmed), if any.
std::optional<MainTabBarItem> mainTabBarItem(const QString &rawValue);
// The title in the current language.
QString title(MainTabBarItem item);
// The name of the tab's picture among the app's images ("home", "todo", "allCourses", "journalTab").
QString imageName(MainTabBarItem item);

// Every tab in bar order.
QList<MainTabBarItem> allCases(MainTabBarItem);

namespace MainTabBarItems {
// Every tab in bar order.
const QList<MainTabBarItem> &allCases();
// The bar of a learner whose learning home is not "v2": no home tab.
const QList<MainTabBarItem> &noHomeCase();
const QList<MainTabBarItem> &onlyMyCoursesCase();
} // namespace MainTabBarItems

// A tab's identity for the tab bar: a new one on every read, so a list of tabs always redraws. It
// takes no part in equality.
inline QUuid mainTabBarItemId(MainTabBarItem)
{
    return QUuid::createUuid();
}
