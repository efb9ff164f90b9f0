#include "home/FeedTexts.h"

#include "base/LocalizationManager.h"
#include "course/RecordTexts.h"
#include "ui/DateHelpers.h"

#include <QDateTime>

// Written in the learner's language (LocalizationManager's locale), as the course records' texts are.
namespace {

const QString shownDay = QStringLiteral("dd MMM yyyy");

QString calendarDay(const std::optional<QString> &text)
{
    return text ? RecordTexts::calendarDay(*text, shownDay) : QString();
}

// An event's "yyyy-MM-dd HH:mm:ss" as the server wrote it: no zone, so nothing to shift.
QString clockTime(const std::optional<QString> &text)
{
    if (!text)
        return QString();
    const QDateTime read = QDateTime::fromString(*text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!read.isValid())
        return QString();
    return currentLocale().toString(read.time(), QStringLiteral("h:mmAP"));
}

} // namespace

QString FeedTexts::feedDateUpdated(const FeedData &item)
{
    return RecordTexts::localTimestamp(item.updatedAt, shownDay);
}

QString FeedTexts::courseDueDate(const FeedData &item)
{
    return calendarDay(item.dueDate);
}

QString FeedTexts::eventDateUpdated(const DataClass &data)
{
    return eventDateUpdated(data, currentLocale());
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

QUrl FeedTexts::picture(const FeedData &item)
{
    if (!item.data || !item.data->imageUrl)
        return QUrl();
    const QUrl url(*item.data->imageUrl, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) ? url
                                                                                                  : QUrl();
}
