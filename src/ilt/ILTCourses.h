#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// The level of a course.
struct CourseLevel {
    std::optional<qint64> id;
    std::optional<QString> name;

    bool operator==(const CourseLevel &) const = default;
};

// One instructor-led course, as the target of a pending push: the instructor-led screens add the rest
// of the record.
struct ILTCourses {
    qint64 id = 0;
    std::optional<QString> name;
    std::optional<CourseLevel> courseLevel;
    std::optional<QUrl> imageUrl;
    std::optional<QUrl> imageUrlSmall;
    std::optional<QList<QString>> instructors;

    bool operator==(const ILTCourses &) const = default;
};
