#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

// The tabs of the announcement screen, in their order. The raw value of each is its identity and the
// catalogue key of its title; only `unread` carries the unread count.
enum class AnnouncementsCatagories { all, unread };

inline QString rawValue(AnnouncementsCatagories tab)
{
    return tab == AnnouncementsCatagories::unread ? QStringLiteral("unread") : QStringLiteral("all");
}

// The strip's element (an announcement-categorizable kind): the title looked up on every read, the raw
// value as id, both cases in order; shouldShow keeps the strip's default.
inline QString id(AnnouncementsCatagories tab)
{
    return rawValue(tab);
}

inline QString title(AnnouncementsCatagories tab)
{
    return qtTrId(rawValue(tab).toUtf8().constData());
}

inline QList<AnnouncementsCatagories> allCases(AnnouncementsCatagories)
{
    return {AnnouncementsCatagories::all, AnnouncementsCatagories::unread};
}

inline bool isUnreadCategory(AnnouncementsCatagories tab)
{
    return tab == AnnouncementsCatagories::unread;
}
