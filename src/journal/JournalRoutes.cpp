#include "journal/JournalRoutes.h"

#include "course/Course.h"
#include "course/CourseRoutes.h"
#include "todo/TodoRoutes.h"

ScreenOpen JournalRoutes::openMain()
{
    return {ScreenKind::journalMain, {}};
}

ScreenOpen JournalRoutes::openTodoListing(qint64 journalId)
{
    return {ScreenKind::journalTodoListingMain, {{Name::journalId, journalId}}};
}

JournalRoutes::TodoOpen JournalRoutes::openTodo(const JournalTodoData &todo)
{
    if (!todo.type)
        return {TodoOpen::Outcome::nothing, std::nullopt};
    switch (*todo.type) {
    case JournalToDoTypes::activity:
        if (todo.id.value_or(0) <= 0)
            return {TodoOpen::Outcome::missingId, std::nullopt};
        return {TodoOpen::Outcome::screen, TodoRoutes::openActivityDetail(*todo.id)};
    case JournalToDoTypes::course: {
        if (todo.typeId.value_or(0) <= 0)
            return {TodoOpen::Outcome::missingId, std::nullopt};
        Course course;
        course.id = *todo.typeId;
        course.name = todo.title.value_or(QString());
        course.image = QString();
        course.accessRight = AccessRight::open;
        course.isArchived = false;
        course.isCompleted = false;
        course.status = 0;
        course.order = 0;
        course.progress = 0;
        course.type = CourseType::instructorLed;
        course.isLockedCourse = false;
        course.isOverdueCourse = false;
        course.creditScore = QString();
        return {TodoOpen::Outcome::screen, CourseRoutes::openSelfPaced(course)};
    }
    }
    return {TodoOpen::Outcome::nothing, std::nullopt};
}
