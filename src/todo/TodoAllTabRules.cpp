#include "todo/TodoAllTabRules.h"

#include "todo/DeleteTodoViewModel.h"
#include "todo/FilterSearchViewModel.h"
#include "todo/ToDoMainViewModel.h"
#include "todo/TodoAddActivityViewmodel.h"
#include "todo/TodoAddCourseViewModel.h"
#include "todo/TodoListingViewModel.h"

TodoSections TodoSections::of(const std::optional<TodoResult> &page)
{
    TodoSections sections;
    if (!page)
        return sections;
    if (const std::optional<Overdue> &overdue = page->overdue) {
        sections.overdueCards = overdue->data ? int(overdue->data->size()) : 0;
        sections.showsOverdueHeader = !(overdue->data && overdue->data->isEmpty());
        // The count the page gives, else the cards it holds.
        sections.overdueCount = overdue->count.value_or(sections.overdueCards);
    }
    sections.showsViewMore = sections.overdueCards > collapsedOverdueCards;
    if (page->upcoming) {
        sections.upcomingCards = int(page->upcoming->size());
        sections.showsUpcomingHeader = !page->upcoming->isEmpty();
    }
    return sections;
}

TodoSectionsModel::TodoSectionsModel(QObject *parent) : QObject(parent) {}

void TodoSectionsModel::setLoader(TodoListingViewModel *loader)
{
    if (m_loader == loader)
        return;
    if (m_loader)
        disconnect(m_loader, nullptr, this, nullptr);
    m_loader = loader;
    if (loader) {
        connect(loader, &TodoListingViewModel::todoDataChanged, this, &TodoSectionsModel::update);
        connect(loader, &TodoListingViewModel::viewStateChanged, this, &TodoSectionsModel::viewStateMoved);
    }
    setRefreshing(false);
    emit loaderChanged();
    update();
}

void TodoSectionsModel::update()
{
    m_sections = TodoSections::of(m_loader ? m_loader->todoData() : std::nullopt);
    emit sectionsChanged();
}

void TodoSectionsModel::viewStateMoved()
{
    if (!m_refreshing || !m_loader)
        return;
    // The completion runs only after a handled reply; a failed one ends the refresh here.
    const ViewStateCase::Case state = m_loader->viewStateCase();
    if (state == ViewStateCase::failure || state == ViewStateCase::failureWithStatusCode)
        setRefreshing(false);
}

void TodoSectionsModel::refresh()
{
    if (!m_loader)
        return;
    const quint64 generation = ++m_refreshGeneration;
    setRefreshing(true);
    QPointer<TodoSectionsModel> self(this);
    m_loader->refresh([self, generation] {
        if (self && self->m_refreshGeneration == generation)
            self->setRefreshing(false);
    });
}

void TodoSectionsModel::setRefreshing(bool refreshing)
{
    if (m_refreshing == refreshing)
        return;
    m_refreshing = refreshing;
    emit refreshingChanged();
}

TodoAllTabRules::TodoAllTabRules(QObject *parent) : QObject(parent) {}

void TodoAllTabRules::setAllViewModel(TodoListingViewModel *loader)
{
    if (m_all == loader)
        return;
    m_all = loader;
    rewire();
}

void TodoAllTabRules::setFilterSearchViewModel(FilterSearchViewModel *filter)
{
    if (m_filter == filter)
        return;
    m_filter = filter;
    rewire();
}

void TodoAllTabRules::setToDoMainViewModel(ToDoMainViewModel *main)
{
    if (m_main == main)
        return;
    m_main = main;
    emit inputsChanged();
}

void TodoAllTabRules::setAddtoDoViewModel(TodoAddCourseViewModel *addCourse)
{
    if (m_addCourse == addCourse)
        return;
    m_addCourse = addCourse;
    rewire();
}

void TodoAllTabRules::setTodoAddActivityVM(TodoAddActivityViewmodel *addActivity)
{
    if (m_addActivity == addActivity)
        return;
    m_addActivity = addActivity;
    rewire();
}

void TodoAllTabRules::setDeleteTodoVM(DeleteTodoViewModel *deleteTodo)
{
    if (m_delete == deleteTodo)
        return;
    m_delete = deleteTodo;
    rewire();
}

void TodoAllTabRules::rewire()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    if (m_all) {
        m_connections << connect(m_all, &TodoListingViewModel::viewStateChanged, this,
                                 &TodoAllTabRules::contentChanged);
        m_connections << connect(m_all, &TodoListingViewModel::filterViewStateChanged, this,
                                 &TodoAllTabRules::contentChanged);
    }
    if (m_filter) {
        m_connections << connect(m_filter, &FilterSearchViewModel::filterChanged, this,
                                 &TodoAllTabRules::contentChanged);
        m_connections << connect(m_filter, &FilterSearchViewModel::searchNowPass, this,
                                 &TodoAllTabRules::searchNowPass);
    }
    if (m_addCourse) {
        m_connections << connect(m_addCourse, &TodoAddCourseViewModel::dismissPage, this,
                                 &TodoAllTabRules::changed);
        m_connections << connect(m_addCourse, &TodoAddCourseViewModel::dismissEditPage, this,
                                 &TodoAllTabRules::changed);
    }
    if (m_addActivity) {
        m_connections << connect(m_addActivity, &TodoAddActivityViewmodel::reload, this,
                                 &TodoAllTabRules::changed);
        m_connections << connect(m_addActivity, &TodoAddActivityViewmodel::dismissTodoPage, this,
                                 &TodoAllTabRules::changed);
    }
    if (m_delete) {
        m_connections << connect(m_delete, &DeleteTodoViewModel::showActivityDeleteToast, this,
                                 &TodoAllTabRules::changed);
        m_connections << connect(m_delete, &DeleteTodoViewModel::showDeleteToast, this,
                                 &TodoAllTabRules::changed);
    }
    emit inputsChanged();
    emit contentChanged();
}

QString TodoAllTabRules::content() const
{
    if (!m_all)
        return QStringLiteral("loading");
    const bool completed = m_filter && m_filter->isCompleted();
    const ViewStateCase::Case state = completed ? m_all->filterViewStateCase() : m_all->viewStateCase();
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

void TodoAllTabRules::appear()
{
    if (!m_all || !m_filter)
        return;
    m_all->searchForFilter(m_filter->searchText(), m_filter->todoFilterStatus(),
                           m_filter->todoFilterPriority(), m_filter->todoFilterAssigne(),
                           m_filter->isFiltering(), m_filter->isCompleted());
}

void TodoAllTabRules::retry()
{
    if (m_all)
        m_all->retry();
}

void TodoAllTabRules::searchNowPass(bool value)
{
    if (!value || !m_all || !m_filter)
        return;
    m_all->reset();
    // The All loader's own text (the screen's allToDoViewModel).
    const QString searchText = m_all->searchText();
    m_all->searchForFilter(searchText, m_filter->todoFilterStatus(), m_filter->todoFilterPriority(),
                           m_filter->todoFilterAssigne(), m_filter->isFiltering(), m_filter->isCompleted());
    // Told after this turn, so that no subscriber hears the false inside its own handling of the true.
    QPointer<FilterSearchViewModel> filter(m_filter);
    QMetaObject::invokeMethod(
        this,
        [filter] {
            if (filter)
                filter->sendSearchNowPass(false);
        },
        Qt::QueuedConnection);
}

void TodoAllTabRules::changed(bool value)
{
    if (value && m_all)
        m_all->refreshStraight();
}

QString TodoAllTabRules::failureHeading() const
{
    if (!m_all)
        return qtTrId("somethingWentWrong");
    return m_all->failureHeading(m_filter && m_filter->isCompleted());
}
