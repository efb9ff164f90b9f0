#pragma once

#include "api/ServiceCalls.h"
#include "api/ServiceError.h"
#include "auth/ForcedSignOut.h"
#include "kit/Console.h"
#include "kit/HTTPError.h"
#include "kit/Result.h"
#include "kit/URLConvertible.h"
#include "kit/URLRequest.h"
#include "ui/Pager.h"
#include "ui/ViewState.h"

#include <QObject>
#include <QPointer>
#include <QScopedValueRollback>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class SettingsStore;

// What every paged list of the app shares and its screens bind to: the state, the loading flag, the
// mode (plain or filtered) and the paging figures, and the operations every list has. The machine
// itself is ListMachine<Kind>; the list view (qml/ui/PagedListView.qml) reads only this face.
class PagedListBase : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each list is made by its screen's owner")
    Q_PROPERTY(ViewStateCase::Case viewState READ viewStateCase NOTIFY viewStateChanged)
    // The empty state's text, or the failure's text; empty in the other states.
    Q_PROPERTY(QString viewStateMessage READ viewStateMessage NOTIFY viewStateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool isfilter READ isfilter WRITE setIsfilter NOTIFY isfilterChanged)
    Q_PROPERTY(bool fromMainView READ fromMainView WRITE setFromMainView NOTIFY fromMainViewChanged)
    // The next page of each request, and the total of its latest reply.
    Q_PROPERTY(int page READ page NOTIFY pagingChanged)
    Q_PROPERTY(int filterPage READ filterPage NOTIFY pagingChanged)
    Q_PROPERTY(int total READ total NOTIFY pagingChanged)
    Q_PROPERTY(int filterTotalPage READ filterTotalPage NOTIFY pagingChanged)
    // The merged rows, one per id, with the kind's roles.
    Q_PROPERTY(PagedListModel *rowsModel READ rowsModel CONSTANT)
    // A later page failed while rows are shown: the view keeps them and offers the page again.
    Q_PROPERTY(bool pageFailed READ pageFailed NOTIFY viewStateChanged)
    // The page a list screen shows now: "loading", "list", "empty" or "error" (pageFor()).
    Q_PROPERTY(QString listPage READ listPage NOTIFY viewStateChanged)
    // The failure page's heading: the no-connection text when no answer came at all, the general one
    // otherwise (failureHeading()).
    Q_PROPERTY(QString failureHeading READ failureHeadingText NOTIFY viewStateChanged)

public:
    // The one choice of a list screen's page: the loading page while the first page loads; the rows
    // while there are some to show, a later page that failed included (the rows stay, with the page's
    // retry below the last); the empty page when the pages brought no row; the failure page, with its
    // retry, when the first page failed or the server refused the request with a status code (never a
    // blank page).
    static QString pageFor(ViewStateCase::Case state, bool hasRows);
    QString listPage() const { return pageFor(viewStateCase(), hasRows()); }

    bool isLoading() const { return m_isLoading; }
    bool isfilter() const { return m_isfilter; }
    void setIsfilter(bool filter);
    bool fromMainView() const { return m_fromMainView; }
    void setFromMainView(bool fromMainView);

    virtual ViewStateCase::Case viewStateCase() const = 0;
    virtual QString viewStateMessage() const = 0;
    virtual int page() const = 0;
    virtual int filterPage() const = 0;
    virtual int total() const = 0;
    virtual int filterTotalPage() const = 0;
    virtual PagedListModel *rowsModel() = 0;
    virtual bool pageFailed() const = 0;
    virtual bool hasRows() const = 0;
    virtual QString failureHeadingText() const = 0;

    // A restart of the current mode: page 1, no rows, loading, one request.
    Q_INVOKABLE virtual void reload() = 0;
    // The next page of the current mode, when the list has one and none is on its way.
    Q_INVOKABLE virtual void fetchMore() = 0;
    // The current mode's page that failed asked for again, loading; the rows held stay. (The list view's
    // retry below the last row asks with fetchMore(), which shows the rows meanwhile.)
    Q_INVOKABLE virtual void retryPage() = 0;
    // A restart; `completion` runs after this page and after every later page handled, until another
    // refresh replaces it.
    void refresh(std::function<void()> completion)
    {
        m_onFetchComplete = std::move(completion);
        reloadForRefresh();
    }

signals:
    void viewStateChanged();
    void isLoadingChanged();
    void isfilterChanged();
    void fromMainViewChanged();
    void pagingChanged();

protected:
    explicit PagedListBase(SettingsStore *store, QObject *parent) : QObject(parent), m_store(store) {}

    // The restart a refresh makes; the current mode's unless a list says otherwise.
    virtual void reloadForRefresh() { reload(); }
    // "page" and "pageSize".
    static QList<URLQueryItem> pageItems(int page, qint64 pageSize);

    // A store given to the list replaces the process-wide one (tests).
    SettingsStore *m_store = nullptr;
    std::function<void()> m_onFetchComplete;
    bool m_isLoading = false;
    bool m_isfilter = false;
    bool m_fromMainView = false;
};

// The list machine over a kind descriptor:
//   Row, Page           the row and its page record (a PageEnvelope or the list's own);
//   pageSize            the rows a page asks for;
//   hasFilter           whether the list has a filtered request beside the plain one;
//   path()              the route of the hand-built request (the edition's prefix goes in front);
//   emptyText()         the empty state's text;
//   roles(), idOf(row)  the rows' roles and the id they are kept once by;
//   logArea             the console area of the list's trace, and droppedPageTrace() its line for a
//                       page dropped because the list started again;
//   deduplicates        (optional, true when absent) whether a row whose id the list holds is left out;
//   statusPagesFail     (optional, false when absent) whether a refusal with a status code (400, 404,
//                       422) is the failure state rather than the status-code state.
// Plain and filtered are two states of one shared pager (de-duplication on unless the kind says
// otherwise): each keeps its page and total, one page in flight, and a reply to a request that a
// restart superseded, or a second delivery of one, is dropped. Paging stops on the last page or on a page
// that brings no new row.
//
// Failures go through stateForFailure(): a reply without payload ends the list like an empty page (the
// rows held stay; the kind's empty text when none), a 401 that survived the token refresh signs the
// learner out once, even when the list that asked is gone, and leaves the state as it is; everything
// else is the failure state, the rows held kept.
//
// `Base` is PagedListBase or a face of a family of lists derived from it (one QObject class, since a
// template cannot declare properties), built from the store and the parent.
template <class Kind, class Base = PagedListBase> class ListMachine : public Base {
public:
    using ListKind = Kind;
    using Row = typename Kind::Row;
    using Page = typename Kind::Page;
    using ListViewState = ViewState<QList<Row>>;
    using PageReply = std::function<void(Result<Page, ServiceError>, std::optional<int>)>;
    // Where pages come from instead of the server, for the tour, the benches and tests: asked for each
    // page the list sends (filtered or plain, its number), it answers through `reply` as the server's
    // reply step would, at once or later. An empty source puts the server back.
    using PageSource = std::function<void(bool filtered, int page, PageReply reply)>;

    static constexpr qint64 pageSize = Kind::pageSize;

    const ListViewState &viewState() const { return m_viewState; }
    ViewStateCase::Case viewStateCase() const override { return m_viewState.kind(); }
    QString viewStateMessage() const override
    {
        if (const std::optional<QString> message = m_viewState.message())
            return *message;
        if (const ServiceError *error = m_viewState.error())
            return error->localizedDescription();
        return QString();
    }
    QString failureHeadingText() const override { return failureHeading(m_viewState.error()); }
    const QList<Row> &rows() const { return m_pager.rows(); }
    PagedListModel *rowsModel() override { return &m_pager; }
    int page() const override { return m_pager.page(m_plain); }
    int filterPage() const override { return m_pager.page(m_filtered); }
    int total() const override { return int(m_pager.total(m_plain)); }
    int filterTotalPage() const override { return int(m_pager.total(m_filtered)); }
    bool pageFailed() const override
    {
        return m_viewState.kind() == ViewStateCase::failure && !m_pager.rows().isEmpty();
    }
    bool hasRows() const override { return !m_pager.rows().isEmpty(); }
    void setPageSource(PageSource source) { m_pageSource = std::move(source); }

    // The query items of a page request, in the order they go out: the kind's leading items, "page"
    // and "pageSize", then, in the filtered request, the filter's items.
    QList<URLQueryItem> pageQueryItems(bool filtered, int page) const
    {
        QList<URLQueryItem> items = leadingItems();
        items.append(PagedListBase::pageItems(page, pageSize));
        if (filtered)
            items.append(filterItems());
        return items;
    }
    QList<URLQueryItem> filterQueryItems(int page) const { return pageQueryItems(true, page); }
    // The filtered request for this page as it goes out; nothing when no URL can be formed.
    std::optional<URLRequest> filteredRequest(int page) const { return requestWith(filterQueryItems(page)); }

    // The page of the plain or the filtered request (the first after a restart); nothing while one of
    // it is on its way.
    void load(bool filtered) { m_pager.load(stateOf(filtered)); }
    void loadCurrent() { load(this->m_isfilter); }

    void reload() override { reloadIn(this->m_isfilter); }

    void fetchMore() override { fetchMoreIn(this->m_isfilter); }
    // The next page of that request, when the list has one and none is on its way.
    void fetchMoreIn(bool filtered)
    {
        const int state = stateOf(filtered);
        if (m_pager.isInFlight(state))
            return;
        if (m_pager.rows().isEmpty() || !m_pager.hasMore(state)) {
            // Nothing more to ask for: a list already showing its rows announces nothing, or a view
            // whose last card asks on every announcement would ask again and again.
            if (!m_pager.rows().isEmpty() && m_viewState.kind() != ViewStateCase::success)
                setViewState(ListViewState::success(m_pager.rows()));
            return;
        }
        Console::print(Kind::logArea, QStringLiteral("Next page: ") + QString::number(m_pager.page(state)));
        setViewState(ListViewState::loadingMore(m_pager.rows()));
        m_pager.loadMore(state);
    }

    void retryPage() override
    {
        const int state = stateOf(this->m_isfilter);
        if (m_pager.isInFlight(state))
            return;
        setViewState(ListViewState::loading());
        m_pager.setActiveState(state);
        m_pager.load(state);
    }

    // Shows `rows` as a first page without asking the server, then `state` (loading, noData and failure
    // replace what the rows would show): the tour's and the render tests' fixed lists.
    void showForPreview(const QList<Row> &rows, ListViewState state)
    {
        m_pager.restart();
        m_pager.setActiveState(m_plain);
        if (!rows.isEmpty()) {
            m_previewRows = rows;
            m_pager.load(m_plain);
        }
        emit this->pagingChanged();
        updateLoading();
        setViewState(std::move(state));
    }

protected:
    explicit ListMachine(SettingsStore *store, QObject *parent)
        : Base(store, parent),
          m_pager(Kind::roles(), deduplicates(), nullptr, [](const Row &row) { return Kind::idOf(row); })
    {
        m_plain = m_pager.addState([this](const PageRequest &request) { send(request); });
        if constexpr (Kind::hasFilter)
            m_filtered = m_pager.addState([this](const PageRequest &request) { send(request); });
        else
            m_filtered = m_plain;
        QObject::connect(&m_pager, &PagedListModel::loadingChanged, this, [this] { updateLoading(); });
    }

    // What goes before "page" in every request of the list, and the filter's items after "pageSize".
    virtual QList<URLQueryItem> leadingItems() const { return {}; }
    virtual QList<URLQueryItem> filterItems() const { return {}; }
    // The hand-built request with these items: the kind's route under the edition's prefix.
    virtual std::optional<URLRequest> requestWith(const QList<URLQueryItem> &items) const
    {
        return Service::makeURLRequest(Kind::path(), items, HTTPMethod::get());
    }
    // The state a request that cannot be formed ends in at once (nothing goes out, no reply comes).
    virtual ListViewState unformedRequestState() const
    {
        return ListViewState::failure(ServiceError::noInternetConnection(
            AnyError(HTTPError::invalidURL(std::make_shared<URLString>(Kind::path()))), QString()));
    }
    // The plain page's call: by default the hand-built request, as the filtered one goes.
    virtual void sendPlain(const PageRequest &request, PageReply reply)
    {
        sendBuilt(request, requestWith(pageQueryItems(false, request.page)), std::move(reply));
    }
    // Sends a hand-built request, or ends the page at once when there is none.
    void sendBuilt(const PageRequest &request, const std::optional<URLRequest> &urlRequest, PageReply reply)
    {
        if (!urlRequest) {
            m_pager.fail(request);
            setViewState(unformedRequestState());
            updateLoading();
            return;
        }
        Service::urlResultWithQueriesAsArray<Page>(*urlRequest, false, std::move(reply));
    }

    // What a list keeps beside the machine: a page of the plain or filtered request went out, a page
    // was applied, a page failed (a sign-out is no failure here).
    virtual void pageSent(bool filtered) { Q_UNUSED(filtered) }
    virtual void pageApplied() {}
    virtual void pageRefused(bool filtered) { Q_UNUSED(filtered) }

    // A restart without a request: page 1, no rows, loading; a page on its way is superseded (its reply
    // will be dropped).
    void restartList()
    {
        setViewState(ListViewState::loading());
        m_pager.restart();
        emit this->pagingChanged();
        m_pager.setActiveState(m_plain);
        updateLoading();
    }

    // A reply the list will not apply (a list that checks more than the pager does, such as the text
    // the page was asked for): the page is no longer on its way and may be asked for again.
    void dropAnswer(const PageRequest &request)
    {
        Console::print(Kind::logArea, Kind::droppedPageTrace());
        m_pager.fail(request);
        updateLoading();
    }

    // A restart of that request's list: page 1, no rows, loading, one request.
    void reloadIn(bool filtered)
    {
        {
            // The restart and the new first page are one change: isLoading does not blink off between.
            const QScopedValueRollback<bool> restarting(m_restarting, true);
            // The state first: it lets go of the rows, which the pager then empties in place.
            setViewState(ListViewState::loading());
            m_pager.restart();
            emit this->pagingChanged();
            const int state = stateOf(filtered);
            m_pager.setActiveState(state);
            m_pager.load(state);
        }
        updateLoading();
    }

    // Rows a list asked for outside its paging (Pager::merge: held ones brought up to date, new ones
    // added), shown as a success once any are held; the paging stays where it stands.
    void mergeRows(const QList<Row> &rows)
    {
        ListViewState held = std::exchange(m_viewState, ListViewState::loading());
        m_pager.merge(rows);
        if (m_pager.rows().isEmpty()) {
            m_viewState = std::move(held);
            return;
        }
        setViewState(ListViewState::success(m_pager.rows()));
        pageApplied();
    }

    void setViewState(ListViewState state)
    {
        // Screens compare states by case only; every new state is announced.
        m_viewState = std::move(state);
        emit this->viewStateChanged();
    }

    const Pager<Row, qint64> &pager() const { return m_pager; }

private:
    int stateOf(bool filtered) const { return filtered ? m_filtered : m_plain; }

    static constexpr bool deduplicates()
    {
        if constexpr (requires { Kind::deduplicates; })
            return Kind::deduplicates;
        else
            return true;
    }
    static constexpr bool statusPagesFail()
    {
        if constexpr (requires { Kind::statusPagesFail; })
            return Kind::statusPagesFail;
        else
            return false;
    }

    // The one answer of a request: a second delivery is dropped before anything else, a refused session
    // ends whether or not the list is still there.
    PageReply replyFor(const PageRequest &request)
    {
        QPointer<ListMachine> self(this);
        auto answered = std::make_shared<bool>(false);
        return [self, request, answered](Result<Page, ServiceError> result, std::optional<int> status) {
            if (std::exchange(*answered, true))
                return;
            if (!result.isSuccess() && failureOutcome(result.error(), status) == FailureOutcome::signOut)
                forcedSignOut(status);
            if (self)
                self->answer(request, result, status);
        };
    }

    void send(const PageRequest &request)
    {
        const bool filtered = Kind::hasFilter && request.state == m_filtered && m_filtered != m_plain;
        if (m_previewRows) {
            Page page;
            page.data = *std::exchange(m_previewRows, std::nullopt);
            page.total = rowsOf(page).size();
            handleResult(request, page);
            return;
        }
        pageSent(filtered);
        if (m_pageSource) {
            m_pageSource(filtered, request.page, replyFor(request));
            return;
        }
        if (filtered)
            sendBuilt(request, filteredRequest(request.page), replyFor(request));
        else
            sendPlain(request, replyFor(request));
    }

    void answer(const PageRequest &request, const Result<Page, ServiceError> &result,
                std::optional<int> status)
    {
        if (!m_pager.isCurrent(request)) {
            Console::print(Kind::logArea, Kind::droppedPageTrace());
            return;
        }
        if (result.isSuccess()) {
            handleResult(request, result.value());
            return;
        }
        std::optional<ListViewState> state =
            stateForFailure<QList<Row>>(result.error(), status, Kind::emptyText());
        if (statusPagesFail() && state && state->kind() == ViewStateCase::failureWithStatusCode)
            state = ListViewState::failure(result.error());
        if (state && state->kind() == ViewStateCase::noData) {
            // A reply without payload ends the list like an empty page: the rows held stay.
            handleResult(request, Page{});
            return;
        }
        m_pager.fail(request);
        if (!state)
            return;
        pageRefused(request.state != m_plain);
        setViewState(*state);
    }

    static QList<Row> rowsOf(const Page &page)
    {
        if constexpr (requires { page.data.value_or(QList<Row>()); })
            return page.data.value_or(QList<Row>());
        else
            return page.data;
    }

    static std::optional<qint64> totalOf(const Page &page)
    {
        if constexpr (requires { page.total.has_value(); })
            return page.total ? std::optional<qint64>(qint64(*page.total)) : std::nullopt;
        else
            return qint64(page.total);
    }

    void handleResult(const PageRequest &request, const Page &page)
    {
        // The published state shares the rows; let go of them first, so that the page is appended to
        // the pager's own list instead of a copy of all the rows held. Only the case is kept: a state
        // that held the rows is made again from the pager's list when the page is not applied.
        ListViewState held = std::exchange(m_viewState, ListViewState::loading());
        const ViewStateCase::Case heldCase = held.kind();
        if (held.model())
            held = ListViewState::loading();
        const PageAnswer answer = m_pager.accept(request, rowsOf(page), totalOf(page));
        if (!answer.applied) {
            if (heldCase == ViewStateCase::success)
                held = ListViewState::success(m_pager.rows());
            else if (heldCase == ViewStateCase::loadingMore)
                held = ListViewState::loadingMore(m_pager.rows());
            m_viewState = std::move(held);
            return;
        }
        emit this->pagingChanged();
        if (m_pager.rows().isEmpty())
            setViewState(ListViewState::noData(Kind::emptyText()));
        else
            setViewState(ListViewState::success(m_pager.rows()));
        pageApplied();
        if (this->m_onFetchComplete) {
            // A copy: the completion may start another refresh, which replaces it.
            const std::function<void()> completion = this->m_onFetchComplete;
            completion();
        }
    }

    void updateLoading()
    {
        if (m_restarting)
            return;
        const bool loading = m_pager.isLoading();
        if (this->m_isLoading == loading)
            return;
        this->m_isLoading = loading;
        emit this->isLoadingChanged();
    }

    Pager<Row, qint64> m_pager;
    int m_plain = 0;
    int m_filtered = 0;
    ListViewState m_viewState = ListViewState::loading();
    bool m_restarting = false;
    std::optional<QList<Row>> m_previewRows;
    PageSource m_pageSource;
};
