#include "todo/TodoTexts.h"

#include "ui/DateHelpers.h"

namespace TodoTexts {

namespace {

const QString dayPattern = QStringLiteral("yyyy-MM-dd");
const QString shownDayPattern = QStringLiteral("dd MMM yyyy");

QString shownDay(const std::optional<QString> &day)
{
    return Date::toLocalTime(day.value_or(QString()), dayPattern, shownDayPattern);
}

QString shownTime(const std::optional<QString> &time)
{
    return Date::convert(time.value_or(QString()), QStringLiteral("HH:mm:ss"), QStringLiteral("hh:mm a"));
}

} // namespace

QString formattedDate(const TodoData &todo)
{
    return shownDay(todo.dueDate);
}

QString todoStartTimeUpdated(const TodoData &todo)
{
    return shownTime(todo.startTime);
}

QString todoEndTimeUpdated(const TodoData &todo)
{
    return shownTime(todo.endTime);
}

QString formattedReopenedOn(const ReopenInfo &info)
{
    if (!info.reopenedOn)
        return QStringLiteral("N/A");
    const QString shown = shownDay(info.reopenedOn);
    return shown.isEmpty() ? *info.reopenedOn : shown;
}

QString updatedDueDate(const ActivityReopenData &data)
{
    return shownDay(data.dueDate);
}

QString updatedDueDate(const TodoDetailsData &details)
{
    return shownDay(details.dueDate);
}

QString completedOnDate(const TodoDetailsData &details)
{
    return shownDay(details.completedOn);
}

QString completedOnDate(const MarkAsDoneData &data)
{
    return shownDay(data.completedOn);
}

} // namespace TodoTexts
