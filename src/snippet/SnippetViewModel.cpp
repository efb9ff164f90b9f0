#include "snippet/SnippetViewModel.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "auth/ForcedSignOut.h"
#include "base/LocalizationManager.h"
#include "browse/BrowseCourseCategory.h"
#include "filter/FilterKeys.h"
#include "kit/Console.h"
#include "kit/HTTPError.h"
#include "shell/BrowseLists.h"
#include "snippet/BrowseSnippetQuery.h"
#include "snippet/HelpfulMark.h"
#include "snippet/SnippetReviewVM.h"
#include "snippet/SnippetVideoId.h"

#include <QPointer>

#include <memory>

namespace {

// The hand-built request's route; the edition's prefix goes in front of it.
const QString listPath = QStringLiteral("/learning-snippets");

qint64 idOf(const SharedSnippet &snippet)
{
    return snippet && snippet->id ? *snippet->id : SnippetViewModel::absentId;
}

QList<SnippetViewModel::Rows::Role> snippetRoles()
{
    return {{"snippet", [](const SharedSnippet &snippet) { return QVariant::fromValue(snippet); }},
            {"snippetId",
             [](const SharedSnippet &snippet) { return snippet->id ? QVariant(*snippet->id) : QVariant(); }},
            {"liked",
             [](const SharedSnippet &snippet) {
                 return QVariant(snippet->isCurrentUserLikedThePost.value_or(false));
             }},
            {"likesCount",
             [](const SharedSnippet &snippet) { return QVariant(snippet->likesCount.value_or(0)); }},
            {"helpfulText", [](const SharedSnippet &snippet) {
                 return QVariant(
                     HelpfulState(snippet->isCurrentUserLikedThePost, snippet->likesCount).countText());
             }}};
}

} // namespace

QString SnippetViewModel::noDataMessage()
{
    return localized(QStringLiteral("noSnippetDataFound"));
}

SnippetViewModel::SnippetViewModel(QObject *parent, SettingsStore *store)
    : PagedListBase(store, parent), m_pager(snippetRoles(), true, nullptr, idOf)
{
    m_plain = m_pager.addState([this](const PageRequest &request) { sendPlain(request); });
    m_filtered = m_pager.addState([this](const PageRequest &request) { sendFiltered(request); });
    connect(&m_pager, &PagedListModel::loadingChanged, this, [this] {
        if (m_isLoading == m_pager.isLoading())
            return;
        m_isLoading = m_pager.isLoading();
        emit isLoadingChanged();
    });
    connect(&m_shimmer, &ImageShimmerViewModel::showShimmerChanged, this,
            &SnippetViewModel::showShimmerChanged);
}

QString SnippetViewModel::viewStateMessage() const
{
    if (const std::optional<QString> message = m_viewState.message())
        return *message;
    if (const ServiceError *error = m_viewState.error())
        return error->localizedDescription();
    return QString();
}

QString SnippetViewModel::failureHeadingText() const
{
    return failureHeading(m_viewState.error());
}

void SnippetViewModel::setCurrentUserliked(bool liked)
{
    if (m_currentUserliked == liked)
        return;
    m_currentUserliked = liked;
    emit currentUserlikedChanged();
}

void SnippetViewModel::setSearchText(const QString &text)
{
    if (m_searchText == text)
        return;
    m_searchText = text;
    emit searchTextChanged();
}

void SnippetViewModel::setNoOfSnippetFilters(int count)
{
    if (m_noOfSnippetFilters == count)
        return;
    m_noOfSnippetFilters = count;
    emit noOfSnippetFiltersChanged();
}

void SnippetViewModel::setViewState(SnippetViewState state)
{
    m_viewState = std::move(state);
    emit viewStateChanged();
}

QString SnippetViewModel::getVideoId(const QString &address) const
{
    return snippetVideoId(address).value_or(QString());
}

QStringList SnippetViewModel::passSelectedTags() const
{
    return FilterSelections::texts(FilterKeys::selectedSnippetTags(), m_store);
}

QList<qint64> SnippetViewModel::passSelectedUser() const
{
    return FilterSelections::ids(FilterKeys::selectedSnippetFilterUser(), m_store);
}

QList<URLQueryItem> SnippetViewModel::filterQueryItems(int page) const
{
    QList<URLQueryItem> items{{QStringLiteral("search"), m_searchText},
                              {QStringLiteral("page"), QString::number(page)},
                              {QStringLiteral("pageSize"), QString::number(pageSize)}};
    QList<qint64> users;
    QStringList tags;
    if (m_fromMainView) {
        users = passSelectedUser();
        tags = passSelectedTags();
    } else {
        for (const SnippetPostedUsersData &user : selectedUsers)
            users.append(user.id.value_or(0));
        for (const BrowseFilterTagsData &tag : selectedTags)
            tags.append(tag.tag.value_or(QString()));
    }
    for (qsizetype i = 0; i < users.size(); ++i)
        items.append({QStringLiteral("filters[created_by][%1]").arg(i), QString::number(users.at(i))});
    for (qsizetype i = 0; i < tags.size(); ++i)
        items.append({QStringLiteral("filters[tags][%1]").arg(i), tags.at(i)});
    return items;
}

void SnippetViewModel::getSnippetDetails()
{
    m_pager.setActiveState(m_plain);
    m_pager.load(m_plain);
}

void SnippetViewModel::applySnippetFilter()
{
    m_pager.setActiveState(m_filtered);
    m_pager.load(m_filtered);
}

void SnippetViewModel::sendPlain(const PageRequest &request)
{
    QPointer<SnippetViewModel> self(this);
    if (m_pageSource) {
        m_pageSource(false, request.page,
                     [self, request](Result<SnippetResult, ServiceError> result, std::optional<int> status) {
                         if (self)
                             self->answer(request, result, status);
                     });
        return;
    }
    Service::urlResult<SnippetResult>(
        API::browseSnippet(BrowseSnippetQuery::make(m_searchText, request.page, pageSize)), true,
        [self, request](Result<SnippetResult, ServiceError> result, std::optional<int> status) {
            if (self)
                self->answer(request, result, status);
        });
}

void SnippetViewModel::sendFiltered(const PageRequest &request)
{
    if (m_pageSource) {
        QPointer<SnippetViewModel> self(this);
        m_pageSource(true, request.page,
                     [self, request](Result<SnippetResult, ServiceError> result, std::optional<int> status) {
                         if (self)
                             self->answer(request, result, status);
                     });
        return;
    }
    const std::optional<URLRequest> urlRequest =
        Service::makeURLRequest(listPath, filterQueryItems(request.page), HTTPMethod::get());
    if (!urlRequest) {
        // Nothing goes out and no reply will come: one failure now instead of loading for ever.
        m_pager.fail(request);
        setViewState(SnippetViewState::failure(ServiceError::noInternetConnection(
            AnyError(HTTPError::invalidURL(std::make_shared<URLString>(listPath))), QString())));
        return;
    }
    QPointer<SnippetViewModel> self(this);
    Service::urlResultWithQueriesAsArray<SnippetResult>(
        *urlRequest, true,
        [self, request](Result<SnippetResult, ServiceError> result, std::optional<int> status) {
            if (self)
                self->answer(request, result, status);
        });
}

void SnippetViewModel::answer(const PageRequest &request, const Result<SnippetResult, ServiceError> &result,
                              std::optional<int> status)
{
    if (!m_pager.isCurrent(request)) {
        Console::print(lcSnippet,
                       QStringLiteral("A snippet page that no longer answers the list is dropped"));
        return;
    }
    if (result.isSuccess()) {
        handleResult(request, result.value());
        return;
    }
    const FailureOutcome outcome = failureOutcome(result.error(), status);
    if (outcome == FailureOutcome::noData) {
        // A reply without payload ends the list like an empty page.
        handleResult(request, SnippetResult{});
        return;
    }
    m_pager.fail(request);
    if (outcome == FailureOutcome::signOut) {
        Console::print(lcSnippet, QStringLiteral("The snippet list was refused: %1").arg(status.value_or(0)));
        forcedSignOut(status);
        return;
    }
    // The list has no status page: a refused page is a failure like any other.
    setViewState(SnippetViewState::failure(result.error()));
}

void SnippetViewModel::handleResult(const PageRequest &request, const SnippetResult &page)
{
    QList<SharedSnippet> rows;
    qsizetype received = 0;
    if (page.data) {
        received = page.data->received;
        for (const SharedSnippet &snippet : *page.data)
            if (snippet)
                rows.append(snippet);
        if (page.data->leftOut() > 0)
            Console::print(lcSnippet, QStringLiteral("Snippet page %1: %2 of %3 snippets left out")
                                          .arg(request.page)
                                          .arg(page.data->leftOut())
                                          .arg(received));
    }
    const PageAnswer answer = m_pager.accept(request, rows, page.total.value_or(0), true, received);
    if (!answer.applied)
        return;
    emit pagingChanged();
    if (m_pager.rows().isEmpty())
        setViewState(SnippetViewState::noData(noDataMessage()));
    else
        setViewState(SnippetViewState::success(m_pager.rows()));
    if (m_onFetchComplete) {
        // A copy: the completion may start another refresh, which replaces it.
        const std::function<void()> completion = m_onFetchComplete;
        completion();
    }
    emit fetchCompleted();
}

void SnippetViewModel::restartList()
{
    m_pager.restart();
    m_helpful.clear();
    emit pagingChanged();
    setViewState(SnippetViewState::loading());
}

void SnippetViewModel::retry()
{
    setViewState(SnippetViewState::loading());
    if (m_isfilter)
        applySnippetFilter();
    else
        getSnippetDetails();
}

void SnippetViewModel::fetchDatas()
{
    if (m_isfilter)
        applySnippetFilter();
    else
        getSnippetDetails();
}

void SnippetViewModel::searchSnippets()
{
    restartList();
    fetchDatas();
}

void SnippetViewModel::cancelSnippetSearch()
{
    setSearchText(QString());
    getSearchResult();
}

void SnippetViewModel::refreshStraight()
{
    restartList();
    fetchDatas();
}

void SnippetViewModel::fetchMoreOf(int state)
{
    if (m_pager.isInFlight(state))
        return;
    if (m_pager.rows().isEmpty() || !m_pager.hasMore(state)) {
        setViewState(SnippetViewState::success(m_pager.rows()));
        return;
    }
    Console::print(lcSnippet, QStringLiteral("moreeeeePage NUMBER %1").arg(m_pager.page(state)));
    setViewState(SnippetViewState::loadingMore(m_pager.rows()));
    m_pager.setActiveState(state);
    m_pager.loadMore(state);
}

void SnippetViewModel::fetchMoreSnippets()
{
    fetchMoreOf(m_plain);
}

void SnippetViewModel::fetchMoreFilterSnippets()
{
    fetchMoreOf(m_filtered);
}

HelpfulState SnippetViewModel::helpfulState(int row) const
{
    if (row < 0 || row >= m_pager.rows().size())
        return HelpfulState();
    return listedHelpfulState(m_pager.rows().at(row), m_helpful);
}

void SnippetViewModel::rowsChanged(const SharedSnippet &snippet)
{
    for (int row = 0; row < m_pager.rows().size(); ++row)
        if (m_pager.rows().at(row) == snippet)
            emit m_pager.dataChanged(m_pager.index(row), m_pager.index(row));
}

bool SnippetViewModel::toggleHelpful(int row, SnippetReviewVM *review)
{
    if (!review || row < 0 || row >= m_pager.rows().size())
        return false;
    const SharedSnippet snippet = m_pager.rows().at(row);
    return toggleListedHelpful(
        snippet, this, m_helpful, *review, [this, snippet] { rowsChanged(snippet); },
        [this] { emit helpfulFailed(localized(QStringLiteral("somethingWentWrong"))); });
}

void SnippetViewModel::joinBrowseList()
{
    BrowseLists::shared().join(
        rawName(BrowseCourseCategory::snippets), this,
        BrowseListMember::of<&SnippetViewModel::noOfSnippetFilters, &SnippetViewModel::setNoOfSnippetFilters,
                             &SnippetViewModel::searchSnippets, &SnippetViewModel::cancelSnippetSearch>(
            this));
}
