#pragma once

#include "api/ServiceCalls.h"
#include "api/ServiceError.h"
#include "auth/ForcedSignOut.h"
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

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class SettingsStore;

// The tag as one path segment: every byte but the unreserved ones percent-encoded, so that a "/", "%"
// or "+" in a topic's name never changes which endpoint the request goes to. Nothing for a name that
// cannot be a segment (empty, "." or "..").
std::optional<QString> topicTagSegment(const QString &tagName);

// What the five topic lists share and the screens bind to: the state, the loading flag, the mode and
// the paging figures, and the operations of the list family. The machine itself is TopicLandingList.
class TopicLandingListBase : public QObject {
    Q_OBJECT
    Q_PROPERTY(ViewStateCase::Case viewState READ viewStateCase NOTIFY viewStateChanged)
    // The empty state's text, or the failure's text; empty in the other states.
    Q_PROPERTY(QString viewStateMessage READ viewStateMessage NOTIFY viewStateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool isfilter READ isfilter WRITE setIsfilter NOTIFY isfilterChanged)
    Q_PROPERTY(bool fromMainView READ fromMainView WRITE setFromMainView NOTIFY fromMainViewChanged)
    Q_PROPERTY(QString tagName READ tagName WRITE setTagName NOTIFY tagNameChanged)
    Q_PROPERTY(int page READ page NOTIFY pagingChanged)
    Q_PROPERTY(int filterPage READ filterPage NOTIFY pagingChanged)
    Q_PROPERTY(int total READ total NOTIFY pagingChanged)
    Q_PROPERTY(int filterTotalPage READ filterTotalPage NOTIFY pagingChanged)

public:
    static constexpr int pageSize = 16;

    bool isLoading() const { return m_isLoading; }
    bool isfilter() const { return m_isfilter; }
    void setIsfilter(bool filter);
    bool fromMainView() const { return m_fromMainView; }
    void setFromMainView(bool fromMainView);
    const QString &tagName() const { return m_tagName; }
    void setTagName(const QString &tagName);

    virtual ViewStateCase::Case viewStateCase() const = 0;
    virtual QString viewStateMessage() const = 0;
    virtual int page() const = 0;
    virtual int filterPage() const = 0;
    virtual int total() const = 0;
    virtual int filterTotalPage() const = 0;

    // The error screen's action: the page that failed, asked for again in the current mode.
    Q_INVOKABLE virtual void retry() = 0;
    // A restart of the current mode: page 1, no rows, loading, one request.
    Q_INVOKABLE virtual void fetchDatas() = 0;
    // The tab's load: the same restart (one request).
    Q_INVOKABLE void refreshStraight() { fetchDatas(); }
    // A restart; `completion` runs after this page and after every later page handled, until another
    // refresh replaces it.
    void refresh(std::function<void()> completion)
    {
        m_onFetchComplete = std::move(completion);
        fetchDatas();
    }

    // The query items of a page request in the current mode, in the order they go out.
    QList<URLQueryItem> queryItems(int page) const;
    // The request for this page as it goes out; nothing when the tag or the address cannot be formed.
    virtual std::optional<URLRequest> pageRequest(int page) const = 0;

signals:
    void viewStateChanged();
    void isLoadingChanged();
    void isfilterChanged();
    void fromMainViewChanged();
    void tagNameChanged();
    void pagingChanged();

protected:
    explicit TopicLandingListBase(SettingsStore *store, QObject *parent) : QObject(parent), m_store(store) {}

    // The kind's filter items, after "page" and "pageSize" (filtered mode only).
    virtual QList<URLQueryItem> filterItems() const = 0;
    // The request for `path` (from "/tags/"): under the edition's prefix, or for the lists the
    // standalone edition serves outside it, from "/api" at the server's root.
    static std::optional<URLRequest> requestFor(const QString &path, const QList<URLQueryItem> &items,
                                                bool outsidePrefixWhenStandalone);

    SettingsStore *m_store = nullptr;
    std::function<void()> m_onFetchComplete;
    bool m_isLoading = false;
    bool m_isfilter = false;
    bool m_fromMainView = false;
    QString m_tagName;
};

// The list machine over a kind descriptor: Kind::Row, Kind::Page (a TopicLandingPage), pathEnding(),
// outsidePrefixWhenStandalone, emptyText(), roles() and idOf(). Plain and filtered are two states of
// one shared pager with de-duplication on: each keeps its page and total, one page in flight, and a
// reply to a request that a restart superseded, or a second delivery of one, is dropped.
//
// Failures go through stateForFailure(): a reply without payload ends the list (the rows held stay; the
// kind's empty text when none), a 401 that survived the token refresh signs the learner out and leaves
// the state as it is, everything else is the failure state.
template <class Kind> class TopicLandingList : public TopicLandingListBase {
public:
    using Row = typename Kind::Row;
    using Page = typename Kind::Page;
    using ListViewState = ViewState<QList<Row>>;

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
    const QList<Row> &rows() const { return m_pager.rows(); }
    PagedListModel *rowsModel() { return &m_pager; }
    int page() const override { return m_pager.page(m_plain); }
    int filterPage() const override { return m_pager.page(m_filtered); }
    int total() const override { return int(m_pager.total(m_plain)); }
    int filterTotalPage() const override { return int(m_pager.total(m_filtered)); }

    std::optional<URLRequest> pageRequest(int page) const override
    {
        const std::optional<QString> segment = topicTagSegment(m_tagName);
        if (!segment)
            return std::nullopt;
        return requestFor(QStringLiteral("/tags/") + *segment + Kind::pathEnding(), queryItems(page),
                          Kind::outsidePrefixWhenStandalone);
    }

    // The current mode's page: the first after a restart; nothing while one is on its way.
    void getLanding() { m_pager.load(currentState()); }

    void retry() override
    {
        setViewState(ListViewState::loading());
        m_pager.setActiveState(currentState());
        m_pager.load(currentState());
    }

    void fetchDatas() override
    {
        {
            // The restart and the new first page are one change: isLoading does not blink off between.
            const QScopedValueRollback<bool> restarting(m_restarting, true);
            m_pager.restart();
            emit pagingChanged();
            setViewState(ListViewState::loading());
            m_pager.setActiveState(currentState());
            m_pager.load(currentState());
        }
        updateLoading();
    }

    // The next page of the current mode, when the list has one and none is on its way.
    void fetchMore()
    {
        const int state = currentState();
        if (m_pager.isInFlight(state))
            return;
        if (m_pager.rows().isEmpty() || !m_pager.hasMore(state)) {
            setViewState(m_pager.rows().isEmpty() ? m_viewState : ListViewState::success(m_pager.rows()));
            return;
        }
        setViewState(ListViewState::loadingMore(m_pager.rows()));
        m_pager.loadMore(state);
    }

protected:
    explicit TopicLandingList(SettingsStore *store, QObject *parent)
        : TopicLandingListBase(store, parent),
          m_pager(Kind::roles(), true, nullptr, [](const Row &row) { return Kind::idOf(row); })
    {
        m_plain = m_pager.addState([this](const PageRequest &request) { send(request); });
        m_filtered = m_pager.addState([this](const PageRequest &request) { send(request); });
        QObject::connect(&m_pager, &PagedListModel::loadingChanged, this, [this] { updateLoading(); });
    }

private:
    int currentState() const { return m_isfilter ? m_filtered : m_plain; }

    void send(const PageRequest &request)
    {
        const std::optional<URLRequest> urlRequest = pageRequest(request.page);
        if (!urlRequest) {
            // Nothing goes out and no reply will come: the list ends at once instead of loading for ever.
            m_pager.fail(request);
            if (!topicTagSegment(m_tagName))
                setViewState(ListViewState::failureWithStatusCode(404));
            else
                setViewState(ListViewState::failure(ServiceError::noInternetConnection(
                    AnyError(HTTPError::invalidURL(std::make_shared<URLString>(Kind::pathEnding()))),
                    QString())));
            updateLoading();
            return;
        }
        QPointer<TopicLandingList> self(this);
        Service::urlResultWithQueriesAsArray<Page>(
            *urlRequest, false,
            [self, request](Result<Page, ServiceError> result, std::optional<int> status) {
                // A refused session ends even when the list that asked is gone.
                if (!result.isSuccess() && failureOutcome(result.error(), status) == FailureOutcome::signOut)
                    forcedSignOut(status);
                if (self)
                    self->answer(request, result, status);
            });
    }

    void answer(const PageRequest &request, const Result<Page, ServiceError> &result,
                std::optional<int> status)
    {
        if (!m_pager.isCurrent(request))
            return;
        if (result.isSuccess()) {
            handleResult(request, result.value());
            return;
        }
        const std::optional<ListViewState> state =
            stateForFailure<QList<Row>>(result.error(), status, Kind::emptyText());
        if (state && state->kind() == ViewStateCase::noData) {
            // A reply without payload ends the list like an empty page: the rows held stay.
            handleResult(request, Page{});
            return;
        }
        m_pager.fail(request);
        if (state)
            setViewState(*state);
    }

    void handleResult(const PageRequest &request, const Page &page)
    {
        const PageAnswer answer = m_pager.accept(request, page.data.value_or(QList<Row>()), page.total);
        if (!answer.applied)
            return;
        emit pagingChanged();
        if (m_pager.rows().isEmpty())
            setViewState(ListViewState::noData(Kind::emptyText()));
        else
            setViewState(ListViewState::success(m_pager.rows()));
        if (m_onFetchComplete) {
            // A copy: the completion may start another refresh, which replaces it.
            const std::function<void()> completion = m_onFetchComplete;
            completion();
        }
    }

    void setViewState(ListViewState state)
    {
        m_viewState = std::move(state);
        emit viewStateChanged();
    }

    void updateLoading()
    {
        if (m_restarting)
            return;
        const bool loading = m_pager.isLoading();
        if (m_isLoading == loading)
            return;
        m_isLoading = loading;
        emit isLoadingChanged();
    }

    Pager<Row, qint64> m_pager;
    int m_plain = 0;
    int m_filtered = 0;
    ListViewState m_viewState = ListViewState::loading();
    bool m_restarting = false;
};
