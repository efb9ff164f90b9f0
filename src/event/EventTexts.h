#pragma once

#include "base/LocalizationManager.h"
#include "event/EventRecords.h"

#include <QLocale>
#include <QString>

// What the event cards and the preview show of an event's day and times. The day ("yyyy-MM-dd") is a
// calendar day, the same in every time zone; the times ("HH:mm") are shown as they are, unshifted, as
// "hh:mm AM". Text that does not parse gives the empty text. Written in `locale`, by default the
// locale of the learner's language.
namespace EventTexts {

// "05 Mar 2024".
QString eventDate(const EventData &event, const QLocale &locale = currentLocale());
QString eventStartTimeUpdated(const EventData &event, const QLocale &locale = currentLocale());
QString eventEndTimeUpdated(const EventData &event, const QLocale &locale = currentLocale());

// "1st Mar 2024", "22nd Mar 2024" in English; the plain day in Spanish and Hindi ("1 mar 2024").
QString eventDateUpdated(const EventPreviewData &event, const QLocale &locale = currentLocale());
QString eventStartTimeUpdated(const EventPreviewData &event, const QLocale &locale = currentLocale());
QString eventEndTimeUpdated(const EventPreviewData &event, const QLocale &locale = currentLocale());

// The pieces: a calendar day with a Qt date format, a time of day as "hh:mm AP".
QString calendarDay(const std::optional<QString> &date, const QString &format, const QLocale &locale);
QString ordinalCalendarDay(const std::optional<QString> &date, const QLocale &locale);
QString clockTime(const std::optional<QString> &time, const QLocale &locale);

} // namespace EventTexts
