#include "todo/TodoCompletedList.h"

#include "feedback/FeedbackState.h"
#include "learningpath/LearningPathRoutes.h"
#include "todo/FilterSearchViewModel.h"
#include "todo/ToDoMainViewModel.h"
#include "todo/TodoListingViewModel.h"
#include "todo/TodoPages.h"

#include <utility>

const QList<TodoCompletedList> &TodoCompletedList::members()
{
    using C = TodoCompletedList::CompletedFrom;
    static const QList<TodoCompletedList> rows = [] {
        QList<TodoCompletedList> list;
        TodoCompletedList all;
        all.screen = ScreenKind::todoFilterAll;
        all.kind = ToDoTypes::all;
        all.emptyKey = QStringLiteral("noTodoFound");
        all.tappedIndexType = 2;
        all.isCompletedFrom = C::loader;
        all.routesAs = ToDoTypes::all;
        all.playerFollowsContainer = true;
        all.readsLoaderRows = true;
        // The All tab shows no spinner under its cards.
        all.showsSpinner = false;
        list << all;

        TodoCompletedList activity;
        activity.screen = ScreenKind::todoActivityFilter;
        activity.kind = ToDoTypes::activity;
        activity.emptyKey = QStringLiteral("noActivitiesFount");
        activity.tappedIndexType = 1;
        activity.isCompletedFrom = C::filter;
        activity.routesAs = ToDoTypes::activity;
        list << activity;

        TodoCompletedList course;
        course.screen = ScreenKind::todoCoursesFilter;
        course.kind = ToDoTypes::course;
        course.emptyKey = QStringLiteral("noCoursessFount");
        course.routesAs = ToDoTypes::course;
        course.playerFollowsContainer = true;
        list << course;

        TodoCompletedList snippet;
        snippet.screen = ScreenKind::todoSnippetsFilter;
        snippet.kind = ToDoTypes::snippet;
        snippet.emptyKey = QStringLiteral("noSnippetssFount");
        snippet.routesAs = ToDoTypes::snippet;
        snippet.showsSpinner = false;
        list << snippet;

        TodoCompletedList event;
        event.screen = ScreenKind::todoEventsFilter;
        event.kind = ToDoTypes::event;
        event.emptyKey = QStringLiteral("noEventsFountt");
        event.routesAs = ToDoTypes::event;
        list << event;

        TodoCompletedList session;
        session.screen = ScreenKind::todoSessionsFilter;
        session.kind = ToDoTypes::session;
        session.emptyKey = QStringLiteral("noSessionssFount");
        session.routesAs = ToDoTypes::session;
        session.playerFollowsContainer = true;
        session.ownsFeedbackState = true;
        list << session;

        TodoCompletedList assignment = session;
        assignment.screen = ScreenKind::todoAssignmentsFilter;
        assignment.kind = ToDoTypes::assignement;
        assignment.emptyKey = QStringLiteral("noAssignmentssFount");
        assignment.routesAs = ToDoTypes::assignement;
        list << assignment;
        return list;
    }();
    return rows;
}

const TodoCompletedList *TodoCompletedList::member(ScreenKind screen)
{
    for (const TodoCompletedList &row : members()) {
        if (row.screen == screen)
            return &row;
    }
    return nullptr;
}

const TodoCompletedList *TodoCompletedList::forKind(ToDoTypes kind)
{
    for (const TodoCompletedList &row : members()) {
        if (row.kind == kind)
            return &row;
    }
    return nullptr;
}

TodoCompletedListRules::TodoCompletedListRules(QObject *parent)
    : QObject(parent), m_tapped(new TodoAllViewModel(this))
{
}

TodoCompletedListRules::~TodoCompletedListRules()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
}

QString TodoCompletedListRules::kindWire() const
{
    return m_row ? jsonRawValue(m_row->kind) : QString();
}

void TodoCompletedListRules::setKindWire(const QString &wire)
{
    const std::optional<ToDoTypes> kind = toDoTypeFromWire(wire);
    const TodoCompletedList *row = kind ? TodoCompletedList::forKind(*kind) : nullptr;
    if (row == m_row)
        return;
    m_row = row;
    delete m_feedback;
    m_feedback = (row && row->ownsFeedbackState) ? new FeedbackState(this) : nullptr;
    rewire();
}

void TodoCompletedListRules::setLoader(TodoListingViewModel *loader)
{
    if (m_loader == loader)
        return;
    m_loader = loader;
    rewire();
}

void TodoCompletedListRules::setFilterSearchViewModel(FilterSearchViewModel *filter)
{
    if (m_filter == filter)
        return;
    m_filter = filter;
    rewire();
}

void TodoCompletedListRules::rewire()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    if (m_loader) {
        m_connections << connect(m_loader, &TodoListingViewModel::isLoadingChanged, this,
                                 [this] {
                                     if (m_loader && !m_loader->isLoading())
                                         setRefreshing(false);
                                     emit stateChanged();
                                 })
                      << connect(m_loader, &TodoListingViewModel::isCompletedChanged, this,
                                 &TodoCompletedListRules::stateChanged);
    }
    if (m_filter)
        m_connections << connect(m_filter, &FilterSearchViewModel::filterChanged, this,
                                 &TodoCompletedListRules::stateChanged);
    emit inputsChanged();
    emit stateChanged();
}

bool TodoCompletedListRules::cardsCompleted() const
{
    if (m_row && m_row->isCompletedFrom == TodoCompletedList::CompletedFrom::filter)
        return m_filter && m_filter->isCompleted();
    return m_loader && m_loader->isCompleted();
}

bool TodoCompletedListRules::showsSpinner() const
{
    return m_row && m_row->showsSpinner && m_loader && m_loader->isLoading();
}

QObject *TodoCompletedListRules::feedBackVm() const
{
    return m_feedback;
}

bool TodoCompletedListRules::cardShown(int index, int count)
{
    if (!m_loader || index + 1 != count)
        return false;
    if (m_loader->filterViewStateCase() == ViewStateCase::loading)
        return false;
    // With the last page in or a page on its way the loader would only tell its state again, which a
    // kind tab answers with its rows made anew: the last card would come into view again, and again.
    if (!m_loader->wouldFetchMore())
        return false;
    // After the view has made its rows: a page that comes at once must not change them under it.
    QMetaObject::invokeMethod(
        this,
        [self = QPointer<TodoCompletedListRules>(this)] {
            if (self && self->m_loader)
                self->m_loader->fetchMoreData();
        },
        Qt::QueuedConnection);
    return true;
}

void TodoCompletedListRules::setRefreshing(bool value)
{
    if (m_refreshing == value)
        return;
    m_refreshing = value;
    emit refreshingChanged();
}

void TodoCompletedListRules::refresh()
{
    if (!m_loader)
        return;
    setRefreshing(true);
    QPointer<TodoCompletedListRules> self(this);
    m_loader->refresh([self] {
        if (self)
            self->setRefreshing(false);
    });
    if (!m_loader->isLoading())
        setRefreshing(false);
}

QVariant TodoCompletedListRules::tap(const QVariant &todo, int index)
{
    m_tapped->tappedItemIndex = index;
    m_tapped->tappedItemIndexType = m_row ? m_row->tappedIndexType : 2;
    m_tappedTodo = todo;
    emit tappedTodoChanged();
    const QString asKind =
        (m_row && m_row->routesAs != ToDoTypes::all) ? typeText(m_row->routesAs) : QString();
    return TodoScreens::routeAs(asKind, todo);
}

QVariantMap TodoCompletedListRules::learningPath() const
{
    return TodoScreens::learningPathData(m_filter ? m_filter->learningPathId() : 0);
}
