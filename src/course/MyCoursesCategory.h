#pragma once

#include "browse/Categorizable.h"
#include "kit/JSONCoding.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

// The tabs of the learner's own learning, in their order. The raw value is also the title's text key
// (the last one's spelling included).
enum class MyCoursesCategory { All, Activity, Course, Snippet, Event, Session, Assignement };

constexpr auto jsonRawValues(MyCoursesCategory)
{
    using M = MyCoursesCategory;
    return std::array{JSONRawValue{M::All, "All"},
                      JSONRawValue{M::Activity, "Activity"},
                      JSONRawValue{M::Course, "Course"},
                      JSONRawValue{M::Snippet, "Snippet"},
                      JSONRawValue{M::Event, "Event"},
                      JSONRawValue{M::Session, "Session"},
                      JSONRawValue{M::Assignement, "Assignement"}};
}

// The title in the current language.
QString title(MyCoursesCategory category);
// The raw value.
QString id(MyCoursesCategory category);
QList<MyCoursesCategory> allCases(MyCoursesCategory);
// The category whose raw value is exactly `rawValue`, if any.
std::optional<MyCoursesCategory> myCoursesCategory(const QString &rawValue);

static_assert(Categorizable<MyCoursesCategory>);
