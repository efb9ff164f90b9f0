#include "home/FeedTexts.h"

#include "ui/DateHelpers.h"

namespace {

const QString serverTime = QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.SSS'Z'");
const QString serverDay = QStringLiteral("yyyy-MM-dd");
const QString eventTime = QStringLiteral("yyyy-MM-dd HH:mm:ss");
const QString shownDay = QStringLiteral("dd MMM yyyy");

QString calendarDay(const std::optional<QString> &text)
{
    return text ? Date::convert(*text, serverDay, shownDay) : QString();
}

QString clockTime(const std::optional<QString> &text)
{
    return text ? Date::convert(*text, eventTime, QStringLiteral("h:mma")) : QString();
}

} // namespace

QString FeedTexts::feedDateUpdated(const FeedData &item)
{
    return item.updatedAt ? Date::toLocalTime(*item.updatedAt, serverTime, shownDay) : QString();
}

QString FeedTexts::courseDueDate(const FeedData &item)
{
    return calendarDay(item.dueDate);
}

QString FeedTexts::eventDateUpdated(const DataClass &data, const QLocale &locale)
{
    if (!data.date)
        return QString();
    const QDate day = QDate::fromString(*data.date, Qt::ISODate);
    if (!day.isValid() || *data.date != day.toString(Qt::ISODate))
        return QString();
    return Date::ordinalDay(day.day(), locale) + QLatin1Char(' ') +
           locale.toString(day, QStringLiteral("MMM yyyy"));
}

QString FeedTexts::eventStartTimeUpdated(const DataClass &data)
{
    return clockTime(data.startTime);
}

QString FeedTexts::eventEndTimeUpdated(const DataClass &data)
{
    return clockTime(data.endTime);
}

QString FeedTexts::iltStartDate(const DataClass &data)
{
    return calendarDay(data.startDate);
}

QString FeedTexts::iltEndDate(const DataClass &data)
{
    return calendarDay(data.endDate);
}

QString FeedTexts::courseDueDate(const DataClass &data)
{
    return calendarDay(data.dueDate);
}
