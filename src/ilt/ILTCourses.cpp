#include "ilt/ILTCourses.h"

#include "course/RecordTexts.h"

ILTCourses ILTCourses::placeholder(qint64 id)
{
    ILTCourses course;
    course.id = id;
    for (std::optional<QString> *text :
         {&course.name, &course.description, &course.image, &course.createdAt, &course.updatedAt,
          &course.courseType, &course.creditScore, &course.publishedOn, &course.accessRight,
          &course.categoryName, &course.enrollmentType, &course.courseStartDate, &course.courseEndDate,
          &course.location, &course.enrollmentConfirmation})
        *text = QString();
    for (std::optional<bool> *flag :
         {&course.isPublished, &course.isArchived, &course.isCompleted, &course.isAvailable,
          &course.isLockedCourse, &course.newStatus, &course.isEnrolled, &course.isAttendeeLimitExceeded})
        *flag = false;
    course.progress = 0;
    course.enrollments = 0;
    course.courseLevel = CourseLevel{0, QString()};
    course.instructors = QList<QString>{QString()};
    return course;
}

QString ILTCourses::courseStart() const
{
    return RecordTexts::calendarDay(courseStartDate.value_or(QString()));
}

QString ILTCourses::courseEnd() const
{
    return RecordTexts::calendarDay(courseEndDate.value_or(QString()));
}

float ILTCourses::convertCreditScoreToFloat() const
{
    return RecordTexts::creditScoreValue(creditScore);
}

// The codings of the records named in their headers as compiled once, here.
VELMORA_JSON_CODING_DEFINED(ILTCourses)
VELMORA_JSON_CODING_DEFINED(ILTCourseResult)
