#pragma once

#include <QString>

#include <optional>

// The texts the course records derive from what the server sends. Dates and times are written in the
// locale of the learner's language (LocalizationManager::locale()) and the device's time zone.
namespace RecordTexts {

// Whole seconds of an hours:minutes:seconds text such as "0:05:30" or "01:30:00". Each of the first
// three pieces is an optional sign and digits, nothing else; pieces after the third are ignored.
// Absent or unreadable text, or fewer than three pieces, reads as 0.
qint64 secondsFromClockText(const std::optional<QString> &text);
// Seconds as "H:MM:SS": hours as they are, minutes and seconds zero-filled (65 gives "0:01:05").
QString clockText(qint64 seconds);

// A learning credit: the whole text read as a decimal number in the C locale (exponents allowed);
// absent reads as 0, and so does text with a blank before it or anything after the number.
float creditScoreValue(const std::optional<QString> &text);
// The same reading of a text, or none when it is no number.
std::optional<double> creditScoreNumber(const QString &text);

// A "yyyy-MM-dd" calendar day written with `pattern` (Qt date format), the same day in every time
// zone; empty when the text is no such day.
QString calendarDay(const QString &text, const QString &pattern = QStringLiteral("dd MMM yyyy"));

// A "yyyy-MM-dd'T'HH:mm:ss.SSS'Z'" server time (UTC) written in local time with `pattern` (Qt date
// format); empty when absent or not in that form.
QString localTimestamp(const std::optional<QString> &text, const QString &pattern);

// An "HH:mm" time of day written as "hh:mm AM" (the app's language's day-half marks), without any
// zone change; empty when absent or not in that form.
QString clockTime(const std::optional<QString> &text);

// The display texts of a session: its date and an "HH:mm" start or end time together are one UTC
// instant, shown in local time. Without a readable start time the date is a calendar day.
struct SessionTimes {
    QString day;  // "dd MMM yyyy"
    QString from; // "hh:mm AM"
    QString to;
};
SessionTimes sessionTimes(const QString &date, const std::optional<QString> &startTime,
                          const std::optional<QString> &endTime);

} // namespace RecordTexts
