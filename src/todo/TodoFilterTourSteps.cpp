#include "app/MainViewModel.h"
#include "app/SignedInHost.h"
#include "app/StandardTour.h"
#include "auth/AuthViewModel.h"
#include "base/SettingsStore.h"
#include "filter/FilterKeys.h"
#include "shell/HostState.h"
#include "todo/FilterSearchViewModel.h"
#include "todo/ToDoMainViewModel.h"
#include "todo/TodoListingViewModel.h"

namespace {

const QStringList tourAssignerNames{QStringLiteral("Self"), QStringLiteral("Jonas Berg"),
                                    QStringLiteral("Mei Chen")};

FilterSearch tourAssigners(int count)
{
    FilterSearch list;
    for (int i = 0; i < count; ++i) {
        const QString name = i < tourAssignerNames.size()
                                 ? tourAssignerNames.at(i)
                                 : QStringLiteral("Assigner %1").arg(i + 1, 2, 10, QLatin1Char('0'));
        list.assignedBy.append(AssignedBy{i + 1, name, QString()});
    }
    return list;
}

// The stored choices a sheet starts from: none, or these ids.
void storeFilterChoices(const QList<qint64> &priority, const QList<qint64> &assigne)
{
    SettingsStore &store = SettingsStore::standard();
    store.remove(FilterKeys::selectedPriority());
    store.remove(FilterKeys::selectedAssigne());
    if (!priority.isEmpty())
        FilterSelections::storeIds(FilterKeys::selectedPriority(), priority);
    if (!assigne.isEmpty())
        FilterSelections::storeIds(FilterKeys::selectedAssigne(), assigne);
}

TourStep::Prepare filterSheetStep(QList<qint64> priority, QList<qint64> assigne, bool expanded,
                                  int assigners = 3, bool failed = false)
{
    return [=](TourScene &scene, std::function<void(const QString &)> ready) {
        storeFilterChoices(priority, assigne);
        auto *filter = new FilterSearchViewModel(scene.owner());
        filter->answerForPreview(failed ? std::nullopt
                                        : std::optional<FilterSearch>(tourAssigners(assigners)));
        scene.properties = {
            {QStringLiteral("hostState"), QVariant::fromValue(new HostState(844, scene.owner()))},
            {QStringLiteral("todoFilterSearchVm"), QVariant::fromValue(filter)},
            {QStringLiteral("initialShowPriority"), expanded},
            {QStringLiteral("initialShowAssign"), expanded}};
        ready(QString());
    };
}

TodoData tourCompletedTodo(qint64 id, ToDoTypes type, const QString &title, std::optional<qint64> priority)
{
    TodoData todo;
    todo.id = id;
    todo.type = type;
    todo.title = title;
    todo.priority = priority;
    todo.dueDate = QStringLiteral("2026-11-14");
    todo.courseId = 107;
    todo.snippetId = 55;
    todo.primaryId = 3013;
    todo.secondaryId = 7028;
    todo.courseProgress = 100;
    return todo;
}

// A page of completed to-dos of a kind (`all`: of every kind), as the server pages them.
TodoResult tourCompletedPage(ToDoTypes kind, int page, int perPage, int total)
{
    static const QList<std::pair<ToDoTypes, QString>> samples{
        {ToDoTypes::activity, QStringLiteral("Shadow a senior on the phones")},
        {ToDoTypes::course, QStringLiteral("Fire warden duties")},
        {ToDoTypes::snippet, QStringLiteral("Read: calming an angry caller")},
        {ToDoTypes::event, QStringLiteral("Quarterly town hall")},
        {ToDoTypes::session, QStringLiteral("Negotiation workshop, day one")},
        {ToDoTypes::assignement, QStringLiteral("Upload your forklift logbook")}};
    TodoResult result;
    QList<TodoData> rows;
    for (int i = (page - 1) * perPage; i < std::min(total, page * perPage); ++i) {
        const auto &[sampleKind, title] = samples.at(i % samples.size());
        TodoData todo = tourCompletedTodo(2000 + i, kind == ToDoTypes::all ? sampleKind : kind, title,
                                          std::optional<qint64>(2 - i % 3));
        if (i % 2 == 0) {
            todo.learningPathId = 51;
            todo.learningPathName = QStringLiteral("New starter path");
        }
        rows.append(todo);
    }
    result.data = rows;
    result.total = total;
    result.currentPage = page;
    result.perPage = perPage;
    return result;
}

// A loader in completed mode holding its first page.
void tourCompletedLoader(TodoListingViewModel &loader, FilterSearchViewModel &filter, int total = 12)
{
    filter.setIsCompleted(true);
    filter.setTodoFilterStatus(QStringLiteral("completed"));
    loader.setIsCompleted(true);
    const ToDoTypes kind = loader.type();
    loader.answerForPreview([kind, total](int page) -> std::optional<TodoResult> {
        return tourCompletedPage(kind, page, 10, total);
    });
    loader.getTodoItems();
}

} // namespace

void addTodoFilterTourSteps(TourRegistry &registry)
{
    QStringList names = tourAssignerNames;
    for (int i = tourAssignerNames.size(); i < 30; ++i)
        names << QStringLiteral("Assigner %1").arg(i + 1, 2, 10, QLatin1Char('0'));
    names << QStringLiteral("Shadow a senior on the phones") << QStringLiteral("Fire warden duties")
          << QStringLiteral("Read: calming an angry caller") << QStringLiteral("Quarterly town hall")
          << QStringLiteral("Negotiation workshop, day one") << QStringLiteral("Upload your forklift logbook")
          << QStringLiteral("New starter path") << QStringLiteral("forklift");
    const auto add = [&](TourStep step) { registry.add(std::move(step), names); };
    const QString screens = QStringLiteral("screens");

    const QString sheetView = QStringLiteral("TodoFilterView");
    add({QStringLiteral("todo-filter-sheet-empty.png"), sheetView,
         QStringLiteral("The to-do filter sheet without stored choices: no count, nothing checked"), screens,
         filterSheetStep({}, {}, true)});
    add({QStringLiteral("todo-filter-sheet-stored.png"), sheetView,
         QStringLiteral("The filter sheet with stored choices: High, Low, one assigner and one the list no "
                        "longer has, counted"),
         screens, filterSheetStep({2, 0}, {2, 404}, true)});
    add({QStringLiteral("todo-filter-sheet-collapsed.png"), sheetView,
         QStringLiteral("The filter sheet with both sections folded"), screens,
         filterSheetStep({1}, {}, false)});
    add({QStringLiteral("todo-filter-sheet-assigners-failed.png"), sheetView,
         QStringLiteral("The filter sheet whose assigner list failed to load: the error and its retry"),
         screens, filterSheetStep({}, {}, true, 0, true)});
    add({QStringLiteral("todo-filter-sheet-cap.png"), QStringLiteral("SignedInHostView"),
         QStringLiteral(
             "The filter sheet over the host with thirty assigners: 95 % of the height, scrolling"),
         screens, [](TourScene &scene, std::function<void(const QString &)> ready) {
             storeFilterChoices({}, {3});
             auto *main = new MainViewModel(scene.owner());
             auto *auth = new AuthViewModel(scene.owner());
             auto *host = new SignedInHost(*main, *auth, scene.owner(), nullptr, 800);
             host->todoFilterSearchVm()->answerForPreview(tourAssigners(30));
             host->state()->setShowFilterSheet(true);
             scene.properties = {{QStringLiteral("host"), QVariant::fromValue(host)},
                                 {QStringLiteral("runsStartUp"), false}};
             ready(QString());
         }});

    const QString menu = QStringLiteral("CustomDropDownMenu");
    for (const bool completed : {false, true}) {
        add({completed ? QStringLiteral("todo-dropdown-open-completed.png")
                       : QStringLiteral("todo-dropdown-open-open.png"),
             menu,
             completed ? QStringLiteral("The status drop-down open under \"Completed\": it offers \"Open\"")
                       : QStringLiteral("The status drop-down open under \"Open\": it offers \"Completed\""),
             screens, [completed](TourScene &scene, std::function<void(const QString &)> ready) {
                 auto *filter = new FilterSearchViewModel(scene.owner());
                 filter->setIsCompleted(completed);
                 scene.properties = {
                     {QStringLiteral("hostState"), QVariant::fromValue(new HostState(844, scene.owner()))},
                     {QStringLiteral("filterSearchViewModel"), QVariant::fromValue(filter)},
                     {QStringLiteral("startsOpen"), true}};
                 ready(QString());
             }});
    }

    const QList<std::pair<QString, QString>> tabs{
        {QStringLiteral("all"), QStringLiteral("All")},
        {QStringLiteral("activity"), QStringLiteral("Activities")},
        {QStringLiteral("course"), QStringLiteral("Courses")},
        {QStringLiteral("snippet"), QStringLiteral("Snippets")},
        {QStringLiteral("event"), QStringLiteral("Events")},
        {QStringLiteral("session"), QStringLiteral("Sessions")},
        {QStringLiteral("assignement"), QStringLiteral("Assignments")}};
    for (const auto &[tab, title] : tabs) {
        for (const bool withText : {false, true}) {
            add({QStringLiteral("todo-search-%1-%2.png")
                     .arg(tab, withText ? QStringLiteral("text") : QStringLiteral("empty")),
                 QStringLiteral("TodoSearchViewWithFilter"),
                 withText ? QStringLiteral("The %1 search field with a search: the clear mark").arg(title)
                          : QStringLiteral("The %1 search field, empty: its placeholder").arg(title),
                 screens, [tab, withText](TourScene &scene, std::function<void(const QString &)> ready) {
                     auto *main = new ToDoMainViewModel(scene.owner());
                     main->setSelectedMyToDoTypeRaw(tab);
                     TodoListingViewModel *loader = main->loaderFor(tab);
                     if (withText)
                         loader->setSearchText(QStringLiteral("forklift"));
                     scene.properties = {{QStringLiteral("toDoViewModel"), QVariant::fromValue(loader)},
                                         {QStringLiteral("todoMainViewModel"), QVariant::fromValue(main)}};
                     ready(QString());
                 }});
        }
    }

    for (const auto &[tab, title] : tabs) {
        if (tab == QLatin1String("all"))
            continue;
        add({QStringLiteral("todo-completed-%1.png").arg(tab), QStringLiteral("TodoKindFilterView"),
             QStringLiteral("The %1 tab's completed to-dos").arg(title), screens,
             [tab](TourScene &scene, std::function<void(const QString &)> ready) {
                 auto *main = new ToDoMainViewModel(scene.owner());
                 auto *filter = new FilterSearchViewModel(scene.owner());
                 TodoListingViewModel *loader = main->loaderFor(tab);
                 tourCompletedLoader(*loader, *filter);
                 scene.properties = {
                     {QStringLiteral("toDoViewModel"), QVariant::fromValue(loader)},
                     {QStringLiteral("todoFilterData"), QVariant::fromValue(loader->todoFilterModel())},
                     {QStringLiteral("filterSearchViewModel"), QVariant::fromValue(filter)}};
                 ready(QString());
             }});
    }
    for (const bool refreshing : {false, true}) {
        add({refreshing ? QStringLiteral("todo-completed-all-refreshing.png")
                        : QStringLiteral("todo-completed-all.png"),
             QStringLiteral("TodoFilterAllView"),
             refreshing
                 ? QStringLiteral("The All tab's completed to-dos while a pull loads page 1 again: the cards "
                                  "are gone until it comes")
                 : QStringLiteral("The All tab's completed to-dos of every kind"),
             screens, [refreshing](TourScene &scene, std::function<void(const QString &)> ready) {
                 auto *main = new ToDoMainViewModel(scene.owner());
                 auto *filter = new FilterSearchViewModel(scene.owner());
                 TodoListingViewModel *loader = main->allToDoViewModel();
                 tourCompletedLoader(*loader, *filter, 24);
                 if (refreshing) {
                     // Page 1 stays on its way.
                     loader->answerForPreview([](int) { return std::optional<TodoResult>(); });
                     loader->refresh({});
                 }
                 scene.properties = {{QStringLiteral("allViewModel"), QVariant::fromValue(loader)},
                                     {QStringLiteral("filterSearchViewModel"), QVariant::fromValue(filter)}};
                 ready(QString());
             }});
    }
}
