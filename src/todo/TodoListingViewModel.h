#pragma once

#include "api/ServiceError.h"
#include "kit/Result.h"
#include "kit/URLConvertible.h"
#include "kit/URLRequest.h"
#include "todo/TodoData.h"
#include "todo/TodoRowsModel.h"
#include "ui/Pager.h"
#include "ui/ViewState.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

// The to-do list of one kind, in one of two modes. Unpaged (`isCompleted` false, the open to-dos):
// each reply replaces the shown sections (overdue, upcoming, completed, data) and `viewState`. Paged
// (`isCompleted` true, the completed to-dos): pages go through the shared pager, one row per id (the
// first kept, an absent id counting as one id), into `todoFilterData` and `filterViewState`.
//
// Only the reply to the latest request applies: a reset, a new search or filter, or a newer request
// drops the replies still on their way. `isLoading` is true while any request of the loader is on its
// way. A reply without payload is the empty state, never a sign-out; only a 401 that survived the token
// refresh signs the learner out.
class TodoListingViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The to-do tab model makes one loader per kind")

    // The kind's wire value ("all" for every kind).
    Q_PROPERTY(QString type READ typeName CONSTANT)
    Q_PROPERTY(QString placeHolderString READ placeHolderKey CONSTANT)
    Q_PROPERTY(ViewStateCase::Case viewState READ viewStateCase NOTIFY viewStateChanged)
    Q_PROPERTY(QString viewStateMessage READ viewStateMessage NOTIFY viewStateChanged)
    Q_PROPERTY(ViewStateCase::Case filterViewState READ filterViewStateCase NOTIFY filterViewStateChanged)
    Q_PROPERTY(QString filterViewStateMessage READ filterViewStateMessage NOTIFY filterViewStateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // The paged rows gathered so far.
    Q_PROPERTY(PagedListModel *todoFilterData READ todoFilterModel CONSTANT)
    // The sections of the last reply.
    Q_PROPERTY(TodoRowsModel *overdue READ overdueModel CONSTANT)
    Q_PROPERTY(int overdueCount READ overdueCount NOTIFY todoDataChanged)
    Q_PROPERTY(TodoRowsModel *upcoming READ upcomingModel CONSTANT)
    Q_PROPERTY(TodoRowsModel *completed READ completedModel CONSTANT)
    Q_PROPERTY(TodoRowsModel *data READ dataModel CONSTANT)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool isFiltering READ isFiltering WRITE setIsFiltering NOTIFY isFilteringChanged)
    Q_PROPERTY(bool isCompleted READ isCompleted WRITE setIsCompleted NOTIFY isCompletedChanged)
    Q_PROPERTY(int page READ page NOTIFY pagingChanged)
    Q_PROPERTY(int total READ totalCount NOTIFY pagingChanged)

public:
    using ListViewState = ViewState<std::optional<TodoResult>>;
    using FilterViewState = ViewState<QList<TodoData>>;

    explicit TodoListingViewModel(ToDoTypes type, QObject *parent = nullptr);

    ToDoTypes type() const { return m_type; }
    QString typeName() const;
    QString placeHolderKey() const;
    const std::optional<TodoResult> &todoData() const { return m_todoData; }
    const ListViewState &viewState() const { return m_viewState; }
    ViewStateCase::Case viewStateCase() const { return m_viewState.kind(); }
    QString viewStateMessage() const;
    const FilterViewState &filterViewState() const { return m_filterViewState; }
    ViewStateCase::Case filterViewStateCase() const { return m_filterViewState.kind(); }
    QString filterViewStateMessage() const;
    // The failure page's heading of the plain or the completed (filtered) list: the no-connection text
    // when no answer came, the general one otherwise.
    QString failureHeading(bool completed) const;
    const QList<TodoData> &todoFilterData() const { return m_pager.rows(); }
    PagedListModel *todoFilterModel() { return &m_pager; }
    TodoRowsModel *overdueModel() { return &m_overdue; }
    int overdueCount() const;
    TodoRowsModel *upcomingModel() { return &m_upcoming; }
    TodoRowsModel *completedModel() { return &m_completed; }
    TodoRowsModel *dataModel() { return &m_data; }
    bool isLoading() const { return m_inFlight > 0; }

    // Held for the screens; the loader itself never reads or writes it.
    std::optional<TodoData> selectedTodo;

    const QString &searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    const QString &todoFilterStatus() const { return m_todoFilterStatus; }
    void setTodoFilterStatus(const QString &status) { m_todoFilterStatus = status; }
    // Sets of ids, kept in ascending order so that the request's items are always in one order.
    const QList<qint64> &todoFilterPriority() const { return m_todoFilterPriority; }
    void setTodoFilterPriority(const QList<qint64> &priorities);
    const QList<qint64> &todoFilterAssigne() const { return m_todoFilterAssigne; }
    void setTodoFilterAssigne(const QList<qint64> &assigners);
    bool isFiltering() const { return m_isFiltering; }
    void setIsFiltering(bool filtering);
    bool isCompleted() const { return m_isCompleted; }
    void setIsCompleted(bool completed);
    // The page the next request asks for: 1 in unpaged mode.
    int page() const;
    qint64 total() const { return m_total; }
    int totalCount() const { return int(m_total); }

    // The query items of the list request for this page, in the order they go out.
    QList<URLQueryItem> queryItems(int page) const;
    // The list request for this page as it goes out; nothing when no URL can be formed.
    std::optional<URLRequest> listRequest(int page) const;

    // Sends one request for the current page with the current search and filters.
    Q_INVOKABLE void getTodoItems();
    // Applies one decoded reply of the unpaged list (the paged list takes its pages through the pager).
    void handleResult(const TodoResult &result);
    Q_INVOKABLE void retry();
    // Starts again at page 1; `completion` runs after this reply and after every later one handled,
    // until another refresh replaces it.
    void refresh(std::function<void()> completion);
    // Page 1, no data, no gathered rows, `viewState` loading; replies on their way are dropped.
    Q_INVOKABLE void reset();
    // The same, with both view states left as they are.
    Q_INVOKABLE void resetDatas();
    Q_INVOKABLE void fetchDatas();
    // Stores the search and filter values and the mode, starts again at page 1 and sends.
    Q_INVOKABLE void searchForFilter(const QString &searchText, const QString &todoFilterStatus,
                                     const QList<qint64> &todoFilterPriority,
                                     const QList<qint64> &todoFilterAssigne, bool isFiltering,
                                     bool isCompleted);
    Q_INVOKABLE void searchTodos();
    Q_INVOKABLE void cancelTodoSearch();
    Q_INVOKABLE void refreshStraight();
    // Shows this state as if a reply had led to it (tours and screen tests); sends nothing.
    void showForPreview(ListViewState state) { setViewState(std::move(state)); }
    // Shows a request as on its way (tours and screen tests); sends nothing, and nothing ends it.
    void showRequestForPreview() { requestStarted(); }
    // Answers every request from `pages` at once, as if the server had sent the page (tours, screen
    // tests, benches); a page it has no answer for (nothing) stays on its way. Sends nothing.
    void answerForPreview(std::function<std::optional<TodoResult>(int page)> pages)
    {
        m_previewPages = std::move(pages);
    }
    // The next page of the paged list; nothing while a page is on its way or after the last one.
    Q_INVOKABLE void fetchMoreData();
    // Whether fetchMoreData() would ask for a page now.
    bool wouldFetchMore() const;

signals:
    void viewStateChanged();
    void filterViewStateChanged();
    void isLoadingChanged();
    void todoDataChanged();
    void searchTextChanged();
    void isFilteringChanged();
    void isCompletedChanged();
    void pagingChanged();

private:
    // Which request a reply answers: the unpaged generation, or the pager's request.
    struct Sent {
        bool paged = false;
        quint64 generation = 0;
        PageRequest page;
    };

    void send(const Sent &sent);
    void sendPage(const PageRequest &request);
    void answer(const Sent &sent, const Result<TodoResult, ServiceError> &result, std::optional<int> status);
    void applyPage(const PageRequest &request, const TodoResult &result);
    void applyGroups(const TodoResult &result);
    void fail(const Sent &sent, const ServiceError &error, std::optional<int> status);
    bool isCurrent(const Sent &sent) const;
    // Drops every reply still on its way.
    void supersede();
    void setTodoData(std::optional<TodoResult> data);
    void setViewState(ListViewState state);
    void setFilterViewState(FilterViewState state);
    void requestStarted();
    void requestEnded();
    void fetchComplete();

    ToDoTypes m_type;
    std::optional<TodoResult> m_todoData;
    ListViewState m_viewState;
    FilterViewState m_filterViewState;
    Pager<TodoData, qint64> m_pager;
    int m_pagedState = 0;
    TodoRowsModel m_overdue;
    TodoRowsModel m_upcoming;
    TodoRowsModel m_completed;
    TodoRowsModel m_data;
    std::function<void()> m_onFetchComplete;
    std::function<std::optional<TodoResult>(int page)> m_previewPages;
    int m_inFlight = 0;
    quint64 m_generation = 0;
    qint64 m_total = 0;
    bool m_isFiltering = false;
    bool m_isCompleted = false;
    QString m_searchText;
    QString m_todoFilterStatus;
    QList<qint64> m_todoFilterPriority;
    QList<qint64> m_todoFilterAssigne;
};
