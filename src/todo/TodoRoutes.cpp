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
