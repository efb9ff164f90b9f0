#pragma once

#include "kit/JSONCoding.h"

#include <QObject>

#include <array>

// Kinds of the course hierarchy that travel in replies, with their text raw values.
namespace CourseKinds {
Q_NAMESPACE

// The kind of a course learn item.
enum class SecondaryType { content, test, section, assignment };
Q_ENUM_NS(SecondaryType)

constexpr auto jsonRawValues(SecondaryType)
{
    return std::array{JSONRawValue{SecondaryType::content, "content"},
                      JSONRawValue{SecondaryType::test, "test"},
                      JSONRawValue{SecondaryType::section, "section"},
                      JSONRawValue{SecondaryType::assignment, "assignment"}};
}
} // namespace CourseKinds

using CourseKinds::SecondaryType;
