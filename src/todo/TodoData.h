#pragma once

#include "kit/JSONCoding.h"

#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <optional>

// The kind of a to-do as the server names it. `all` is no kind of its own: it stands for every kind
// in the lists. `assignement` is spelt so on purpose; its wire value is spelt correctly.
enum class ToDoTypes { all, activity, course, snippet, event, session, assignement };

constexpr auto jsonRawValues(ToDoTypes)
{
    return std::array{JSONRawValue{ToDoTypes::all, "all"},
                      JSONRawValue{ToDoTypes::activity, "todo_learning_activity"},
                      JSONRawValue{ToDoTypes::course, "todo_course"},
                      JSONRawValue{ToDoTypes::snippet, "todo_snippet"},
                      JSONRawValue{ToDoTypes::event, "todo_event"},
                      JSONRawValue{ToDoTypes::session, "structure_secondary_session"},
                      JSONRawValue{ToDoTypes::assignement, "structure_secondary_assignment"}};
}

// The kind text the list request filters by: the wire value, empty for `all`.
QString typeText(ToDoTypes kind);
// The catalogue key of the search field's placeholder for a list of this kind.
QString placeHolderString(ToDoTypes kind);
// Exact, case-sensitive match of a wire value.
std::optional<ToDoTypes> toDoTypeFromWire(const QString &wireValue);
// The colour asset of a to-do's priority ring, for every to-do row (the cards, the journal's linked
// to-dos): 2 "priorityHigh", 1 "priorityMedium", 0 "priorityLow", any other or none "neutrals100".
QString priorityRingColor(const std::optional<qint64> &priority);

// The kind of a to-do linked to a learning-journal entry.
enum class JournalToDoTypes { activity, course };

constexpr auto jsonRawValues(JournalToDoTypes)
{
    return std::array{JSONRawValue{JournalToDoTypes::activity, "todo_learning_activity"},
                      JSONRawValue{JournalToDoTypes::course, "todo_course"}};
}

// One to-do of any kind, as the list replies carry it. Only `type` is required; `id` is the identity.
struct TodoData {
    std::optional<qint64> id;
    ToDoTypes type = ToDoTypes::all;
    std::optional<QString> dueDate;
    // 0 low, 1 medium, 2 high.
    std::optional<qint64> priority;
    std::optional<QString> assignedBy;
    std::optional<qint64> assignedUserId;
    std::optional<bool> isAssignedByLoggedInUser;
    std::optional<bool> isMandatory;
    std::optional<qint64> learningPathId;
    std::optional<QString> learningPathName;
    std::optional<QString> title;
    std::optional<qint64> typeId;
    std::optional<qint64> courseId;
    std::optional<qint64> lastVisitedStructureSecondaryId;
    std::optional<qint64> lastVisitedStructurePrimaryId;
    std::optional<bool> isDeadlineMandatory;
    std::optional<qint64> courseProgress;
    std::optional<qint64> primaryId;
    std::optional<qint64> secondaryId;
    std::optional<QString> description;
    std::optional<qint64> eventId;
    // "HH:mm:ss".
    std::optional<QString> startTime;
    std::optional<QString> endTime;
    std::optional<qint64> learningActivityId;
    std::optional<qint64> snippetId;
    std::optional<QString> courseType;

    // Every field, in declared order.
    bool operator==(const TodoData &) const = default;

    static constexpr auto jsonFields()
    {
        using T = TodoData;
        return std::tuple{JSONField("id", &T::id),
                          JSONField("type", &T::type),
                          JSONField("dueDate", &T::dueDate),
                          JSONField("priority", &T::priority),
                          JSONField("assignedBy", &T::assignedBy),
                          JSONField("assignedUserId", &T::assignedUserId),
                          JSONField("isAssignedByLoggedInUser", &T::isAssignedByLoggedInUser),
                          JSONField("isMandatory", &T::isMandatory),
                          JSONField("learningPathId", &T::learningPathId),
                          JSONField("learningPathName", &T::learningPathName),
                          JSONField("title", &T::title),
                          JSONField("typeId", &T::typeId),
                          JSONField("courseId", &T::courseId),
                          JSONField("lastVisitedStructureSecondaryId", &T::lastVisitedStructureSecondaryId),
                          JSONField("lastVisitedStructurePrimaryId", &T::lastVisitedStructurePrimaryId),
                          JSONField("isDeadlineMandatory", &T::isDeadlineMandatory),
                          JSONField("courseProgress", &T::courseProgress),
                          JSONField("primaryId", &T::primaryId),
                          JSONField("secondaryId", &T::secondaryId),
                          JSONField("description", &T::description),
                          JSONField("eventId", &T::eventId),
                          JSONField("startTime", &T::startTime),
                          JSONField("endTime", &T::endTime),
                          JSONField("learningActivityId", &T::learningActivityId),
                          JSONField("snippetId", &T::snippetId),
                          JSONField("courseType", &T::courseType)};
    }
};
VELMORA_JSON_CODING_DECLARED(TodoData);

// Feeds all 26 fields in declared order, so that equal records hash alike.
size_t qHash(const TodoData &todo, size_t seed = 0);

// The overdue section of a list reply.
struct Overdue {
    std::optional<qint64> count;
    std::optional<QList<TodoData>> data;

    bool operator==(const Overdue &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("count", &Overdue::count), JSONField("data", &Overdue::data)};
    }
};

// One to-do list reply: the grouped sections of the open list, or one page of the completed list.
struct TodoResult {
    std::optional<Overdue> overdue;
    std::optional<QList<TodoData>> upcoming;
    std::optional<QList<TodoData>> completed;
    std::optional<QList<TodoData>> data;
    std::optional<qint64> from;
    std::optional<qint64> perPage;
    std::optional<qint64> total;
    // Only a key spelt exactly so fills these: the server's "next_page_url" converts to "nextPageUrl".
    std::optional<QString> nextPageURL;
    std::optional<qint64> currentPage;
    std::optional<QString> path;
    std::optional<QString> prevPageURL;
    std::optional<qint64> to;

    bool operator==(const TodoResult &) const = default;
    static constexpr auto jsonFields()
    {
        using T = TodoResult;
        return std::tuple{JSONField("overdue", &T::overdue),
                          JSONField("upcoming", &T::upcoming),
                          JSONField("completed", &T::completed),
                          JSONField("data", &T::data),
                          JSONField("from", &T::from),
                          JSONField("perPage", &T::perPage),
                          JSONField("total", &T::total),
                          JSONField("nextPageURL", &T::nextPageURL),
                          JSONField("currentPage", &T::currentPage),
                          JSONField("path", &T::path),
                          JSONField("prevPageURL", &T::prevPageURL),
                          JSONField("to", &T::to)};
    }
};
VELMORA_JSON_CODING_DECLARED(TodoResult);
