#pragma once

#include "feedback/AttendanceModel.h"

#include <QLocale>
#include <QString>

// What the check-in pages show of a session. Its date with its start or end time is one UTC instant,
// shown in local time, as every other display of a session: the day is the local day of the start,
// written "1st March 2024" in English and without a suffix in Spanish and Hindi, the month named in
// the app's language; the times are "hh:mm AM". A date without a readable start time is a calendar
// day, the same everywhere. An absent or unreadable value gives the empty text.
namespace AttendanceTexts {

QString sectionDate(const AttendanceSection &section, const QLocale &locale);
QString sectionStartTime(const AttendanceSection &section, const QLocale &locale);
QString sectionEndTime(const AttendanceSection &section, const QLocale &locale);

// The same in the app's language.
QString sectionDate(const AttendanceSection &section);
QString sectionStartTime(const AttendanceSection &section);
QString sectionEndTime(const AttendanceSection &section);

} // namespace AttendanceTexts
