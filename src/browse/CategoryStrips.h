#pragma once

#include "browse/Categorizable.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A strip element that may carry the announcements' unread count (the learning-path strip's kinds):
// a Categorizable kind that also says whether a case is the one that carries the count.
template <class Kind>
concept AnnouncementCategorizable = Categorizable<Kind> && requires(Kind kind)
{
    {
        isUnreadCategory(kind)
        } -> std::convertible_to<bool>;
};

// The rules the feature strips share (the to-do, topic, global search, learning-path and announcements
// strips).
namespace CategoryStrips {

// The elements a feature strip offers, as raw values: `categories` unchanged when given; else every
// case (`everyCase`, in order), narrowed to the cases whose raw value is "courses" when the current
// permission list lacks "browse_events", and every case again when the narrowing leaves none. The raw
// value is compared, never the translated title, so no language changes what is offered. None of the
// strips' own kinds has that raw value: in practice every case is offered.
QStringList offered(const QStringList &categories, const QStringList &everyCase,
                    const std::optional<QStringList> &permissions);

// The learning-path strip's unread badge: shown only on the announcements screen, on the unread
// category, with a count other than 0 (the count in decimal digits, no grouping, no cap).
bool showsUnreadBadge(bool isAnnouncementView, bool isUnreadCategory, int unreadCount);
// The title's horizontal padding on that strip: none for the unread category on the announcements
// screen, else 10 points.
qreal titlePadding(bool isAnnouncementView, bool isUnreadCategory);
// The further leading padding of a title whose badge shows: 10 points.
qreal badgeLeadingPadding(bool badgeShown);

// The trace line of the titles' widths of a strip ("Text widths: [..]").
QString widthTrace(const QList<qreal> &widths);

} // namespace CategoryStrips
