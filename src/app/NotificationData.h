#pragma once

#include "kit/AnyError.h"
#include "kit/JSONCoding.h"
#include "kit/Result.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

// The kinds of push the server sends.
enum class NotificationType {
    courseAssigned,
    newCourses,
    noLearning,
    checkJournals,
    announcementPublished,
    eventAssigned,
    learningPathAssigned,
    activityAssigned,
    nudgeLearningPathReminder,
    nudgeCourseReminder
};

constexpr auto jsonRawValues(NotificationType)
{
    using T = NotificationType;
    return std::array{JSONRawValue{T::courseAssigned, "course_assigned"},
                      JSONRawValue{T::newCourses, "new_courses"},
                      JSONRawValue{T::noLearning, "no_learning"},
                      JSONRawValue{T::checkJournals, "new_learning_journal"},
                      JSONRawValue{T::announcementPublished, "announcement_published"},
                      JSONRawValue{T::eventAssigned, "event_assigned"},
                      JSONRawValue{T::learningPathAssigned, "learning_path_assigned"},
                      JSONRawValue{T::activityAssigned, "activity_assigned"},
                      JSONRawValue{T::nudgeLearningPathReminder, "nudge_learning_path_reminder"},
                      JSONRawValue{T::nudgeCourseReminder, "nudge_course_reminder"}};
}

// A push payload. The keys are matched exactly, at the top level, beside whatever else the push
// carries; every value is text (a number where text is expected fails the whole payload).
struct NotificationData {
    QString domain;
    NotificationType notificationType = NotificationType::courseAssigned;
    std::optional<QString> courseId;
    std::optional<QString> courseName;
    std::optional<QString> announcementId;
    std::optional<QString> eventId;
    std::optional<QString> learningPathId;
    std::optional<QString> activityId;
    // Never read from or written to a payload.
    std::optional<QString> todoId;
    std::optional<QString> title;
    std::optional<QString> courseType;

    static constexpr auto jsonFields()
    {
        using N = NotificationData;
        return std::tuple{JSONField("notification_type", &N::notificationType),
                          JSONField("course_id", &N::courseId),
                          JSONField("course_name", &N::courseName),
                          JSONField("announcement_id", &N::announcementId),
                          JSONField("event_id", &N::eventId),
                          JSONField("learning_path_id", &N::learningPathId),
                          JSONField("todo_id", &N::activityId),
                          JSONField("title", &N::title),
                          JSONField("course_type", &N::courseType),
                          JSONField("domain", &N::domain)};
    }

    // Decodes a payload: a JSON object.
    static Result<NotificationData, AnyError> decode(const QByteArray &json);

    bool operator==(const NotificationData &) const = default;
};
