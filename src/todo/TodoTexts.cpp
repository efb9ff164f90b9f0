#include "todo/TodoTexts.h"

#include "base/LocalizationManager.h"

#include <QDate>
#include <QTime>

namespace TodoTexts {

namespace {

const QString dayPattern = QStringLiteral("yyyy-MM-dd");
const QString shownDayPattern = QStringLiteral("dd MMM yyyy");

// In the app's language, as the learner reads the rest of the screen.
QString shownDay(const std::optional<QString> &day)
{
    const QDate read = QDate::fromString(day.value_or(QString()), Qt::ISODate);
    if (!read.isValid() || day->size() != dayPattern.size())
        return QString();
    return currentLocale().toString(read, shownDayPattern);
}

QString shownTime(const std::optional<QString> &time)
{
    const QTime read = QTime::fromString(time.value_or(QString()), QStringLiteral("HH:mm:ss"));
    return read.isValid() ? currentLocale().toString(read, QStringLiteral("hh:mm AP")) : QString();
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
