#pragma once

#include "kit/JSONCoding.h"

#include <QString>

#include <array>
#include <optional>

// The kind of a to-do as the server names it. The to-do screens add the other kinds.
enum class ToDoTypes { event };

constexpr auto jsonRawValues(ToDoTypes)
{
    return std::array{JSONRawValue{ToDoTypes::event, "todo_event"}};
}

// One to-do, as the target of a pending push: the to-do screens add the rest of the record.
struct TodoData {
    std::optional<qint64> id;
    ToDoTypes type = ToDoTypes::event;
    std::optional<QString> title;
    std::optional<qint64> eventId;

    bool operator==(const TodoData &) const = default;
};
