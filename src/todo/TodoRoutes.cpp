#include "todo/TodoRoutes.h"

ScreenOpen TodoRoutes::openMainScreen()
{
    return {ScreenKind::myTodoMain, {}};
}

ScreenOpen TodoRoutes::openActivityDetail(qint64 activityId, const std::optional<TodoData> &tapped,
                                          bool showDetailView, bool fromLearningPath)
{
    QVariantMap arguments{{ActivityName::activityId, activityId},
                          {ActivityName::showDetailView, showDetailView},
                          {ActivityName::showPopUp, false},
                          {ActivityName::fromLearningPath, fromLearningPath}};
    if (tapped)
        arguments.insert(ActivityName::activityData, QVariant::fromValue(*tapped));
    return {ScreenKind::todoActivityDetailMain, arguments};
}

ScreenOpen TodoRoutes::openEventDetail(const TodoData &todo)
{
    return {ScreenKind::todoEventDetailMain,
            {{DetailName::eventTodo, QVariant::fromValue(todo)}, {DetailName::showDetailView, true}}};
}

ScreenOpen TodoRoutes::openSnippetDetail(const TodoData &todo)
{
    return {ScreenKind::todoSnippetDetailMain,
            {{DetailName::snippetTodo, QVariant::fromValue(todo)}, {DetailName::showDetailView, true}}};
}

ScreenOpen TodoRoutes::openEditActivity(qint64 idForTodoCourse)
{
    return {ScreenKind::todoEidtActivity, {{EditName::idForTodoCourse, idForTodoCourse}}};
}

ScreenOpen TodoRoutes::openEditCourse(qint64 idForTodoCourse)
{
    return {ScreenKind::todoEidtCourse, {{EditName::idForTodoCourse, idForTodoCourse}}};
}

ScreenOpen TodoRoutes::openAddActivity(const std::optional<TodoDetailsData> &todoActivityDetail,
                                       const std::optional<TodoDetailsData> &selectedActivity,
                                       bool fromEditActivity, bool fromHomeEditActivity, bool showPopUp)
{
    QVariantMap arguments{{FormName::fromEditActivity, fromEditActivity},
                          {FormName::fromHomeEditActivity, fromHomeEditActivity},
                          {FormName::showPopUp, showPopUp}};
    if (todoActivityDetail)
        arguments.insert(FormName::todoActivityDetail, QVariant::fromValue(*todoActivityDetail));
    if (selectedActivity)
        arguments.insert(FormName::selectedActivity, QVariant::fromValue(*selectedActivity));
    return {ScreenKind::addActivity, arguments};
}

ScreenOpen TodoRoutes::openAddCourse(const std::optional<TodoDetailsData> &selectedCourse,
                                     bool fromEditCourse, bool showPopUp)
{
    QVariantMap arguments{{FormName::fromEditCourse, fromEditCourse}, {FormName::showPopUp, showPopUp}};
    if (selectedCourse)
        arguments.insert(FormName::selectedCourse, QVariant::fromValue(*selectedCourse));
    return {ScreenKind::addCourse, arguments};
}

ScreenOpen TodoRoutes::openPopUpButton(bool showPopUp)
{
    return {ScreenKind::todoPopUpButton, {{FormName::showPopUp, showPopUp}}};
}
