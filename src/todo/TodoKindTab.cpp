#include "todo/TodoKindTab.h"

#include "shell/HostState.h"
#include "todo/DeleteTodoViewModel.h"
#include "todo/FilterSearchViewModel.h"
#include "todo/ToDoMainViewModel.h"
#include "todo/TodoAddActivityViewmodel.h"
#include "todo/TodoAddCourseViewModel.h"
#include "todo/TodoListingViewModel.h"

#include <utility>

const QList<TodoKindTab> &TodoKindTab::members()
{
    using M = MyToDoTypeSelecter;
    using F = TodoKindTab::OnFalse;
    static const QList<TodoKindTab> rows = [] {
        QList<TodoKindTab> list;
        TodoKindTab activity;
        activity.kind = M::activity;
        activity.completedKind = ScreenKind::todoActivityFilter;
        activity.listingView = QStringLiteral("TodoActivityListingView");
        activity.emptyKey = QStringLiteral("noActivitiesFount");
        activity.reloadSubjects = activityFormDismissed | activityAdded | activityDeleted;
        activity.onFalse = F::reload;
        activity.echoesFalse = true;
        activity.takesLoaderRows = true;
        activity.loadingOverlay = true;
        activity.clearsCourseOptions = true;
        activity.routesAs = ToDoTypes::activity;
        activity.opensLearningPath = true;
        list << activity;

        TodoKindTab course;
        course.kind = M::course;
        course.completedKind = ScreenKind::todoCoursesFilter;
        course.listingView = QStringLiteral("ToDoCourseListingView");
        course.emptyKey = QStringLiteral("noCoursessFount");
        course.reloadSubjects = courseAdded | courseEdited | courseDeleted;
        course.routesAs = ToDoTypes::course;
        course.opensLearningPath = true;
        list << course;

        TodoKindTab event;
        event.kind = M::event;
        event.completedKind = ScreenKind::todoEventsFilter;
        event.listingView = QStringLiteral("ToDoEventListingView");
        event.emptyKey = QStringLiteral("noEventsFountt");
        event.onFalse = F::reload;
        event.ownsOptionFlags = true;
        event.routesAs = ToDoTypes::event;
        list << event;

        TodoKindTab snippet;
        snippet.kind = M::snippet;
        snippet.completedKind = ScreenKind::todoSnippetsFilter;
        snippet.listingView = QStringLiteral("ToDoSnippetListingView");
        snippet.emptyKey = QStringLiteral("noSnippetssFount");
        snippet.ownsOptionFlags = true;
        snippet.routesAs = ToDoTypes::snippet;
        list << snippet;

        TodoKindTab session;
        session.kind = M::session;
        session.completedKind = ScreenKind::todoSessionsFilter;
        session.listingView = QStringLiteral("TodoAllView");
        session.emptyKey = QStringLiteral("noSessionssFount");
        session.onFalse = F::reload;
        session.ownsOptionFlags = true;
        // The All tab's list: each card routes by its own kind (the player for a session).
        session.routesAs = ToDoTypes::all;
        session.opensLearningPath = true;
        list << session;

        TodoKindTab assignment = session;
        assignment.kind = M::assignement;
        assignment.completedKind = ScreenKind::todoAssignmentsFilter;
        assignment.emptyKey = QStringLiteral("noAssignmentssFount");
        list << assignment;
        return list;
    }();
    return rows;
}

const TodoKindTab *TodoKindTab::member(MyToDoTypeSelecter kind)
{
    for (const TodoKindTab &row : members()) {
        if (row.kind == kind)
            return &row;
    }
    return nullptr;
}

TodoKindTabRules::TodoKindTabRules(QObject *parent) : QObject(parent) {}

TodoKindTabRules::~TodoKindTabRules()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
}

QString TodoKindTabRules::kindRaw() const
{
    return m_row ? id(m_row->kind) : QString();
}

void TodoKindTabRules::setKindRaw(const QString &raw)
{
    const std::optional<MyToDoTypeSelecter> kind = myToDoTypeFromRaw(raw);
    if (kind)
        setKind(*kind);
}

void TodoKindTabRules::setKind(MyToDoTypeSelecter kind)
{
    const TodoKindTab *row = TodoKindTab::member(kind);
    if (row == m_row)
        return;
    m_row = row;
    delete m_ownFlags;
    m_ownFlags = (row && row->ownsOptionFlags) ? new HostState(0, this) : nullptr;
    rewire();
}

void TodoKindTabRules::setToDoViewModel(TodoListingViewModel *loader)
{
    if (m_loader == loader)
        return;
    m_loader = loader;
    rewire();
}

void TodoKindTabRules::setFilterSearchViewModel(FilterSearchViewModel *filter)
{
    if (m_filter == filter)
        return;
    m_filter = filter;
    rewire();
}

void TodoKindTabRules::setToDoMainViewModel(ToDoMainViewModel *main)
{
    if (m_main == main)
        return;
    m_main = main;
    emit inputsChanged();
}

void TodoKindTabRules::setAddtoDoViewModel(TodoAddCourseViewModel *addCourse)
{
    if (m_addCourse == addCourse)
        return;
    m_addCourse = addCourse;
    rewire();
}

void TodoKindTabRules::setTodoAddActivityVM(TodoAddActivityViewmodel *addActivity)
{
    if (m_addActivity == addActivity)
        return;
    m_addActivity = addActivity;
    rewire();
}

void TodoKindTabRules::setDeleteTodoVM(DeleteTodoViewModel *deleteTodo)
{
    if (m_delete == deleteTodo)
        return;
    m_delete = deleteTodo;
    rewire();
}

void TodoKindTabRules::setHostState(HostState *host)
{
    if (m_host == host)
        return;
    m_host = host;
    emit inputsChanged();
}

HostState *TodoKindTabRules::cardFlags() const
{
    return m_ownFlags ? m_ownFlags : m_host.data();
}

void TodoKindTabRules::rewire()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    if (m_loader) {
        m_connections << connect(m_loader, &TodoListingViewModel::viewStateChanged, this,
                                 &TodoKindTabRules::contentChanged);
        m_connections << connect(m_loader, &TodoListingViewModel::filterViewStateChanged, this,
                                 &TodoKindTabRules::filterStateMoved);
        m_connections << connect(m_loader, &TodoListingViewModel::isLoadingChanged, this,
                                 &TodoKindTabRules::contentChanged);
    }
    if (m_filter) {
        m_connections << connect(m_filter, &FilterSearchViewModel::filterChanged, this,
                                 &TodoKindTabRules::contentChanged);
        m_connections << connect(m_filter, &FilterSearchViewModel::searchNowPass, this,
                                 &TodoKindTabRules::searchNowPass);
    }
    const int subjects = m_row ? m_row->reloadSubjects : 0;
    if (m_addActivity && (subjects & TodoKindTab::activityFormDismissed))
        m_connections << connect(m_addActivity, &TodoAddActivityViewmodel::dismissTodoPage, this,
                                 &TodoKindTabRules::changed);
    if (m_addActivity && (subjects & TodoKindTab::activityAdded))
        m_connections << connect(m_addActivity, &TodoAddActivityViewmodel::addActivityToast, this,
                                 &TodoKindTabRules::changed);
    if (m_delete && (subjects & TodoKindTab::activityDeleted))
        m_connections << connect(m_delete, &DeleteTodoViewModel::showActivityDeleteToast, this,
                                 &TodoKindTabRules::changed);
    if (m_addCourse && (subjects & TodoKindTab::courseAdded))
        m_connections << connect(m_addCourse, &TodoAddCourseViewModel::dismissPage, this,
                                 &TodoKindTabRules::changed);
    if (m_addCourse && (subjects & TodoKindTab::courseEdited))
        m_connections << connect(m_addCourse, &TodoAddCourseViewModel::dismissEditPage, this,
                                 &TodoKindTabRules::changed);
    if (m_delete && (subjects & TodoKindTab::courseDeleted))
        m_connections << connect(m_delete, &DeleteTodoViewModel::showDeleteToast, this,
                                 &TodoKindTabRules::changed);
    filterStateMoved();
    emit inputsChanged();
    emit contentChanged();
}

void TodoKindTabRules::filterStateMoved()
{
    // The rows the state carries stay until a state with rows replaces them.
    if (m_loader) {
        if (const QList<TodoData> *rows = m_loader->filterViewState().model())
            m_stateRows.setRows(*rows);
    }
    emit contentChanged();
}

QString TodoKindTabRules::content() const
{
    if (!m_loader || !m_row)
        return QStringLiteral("loading");
    const bool completed = m_filter && m_filter->isCompleted();
    const ViewStateCase::Case state = completed ? m_loader->filterViewStateCase() : m_loader->viewStateCase();
    switch (state) {
    case ViewStateCase::success:
    case ViewStateCase::loadingMore:
        return completed ? QStringLiteral("completed") : QStringLiteral("list");
    case ViewStateCase::failure:
        return QStringLiteral("failure");
    case ViewStateCase::noData:
        return QStringLiteral("noData");
    case ViewStateCase::failureWithStatusCode:
        return QStringLiteral("empty");
    case ViewStateCase::loading:
        break;
    }
    return QStringLiteral("loading");
}

bool TodoKindTabRules::showsLoadingOverlay() const
{
    return m_row && m_row->loadingOverlay && m_loader && m_loader->isLoading();
}

int TodoKindTabRules::completedKind() const
{
    return m_row ? int(m_row->completedKind) : -1;
}

QString TodoKindTabRules::listingView() const
{
    return m_row ? m_row->listingView : QString();
}

QString TodoKindTabRules::emptyKey() const
{
    return m_row ? m_row->emptyKey : QString();
}

QString TodoKindTabRules::emptyText() const
{
    if (!m_row)
        return QString();
    switch (m_row->kind) {
    case MyToDoTypeSelecter::activity:
        //% "No activity to-dos found"
        return qtTrId("noActivitiesFount");
    case MyToDoTypeSelecter::course:
        //% "No courses found"
        return qtTrId("noCoursessFount");
    case MyToDoTypeSelecter::event:
        //% "No events found"
        return qtTrId("noEventsFountt");
    case MyToDoTypeSelecter::snippet:
        //% "No snippets found"
        return qtTrId("noSnippetssFount");
    case MyToDoTypeSelecter::session:
        //% "No session to-dos found"
        return qtTrId("noSessionssFount");
    case MyToDoTypeSelecter::assignement:
        //% "No assignment to-dos found"
        return qtTrId("noAssignmentssFount");
    case MyToDoTypeSelecter::all:
        break;
    }
    return QString();
}

QObject *TodoKindTabRules::completedRows()
{
    if (m_row && m_row->takesLoaderRows && m_loader)
        return m_loader->todoFilterModel();
    return &m_stateRows;
}

QString TodoKindTabRules::routesAs() const
{
    if (!m_row || m_row->routesAs == ToDoTypes::all)
        return QString();
    return typeText(m_row->routesAs);
}

bool TodoKindTabRules::opensLearningPath() const
{
    return m_row && m_row->opensLearningPath;
}

void TodoKindTabRules::load()
{
    if (!m_loader || !m_filter || !m_row)
        return;
    // The kind's own search text, as the screen's model keeps it for this kind.
    TodoListingViewModel *own = m_main ? m_main->loaderFor(m_row->kind) : nullptr;
    const QString searchText = own ? own->searchText() : m_loader->searchText();
    m_loader->searchForFilter(searchText, m_filter->todoFilterStatus(), m_filter->todoFilterPriority(),
                              m_filter->todoFilterAssigne(), m_filter->isFiltering(),
                              m_filter->isCompleted());
}

void TodoKindTabRules::appear()
{
    load();
    if (m_row && m_row->clearsCourseOptions && m_host)
        m_host->setShowTodoCourseOption(false);
}

void TodoKindTabRules::retry()
{
    if (m_loader)
        m_loader->retry();
}

void TodoKindTabRules::searchNowPass(bool value)
{
    if (!m_loader || !m_filter || !m_row)
        return;
    if (!value) {
        // The echo of the tab's own search sends nothing: that search's request, answered or not,
        // shows the filter in force. Had its reply (a fast failure) come back before the echo, a load
        // here would ask the server a second time.
        if (std::exchange(m_echoOnItsWay, false))
            return;
        // A reset alone would leave the tab on its loading animation with nothing on its way: a tab
        // that resets on a false loads again, unless a request of its loader is already on its way,
        // whose reply shows the filter in force.
        if (m_row->onFalse == TodoKindTab::OnFalse::ignore || m_loader->isLoading())
            return;
        m_loader->reset();
        load();
        return;
    }
    m_loader->reset();
    load();
    if (!m_row->echoesFalse)
        return;
    // Told after this turn, so that no listener hears the false inside its own handling of the true.
    m_echoOnItsWay = true;
    QPointer<FilterSearchViewModel> filter(m_filter);
    QMetaObject::invokeMethod(
        this,
        [filter] {
            if (filter)
                filter->sendSearchNowPass(false);
        },
        Qt::QueuedConnection);
}

void TodoKindTabRules::changed(bool value)
{
    if (value && m_loader)
        m_loader->refreshStraight();
}

QString TodoKindTabRules::failureHeading() const
{
    if (!m_loader)
        return qtTrId("somethingWentWrong");
    return m_loader->failureHeading(m_filter && m_filter->isCompleted());
}
