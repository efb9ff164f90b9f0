#include "feedback/AttendanceTexts.h"

#include "base/LocalizationManager.h"
#include "ui/DateHelpers.h"

#include <QDateTime>

namespace AttendanceTexts {

namespace {

std::optional<QDate> dayOf(const std::optional<QString> &text)
{
    if (!text || text->size() != 10)
        return std::nullopt;
    const QDate day = QDate::fromString(*text, QStringLiteral("yyyy-MM-dd"));
    return day.isValid() ? std::optional<QDate>(day) : std::nullopt;
}

std::optional<QTime> timeOf(const std::optional<QString> &text)
{
    if (!text || text->size() != 5)
        return std::nullopt;
    const QTime time = QTime::fromString(*text, QStringLiteral("HH:mm"));
    return time.isValid() ? std::optional<QTime>(time) : std::nullopt;
}

// The local instant of the session's date with one of its times; a time without a date is read on a
// fixed day, as the other session displays read it.
std::optional<QDateTime> localInstant(const AttendanceSection &section, const std::optional<QString> &time)
{
    const std::optional<QTime> clock = timeOf(time);
    if (!clock)
        return std::nullopt;
    const QDate day = dayOf(section.date).value_or(QDate(2000, 1, 1));
    return QDateTime(day, *clock, Qt::UTC).toLocalTime();
}

QString clockText(const std::optional<QDateTime> &instant, const QLocale &locale)
{
    return instant ? locale.toString(instant->time(), QStringLiteral("hh:mm AP")) : QString();
}

} // namespace

QString sectionDate(const AttendanceSection &section, const QLocale &locale)
{
    const std::optional<QDate> calendarDay = dayOf(section.date);
    if (!calendarDay)
        return QString();
    const std::optional<QDateTime> start = localInstant(section, section.startTime);
    const QDate day = start ? start->date() : *calendarDay;
    return Date::ordinalDay(day.day(), locale) + QLatin1Char(' ') +
           locale.toString(day, QStringLiteral("MMMM yyyy"));
}

QString sectionStartTime(const AttendanceSection &section, const QLocale &locale)
{
    return clockText(localInstant(section, section.startTime), locale);
}

QString sectionEndTime(const AttendanceSection &section, const QLocale &locale)
{
    return clockText(localInstant(section, section.endTime), locale);
}

QString sectionDate(const AttendanceSection &section)
{
    return sectionDate(section, currentLocale());
}

QString sectionStartTime(const AttendanceSection &section)
{
    return sectionStartTime(section, currentLocale());
}

QString sectionEndTime(const AttendanceSection &section)
{
    return sectionEndTime(section, currentLocale());
}

} // namespace AttendanceTexts
