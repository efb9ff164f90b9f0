#pragma once

#include "home/HomeFeedRecords.h"

#include <QLocale>
#include <QString>
#include <QUrl>

// The display texts the feed cards derive from an item, written in the learner's language. The item's time
// (`updatedAt`) is a UTC timestamp shown in local time; due, start and end days are calendar days, the same
// day in every time zone; event times are shown as the server wrote them, without a zone shift, as every
// event screen shows them. Absent or unreadable input gives the empty text.
namespace FeedTexts {

// updatedAt ("yyyy-MM-dd'T'HH:mm:ss.SSS'Z'") as "dd MMM yyyy" in local time.
QString feedDateUpdated(const FeedData &item);
// The item's dueDate as "dd MMM yyyy".
QString courseDueDate(const FeedData &item);

// The event day with its ordinal ("5th Mar 2024"; no suffix in Spanish and Hindi).
QString eventDateUpdated(const DataClass &data);
QString eventDateUpdated(const DataClass &data, const QLocale &locale);
// startTime and endTime ("yyyy-MM-dd HH:mm:ss") as "h:mma".
QString eventStartTimeUpdated(const DataClass &data);
QString eventEndTimeUpdated(const DataClass &data);
// The instructor-led course's days and the payload's due day, as "dd MMM yyyy".
QString iltStartDate(const DataClass &data);
QString iltEndDate(const DataClass &data);
QString courseDueDate(const DataClass &data);
// The payload's picture as a card loads it: an absolute http or https address, else the empty URL.
QUrl picture(const FeedData &item);

} // namespace FeedTexts
