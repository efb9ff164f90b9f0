#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

// The tabs of the announcement screen, in their order. The raw value of each is its identity and the
// catalogue key of its title; only `unread` carries the unread count.
enum class AnnouncementsCatagories { all, unread };

inline QString rawValue(AnnouncementsCatagories tab)
{
    return tab == AnnouncementsCatagories::unread ? QStringLiteral("unread") : QStringLiteral("all");
}

// The tab of a raw value, matched exactly ("Unread" names none).
inline std::optional<AnnouncementsCatagories> announcementsCatagoriesFromRaw(const QString &raw)
{
    if (raw == QLatin1String("all"))
        return AnnouncementsCatagories::all;
    if (raw == QLatin1String("unread"))
        return AnnouncementsCatagories::unread;
    return std::nullopt;
}

// The strip's element (an announcement-categorizable kind): the title looked up on every read, a new
// identity on every read (tabs are told apart by their raw value and position, never by it), both cases
// in order; shouldShow keeps the strip's default.
inline QString id(AnnouncementsCatagories)
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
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

// The tabs the announcement screen shows, in order.
inline QList<AnnouncementsCatagories> announcementsCatagoriesShown()
{
    return {AnnouncementsCatagories::all, AnnouncementsCatagories::unread};
}
