#pragma once

#include "kit/JSONCoding.h"
#include "todo/TodoData.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

// The kind tabs of the to-do screen, in strip order. The raw value "assignement" (so spelt) is also
// the catalogue key of that tab's title.
enum class MyToDoTypeSelecter { all, activity, course, snippet, event, session, assignement };

constexpr auto jsonRawValues(MyToDoTypeSelecter)
{
    using M = MyToDoTypeSelecter;
    return std::array{JSONRawValue{M::all, "all"},
                      JSONRawValue{M::activity, "activity"},
                      JSONRawValue{M::course, "course"},
                      JSONRawValue{M::snippet, "snippet"},
                      JSONRawValue{M::event, "event"},
                      JSONRawValue{M::session, "session"},
                      JSONRawValue{M::assignement, "assignement"}};
}

// The tab strip's element (Categorizable): title looked up on every read, the raw value as id, every
// case in strip order; shouldShow keeps the strip's default.
QString title(MyToDoTypeSelecter tab);
QString id(MyToDoTypeSelecter tab);
QList<MyToDoTypeSelecter> allCases(MyToDoTypeSelecter);
// Exact, case-sensitive match of a raw value.
std::optional<MyToDoTypeSelecter> myToDoTypeFromRaw(const QString &rawValue);
// The kind a tab lists.
ToDoTypes toDoType(MyToDoTypeSelecter tab);
