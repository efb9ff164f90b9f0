#include "base/MainTabBarItem.h"

#include <QCoreApplication>

namespace {
// The title keys are the raw values; listed here so that the catalogues carry them.
[[maybe_unused]] const char *const titleKeys[] = {QT_TRID_NOOP("home"), QT_TRID_NOOP("mytodos"),
                                                  QT_TRID_NOOP("browse"), QT_TRID_NOOP("myJournal")};
} // namespace

QString rawValue(MainTabBarItem item)
{
    return jsonRawValue(item);
}

std::optional<MainTabBarItem> mainTabBarItem(const QString &rawValue)
{
    for (const auto &entry : jsonRawValues(MainTabBarItem{}))
        if (rawValue == QLatin1String(entry.rawValue))
            return entry.value;
    return std::nullopt;
}

QString title(MainTabBarItem item)
{
    return qtTrId(rawValue(item).toUtf8().constData());
}

QString imageName(MainTabBarItem item)
{
    switch (item) {
    case MainTabBarItem::home:
        return QStringLiteral("home");
    case MainTabBarItem::mytodos:
        return QStringLiteral("todo");
    case MainTabBarItem::browse:
        return QStringLiteral("allCourses");
    case MainTabBarItem::myJournal:
        return QStringLiteral("journalTab");
    }
    return {};
}

QList<MainTabBarItem> allCases(MainTabBarItem)
{
    return MainTabBarItems::allCases();
}

const QList<MainTabBarItem> &MainTabBarItems::allCases()
{
    static const QList<MainTabBarItem> items{MainTabBarItem::home, MainTabBarItem::mytodos,
                                             MainTabBarItem::browse, MainTabBarItem::myJournal};
    return items;
}

const QList<MainTabBarItem> &MainTabBarItems::noHomeCase()
{
    static const QList<MainTabBarItem> items{MainTabBarItem::mytodos, MainTabBarItem::browse,
                                             MainTabBarItem::myJournal};
    return items;
}

const QList<MainTabBarItem> &MainTabBarItems::onlyMyCoursesCase()
{
    static const QList<MainTabBarItem> items{MainTabBarItem::mytodos};
    return items;
}
