#include "event/EventTexts.h"

#include "ui/DateHelpers.h"

#include <QDate>
#include <QTime>

namespace EventTexts {

namespace {

std::optional<QDate> dayOf(const std::optional<QString> &text)
{
    if (!text || text->size() != 10)
        return std::nullopt;
    const QDate day = QDate::fromString(*text, QStringLiteral("yyyy-MM-dd"));
    return day.isValid() ? std::optional<QDate>(day) : std::nullopt;
}

} // namespace

QString calendarDay(const std::optional<QString> &date, const QString &format, const QLocale &locale)
{
    const std::optional<QDate> day = dayOf(date);
    return day ? locale.toString(*day, format) : QString();
}

QString ordinalCalendarDay(const std::optional<QString> &date, const QLocale &locale)
{
    const std::optional<QDate> day = dayOf(date);
    if (!day)
        return QString();
    return Date::ordinalDay(day->day(), locale) + QLatin1Char(' ') +
           locale.toString(*day, QStringLiteral("MMM yyyy"));
}

QString clockTime(const std::optional<QString> &time, const QLocale &locale)
{
    if (!time || time->size() != 5)
        return QString();
    const QTime clock = QTime::fromString(*time, QStringLiteral("HH:mm"));
    return clock.isValid() ? locale.toString(clock, QStringLiteral("hh:mm AP")) : QString();
}

QString eventDate(const EventData &event, const QLocale &locale)
{
    return calendarDay(event.date, QStringLiteral("dd MMM yyyy"), locale);
}

QString eventStartTimeUpdated(const EventData &event, const QLocale &locale)
{
    return clockTime(event.startTime, locale);
}

QString eventEndTimeUpdated(const EventData &event, const QLocale &locale)
{
    return clockTime(event.endTime, locale);
}

QString eventDateUpdated(const EventPreviewData &event, const QLocale &locale)
{
    return ordinalCalendarDay(event.date, locale);
}

QString eventStartTimeUpdated(const EventPreviewData &event, const QLocale &locale)
{
    return clockTime(event.startTime, locale);
}

QString eventEndTimeUpdated(const EventPreviewData &event, const QLocale &locale)
{
    return clockTime(event.endTime, locale);
}

} // namespace EventTexts
