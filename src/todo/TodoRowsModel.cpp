#include "todo/TodoRowsModel.h"

#include "todo/TodoTexts.h"

namespace {

QVariant optionalValue(const auto &value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

} // namespace

const QList<TodoRole> &todoRoles()
{
    static const QList<TodoRole> roles{
        {"todoId", [](const TodoData &todo) { return optionalValue(todo.id); }},
        {"type", [](const TodoData &todo) { return QVariant(jsonRawValue(todo.type)); }},
        {"title", [](const TodoData &todo) { return optionalValue(todo.title); }},
        {"description", [](const TodoData &todo) { return optionalValue(todo.description); }},
        {"dueDate", [](const TodoData &todo) { return optionalValue(todo.dueDate); }},
        {"formattedDate", [](const TodoData &todo) { return QVariant(TodoTexts::formattedDate(todo)); }},
        {"startTime", [](const TodoData &todo) { return QVariant(TodoTexts::todoStartTimeUpdated(todo)); }},
        {"endTime", [](const TodoData &todo) { return QVariant(TodoTexts::todoEndTimeUpdated(todo)); }},
        {"priority", [](const TodoData &todo) { return optionalValue(todo.priority); }},
        {"assignedBy", [](const TodoData &todo) { return optionalValue(todo.assignedBy); }},
        {"isAssignedByLoggedInUser",
         [](const TodoData &todo) { return optionalValue(todo.isAssignedByLoggedInUser); }},
        {"isMandatory", [](const TodoData &todo) { return optionalValue(todo.isMandatory); }},
        {"isDeadlineMandatory", [](const TodoData &todo) { return optionalValue(todo.isDeadlineMandatory); }},
        {"learningPathId", [](const TodoData &todo) { return optionalValue(todo.learningPathId); }},
        {"learningPathName", [](const TodoData &todo) { return optionalValue(todo.learningPathName); }},
        {"courseId", [](const TodoData &todo) { return optionalValue(todo.courseId); }},
        {"courseProgress", [](const TodoData &todo) { return optionalValue(todo.courseProgress); }},
        {"courseType", [](const TodoData &todo) { return optionalValue(todo.courseType); }},
        {"primaryId", [](const TodoData &todo) { return optionalValue(todo.primaryId); }},
        {"secondaryId", [](const TodoData &todo) { return optionalValue(todo.secondaryId); }},
        {"eventId", [](const TodoData &todo) { return optionalValue(todo.eventId); }},
        {"learningActivityId", [](const TodoData &todo) { return optionalValue(todo.learningActivityId); }},
        {"snippetId", [](const TodoData &todo) { return optionalValue(todo.snippetId); }},
    };
    return roles;
}

TodoRowsModel::TodoRowsModel(QObject *parent) : QAbstractListModel(parent) {}

void TodoRowsModel::setRows(const QList<TodoData> &rows)
{
    const qsizetype before = m_rows.size();
    beginResetModel();
    m_rows = rows;
    endResetModel();
    if (m_rows.size() != before)
        emit countChanged();
}

int TodoRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant TodoRowsModel::data(const QModelIndex &index, int role) const
{
    const int at = role - Qt::UserRole - 1;
    if (!index.isValid() || index.row() >= m_rows.size() || at < 0 || at >= todoRoles().size())
        return QVariant();
    return todoRoles().at(at).value(m_rows.at(index.row()));
}

QHash<int, QByteArray> TodoRowsModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (qsizetype i = 0; i < todoRoles().size(); ++i)
        names.insert(Qt::UserRole + 1 + int(i), todoRoles().at(i).name);
    return names;
}
