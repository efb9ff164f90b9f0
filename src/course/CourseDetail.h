#pragma once

#include "browse/Categorizable.h"
#include "course/Course.h"
#include "course/Instructor.h"
#include "course/Primary.h"
#include "course/Session.h"
#include "kit/JSONCoding.h"
#include "profile/Achievement.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <array>
#include <optional>

// Where the learner left off: a unit and an item within it.
struct lastVisitData {
    std::optional<qint64> lastVisitedStructurePrimaryId;
    std::optional<qint64> lastVisitedStructureSecondaryId;

    bool operator==(const lastVisitData &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{
            JSONField("lastVisitedStructurePrimaryId", &lastVisitData::lastVisitedStructurePrimaryId),
            JSONField("lastVisitedStructureSecondaryId", &lastVisitData::lastVisitedStructureSecondaryId)};
    }
};
VELMORA_JSON_CODING_DECLARED(lastVisitData);

// A learning path that holds the course.
struct learningPathData {
    std::optional<qint64> id;
    std::optional<QString> name;

    bool operator==(const learningPathData &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &learningPathData::id), JSONField("name", &learningPathData::name)};
    }
};
VELMORA_JSON_CODING_DECLARED(learningPathData);

// A learning path to finish before the course (or, as `learningPathTodoPrerequisite`, before a to-do).
struct learningPathPrerequisiteData {
    std::optional<qint64> learningPathId;
    std::optional<QString> learningPathName;

    bool operator==(const learningPathPrerequisiteData &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("learningPathId", &learningPathPrerequisiteData::learningPathId),
                          JSONField("learningPathName", &learningPathPrerequisiteData::learningPathName)};
    }
};
VELMORA_JSON_CODING_DECLARED(learningPathPrerequisiteData);
using learningPathTodoPrerequisite = learningPathPrerequisiteData;

// A course to finish before this one.
struct Prerequisite {
    qint64 id = 0;
    qint64 prerequisiteId = 0;
    bool isMandatory = false;
    QString prerequisiteName;
    QString prerequisiteImage;
    bool isPublished = false;
    std::optional<QString> status;
    std::optional<QString> accessRight;

    bool operator==(const Prerequisite &) const = default;
    static constexpr auto jsonFields()
    {
        using P = Prerequisite;
        return std::tuple{JSONField("id", &P::id),
                          JSONField("prerequisiteId", &P::prerequisiteId),
                          JSONField("isMandatory", &P::isMandatory),
                          JSONField("prerequisiteName", &P::prerequisiteName),
                          JSONField("prerequisiteImage", &P::prerequisiteImage),
                          JSONField("isPublished", &P::isPublished),
                          JSONField("status", &P::status),
                          JSONField("accessRight", &P::accessRight)};
    }
};
VELMORA_JSON_CODING_DECLARED(Prerequisite);

// The tabs of an enrolled course; the raw value is also the title's text key.
enum class MyCourseDetailCategory { learn, about, instructors, myAchievements };

constexpr auto jsonRawValues(MyCourseDetailCategory)
{
    using M = MyCourseDetailCategory;
    return std::array{JSONRawValue{M::learn, "learn"}, JSONRawValue{M::about, "about"},
                      JSONRawValue{M::instructors, "instructors"},
                      JSONRawValue{M::myAchievements, "myAchievements"}};
}
QString title(MyCourseDetailCategory category);
// A new identity on every read.
QUuid id(MyCourseDetailCategory category);
QList<MyCourseDetailCategory> allCases(MyCourseDetailCategory);
// The tabs of an enrolled self-paced course, in order (no instructors tab).
QList<MyCourseDetailCategory> &selfPacedCases();

static_assert(Categorizable<MyCourseDetailCategory>);

// One course in full, the reply of the course detail route.
struct CourseDetail {
    std::optional<qint64> status;
    std::optional<QString> enrollmentType;
    qint64 id = 0;
    qint64 enrolledStudents = 0;
    QString name;
    QString imageUrl;
    QString categoryName;
    QString description;
    QString levelName;
    std::optional<QString> image;
    std::optional<QString> startDate;
    std::optional<QString> endDate;
    std::optional<QString> contributors;
    std::optional<QString> subcategory;
    AccessRight accessRight = AccessRight::restricted;
    QList<Primary> structurePrimaryList;
    CourseType type = CourseType::instructorLed;
    bool isPublished = false;
    std::optional<QList<Instructor>> instructors;
    QList<QString> tags;
    QList<SecondarySession> session;
    QList<ILTSession> batchSessionSummary;
    bool isCourseCompleted = false;
    QList<Achievement> achievements;
    std::optional<bool> isLockedCourse;
    std::optional<bool> isOverdueCourse;
    bool isArchived = false;
    bool hasManyTodos = false;
    std::optional<bool> hasPrerequisites;
    std::optional<QList<Prerequisite>> prerequisites;
    std::optional<QString> prerequisiteDescription;
    std::optional<bool> hasLearningPathPrerequisite;
    std::optional<bool> isLearningPathCourse;
    std::optional<QList<learningPathPrerequisiteData>> learningPathPrerequisite;
    std::optional<QList<learningPathData>> learningPath;
    std::optional<lastVisitData> lastVisitedUnit;
    std::optional<QString> creditScore;
    std::optional<bool> isStudentEnrolled;
    std::optional<bool> isEnrolled;
    std::optional<QString> enrollmentConfirmation;
    std::optional<qint64> feedbackId;
    bool hasFeedback = false;
    bool hasFeedbackBeenSubmitted = false;
    bool isEnableContentDripping = false;
    bool isAvailable = false;

    // The end day as "dd MMM yyyy", the same day in every time zone; empty when absent or no day.
    QString toDate() const;
    float convertCreditScoreToFloat() const;

    // The placeholder detail that view models hold until the first reply replaces it.
    static CourseDetail sample();

    static constexpr auto jsonFields()
    {
        using D = CourseDetail;
        return std::tuple{JSONField("status", &D::status),
                          JSONField("enrollmentType", &D::enrollmentType),
                          JSONField("id", &D::id),
                          JSONField("enrolledStudents", &D::enrolledStudents),
                          JSONField("name", &D::name),
                          JSONField("imageUrl", &D::imageUrl),
                          JSONField("categoryName", &D::categoryName),
                          JSONField("description", &D::description),
                          JSONField("levelName", &D::levelName),
                          JSONField("image", &D::image),
                          JSONField("startDate", &D::startDate),
                          JSONField("endDate", &D::endDate),
                          JSONField("contributors", &D::contributors),
                          JSONField("subcategory", &D::subcategory),
                          JSONField("accessRight", &D::accessRight),
                          JSONField("structurePrimaryList", &D::structurePrimaryList),
                          JSONField("type", &D::type),
                          JSONField("isPublished", &D::isPublished),
                          JSONField("instructors", &D::instructors),
                          JSONField("tags", &D::tags),
                          JSONField("session", &D::session),
                          JSONField("batchSessionSummary", &D::batchSessionSummary),
                          JSONField("isCourseCompleted", &D::isCourseCompleted),
                          JSONField("achievements", &D::achievements),
                          JSONField("isLockedCourse", &D::isLockedCourse),
                          JSONField("isOverdueCourse", &D::isOverdueCourse),
                          JSONField("isArchived", &D::isArchived),
                          JSONField("hasManyTodos", &D::hasManyTodos),
                          JSONField("hasPrerequisites", &D::hasPrerequisites),
                          JSONField("prerequisites", &D::prerequisites),
                          JSONField("prerequisiteDescription", &D::prerequisiteDescription),
                          JSONField("hasLearningPathPrerequisite", &D::hasLearningPathPrerequisite),
                          JSONField("isLearningPathCourse", &D::isLearningPathCourse),
                          JSONField("learningPathPrerequisite", &D::learningPathPrerequisite),
                          JSONField("learningPath", &D::learningPath),
                          JSONField("lastVisitedUnit", &D::lastVisitedUnit),
                          JSONField("creditScore", &D::creditScore),
                          JSONField("isStudentEnrolled", &D::isStudentEnrolled),
                          JSONField("isEnrolled", &D::isEnrolled),
                          JSONField("enrollmentConfirmation", &D::enrollmentConfirmation),
                          JSONField("feedbackId", &D::feedbackId),
                          JSONField("hasFeedback", &D::hasFeedback),
                          JSONField("hasFeedbackBeenSubmitted", &D::hasFeedbackBeenSubmitted),
                          JSONField("isEnableContentDripping", &D::isEnableContentDripping),
                          JSONField("isAvailable", &D::isAvailable)};
    }
};
VELMORA_JSON_CODING_DECLARED(CourseDetail);
