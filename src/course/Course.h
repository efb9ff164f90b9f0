#pragma once

#include "kit/JSONCoding.h"

#include <QList>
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

// The tabs of the learner's course list, sent as the course list's "status".
enum class CourseStatus { all, yetToStart, ongoing, completed, recent };

constexpr auto jsonRawValues(CourseStatus)
{
    return std::array{
        JSONRawValue{CourseStatus::all, "all"}, JSONRawValue{CourseStatus::yetToStart, "yetToStart"},
        JSONRawValue{CourseStatus::ongoing, "ongoing"}, JSONRawValue{CourseStatus::completed, "completed"},
        JSONRawValue{CourseStatus::recent, "recent"}};
}

// A fixed list of category names; the catalogue's real categories come as text in `Course.category`.
enum class CourseCategory { programming, projectManagement, uiDesign, manufacturing, boilerTraining };

constexpr auto jsonRawValues(CourseCategory)
{
    return std::array{JSONRawValue{CourseCategory::programming, "Programming"},
                      JSONRawValue{CourseCategory::projectManagement, "Project Management"},
                      JSONRawValue{CourseCategory::uiDesign, "UI Design"},
                      JSONRawValue{CourseCategory::manufacturing, "Manufacturing"},
                      JSONRawValue{CourseCategory::boilerTraining, "Boiler training"}};
}

// One course as a list shows it, and the value every opener hands to the course screens. Two courses
// are the same course when their ids are equal.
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
    std::optional<qint64> status;
    std::optional<qint64> order;
    std::optional<qint64> progress;
    CourseType type = CourseType::instructorLed;
    std::optional<bool> isLockedCourse;
    std::optional<bool> isOverdueCourse;
    std::optional<QString> creditScore;

    // The learning credit as a number; 0 when absent or not a number.
    float convertCreditScoreToFloat() const;
    // Every field equal, for holders that must notice any change (equality is by id).
    bool hasSameFields(const Course &other) const;

    // The placeholder course (id -1) for screens that need one before the real course is known.
    static Course sample();
    // A course known only by its id and name (a search hit, a push), open to the learner, not started,
    // nothing flagged: the course screens load the rest by id.
    static Course knownById(qint64 id, const QString &name, CourseType type);

    bool operator==(const Course &other) const { return id == other.id; }
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &Course::id),
                          JSONField("name", &Course::name),
                          JSONField("createdAt", &Course::createdAt),
                          JSONField("category", &Course::category),
                          JSONField("level", &Course::level),
                          JSONField("image", &Course::image),
                          JSONField("accessRight", &Course::accessRight),
                          JSONField("isPublished", &Course::isPublished),
                          JSONField("newStatus", &Course::newStatus),
                          JSONField("isArchived", &Course::isArchived),
                          JSONField("isCompleted", &Course::isCompleted),
                          JSONField("imageUrl", &Course::imageUrl),
                          JSONField("imageUrlSmall", &Course::imageUrlSmall),
                          JSONField("status", &Course::status),
                          JSONField("order", &Course::order),
                          JSONField("progress", &Course::progress),
                          JSONField("type", &Course::type),
                          JSONField("isLockedCourse", &Course::isLockedCourse),
                          JSONField("isOverdueCourse", &Course::isOverdueCourse),
                          JSONField("creditScore", &Course::creditScore)};
    }
};
VELMORA_JSON_CODING_DECLARED(Course);

// One page of the course list. An empty page may come without `from` and `to`, and a bad page
// address is no address, so neither fails the page.
struct CourseResult {
    QList<Course> data;
    qint64 currentPage = 0;
    qint64 perPage = 0;
    std::optional<qint64> from;
    std::optional<qint64> to;
    qint64 total = 0;
    QUrl path;
    std::optional<QUrl> prevPageUrl;
    std::optional<QUrl> nextPageUrl;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("data", &CourseResult::data),
                          JSONField("currentPage", &CourseResult::currentPage),
                          JSONField("perPage", &CourseResult::perPage),
                          JSONField("from", &CourseResult::from),
                          JSONField("to", &CourseResult::to),
                          JSONField("total", &CourseResult::total),
                          JSONField("path", &CourseResult::path),
                          JSONField("prevPageUrl", &CourseResult::prevPageUrl),
                          JSONField("nextPageUrl", &CourseResult::nextPageUrl)};
    }
};
VELMORA_JSON_CODING_DECLARED(CourseResult);
