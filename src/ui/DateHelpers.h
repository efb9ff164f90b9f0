#pragma once

#include "base/LocalizationManager.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

// A date pattern in the Unicode (ICU) syntax the screens pass, translated for Qt's date formatting,
// with what kinds of field it holds.
struct DatePattern {
    QString qtFormat;
    bool hasDate = false;
    bool hasTime = false;
    bool hasZone = false;

    static DatePattern fromIcu(const QString &icuPattern);
};

// The Qt format for an ICU pattern: "yyyy-MM-dd'T'HH:mm:ss.SSS'Z'" gives
// "yyyy-MM-dd'T'HH:mm:ss.zzz'Z'", "hh:mm a" gives "hh:mm AP". Quoted literals stay quoted.
QString qtDateFormat(const QString &icuPattern);

// Date helpers. Text is read and written in the app's chosen language (`locale`, by default
// LocalizationManager's, currentLocale()), never the machine's, and in the device's time zone, except
// where said. Text that does not match its pattern gives the empty text or no date.
struct Date {
    // A server value in the device's time zone. A timestamp is read as UTC and shown in local time; a
    // calendar date (a pattern without time fields, "yyyy-MM-dd") is the same day in every zone.
    static QString toLocalTime(const QString &string, const QString &from, const QString &to,
                               const QLocale &locale = currentLocale());
    // Reformats without any zone change: times of day and calendar dates.
    static QString convert(const QString &string, const QString &from = QStringLiteral("yyyy-MM-dd"),
                           const QString &to = QStringLiteral("dd-MM-yyyy"),
                           const QLocale &locale = currentLocale());
    // A calendar date gives local midnight of that day; a time of day gives that time on 1 January 2000.
    static std::optional<QDateTime> fromString(const QString &string,
                                               const QString &with = QStringLiteral("yyyy-MM-dd"),
                                               const QLocale &locale = currentLocale());
    static QString string(const QDateTime &date, const QString &with = QStringLiteral("dd MMM yyyy"),
                          const QLocale &locale = currentLocale());

    // What the server is sent: the Gregorian calendar and the POSIX locale, timestamps in UTC.
    static QString serverString(const QDateTime &date, const QString &pattern);
    static QString serverString(const QDate &date, const QString &pattern);

    static QDateTime today();
    // The current instant one calendar day earlier or later, in local time.
    static QDateTime yesterday();
    static QDateTime tomorrow();
    // 1 to 12, in local time.
    static int month(const QDateTime &date);

    // The day of the month as the event and session pages write it: in English with its ordinal
    // suffix ("1st", "2nd", "3rd", "11th", "22nd"), in the other languages the plain number, as they
    // write a day without one.
    static QString ordinalDay(int day, const QLocale &locale);
};
