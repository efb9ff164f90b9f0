#pragma once

#include "kit/JSONCoding.h"

#include <QString>
#include <QUrl>

#include <array>
#include <optional>

// Whether a course is taught by an instructor or taken at the learner's own pace.
enum class CourseType { instructorLed, selfPaced };

constexpr auto jsonRawValues(CourseType)
{
    return std::array{JSONRawValue{CourseType::instructorLed, "instructor_led"},
                      JSONRawValue{CourseType::selfPaced, "self_paced"}};
}

// A course's visibility as the server states it.
enum class AccessRight { restricted, open };

constexpr auto jsonRawValues(AccessRight)
{
    return std::array{JSONRawValue{AccessRight::restricted, "restricted"},
                      JSONRawValue{AccessRight::open, "open"}};
}

// A course as the target of a pending push or copied link. The course screens add their fields; a
// target built from a push knows little more than the id.
struct Course {
    qint64 id = 0;
    QString name;
    QString createdAt;
    QString category;
    QString level;
    std::optional<QString> image;
    AccessRight accessRight = AccessRight::restricted;
    bool isPublished = false;
    bool newStatus = false;
    std::optional<bool> isArchived;
    std::optional<bool> isCompleted;
    std::optional<QUrl> imageUrl;
    std::optional<QUrl> imageUrlSmall;
    std::optional<int> status;
    std::optional<int> order;
    std::optional<int> progress;
    CourseType type = CourseType::instructorLed;
    std::optional<bool> isLockedCourse;
    std::optional<bool> isOverdueCourse;
    std::optional<QString> creditScore;

    bool operator==(const Course &) const = default;
};
