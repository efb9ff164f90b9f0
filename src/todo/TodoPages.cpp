#include "todo/TodoPages.h"

#include "base/HostFilters.h"
#include "browse/BrowseCourseCategory.h"
#include "course/Course.h"
#include "course/CourseIdentity.h"
#include "course/CourseRoutes.h"
#include "ilt/ILTCourses.h"
#include "ilt/IltRoutes.h"
#include "learningpath/LearningPathRoutes.h"
#include "shell/BrowseLists.h"
#include "shell/HostState.h"
#include "todo/DeleteTodoViewModel.h"
#include "todo/FilterSearchViewModel.h"
#include "todo/ToDoMainViewModel.h"
#include "todo/TodoAddActivityViewmodel.h"
#include "todo/TodoAddCourseViewModel.h"
#include "todo/TodoDetailsViewModel.h"
#include "todo/TodoKindTab.h"
#include "todo/TodoKnowledgeAreaTagViewModal.h"
#include "todo/TodoListingViewModel.h"
#include "todo/TodoRoutes.h"

#include <QUrl>

TodoRoute TodoRouting::routeFor(const TodoData &todo)
{
    TodoRoute route;
    const auto screen = [&route](ScreenKind kind, QVariantMap arguments) {
        route.outcome = TodoRoute::Outcome::screen;
        route.open = {kind, std::move(arguments)};
        return route;
    };
    const auto missingCourse = [&route] {
        // No course to open: no screen is asked for a course that does not exist.
        route.outcome = TodoRoute::Outcome::error;
        route.errorKey = QStringLiteral("todoCourseUnavailable");
        return route;
    };
    switch (todo.type) {
    case ToDoTypes::all:
        return route;
    case ToDoTypes::activity: {
        const ScreenOpen open = TodoRoutes::openActivityDetail(todo.id.value_or(0), todo);
        return screen(open.kind, open.arguments);
    }
    case ToDoTypes::event: {
        const ScreenOpen open = TodoRoutes::openEventDetail(todo);
        return screen(open.kind, open.arguments);
    }
    case ToDoTypes::snippet: {
        if (!todo.snippetId) {
            // The snippet's screen loads the snippet by its id: without one there is nothing to show.
            route.outcome = TodoRoute::Outcome::error;
            route.errorKey = QStringLiteral("todoSnippetUnavailable");
            return route;
        }
        const ScreenOpen open = TodoRoutes::openSnippetDetail(todo);
        return screen(open.kind, open.arguments);
    }
    case ToDoTypes::course: {
        if (!todo.courseId || !canNameCourse(*todo.courseId))
            return missingCourse();
        if (todo.courseType == QStringLiteral("self_paced")) {
            Course course;
            course.id = *todo.courseId;
            course.name = todo.title.value_or(QString());
            course.accessRight = AccessRight::open;
            course.isArchived = false;
            course.isCompleted = false;
            course.status = 0;
            course.order = 0;
            course.progress = 0;
            course.isLockedCourse = false;
            course.isOverdueCourse = false;
            const ScreenOpen open = CourseRoutes::openSelfPaced(course, false);
            return screen(open.kind, open.arguments);
        }
        const ScreenOpen open = IltRoutes::openEntry(ILTCourses::placeholder(*todo.courseId), false);
        return screen(open.kind, open.arguments);
    }
    case ToDoTypes::session:
    case ToDoTypes::assignement:
        // No course to load the player's item from: nothing is asked of the server.
        if (!todo.courseId || !canNameCourse(*todo.courseId))
            return missingCourse();
        route.outcome = TodoRoute::Outcome::player;
        route.open = {ScreenKind::container, {}};
        route.courseId = *todo.courseId;
        route.primaryId = todo.primaryId.value_or(0);
        route.secondaryId = todo.secondaryId.value_or(0);
        return route;
    }
    return route;
}

TodoRoute TodoRouting::routeForTab(ToDoTypes tabKind, const TodoData &todo)
{
    if (tabKind == ToDoTypes::all)
        return routeFor(todo);
    // A kind tab opens every card as its own kind, whatever kind the to-do names.
    TodoData asTab = todo;
    asTab.type = tabKind;
    return routeFor(asTab);
}

ScreenOpen TodoRouting::learningPath(qint64 learningPathId)
{
    return LearningPathRoutes::openEnrolledMain(learningPathId, true);
}

ScreenArguments TodoPages::mainScreenArguments()
{
    using Need = ScreenArgument::Need;
    return {
        ScreenArgument::of<HostState *>(QStringLiteral("hostState")),
        ScreenArgument::of<QObject *>(QStringLiteral("mainViewModel")),
        ScreenArgument::of<FilterSearchViewModel *>(QStringLiteral("todoFilterSearchVm")),
        ScreenArgument::of<DeleteTodoViewModel *>(QStringLiteral("deleteTodoViewModel")),
        ScreenArgument::of<TodoDetailsViewModel *>(QStringLiteral("todoActivityDetailVm"), Need::optional),
        ScreenArgument::of<QObject *>(QStringLiteral("feedBackViewModel"), Need::optional),
        ScreenArgument::of<QObject *>(QStringLiteral("lastCourseVM"), Need::optional),
        ScreenArgument::of<TodoAddActivityViewmodel *>(QStringLiteral("todoAddActivityVM"), Need::optional),
        ScreenArgument::of<TodoAddCourseViewModel *>(QStringLiteral("todoAddCourseVM"), Need::optional),
        ScreenArgument::of<TodoKnowledgeAreaTagViewModal *>(QStringLiteral("todoTagsVM"), Need::optional)};
}

void TodoPages::registerMainScreen(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::myTodoMain, QUrl(QStringLiteral("qrc:/Velmora/MyTodoMainView.qml")),
                          mainScreenArguments());
}

ScreenArguments TodoPages::activityDetailArguments()
{
    using Need = ScreenArgument::Need;
    namespace Name = TodoRoutes::ActivityName;
    return {ScreenArgument::of<qint64>(Name::activityId),
            ScreenArgument::of<TodoData>(Name::activityData, Need::optional),
            ScreenArgument::of<bool>(Name::showDetailView, Need::optional),
            ScreenArgument::of<bool>(Name::showPopUp, Need::optional),
            ScreenArgument::of<bool>(Name::fromLearningPath, Need::optional),
            ScreenArgument::of<QObject *>(QStringLiteral("todoActivityDetailVm"), Need::optional),
            ScreenArgument::of<QObject *>(QStringLiteral("todoAddActivityVM"), Need::optional),
            ScreenArgument::of<QObject *>(QStringLiteral("deleteTodoViewModel"), Need::optional),
            ScreenArgument::of<QObject *>(QStringLiteral("todoFilterSearchVm"), Need::optional),
            ScreenArgument::of<QObject *>(QStringLiteral("todoTagsVM"), Need::optional),
            ScreenArgument::of<QObject *>(QStringLiteral("docVM"), Need::optional)};
}

void TodoPages::registerActivityDetail(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::todoActivityDetailMain,
                          QUrl(QStringLiteral("qrc:/Velmora/TodoActivityDetailMainView.qml")),
                          activityDetailArguments());
}

ScreenArguments TodoPages::eventDetailArguments()
{
    using Need = ScreenArgument::Need;
    namespace Name = TodoRoutes::DetailName;
    return {ScreenArgument::of<TodoData>(Name::eventTodo),
            ScreenArgument::of<bool>(Name::showDetailView, Need::optional)};
}

ScreenArguments TodoPages::snippetDetailArguments()
{
    using Need = ScreenArgument::Need;
    namespace Name = TodoRoutes::DetailName;
    return {ScreenArgument::of<TodoData>(Name::snippetTodo),
            ScreenArgument::of<bool>(Name::showDetailView, Need::optional),
            ScreenArgument::of<QObject *>(QStringLiteral("todoAddActivityVM"), Need::optional)};
}

void TodoPages::registerEventAndSnippetDetails(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::todoEventDetailMain,
                          QUrl(QStringLiteral("qrc:/Velmora/TodoEventDetailMainView.qml")),
                          eventDetailArguments());
    registry.registerKind(ScreenKind::todoSnippetDetailMain,
                          QUrl(QStringLiteral("qrc:/Velmora/TodoSnippetDetailMainView.qml")),
                          snippetDetailArguments());
}

ScreenArguments TodoPages::editEntryArguments()
{
    using Need = ScreenArgument::Need;
    return {ScreenArgument::of<qint64>(TodoRoutes::EditName::idForTodoCourse),
            ScreenArgument::of<QObject *>(QStringLiteral("todoAddActivityVM"), Need::optional),
            ScreenArgument::of<QObject *>(QStringLiteral("todoAddCourseVM"), Need::optional),
            ScreenArgument::of<QObject *>(QStringLiteral("todoTagsVM"), Need::optional),
            ScreenArgument::of<QObject *>(QStringLiteral("coursesViewModel"), Need::optional)};
}

void TodoPages::registerEditEntries(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::todoEidtActivity,
                          QUrl(QStringLiteral("qrc:/Velmora/TodoEidtActivityView.qml")),
                          editEntryArguments());
    registry.registerKind(ScreenKind::todoEidtCourse,
                          QUrl(QStringLiteral("qrc:/Velmora/TodoEidtCourseView.qml")), editEntryArguments());
}

ScreenArguments TodoPages::addActivityArguments()
{
    using Need = ScreenArgument::Need;
    namespace Name = TodoRoutes::FormName;
    return {ScreenArgument::of<bool>(Name::fromEditActivity, Need::optional),
            ScreenArgument::of<bool>(Name::fromHomeEditActivity, Need::optional),
            ScreenArgument::of<bool>(Name::showPopUp, Need::optional),
            ScreenArgument::of<TodoDetailsData>(Name::todoActivityDetail, Need::optional),
            ScreenArgument::of<TodoDetailsData>(Name::selectedActivity, Need::optional),
            ScreenArgument::of<QObject *>(QStringLiteral("todoAddActivityVM"), Need::optional),
            ScreenArgument::of<QObject *>(QStringLiteral("todoTagsVM"), Need::optional)};
}

ScreenArguments TodoPages::addCourseArguments()
{
    using Need = ScreenArgument::Need;
    namespace Name = TodoRoutes::FormName;
    return {ScreenArgument::of<bool>(Name::fromEditCourse, Need::optional),
            ScreenArgument::of<bool>(Name::showPopUp, Need::optional),
            ScreenArgument::of<TodoDetailsData>(Name::selectedCourse, Need::optional),
            ScreenArgument::of<QObject *>(QStringLiteral("todoAddCourseVM"), Need::optional),
            ScreenArgument::of<QObject *>(QStringLiteral("coursesViewModel"), Need::optional)};
}

ScreenArguments TodoPages::popUpButtonArguments()
{
    using Need = ScreenArgument::Need;
    ScreenArguments arguments{ScreenArgument::of<bool>(TodoRoutes::FormName::showPopUp, Need::optional)};
    for (const char *name : {"todoAddActivityVM", "todoAddCourseVM", "todoTagsVM", "coursesViewModel"})
        arguments.append(ScreenArgument::of<QObject *>(QString::fromLatin1(name), Need::optional));
    return arguments;
}

void TodoPages::registerFormScreens(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::addActivity, QUrl(QStringLiteral("qrc:/Velmora/AddActivityView.qml")),
                          addActivityArguments());
    registry.registerKind(ScreenKind::addCourse, QUrl(QStringLiteral("qrc:/Velmora/AddCourseView.qml")),
                          addCourseArguments());
    registry.registerKind(ScreenKind::todoPopUpButton,
                          QUrl(QStringLiteral("qrc:/Velmora/TodoPopUpButton.qml")), popUpButtonArguments());
}

namespace {

QVariantMap openValue(const ScreenOpen &open)
{
    return {{QStringLiteral("kind"), int(open.kind)}, {QStringLiteral("arguments"), open.arguments}};
}

// What the completed lists pass on to the screens they open, when the host lends it.
ScreenArguments environmentArguments()
{
    using Need = ScreenArgument::Need;
    ScreenArguments environment;
    for (const char *name : {"hostState", "mainViewModel", "todoFilterSearchVm", "deleteTodoViewModel",
                             "todoActivityDetailVm", "feedBackViewModel", "lastCourseVM", "todoAddActivityVM",
                             "todoAddCourseVM", "todoTagsVM", "todoMainViewModel"})
        environment.append(ScreenArgument::of<QObject *>(QString::fromLatin1(name), Need::optional));
    return environment;
}

} // namespace

QVariantMap TodoScreens::eventDetail(const QVariant &todo)
{
    return openValue(
        TodoRoutes::openEventDetail(todo.canConvert<TodoData>() ? todo.value<TodoData>() : TodoData()));
}

QVariantMap TodoScreens::snippetDetail(const QVariant &todo)
{
    return openValue(
        TodoRoutes::openSnippetDetail(todo.canConvert<TodoData>() ? todo.value<TodoData>() : TodoData()));
}

QVariantMap TodoScreens::editActivity(double idForTodoCourse)
{
    return openValue(TodoRoutes::openEditActivity(qint64(idForTodoCourse)));
}

QVariantMap TodoScreens::editCourse(double idForTodoCourse)
{
    return openValue(TodoRoutes::openEditCourse(qint64(idForTodoCourse)));
}

QVariantMap TodoScreens::addActivity(const QVariant &todoActivityDetail, const QVariant &selectedActivity,
                                     bool fromEditActivity, bool fromHomeEditActivity, bool showPopUp)
{
    return openValue(TodoRoutes::openAddActivity(TodoDetailsData::ofVariant(todoActivityDetail),
                                                 TodoDetailsData::ofVariant(selectedActivity),
                                                 fromEditActivity, fromHomeEditActivity, showPopUp));
}

QVariantMap TodoScreens::popUpButton(bool showPopUp)
{
    return openValue(TodoRoutes::openPopUpButton(showPopUp));
}

QVariant TodoScreens::placeholderDetails()
{
    return QVariant::fromValue(TodoDetailsData::addMenuPlaceholder());
}

QVariantMap TodoScreens::addCourse(const QVariant &selectedCourse, bool fromEditCourse, bool showPopUp)
{
    return openValue(
        TodoRoutes::openAddCourse(TodoDetailsData::ofVariant(selectedCourse), fromEditCourse, showPopUp));
}

ScreenArguments TodoPages::filterSheetArguments()
{
    namespace Name = FilterName;
    return {ScreenArgument::of<HostState *>(Name::hostState),
            ScreenArgument::of<FilterSearchViewModel *>(Name::todoFilterSearchVm)};
}

ScreenArguments TodoPages::filterAllArguments()
{
    namespace Name = FilterName;
    ScreenArguments arguments{ScreenArgument::of<TodoListingViewModel *>(Name::allViewModel),
                              ScreenArgument::of<FilterSearchViewModel *>(Name::filterSearchViewModel)};
    for (const ScreenArgument &argument : environmentArguments()) {
        if (argument.name != Name::filterSearchViewModel)
            arguments.append(argument);
    }
    return arguments;
}

ScreenArguments TodoPages::kindFilterArguments()
{
    namespace Name = FilterName;
    ScreenArguments arguments{ScreenArgument::of<TodoListingViewModel *>(Name::toDoViewModel),
                              ScreenArgument::of<QObject *>(Name::todoFilterData),
                              ScreenArgument::of<FilterSearchViewModel *>(Name::filterSearchViewModel)};
    arguments.append(environmentArguments());
    return arguments;
}

ScreenArguments TodoPages::searchWithFilterArguments()
{
    namespace Name = FilterName;
    return {ScreenArgument::of<TodoListingViewModel *>(Name::toDoViewModel),
            ScreenArgument::of<ToDoMainViewModel *>(Name::todoMainViewModel),
            ScreenArgument::of<FilterSearchViewModel *>(Name::filterSearchViewModel,
                                                        ScreenArgument::Need::optional)};
}

void TodoPages::registerFilterScreens(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::todoFilter, QUrl(QStringLiteral("qrc:/Velmora/TodoFilterView.qml")),
                          filterSheetArguments());
    registry.registerKind(ScreenKind::todoFilterAll,
                          QUrl(QStringLiteral("qrc:/Velmora/TodoFilterAllView.qml")), filterAllArguments());
    for (const TodoKindTab &tab : TodoKindTab::members())
        registry.registerKind(tab.completedKind, QUrl(QStringLiteral("qrc:/Velmora/TodoKindFilterView.qml")),
                              kindFilterArguments());
    registry.registerKind(ScreenKind::todoSearchViewWithFilter,
                          QUrl(QStringLiteral("qrc:/Velmora/TodoSearchViewWithFilter.qml")),
                          searchWithFilterArguments());
}

ScreenOpen TodoPages::openFilterAll(QObject *allViewModel, QObject *filterSearchViewModel)
{
    namespace Name = FilterName;
    return {ScreenKind::todoFilterAll,
            {{Name::allViewModel, QVariant::fromValue(qobject_cast<TodoListingViewModel *>(allViewModel))},
             {Name::filterSearchViewModel,
              QVariant::fromValue(qobject_cast<FilterSearchViewModel *>(filterSearchViewModel))}}};
}

ScreenOpen TodoPages::openKindFilter(ScreenKind kind, QObject *toDoViewModel, QObject *todoFilterData,
                                     QObject *filterSearchViewModel)
{
    namespace Name = FilterName;
    return {kind,
            {{Name::toDoViewModel, QVariant::fromValue(qobject_cast<TodoListingViewModel *>(toDoViewModel))},
             {Name::todoFilterData, QVariant::fromValue(todoFilterData)},
             {Name::filterSearchViewModel,
              QVariant::fromValue(qobject_cast<FilterSearchViewModel *>(filterSearchViewModel))}}};
}

ScreenOpen TodoPages::openSearchWithFilter(QObject *toDoViewModel, QObject *todoMainViewModel,
                                           QObject *filterSearchViewModel)
{
    namespace Name = FilterName;
    return {
        ScreenKind::todoSearchViewWithFilter,
        {{Name::toDoViewModel, QVariant::fromValue(qobject_cast<TodoListingViewModel *>(toDoViewModel))},
         {Name::todoMainViewModel, QVariant::fromValue(qobject_cast<ToDoMainViewModel *>(todoMainViewModel))},
         {Name::filterSearchViewModel,
          QVariant::fromValue(qobject_cast<FilterSearchViewModel *>(filterSearchViewModel))}}};
}

QVariantMap TodoScreens::learningPathData(qint64 learningPathId)
{
    const ScreenOpen open = LearningPathRoutes::openData(learningPathId, QString(), true);
    return {{QStringLiteral("kind"), int(open.kind)}, {QStringLiteral("arguments"), open.arguments}};
}

QVariantMap TodoScreens::filterAll(QObject *allViewModel, QObject *filterSearchViewModel)
{
    return TodoPages::openFilterAll(allViewModel, filterSearchViewModel).arguments;
}

QVariantMap TodoScreens::kindFilter(int kind, QObject *toDoViewModel, QObject *todoFilterData,
                                    QObject *filterSearchViewModel)
{
    return TodoPages::openKindFilter(ScreenKind(kind), toDoViewModel, todoFilterData, filterSearchViewModel)
        .arguments;
}

QVariantMap TodoScreens::searchWithFilter(QObject *toDoViewModel, QObject *todoMainViewModel,
                                          QObject *filterSearchViewModel)
{
    return TodoPages::openSearchWithFilter(toDoViewModel, todoMainViewModel, filterSearchViewModel).arguments;
}

QVariantMap TodoScreens::route(const QVariant &todo)
{
    return routeAs(QString(), todo);
}

QVariantMap TodoScreens::routeAs(const QString &tabKind, const QVariant &todo)
{
    if (!todo.canConvert<TodoData>())
        return {{QStringLiteral("outcome"), QStringLiteral("nothing")}};
    const ToDoTypes kind = toDoTypeFromWire(tabKind).value_or(ToDoTypes::all);
    const TodoRoute route = TodoRouting::routeForTab(kind, todo.value<TodoData>());
    QVariantMap answer{{QStringLiteral("kind"), int(route.open.kind)},
                       {QStringLiteral("arguments"), route.open.arguments},
                       {QStringLiteral("courseId"), route.courseId},
                       {QStringLiteral("primaryId"), route.primaryId},
                       {QStringLiteral("secondaryId"), route.secondaryId}};
    switch (route.outcome) {
    case TodoRoute::Outcome::screen:
        answer.insert(QStringLiteral("outcome"), QStringLiteral("screen"));
        break;
    case TodoRoute::Outcome::player:
        answer.insert(QStringLiteral("outcome"), QStringLiteral("player"));
        break;
    case TodoRoute::Outcome::nothing:
        answer.insert(QStringLiteral("outcome"), QStringLiteral("nothing"));
        break;
    case TodoRoute::Outcome::error:
        answer.insert(QStringLiteral("outcome"), QStringLiteral("error"));
        if (route.errorKey == QStringLiteral("todoSnippetUnavailable"))
            //% "This snippet can't be opened right now."
            answer.insert(QStringLiteral("error"), qtTrId("todoSnippetUnavailable"));
        else
            //% "This course can't be opened right now."
            answer.insert(QStringLiteral("error"), qtTrId("todoCourseUnavailable"));
        break;
    }
    return answer;
}

QVariantMap TodoScreens::learningPath(qint64 learningPathId)
{
    const ScreenOpen open = TodoRouting::learningPath(learningPathId);
    return {{QStringLiteral("kind"), int(open.kind)}, {QStringLiteral("arguments"), open.arguments}};
}

void MyTodoMainRules::setTodoMainViewModel(ToDoMainViewModel *model)
{
    if (m_todoMain == model)
        return;
    m_todoMain = model;
    emit inputsChanged();
}

void MyTodoMainRules::setFilterSearchViewmodel(FilterSearchViewModel *filter)
{
    if (m_filter == filter)
        return;
    m_filter = filter;
    emit inputsChanged();
}

QStringList MyTodoMainRules::browseCounters()
{
    return {rawName(BrowseCourseCategory::courses), rawName(BrowseCourseCategory::snippets),
            rawName(BrowseCourseCategory::events), rawName(BrowseCourseCategory::learningPath)};
}

void MyTodoMainRules::appear()
{
    BrowseLists::shared().resetFilterCounts(browseCounters());
    HostFilters::shared().clearBrowseFilterData();
    if (!m_todoMain || m_todoMain->initialTodoLoadingCompleted())
        return;
    HostFilters::shared().clearTodoFilter();
    if (m_filter) {
        m_filter->setTodoFilterPriority({});
        m_filter->setTodoFilterAssigne({});
        m_filter->setTodoFilterStatus(QStringLiteral("incomplete"));
        m_filter->setIsFiltering(false);
        m_filter->setIsCompleted(false);
    }
    m_todoMain->setInitialTodoLoadingCompleted(true);
}
