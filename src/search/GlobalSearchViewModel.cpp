#include "search/GlobalSearchViewModel.h"

#include <QLocale>

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "auth/ForcedSignOut.h"
#include "base/LocalizationManager.h"
#include "base/StoredKeys.h"
#include "base/ZvUserDefault.h"
#include "kit/Console.h"
#include "search/GlobalSearchQuery.h"
#include "ui/PublishedValue.h"

#include <QPointer>
#include <QStringMatcher>

#include <memory>
#include <utility>

namespace {

ZvUserDefault<QStringList> storedHistory(SettingsStore *store)
{
    return ZvUserDefault<QStringList>(QStringList(), StoredKeys::searchHistory(), store);
}

qsizetype hitCount(const GlobalSearchResult &result)
{
    const auto size = [](const auto &list) { return list ? list->size() : 0; };
    return size(result.book) + size(result.course) + size(result.event) + size(result.snippet) +
           size(result.learningPath) + size(result.topics);
}

} // namespace

GlobalSearchViewModel::GlobalSearchViewModel(QObject *parent, SettingsStore *store)
    : QObject(parent), m_store(store), m_searchHistory(storedHistory(store).wrappedValue())
{
    updateRecentSearches(true);
}

RecentSearchFolding::RecentSearchFolding(const QStringList &history, const QLocale &locale)
    : m_entries(history), m_locale(locale)
{
    m_folded.reserve(history.size());
    for (const QString &entry : history)
        m_folded.append(m_locale.toLower(entry));
}

QStringList RecentSearchFolding::matches(const QString &text, qsizetype limit) const
{
    if (text.isEmpty())
        return m_entries.mid(0, limit);
    // One matcher for every entry: its table is made once per typed text.
    const QStringMatcher pattern(m_locale.toLower(text));
    QStringList shown;
    for (qsizetype i = 0; i < m_folded.size() && shown.size() < limit; ++i) {
        if (pattern.indexIn(m_folded.at(i)) >= 0)
            shown.append(m_entries.at(i));
    }
    return shown;
}

void GlobalSearchViewModel::setGlobalSearchSelector(GlobalSearchSelector::Case tab)
{
    assignAndNotify(this, m_globalSearchSelector, tab, &GlobalSearchViewModel::globalSearchSelectorChanged);
}

void GlobalSearchViewModel::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    updateRecentSearches(false);
    emit searchTextChanged();
}

void GlobalSearchViewModel::setShowResultView(bool show)
{
    assignAndNotify(this, m_showResultView, show, &GlobalSearchViewModel::showResultViewChanged);
}

void GlobalSearchViewModel::setSameMenuClickedFlag(bool flag)
{
    assignAndNotify(this, m_sameMenuClickedFlag, flag, &GlobalSearchViewModel::sameMenuClickedFlagChanged);
}

void GlobalSearchViewModel::setIsShowOptions(bool show)
{
    assignAndNotify(this, m_isShowOptions, show, &GlobalSearchViewModel::isShowOptionsChanged);
}

QString GlobalSearchViewModel::viewStateMessage() const
{
    if (const std::optional<QString> message = m_viewState.message())
        return *message;
    if (const ServiceError *error = m_viewState.error())
        return error->localizedDescription();
    return QString();
}

bool GlobalSearchViewModel::isBlank(const QString &text)
{
    for (const QChar c : text)
        if (c != u' ' && c != u'\t')
            return false;
    return true;
}

QStringList GlobalSearchViewModel::withSearch(QStringList history, const QString &text)
{
    if (!isBlank(text) && !history.contains(text))
        history.prepend(text);
    if (history.size() > searchHistoryLimit)
        history.resize(searchHistoryLimit);
    return history;
}

void GlobalSearchViewModel::addToSearchHistory(const QString &text, bool store)
{
    const QStringList updated = withSearch(m_searchHistory, text);
    if (updated != m_searchHistory) {
        m_searchHistory = updated;
        updateRecentSearches(true);
        emit searchHistoryChanged();
    }
    if (store)
        storedHistory(m_store).setWrappedValue(m_searchHistory);
}

QStringList GlobalSearchViewModel::recentMatches(const QStringList &history, const QString &text)
{
    return RecentSearchFolding(history).matches(text, searchHistoryLimit);
}

void GlobalSearchViewModel::updateRecentSearches(bool refold)
{
    // The locale's rules fold the entries; a changed default locale folds them again.
    if (refold || m_folding.locale() != QLocale())
        m_folding = RecentSearchFolding(m_searchHistory);
    QStringList shown = m_folding.matches(m_searchText, searchHistoryLimit);
    if (shown == m_recentSearches)
        return;
    m_recentSearches = std::move(shown);
    emit recentSearchesChanged();
}

void GlobalSearchViewModel::getAllSearchResult()
{
    const quint64 generation = ++m_generation;
    m_sentText = m_searchText;
    if (m_inFlight++ == 0)
        emit isLoadingChanged();
    Console::print(lcSearch, QStringLiteral("All-kinds search, request %1").arg(generation));
    QPointer<GlobalSearchViewModel> self(this);
    auto answered = std::make_shared<bool>(false);
    Service::urlResult<GlobalSearchResult>(
        API::globalSearchAll(GlobalSearchQuery{m_searchText, 1}), false,
        [self, generation, answered](Result<GlobalSearchResult, ServiceError> result,
                                     std::optional<int> status) {
            if (std::exchange(*answered, true))
                return;
            // A refused session ends whether or not the screen that asked is still there.
            if (!result.isSuccess() && failureOutcome(result.error(), status) == FailureOutcome::signOut)
                forcedSignOut(status);
            if (self)
                self->answer(generation, result, status);
        });
}

void GlobalSearchViewModel::retry()
{
    setViewState(SearchViewState::loading());
    getAllSearchResult();
}

void GlobalSearchViewModel::pageAppeared()
{
    if (isLoading() && m_viewState.kind() == ViewStateCase::loading && m_sentText == m_searchText) {
        Console::print(lcSearch, QStringLiteral("All-kinds search of this text already on its way"));
        return;
    }
    retry();
}

void GlobalSearchViewModel::handleResult(const GlobalSearchResult &result)
{
    m_globalSearchData = result;
    emit globalSearchDataChanged();
    Console::print(lcSearch, QStringLiteral("result-- %1 hits").arg(hitCount(result)));
    setViewState(SearchViewState::success(m_globalSearchData));
}

void GlobalSearchViewModel::setViewState(SearchViewState state)
{
    m_viewState = std::move(state);
    emit viewStateChanged();
}

void GlobalSearchViewModel::answer(quint64 generation, const Result<GlobalSearchResult, ServiceError> &result,
                                   std::optional<int> status)
{
    if (--m_inFlight == 0)
        emit isLoadingChanged();
    if (generation != m_generation) {
        Console::print(lcSearch, QStringLiteral("Dropped the reply to request %1").arg(generation));
        return;
    }
    if (result.isSuccess()) {
        handleResult(result.value());
        return;
    }
    std::optional<SearchViewState> state = stateForFailure<std::optional<GlobalSearchResult>>(
        result.error(), status, localized(QStringLiteral("noDataaFount")));
    // This page has no status-code state: a refusal is its failure.
    if (state && state->kind() == ViewStateCase::failureWithStatusCode)
        state = SearchViewState::failure(result.error());
    if (state)
        setViewState(*state);
}
