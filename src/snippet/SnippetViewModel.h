#pragma once

#include "api/ServiceError.h"
#include "filter/BrowseFilterTagsData.h"
#include "filter/SnippetFilterTarget.h"
#include "filter/SnippetPostedUsersData.h"
#include "kit/Result.h"
#include "kit/URLConvertible.h"
#include "snippet/HelpfulState.h"
#include "snippet/SnippetRecords.h"
#include "ui/ImageShimmerViewModel.h"
#include "ui/ListMachine.h"
#include "ui/Pager.h"
#include "ui/ViewState.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <limits>
#include <optional>

class SettingsStore;
class SnippetReviewVM;

// The snippet browse list, page by page through the shared pager, sixteen a page: plain (GET
// learning-snippets with the search text, through the route table) or filtered by poster and tag (the
// same path, hand-built with "filters[created_by][i]" and "filters[tags][i]"). The two are two pager
// states with their own counters and totals, filling one list with one row per id (the snippets
// without id count as one id). A reply that no longer answers the list (a restart came between) is
// dropped, plain or filtered; retry() and search run the current mode's request. One snippet that
// does not decode is left out and still counted as received. Only a 401 that survived the token
// refresh signs the learner out; a reply without payload is the empty state (noSnippetDataFound),
// every other failure the failure state, the list kept for retry().
//
// The root makes one and joins it to the Browse lists under "snippets"; cards make their own for the
// video id and the picture shimmer. The list screen reads it through the paged lists' face.
class SnippetViewModel : public PagedListBase, public SnippetFilterTarget {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(SnippetFilterTarget)

    // Each row's "snippet" is the shared record; "snippetId", "liked", "likesCount" and
    // "helpfulText" follow the helpful mark.
    Q_PROPERTY(PagedListModel *snippetData READ snippetModel CONSTANT)
    Q_PROPERTY(
        bool currentUserliked READ currentUserliked WRITE setCurrentUserliked NOTIFY currentUserlikedChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(int noOfSnippetFilters READ noOfSnippetFilters WRITE setNoOfSnippetFilters NOTIFY
                   noOfSnippetFiltersChanged)
    Q_PROPERTY(QList<bool> showShimmer READ showShimmer NOTIFY showShimmerChanged)

public:
    using SnippetViewState = ViewState<QList<SharedSnippet>>;
    // Absent ids share one value that no snippet id takes.
    using Rows = Pager<SharedSnippet, qint64>;
    static constexpr qint64 absentId = std::numeric_limits<qint64>::min();

    static constexpr qint64 pageSize = 16;
    // The empty state's message, in the app's language ("No snippet data found").
    static QString noDataMessage();

    explicit SnippetViewModel(QObject *parent = nullptr, SettingsStore *store = nullptr);

    // Where pages come from instead of the server (the tour and the render tests), as every paged
    // list has it: the source answers each page once, through `reply`.
    using PageReply = std::function<void(Result<SnippetResult, ServiceError>, std::optional<int>)>;
    using PageSource = std::function<void(bool filtered, int page, PageReply reply)>;
    void setPageSource(PageSource source) { m_pageSource = std::move(source); }

    const QList<SharedSnippet> &snippets() const { return m_pager.rows(); }
    PagedListModel *snippetModel() { return &m_pager; }
    const SnippetViewState &viewState() const { return m_viewState; }
    ViewStateCase::Case viewStateCase() const override { return m_viewState.kind(); }
    QString viewStateMessage() const override;
    QString failureHeadingText() const override;
    bool currentUserliked() const { return m_currentUserliked; }
    void setCurrentUserliked(bool liked);
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    int noOfSnippetFilters() const { return m_noOfSnippetFilters; }
    void setNoOfSnippetFilters(int count);
    QList<bool> showShimmer() const { return m_shimmer.showShimmer(); }

    // The filter sheet's choice, read when fromMainView is false.
    QList<SnippetPostedUsersData> selectedUsers;
    QList<BrowseFilterTagsData> selectedTags;
    // The snippet filter sheet's hand-over.
    void setIsfilter(bool filter) override { PagedListBase::setIsfilter(filter); }
    void setFromMainView(bool fromMainView) override { PagedListBase::setFromMainView(fromMainView); }
    void setSelectedUsers(const QList<SnippetPostedUsersData> &users) override { selectedUsers = users; }
    void setSelectedTags(const QList<BrowseFilterTagsData> &tags) override { selectedTags = tags; }
    void setSnippetFilterCount(int count) override { setNoOfSnippetFilters(count); }
    void reloadFilteredList() override { refreshStraight(); }

    int page() const override { return m_pager.page(m_plain); }
    int total() const override { return int(m_pager.total(m_plain)); }
    int filterPage() const override { return m_pager.page(m_filtered); }
    int filterTotalPage() const override { return int(m_pager.total(m_filtered)); }
    PagedListModel *rowsModel() override { return &m_pager; }
    // A later page failed while the rows held stay on screen.
    bool pageFailed() const override
    {
        return m_viewState.kind() == ViewStateCase::failure && !m_pager.rows().isEmpty();
    }
    bool hasRows() const override { return !m_pager.rows().isEmpty(); }
    // The list face's operations: a restart of the current mode, its next page, its failed page again.
    void reload() override { refreshStraight(); }
    void fetchMore() override { fetchMoreOf(currentState()); }
    void retryPage() override { retry(); }

    // The next plain page (the current one after a restart).
    Q_INVOKABLE void getSnippetDetails();
    // The next filtered page.
    Q_INVOKABLE void applySnippetFilter();
    Q_INVOKABLE void initializeShimmer(int count) { m_shimmer.initializeShimmer(count); }
    Q_INVOKABLE void markLoaded(int at) { m_shimmer.markLoaded(at); }
    Q_INVOKABLE QString getVideoId(const QString &address) const;
    // The saved choice; a missing key or a list of another type gives an empty list.
    QStringList passSelectedTags() const;
    QList<qint64> passSelectedUser() const;
    // The query items of the filtered request for `page`, in the order they go out.
    QList<URLQueryItem> filterQueryItems(int page) const;

    // Merges a page that answers `request`.
    void handleResult(const PageRequest &request, const SnippetResult &page);
    // The current mode's page again, the list kept.
    Q_INVOKABLE void retry();
    Q_INVOKABLE void fetchDatas();
    // Starts the list again with the search text, in the current mode.
    Q_INVOKABLE void searchSnippets();
    Q_INVOKABLE void getSearchResult() { refreshStraight(); }
    Q_INVOKABLE void cancelSnippetSearch();
    Q_INVOKABLE void refreshStraight();
    Q_INVOKABLE void fetchMoreSnippets();
    Q_INVOKABLE void fetchMoreFilterSnippets();

    // The helpful button of the snippet in `row`: the mark and count change at once (through the list
    // model, for every row holding the record), `review` sends it, and a failed call puts both back.
    // False when nothing was sent (no such row, no id, or a tap of this snippet still on its way).
    Q_INVOKABLE bool toggleHelpful(int row, SnippetReviewVM *review);
    // The helpful state a card shows for `row`.
    HelpfulState helpfulState(int row) const;

    // Joins the Browse lists under the snippets category (filter count, search text, submit, cancel).
    void joinBrowseList();

signals:
    void currentUserlikedChanged();
    void searchTextChanged();
    void noOfSnippetFiltersChanged();
    void showShimmerChanged();
    // After every page merged.
    void fetchCompleted();
    // A helpful mark that did not go through; the card's mark and count are back as they were.
    void helpfulFailed(const QString &message);

private:
    void sendPlain(const PageRequest &request);
    void sendFiltered(const PageRequest &request);
    void answer(const PageRequest &request, const Result<SnippetResult, ServiceError> &result,
                std::optional<int> status);
    void restartList();
    int currentState() const { return m_isfilter ? m_filtered : m_plain; }
    void fetchMoreOf(int state);
    void setViewState(SnippetViewState state);
    void rowsChanged(const SharedSnippet &snippet);

    Rows m_pager;
    int m_plain = 0;
    int m_filtered = 0;
    ImageShimmerViewModel m_shimmer;
    SnippetViewState m_viewState;
    QHash<qint64, HelpfulState> m_helpful;
    bool m_currentUserliked = false;
    QString m_searchText;
    int m_noOfSnippetFilters = 0;
    PageSource m_pageSource;
};
