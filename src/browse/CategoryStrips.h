#pragma once

#include "browse/Categorizable.h"

#include <QFont>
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

// A tap on any strip's title, also on the selected one: the main screen may reload its lists again
// (false under "disableCourseListReload").
void tapped();

// The strips built on one look, each with its own values (the table below, in look()).
enum class StripMember { learningPath, todo, topic, globalSearch, myCourse };

// One member's values. Colours are catalogue names; an empty background paints none. A top padding
// of `defaultTopPadding` is the kit's default spacing.
struct StripLook {
    bool scrolls = true;
    qreal rowSpacing = 0;
    qreal rowPadding = 0;
    qreal itemSpacing = 5;
    qreal itemHorizontalPadding = 0;
    qreal itemTopPadding = 0;
    QFont titleFont;
    QString selectedColour;
    QString otherColour;
    qreal titleHorizontalPadding = 10;
    qreal titleTopPadding = 0;
    QString barSelectedColour;
    QString barOtherColour;
    QString background;
    bool tracesWidths = false;
    // A selected title past the strip's edge is scrolled into view (after a key or a tap alike).
    bool revealsSelection = false;
};
inline constexpr qreal defaultTopPadding = 8;
StripLook look(StripMember member);

} // namespace CategoryStrips
