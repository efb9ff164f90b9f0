#pragma once

#include "kit/JSONCoding.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// The level of a course.
struct CourseLevel {
    std::optional<qint64> id;
    std::optional<QString> name;

    bool operator==(const CourseLevel &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &CourseLevel::id), JSONField("name", &CourseLevel::name)};
    }
};

// One instructor-led course of a list, and the value by which pushes, links and lists hand such a
// course to its entry screen.
struct ILTCourses {
    qint64 id = 0;
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<QString> image;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    std::optional<QString> courseType;
    std::optional<bool> isPublished;
    std::optional<bool> isArchived;
    std::optional<bool> isCompleted;
    std::optional<QString> creditScore;
    std::optional<QString> publishedOn;
    std::optional<QString> accessRight;
    std::optional<bool> isAvailable;
    std::optional<bool> isLockedCourse;
    std::optional<bool> newStatus;
    std::optional<CourseLevel> courseLevel;
    std::optional<QString> categoryName;
    std::optional<bool> isEnrolled;
    std::optional<qint64> progress;
    std::optional<QString> enrollmentType;
    std::optional<QUrl> imageUrl;
    std::optional<QUrl> imageUrlSmall;
    std::optional<QString> courseStartDate;
    std::optional<QString> courseEndDate;
    std::optional<qint64> enrollments;
    std::optional<bool> isAttendeeLimitExceeded;
    std::optional<QString> location;
    std::optional<QList<QString>> instructors;
    std::optional<QString> enrollmentConfirmation;

    // A course known only by its id: empty texts, false flags, zero numbers, a level with id 0 and no
    // name, one empty instructor name and no picture addresses.
    static ILTCourses placeholder(qint64 id);

    // The first and last days as "dd MMM yyyy", the same day in every time zone; empty when absent or
    // not a "yyyy-MM-dd" day.
    QString courseStart() const;
    QString courseEnd() const;
    float convertCreditScoreToFloat() const;

    // Field by field; kept so that the navigation state notices a changed target.
    bool operator==(const ILTCourses &) const = default;
    static constexpr auto jsonFields()
    {
        using C = ILTCourses;
        return std::tuple{JSONField("id", &C::id),
                          JSONField("name", &C::name),
                          JSONField("description", &C::description),
                          JSONField("image", &C::image),
                          JSONField("createdAt", &C::createdAt),
                          JSONField("updatedAt", &C::updatedAt),
                          JSONField("courseType", &C::courseType),
                          JSONField("isPublished", &C::isPublished),
                          JSONField("isArchived", &C::isArchived),
                          JSONField("isCompleted", &C::isCompleted),
                          JSONField("creditScore", &C::creditScore),
                          JSONField("publishedOn", &C::publishedOn),
                          JSONField("accessRight", &C::accessRight),
                          JSONField("isAvailable", &C::isAvailable),
                          JSONField("isLockedCourse", &C::isLockedCourse),
                          JSONField("newStatus", &C::newStatus),
                          JSONField("courseLevel", &C::courseLevel),
                          JSONField("categoryName", &C::categoryName),
                          JSONField("isEnrolled", &C::isEnrolled),
                          JSONField("progress", &C::progress),
                          JSONField("enrollmentType", &C::enrollmentType),
                          JSONField("imageUrl", &C::imageUrl),
                          JSONField("imageUrlSmall", &C::imageUrlSmall),
                          JSONField("courseStartDate", &C::courseStartDate),
                          JSONField("courseEndDate", &C::courseEndDate),
                          JSONField("enrollments", &C::enrollments),
                          JSONField("isAttendeeLimitExceeded", &C::isAttendeeLimitExceeded),
                          JSONField("location", &C::location),
                          JSONField("instructors", &C::instructors),
                          JSONField("enrollmentConfirmation", &C::enrollmentConfirmation)};
    }
};
VELMORA_JSON_CODING_DECLARED(ILTCourses);

// One page of the instructor-led course list. The page addresses are spelled with a run of capitals,
// so the server's members never fill them; an empty page may come without `from` and `to`.
struct ILTCourseResult {
    std::optional<qint64> currentPage;
    QList<ILTCourses> data;
    std::optional<qint64> from;
    std::optional<QString> nextPageURL;
    QString path;
    qint64 perPage = 0;
    std::optional<QString> prevPageURL;
    std::optional<qint64> to;
    qint64 total = 0;

    static constexpr auto jsonFields()
    {
        using R = ILTCourseResult;
        return std::tuple{JSONField("currentPage", &R::currentPage),
                          JSONField("data", &R::data),
                          JSONField("from", &R::from),
                          JSONField("nextPageURL", &R::nextPageURL),
                          JSONField("path", &R::path),
                          JSONField("perPage", &R::perPage),
                          JSONField("prevPageURL", &R::prevPageURL),
                          JSONField("to", &R::to),
                          JSONField("total", &R::total)};
    }
};
VELMORA_JSON_CODING_DECLARED(ILTCourseResult);
