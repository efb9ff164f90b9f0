#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// The due day a reopen sends, "yyyy-MM-dd": a calendar day in the Gregorian calendar with ASCII
// digits, whatever the device's language, calendar or time zone. An instant (the date picker's "now")
// gives its day in the device's time zone.
QString reOpenDateFormatter(const QDate &date);
QString reOpenDateFormatter(const QDateTime &date);
