#pragma once

#include "todo/MarkAsDoneData.h"
#include "todo/ReopenRecords.h"
#include "todo/TodoData.h"
#include "todo/TodoDetailsData.h"

#include <QString>

// The display texts of the to-do records, written with the UI kit's date helpers in the device's
// locale. Due, completion and reopening dates are calendar days: the day the server sent, in every
// time zone. Absent or unreadable input gives the empty text (the reopening date: see below).
namespace TodoTexts {

// dueDate as "dd MMM yyyy".
QString formattedDate(const TodoData &todo);
// startTime and endTime ("HH:mm:ss") as "hh:mm a".
QString todoStartTimeUpdated(const TodoData &todo);
QString todoEndTimeUpdated(const TodoData &todo);

// "N/A" when absent; the text unchanged when it is no "yyyy-MM-dd" day.
QString formattedReopenedOn(const ReopenInfo &info);
QString updatedDueDate(const ActivityReopenData &data);

QString updatedDueDate(const TodoDetailsData &details);
QString completedOnDate(const TodoDetailsData &details);

QString completedOnDate(const MarkAsDoneData &data);

} // namespace TodoTexts
