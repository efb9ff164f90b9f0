#include "todo/TodoListingViewModel.h"

#include "api/ServiceCalls.h"
#include "auth/ForcedSignOut.h"
#include "base/LocalizationManager.h"
#include "kit/Console.h"
#include "kit/HTTPError.h"

#include <QPointer>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

// The route of the hand-built list request; the edition's prefix goes in front of it.
const QString listPath = QStringLiteral("/todo");

// Rows without an id share this one id, so that only the first of them stays.
constexpr qint64 absentId = std::numeric_limits<qint64>::min();

QString noTodoData()
{
    return localized(QStringLiteral("No todo data found"));
}

QList<Pager<TodoData, qint64>::Role> pagerRoles()
{
    QList<Pager<TodoData, qint64>::Role> roles;
    for (const TodoRole &role : todoRoles())
        roles.append({role.name, role.value});
    return roles;
}

QList<qint64> ascendingSet(QList<qint64> ids)
{
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

QString describe(const ServiceError &error)
{
    return error.localizedDescription();
}

} // namespace

TodoListingViewModel::TodoListingViewModel(ToDoTypes type, QObject *parent)
    : QObject(parent), m_type(type),
      m_pager(pagerRoles(), true, nullptr, [](const TodoData &todo) { return todo.id.value_or(absentId); })
{
    m_pagedState = m_pager.addState([this](const PageRequest &request) { sendPage(request); });
}

QString TodoListingViewModel::typeName() const
{
    return jsonRawValue(m_type);
}

QString TodoListingViewModel::placeHolderKey() const
{
    return placeHolderString(m_type);
}

QString TodoListingViewModel::viewStateMessage() const
{
    if (const std::optional<QString> message = m_viewState.message())
        return *message;
    if (const ServiceError *error = m_viewState.error())
        return describe(*error);
    return QString();
}

QString TodoListingViewModel::filterViewStateMessage() const
{
    if (const std::optional<QString> message = m_filterViewState.message())
        return *message;
    if (const ServiceError *error = m_filterViewState.error())
        return describe(*error);
    return QString();
}

int TodoListingViewModel::overdueCount() const
{
    return m_todoData && m_todoData->overdue ? int(m_todoData->overdue->count.value_or(0)) : 0;
}

void TodoListingViewModel::setSearchText(const QString &text)
{
    if (m_searchText == text)
        return;
    m_searchText = text;
    emit searchTextChanged();
}

void TodoListingViewModel::setTodoFilterPriority(const QList<qint64> &priorities)
{
    m_todoFilterPriority = ascendingSet(priorities);
}

void TodoListingViewModel::setTodoFilterAssigne(const QList<qint64> &assigners)
{
    m_todoFilterAssigne = ascendingSet(assigners);
}

void TodoListingViewModel::setIsFiltering(bool filtering)
{
    if (m_isFiltering == filtering)
        return;
    m_isFiltering = filtering;
    emit isFilteringChanged();
}

void TodoListingViewModel::setIsCompleted(bool completed)
{
    if (m_isCompleted == completed)
        return;
    m_isCompleted = completed;
    emit isCompletedChanged();
    emit pagingChanged();
}

int TodoListingViewModel::page() const
{
    return m_isCompleted ? m_pager.page(m_pagedState) : 1;
}

QList<URLQueryItem> TodoListingViewModel::queryItems(int page) const
{
    QList<URLQueryItem> items{{QStringLiteral("filters[status]"), m_todoFilterStatus}};
    if (m_type != ToDoTypes::all)
        items.append({QStringLiteral("filters[type][0]"), typeText(m_type)});
    items.append({QStringLiteral("page"), QString::number(page)});
    items.append({QStringLiteral("search"), m_searchText});
    for (qsizetype i = 0; i < m_todoFilterAssigne.size(); ++i)
        items.append(
            {QStringLiteral("filters[assigned_by][%1]").arg(i), QString::number(m_todoFilterAssigne.at(i))});
    for (qsizetype i = 0; i < m_todoFilterPriority.size(); ++i)
        items.append(
            {QStringLiteral("filters[priority][%1]").arg(i), QString::number(m_todoFilterPriority.at(i))});
    return items;
}

void TodoListingViewModel::getTodoItems()
{
    if (m_isCompleted) {
        m_pager.setActiveState(m_pagedState);
        if (!m_pager.load(m_pagedState))
            Console::print(lcTodo, QStringLiteral("A page of the to-do list is still on its way"));
        return;
    }
    Sent sent;
    sent.generation = ++m_generation;
    send(sent);
}

void TodoListingViewModel::sendPage(const PageRequest &request)
{
    Sent sent;
    sent.paged = true;
    sent.generation = m_generation;
    sent.page = request;
    send(sent);
}

std::optional<URLRequest> TodoListingViewModel::listRequest(int page) const
{
    return Service::makeURLRequest(listPath, queryItems(page), HTTPMethod::get());
}

void TodoListingViewModel::send(const Sent &sent)
{
    Console::print(lcTodo, QStringLiteral("Todo list of ") + typeName() + QStringLiteral(", search: ") +
                               m_searchText);
    const std::optional<URLRequest> request = listRequest(sent.paged ? sent.page.page : 1);
    if (!request) {
        // Nothing goes out and no reply will come: the list fails at once instead of loading for ever.
        fail(sent,
             ServiceError::noInternetConnection(
                 AnyError(HTTPError::invalidURL(std::make_shared<URLString>(listPath))), QString()),
             std::nullopt);
        return;
    }
    requestStarted();
    if (m_previewPages) {
        if (const std::optional<TodoResult> page = m_previewPages(sent.paged ? sent.page.page : 1))
            answer(sent, Result<TodoResult, ServiceError>::success(*page), 200);
        return;
    }
    QPointer<TodoListingViewModel> self(this);
    Service::urlResultWithQueriesAsArray<TodoResult>(
        *request, false, [self, sent](Result<TodoResult, ServiceError> result, std::optional<int> status) {
            if (self)
                self->answer(sent, result, status);
        });
}

bool TodoListingViewModel::isCurrent(const Sent &sent) const
{
    return sent.generation == m_generation && (!sent.paged || m_pager.isCurrent(sent.page));
}

void TodoListingViewModel::answer(const Sent &sent, const Result<TodoResult, ServiceError> &result,
                                  std::optional<int> status)
{
    if (!isCurrent(sent)) {
        // Superseded by a reset, a new search or filter, or a newer request.
        if (sent.paged)
            m_pager.fail(sent.page);
        Console::print(lcTodo,
                       QStringLiteral("A to-do list reply that no longer answers the list is dropped"));
    } else if (result.isSuccess()) {
        Console::print(lcTodo, QStringLiteral("Todo list reply decoded"));
        if (sent.paged)
            applyPage(sent.page, result.value());
        else
            applyGroups(result.value());
        fetchComplete();
    } else {
        fail(sent, result.error(), status);
    }
    requestEnded();
}

void TodoListingViewModel::handleResult(const TodoResult &result)
{
    applyGroups(result);
    fetchComplete();
}

void TodoListingViewModel::applyGroups(const TodoResult &result)
{
    setTodoData(result);
    m_total = result.total.value_or(0);
    emit pagingChanged();
    const bool noOverdue = result.overdue && result.overdue->data && result.overdue->data->isEmpty();
    const bool noUpcoming = result.upcoming && result.upcoming->isEmpty();
    const bool noRows = !result.data || result.data->isEmpty();
    if (noOverdue && noUpcoming && noRows)
        setViewState(ListViewState::noData(noTodoData()));
    else
        setViewState(ListViewState::success(m_todoData));
}

void TodoListingViewModel::applyPage(const PageRequest &request, const TodoResult &result)
{
    setTodoData(result);
    m_total = result.total.value_or(0);
    // The counter moves on only when the reply says it holds the page asked for.
    const bool advance = result.currentPage && *result.currentPage == request.page;
    if (!advance)
        Console::print(lcTodo, QStringLiteral("The page counter stays at %1").arg(request.page));
    m_pager.accept(request, result.data.value_or(QList<TodoData>()), result.total, advance);
    emit pagingChanged();
    if (m_pager.rows().isEmpty())
        setFilterViewState(FilterViewState::noData(noTodoData()));
    else
        setFilterViewState(FilterViewState::success(m_pager.rows()));
}

void TodoListingViewModel::fail(const Sent &sent, const ServiceError &error, std::optional<int> status)
{
    const FailureOutcome outcome = failureOutcome(error, status);
    if (sent.paged && outcome == FailureOutcome::noData) {
        // A reply without payload ends the paged list like an empty page.
        m_pager.accept(sent.page, QList<TodoData>(), 0);
        emit pagingChanged();
        if (m_pager.rows().isEmpty())
            setFilterViewState(FilterViewState::noData(noTodoData()));
        else
            setFilterViewState(FilterViewState::success(m_pager.rows()));
        fetchComplete();
        return;
    }
    if (sent.paged) {
        m_pager.fail(sent.page);
        // The paged list never stays loading: the failure, or what was gathered before it.
        if (m_pager.rows().isEmpty())
            setFilterViewState(FilterViewState::failure(error));
        else
            setFilterViewState(FilterViewState::success(m_pager.rows()));
    }
    switch (outcome) {
    case FailureOutcome::signOut:
        Console::print(lcTodo, QStringLiteral("Todo list refused: %1").arg(status.value_or(0)));
        forcedSignOut(status);
        return;
    case FailureOutcome::noData:
        setViewState(ListViewState::noData(noTodoData()));
        fetchComplete();
        return;
    case FailureOutcome::statusPage:
        setViewState(ListViewState::failureWithStatusCode(status.value_or(0)));
        return;
    case FailureOutcome::failure:
        setViewState(ListViewState::failure(error));
        return;
    }
}

void TodoListingViewModel::retry()
{
    setViewState(ListViewState::loading());
    getTodoItems();
}

void TodoListingViewModel::refresh(std::function<void()> completion)
{
    reset();
    m_onFetchComplete = std::move(completion);
    getTodoItems();
}

void TodoListingViewModel::supersede()
{
    ++m_generation;
    m_pager.restart();
    emit pagingChanged();
}

void TodoListingViewModel::reset()
{
    supersede();
    setTodoData(std::nullopt);
    setViewState(ListViewState::loading());
}

void TodoListingViewModel::resetDatas()
{
    supersede();
    setTodoData(std::nullopt);
}

void TodoListingViewModel::fetchDatas()
{
    getTodoItems();
}

void TodoListingViewModel::searchForFilter(const QString &searchText, const QString &todoFilterStatus,
                                           const QList<qint64> &todoFilterPriority,
                                           const QList<qint64> &todoFilterAssigne, bool isFiltering,
                                           bool isCompleted)
{
    setSearchText(searchText);
    setTodoFilterStatus(todoFilterStatus);
    setTodoFilterPriority(todoFilterPriority);
    setTodoFilterAssigne(todoFilterAssigne);
    setIsFiltering(isFiltering);
    setIsCompleted(isCompleted);
    // A new search or filter starts a new list: rows of the one before are not mixed into it.
    supersede();
    setTodoData(std::nullopt);
    if (m_isCompleted)
        setFilterViewState(FilterViewState::loading());
    getTodoItems();
}

void TodoListingViewModel::searchTodos()
{
    reset();
    getTodoItems();
}

void TodoListingViewModel::cancelTodoSearch()
{
    setSearchText(QString());
    reset();
    getTodoItems();
}

void TodoListingViewModel::refreshStraight()
{
    reset();
    fetchDatas();
}

bool TodoListingViewModel::wouldFetchMore() const
{
    return !m_pager.isInFlight(m_pagedState) && m_pager.hasMore(m_pagedState);
}

void TodoListingViewModel::fetchMoreData()
{
    if (m_pager.isInFlight(m_pagedState))
        return;
    if (!m_pager.hasMore(m_pagedState)) {
        setFilterViewState(FilterViewState::success(m_pager.rows()));
        return;
    }
    Console::print(lcTodo, QStringLiteral("Todo list, more: page %1").arg(m_pager.page(m_pagedState)));
    setFilterViewState(FilterViewState::loadingMore(m_pager.rows()));
    m_pager.loadMore(m_pagedState);
}

void TodoListingViewModel::setTodoData(std::optional<TodoResult> data)
{
    m_todoData = std::move(data);
    const auto rows = [](const std::optional<QList<TodoData>> &list) {
        return list.value_or(QList<TodoData>());
    };
    m_overdue.setRows(m_todoData && m_todoData->overdue ? rows(m_todoData->overdue->data)
                                                        : QList<TodoData>());
    m_upcoming.setRows(m_todoData ? rows(m_todoData->upcoming) : QList<TodoData>());
    m_completed.setRows(m_todoData ? rows(m_todoData->completed) : QList<TodoData>());
    m_data.setRows(m_todoData ? rows(m_todoData->data) : QList<TodoData>());
    emit todoDataChanged();
}

void TodoListingViewModel::setViewState(ListViewState state)
{
    m_viewState = std::move(state);
    emit viewStateChanged();
}

void TodoListingViewModel::setFilterViewState(FilterViewState state)
{
    m_filterViewState = std::move(state);
    emit filterViewStateChanged();
}

void TodoListingViewModel::requestStarted()
{
    if (m_inFlight++ == 0)
        emit isLoadingChanged();
}

void TodoListingViewModel::requestEnded()
{
    if (m_inFlight > 0 && --m_inFlight == 0)
        emit isLoadingChanged();
}

void TodoListingViewModel::fetchComplete()
{
    if (m_onFetchComplete) {
        // A copy: the completion may start another refresh, which replaces it.
        const std::function<void()> completion = m_onFetchComplete;
        completion();
    }
}

QString TodoListingViewModel::failureHeading(bool completed) const
{
    return ::failureHeading(completed ? m_filterViewState.error() : m_viewState.error());
}
