#pragma once

#include "base/CaseIterable.h"
#include "browse/Categorizable.h"
#include "kit/JSONCoding.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

#include <array>

// Kinds of the course player, with their text raw values.
namespace PlayerKinds {
Q_NAMESPACE

// The kind of page the course player shows.
enum class PageType { content, assessment, assignment, scorm, session, new_, ppt };
Q_ENUM_NS(PageType)

constexpr auto jsonRawValues(PageType)
{
    return std::array{JSONRawValue{PageType::content, "content"},
                      JSONRawValue{PageType::assessment, "assessment"},
                      JSONRawValue{PageType::assignment, "assignment"},
                      JSONRawValue{PageType::scorm, "scorm"},
                      JSONRawValue{PageType::session, "session"},
                      JSONRawValue{PageType::new_, "new"},
                      JSONRawValue{PageType::ppt, "ppt"}};
}

// The raw value as a sentence.
QString title(PageType kind);
// A new identity on every read.
QUuid id(PageType kind);
QList<PageType> allCases(PageType);
} // namespace PlayerKinds

using PlayerKinds::PageType;

static_assert(Categorizable<PageType> && CaseIterable<PageType>);
