#include "todo/ReopenDate.h"

QString reOpenDateFormatter(const QDate &date)
{
    // Qt::ISODate writes the proleptic Gregorian day with ASCII digits, never the locale's.
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

QString reOpenDateFormatter(const QDateTime &date)
{
    return reOpenDateFormatter(date.toLocalTime().date());
}
