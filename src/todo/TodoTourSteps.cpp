#include "app/MainViewModel.h"
#include "app/StandardTour.h"
#include "shell/HostState.h"
#include "todo/DeleteTodoViewModel.h"
#include "todo/FilterSearchViewModel.h"
#include "todo/ToDoMainViewModel.h"
#include "todo/TodoListingViewModel.h"

namespace {

TodoData tourTodo(qint64 id, ToDoTypes type, const QString &title, std::optional<qint64> priority)
{
    TodoData todo;
    todo.id = id;
    todo.type = type;
    todo.title = title;
    todo.priority = priority;
    todo.dueDate = QStringLiteral("2026-12-14");
    return todo;
}

// One to-do of each kind and priority, as the demo learner's list has them.
QList<TodoData> tourOverdue()
{
    TodoData course =
        tourTodo(1004, ToDoTypes::course, QStringLiteral("Finish Handling complaints"), std::nullopt);
    course.courseProgress = 40;
    TodoData assignment =
        tourTodo(1016, ToDoTypes::assignement, QStringLiteral("Upload your forklift logbook"), std::nullopt);
    TodoData snippet = tourTodo(1007, ToDoTypes::snippet, QStringLiteral("Read: calming an angry caller"), 0);
    snippet.isMandatory = true;
    TodoData event = tourTodo(1010, ToDoTypes::event, QStringLiteral("Quarterly town hall"), 1);
    event.startTime = QStringLiteral("09:30:00");
    event.endTime = QStringLiteral("11:00:00");
    TodoData activity =
        tourTodo(1001, ToDoTypes::activity, QStringLiteral("Shadow a senior on the phones"), 2);
    activity.learningPathId = 51;
    activity.learningPathName = QStringLiteral("New starter path");
    return {course, assignment, snippet, event, activity};
}

QList<TodoData> tourUpcoming()
{
    TodoData session =
        tourTodo(1046, ToDoTypes::session, QStringLiteral("Forklift classroom, <b>day two</b>"), 1);
    session.dueDate = QStringLiteral("2026-12-22");
    session.startTime = QStringLiteral("09:00:00");
    session.endTime = QStringLiteral("12:00:00");
    TodoData own =
        tourTodo(1051, ToDoTypes::activity, QStringLiteral("<b>Plan</b> your <i>first</i> week"), 2);
    own.dueDate = QStringLiteral("2026-12-31");
    own.isAssignedByLoggedInUser = true;
    own.isMandatory = true;
    TodoData notStarted = tourTodo(1005, ToDoTypes::course, QStringLiteral("Take Fire warden duties"), 0);
    notStarted.courseProgress = 0;
    notStarted.isMandatory = true;
    notStarted.dueDate = QStringLiteral("2026-12-26");
    TodoData done =
        tourTodo(1050, ToDoTypes::course, QStringLiteral("Attend the Negotiation workshop"), std::nullopt);
    done.courseProgress = 100;
    done.dueDate = QStringLiteral("2026-12-30");
    return {session, own, notStarted, done};
}

TodoResult tourPage(int overdue)
{
    TodoResult page;
    const QList<TodoData> late = tourOverdue().mid(0, overdue);
    page.overdue = Overdue{late.size(), late};
    page.upcoming = tourUpcoming();
    return page;
}

// The All tab over a loader in a fixed state, without loading on appearance.
TourStep::Prepare allTab(std::function<void(TodoListingViewModel &, FilterSearchViewModel &)> state)
{
    return [state](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *loader = new TodoListingViewModel(ToDoTypes::all, scene.owner());
        auto *filter = new FilterSearchViewModel(scene.owner());
        state(*loader, *filter);
        scene.properties = {{QStringLiteral("allViewModel"), QVariant::fromValue(loader)},
                            {QStringLiteral("filterSearchViewModel"), QVariant::fromValue(filter)},
                            {QStringLiteral("loadsOnAppear"), false}};
        ready(QString());
    };
}

TourStep::Prepare card(TodoData todo, bool withOwnFlags = false)
{
    return [todo, withOwnFlags](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *filter = new FilterSearchViewModel(scene.owner());
        scene.properties = {{QStringLiteral("todoListData"), QVariant::fromValue(todo)},
                            {QStringLiteral("filterSearchViewModel"), QVariant::fromValue(filter)}};
        if (withOwnFlags)
            scene.properties.insert(QStringLiteral("hostState"),
                                    QVariant::fromValue(new HostState(844, scene.owner())));
        ready(QString());
    };
}

TourStep::Prepare fixed(QVariantMap properties)
{
    return [properties](TourScene &scene, std::function<void(const QString &)> ready) {
        scene.properties = properties;
        ready(QString());
    };
}

// A kind tab over the screen's loader of that kind in a fixed state, without loading on appearance;
// the tour's to-dos are all of the tab's kind.
TourStep::Prepare kindTab(const QString &kind,
                          std::function<void(TodoListingViewModel &, FilterSearchViewModel &)> state)
{
    return [kind, state](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *main = new ToDoMainViewModel(scene.owner());
        auto *filter = new FilterSearchViewModel(scene.owner());
        TodoListingViewModel *loader = main->loaderFor(kind);
        state(*loader, *filter);
        scene.properties = {
            {QStringLiteral("kind"), kind},
            {QStringLiteral("toDoViewModel"), QVariant::fromValue(loader)},
            {QStringLiteral("filterSearchViewModel"), QVariant::fromValue(filter)},
            {QStringLiteral("toDoMainViewModel"), QVariant::fromValue(main)},
            {QStringLiteral("hostState"), QVariant::fromValue(new HostState(844, scene.owner()))},
            {QStringLiteral("loadsOnAppear"), false}};
        ready(QString());
    };
}

TodoResult kindPage(ToDoTypes type)
{
    TodoResult page = tourPage(5);
    for (TodoData &todo : page.overdue->data.value())
        todo.type = type;
    for (TodoData &todo : page.upcoming.value())
        todo.type = type;
    return page;
}

// The first page of a completed list: the tour's to-dos as courses, done.
TodoResult completedKindPage(int page)
{
    TodoResult result;
    QList<TodoData> rows = tourOverdue() + tourUpcoming();
    for (TodoData &todo : rows) {
        todo.type = ToDoTypes::course;
        todo.courseId = 107;
        todo.courseType = QStringLiteral("self_paced");
        todo.courseProgress = 100;
    }
    result.data = rows;
    result.total = rows.size();
    result.currentPage = page;
    return result;
}

// The tour's to-dos' titles and their learning path's name, which the cards show as they come.
QStringList todoNames()
{
    return {QStringLiteral("Finish Handling complaints"),
            QStringLiteral("Upload your forklift logbook"),
            QStringLiteral("Read: calming an angry caller"),
            QStringLiteral("Quarterly town hall"),
            QStringLiteral("Shadow a senior on the phones"),
            QStringLiteral("New starter path"),
            QStringLiteral("Forklift classroom, <b>day two</b>"),
            QStringLiteral("<b>Plan</b> your <i>first</i> week"),
            QStringLiteral("Take Fire warden duties"),
            QStringLiteral("Attend the Negotiation workshop")};
}

void addKindTabSteps(TourRegistry &registry)
{
    const QStringList names = todoNames();
    const auto add = [&](TourStep step) { registry.add(std::move(step), names); };
    const QString frame = QStringLiteral("TodoKindTabView");
    const QString screens = QStringLiteral("screens");
    const QList<std::pair<QString, QString>> kinds{
        {QStringLiteral("activity"), QStringLiteral("Activities")},
        {QStringLiteral("course"), QStringLiteral("Courses")},
        {QStringLiteral("event"), QStringLiteral("Events")},
        {QStringLiteral("snippet"), QStringLiteral("Snippets")},
        {QStringLiteral("session"), QStringLiteral("Sessions")},
        {QStringLiteral("assignement"), QStringLiteral("Assignments")}};
    for (const auto &[kind, title] : kinds) {
        const QString stem = QStringLiteral("todo-tab-") + kind;
        add({stem + QStringLiteral("-loading.png"), frame,
             QStringLiteral("The %1 tab loading its list").arg(title), screens,
             kindTab(kind, [](TodoListingViewModel &, FilterSearchViewModel &) {})});
        add({stem + QStringLiteral("-filled.png"), frame,
             QStringLiteral("The %1 tab: three of five overdue to-dos with view-more, then upcoming")
                 .arg(title),
             screens, kindTab(kind, [](TodoListingViewModel &loader, FilterSearchViewModel &) {
                 loader.handleResult(kindPage(loader.type()));
             })});
        add({stem + QStringLiteral("-empty.png"), frame,
             QStringLiteral("The %1 tab without to-dos: its own empty text").arg(title), screens,
             kindTab(kind, [](TodoListingViewModel &loader, FilterSearchViewModel &) {
                 TodoResult empty;
                 empty.overdue = Overdue{0, QList<TodoData>()};
                 empty.upcoming = QList<TodoData>();
                 loader.handleResult(empty);
             })});
        add({stem + QStringLiteral("-failed.png"), frame,
             QStringLiteral("The %1 tab whose load failed: the error screen with retry").arg(title), screens,
             kindTab(kind, [](TodoListingViewModel &loader, FilterSearchViewModel &) {
                 loader.showForPreview(TodoListingViewModel::ListViewState::failure(
                     ServiceError::knownRefusal(QString(), "somethingWentWrong")));
             })});
    }
    add({QStringLiteral("todo-tab-activity-refreshing.png"), frame,
         QStringLiteral("The Activities tab over its list while a request of its loader is on its way: "
                        "the loading overlay"),
         screens,
         kindTab(QStringLiteral("activity"), [](TodoListingViewModel &loader, FilterSearchViewModel &) {
             loader.handleResult(kindPage(loader.type()));
             loader.showRequestForPreview();
         })});
    add({QStringLiteral("todo-tab-course-completed.png"), frame,
         QStringLiteral("The Courses tab while the filter shows completed to-dos"), screens,
         kindTab(QStringLiteral("course"), [](TodoListingViewModel &loader, FilterSearchViewModel &filter) {
             filter.setIsCompleted(true);
             loader.setIsCompleted(true);
             loader.answerForPreview(
                 [](int page) -> std::optional<TodoResult> { return completedKindPage(page); });
             loader.getTodoItems();
         })});
}

} // namespace

void addTodoFilterTourSteps(TourRegistry &registry);

void addTodoTourSteps(TourRegistry &registry)
{
    const QStringList names = todoNames();
    const auto add = [&](TourStep step) { registry.add(std::move(step), names); };
    addKindTabSteps(registry);
    addActivityDetailTourSteps(registry);
    addTodoEventSnippetTourSteps(registry);
    addTodoFormTourSteps(registry);
    addTodoFilterTourSteps(registry);
    const QString tab = QStringLiteral("ToDoAllMainView");
    const QString screens = QStringLiteral("screens");
    add({QStringLiteral("todo-all-loading.png"), tab, QStringLiteral("The All tab loading its list"), screens,
         allTab([](TodoListingViewModel &, FilterSearchViewModel &) {})});
    add({QStringLiteral("todo-all-filled.png"), tab,
         QStringLiteral("The All tab: three of five overdue to-dos with view-more, then upcoming"), screens,
         allTab([](TodoListingViewModel &loader, FilterSearchViewModel &) {
             loader.handleResult(tourPage(5));
         })});
    add({QStringLiteral("todo-all-three-overdue.png"), tab,
         QStringLiteral("The All tab with three overdue to-dos: no view-more"), screens,
         allTab([](TodoListingViewModel &loader, FilterSearchViewModel &) {
             loader.handleResult(tourPage(3));
         })});
    add({QStringLiteral("todo-all-empty.png"), tab, QStringLiteral("The All tab without to-dos"), screens,
         allTab([](TodoListingViewModel &loader, FilterSearchViewModel &) {
             TodoResult empty;
             empty.overdue = Overdue{0, QList<TodoData>()};
             empty.upcoming = QList<TodoData>();
             loader.handleResult(empty);
         })});
    add({QStringLiteral("todo-all-failed.png"), tab,
         QStringLiteral("The All tab whose load failed: the error screen with retry"), screens,
         [](TourScene &scene, std::function<void(const QString &)> ready) {
             auto *loader = new TodoListingViewModel(ToDoTypes::all, scene.owner());
             auto *filter = new FilterSearchViewModel(scene.owner());
             loader->showForPreview(TodoListingViewModel::ListViewState::failure(
                 ServiceError::knownRefusal(QString(), "somethingWentWrong")));
             scene.properties = {{QStringLiteral("allViewModel"), QVariant::fromValue(loader)},
                                 {QStringLiteral("filterSearchViewModel"), QVariant::fromValue(filter)},
                                 {QStringLiteral("loadsOnAppear"), false}};
             ready(QString());
         }});
    add({QStringLiteral("todo-all-completed.png"), tab,
         QStringLiteral("The All tab while the filter shows completed to-dos"), screens,
         [](TourScene &scene, std::function<void(const QString &)> ready) {
             auto *loader = new TodoListingViewModel(ToDoTypes::all, scene.owner());
             auto *filter = new FilterSearchViewModel(scene.owner());
             filter->setIsCompleted(true);
             loader->setIsCompleted(true);
             loader->answerForPreview([](int page) -> std::optional<TodoResult> {
                 TodoResult result = completedKindPage(page);
                 for (TodoData &todo : result.data.value())
                     todo.type = todo.id.value_or(0) % 2 ? ToDoTypes::activity : ToDoTypes::event;
                 return result;
             });
             loader->getTodoItems();
             scene.properties = {{QStringLiteral("allViewModel"), QVariant::fromValue(loader)},
                                 {QStringLiteral("filterSearchViewModel"), QVariant::fromValue(filter)},
                                 {QStringLiteral("loadsOnAppear"), false}};
             ready(QString());
         }});
    add({QStringLiteral("todo-main-add-overlay.png"), QStringLiteral("MyTodoMainView"),
         QStringLiteral("The to-do screen with the add menu's dimming open"), screens,
         [](TourScene &scene, std::function<void(const QString &)> ready) {
             scene.properties = {
                 {QStringLiteral("hostState"), QVariant::fromValue(new HostState(844, scene.owner()))},
                 {QStringLiteral("mainViewModel"), QVariant::fromValue(new MainViewModel(scene.owner()))},
                 {QStringLiteral("todoFilterSearchVm"),
                  QVariant::fromValue(new FilterSearchViewModel(scene.owner()))},
                 {QStringLiteral("deleteTodoViewModel"),
                  QVariant::fromValue(new DeleteTodoViewModel(scene.owner()))},
                 {QStringLiteral("loadsOnAppear"), false},
                 {QStringLiteral("showPopUp"), true}};
             ready(QString());
         }});

    const QList<TodoData> late = tourOverdue();
    const char *lateNames[] = {"course-progress", "assignment", "snippet-mandatory", "event-times",
                               "activity-learning-path"};
    for (int i = 0; i < late.size(); ++i)
        add({QStringLiteral("todo-card-overdue-%1.png").arg(QLatin1String(lateNames[i])),
             QStringLiteral("OverDueToDoView"),
             QStringLiteral("An overdue to-do card: %1").arg(QLatin1String(lateNames[i])), screens,
             card(late.at(i))});
    const QList<TodoData> next = tourUpcoming();
    const char *nextNames[] = {"session-times", "own-activity-options", "course-yet-to-start", "course-done"};
    for (int i = 0; i < next.size(); ++i)
        add({QStringLiteral("todo-card-upcoming-%1.png").arg(QLatin1String(nextNames[i])),
             QStringLiteral("UpcomingTodoView"),
             QStringLiteral("An upcoming to-do card: %1").arg(QLatin1String(nextNames[i])), screens,
             card(next.at(i), i == 1)});
    TodoData overdueDone = next.at(3);
    add({QStringLiteral("todo-card-overdue-course-completed.png"), QStringLiteral("OverDueToDoView"),
         QStringLiteral("An overdue course to-do at 100: the completed status"), screens, card(overdueDone)});

    add({QStringLiteral("todo-badge-progress.png"), QStringLiteral("TodoProgressView"),
         QStringLiteral("The progress badge"), screens, fixed({{QStringLiteral("completed"), 40}})});
    add({QStringLiteral("todo-badge-status.png"), QStringLiteral("TodoStatusView"),
         QStringLiteral("The status badge: yet to start"), screens,
         fixed({{QStringLiteral("statusText"), QStringLiteral("yetToStart")},
                {QStringLiteral("fgColor"), QStringLiteral("priorityHigh")}})});
    add({QStringLiteral("todo-badge-completed.png"), QStringLiteral("TodoCompletedView"),
         QStringLiteral("The completed badge"), screens,
         fixed({{QStringLiteral("statusText"), QStringLiteral("completed")}})});
    add({QStringLiteral("todo-badge-mandatory.png"), QStringLiteral("TodoTypeView"),
         QStringLiteral("The mandatory pill"), screens,
         fixed({{QStringLiteral("typeText"), QStringLiteral("mandatory")}})});
    add({QStringLiteral("todo-header-overdue.png"), QStringLiteral("OverDueTodoHeader"),
         QStringLiteral("The overdue header with its count"), screens,
         fixed({{QStringLiteral("countText"), 6}})});
    // The upcoming header shows the text its list hands it, translated by the list: it is drawn on the
    // All tab's steps above.
    add({QStringLiteral("todo-view-more-expanded.png"), QStringLiteral("TodoViewMoreButton"),
         QStringLiteral("The view-more control while the overdue section is expanded"), screens,
         fixed({{QStringLiteral("showView"), true}})});
}
