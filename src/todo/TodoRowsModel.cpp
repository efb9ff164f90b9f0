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
        // The whole to-do, for a card's model and for the routing of a tap.
        {"record", [](const TodoData &todo) { return QVariant::fromValue(todo); }},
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

TodoRowsModel::TodoRowsModel(QObject *parent) : Rows<TodoData>(todoRoles(), parent) {}
