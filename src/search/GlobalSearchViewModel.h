#pragma once

#include "search/GlobalSearchRecords.h"
#include "search/GlobalSearchSelector.h"
#include "ui/ViewState.h"

#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class SettingsStore;

// The recent searches folded once by a locale's case rules, so that each typed letter only compares
// texts: an entry matches when it holds the typed text anywhere, both folded by the same locale.
class RecentSearchFolding {
public:
    RecentSearchFolding() = default;
    explicit RecentSearchFolding(const QStringList &history, const QLocale &locale = QLocale());

    // The entries that hold `text` (every entry when it is empty), in their order, the first `limit`.
    QStringList matches(const QString &text, qsizetype limit) const;
    const QLocale &locale() const { return m_locale; }

private:
    QStringList m_entries;
    QStringList m_folded;
    QLocale m_locale;
};

// The global search's own state: the selected tab, the search text, the recent searches, whether the
// results show, and the all-kinds search (always page 1 of the current text). The per-kind tabs have
// view models of their own (GlobalSearchKindViewModels.h).
//
// The recent searches are read once, when the view model is made; a stored list that is missing or
// holds anything but texts is no list. Only the latest all-kinds request is answered: a reply to an
// earlier one (an earlier text) is dropped, and `isLoading` stays true until every request sent has
// ended.
class GlobalSearchViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The signed-in root and the course search screen make their own")

    Q_PROPERTY(GlobalSearchSelector::Case globalSearchSelector READ globalSearchSelector WRITE
                   setGlobalSearchSelector NOTIFY globalSearchSelectorChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(QStringList searchHistory READ searchHistory NOTIFY searchHistoryChanged)
    // The recent searches offered for the search text (recentMatches() over the history).
    Q_PROPERTY(QStringList recentSearches READ recentSearches NOTIFY recentSearchesChanged)
    Q_PROPERTY(bool showResultView READ showResultView WRITE setShowResultView NOTIFY showResultViewChanged)
    Q_PROPERTY(bool sameMenuClickedFlag READ sameMenuClickedFlag WRITE setSameMenuClickedFlag NOTIFY
                   sameMenuClickedFlagChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(ViewStateCase::Case viewState READ viewStateCase NOTIFY viewStateChanged)
    // The empty state's text, or the failure's text; empty in the other states.
    Q_PROPERTY(QString viewStateMessage READ viewStateMessage NOTIFY viewStateChanged)
    Q_PROPERTY(bool hasGlobalSearchData READ hasGlobalSearchData NOTIFY globalSearchDataChanged)
    Q_PROPERTY(bool isShowOptions READ isShowOptions WRITE setIsShowOptions NOTIFY isShowOptionsChanged)

public:
    using SearchViewState = ViewState<std::optional<GlobalSearchResult>>;

    // How many recent searches are kept.
    static constexpr qsizetype searchHistoryLimit = 5;

    // Reads the stored recent searches; sends nothing. A store given here replaces the process-wide
    // one (tests).
    explicit GlobalSearchViewModel(QObject *parent = nullptr, SettingsStore *store = nullptr);

    GlobalSearchSelector::Case globalSearchSelector() const { return m_globalSearchSelector; }
    void setGlobalSearchSelector(GlobalSearchSelector::Case tab);
    const QString &searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    const QStringList &searchHistory() const { return m_searchHistory; }
    const QStringList &recentSearches() const { return m_recentSearches; }
    bool showResultView() const { return m_showResultView; }
    void setShowResultView(bool show);
    bool sameMenuClickedFlag() const { return m_sameMenuClickedFlag; }
    void setSameMenuClickedFlag(bool flag);
    bool isLoading() const { return m_inFlight > 0; }
    const SearchViewState &viewState() const { return m_viewState; }
    ViewStateCase::Case viewStateCase() const { return m_viewState.kind(); }
    QString viewStateMessage() const;
    const std::optional<GlobalSearchResult> &globalSearchData() const { return m_globalSearchData; }
    bool hasGlobalSearchData() const { return m_globalSearchData.has_value(); }
    bool isShowOptions() const { return m_isShowOptions; }
    void setIsShowOptions(bool show);

    // A text of nothing but spaces and tabs: no search, no recent search.
    static bool isBlank(const QString &text);
    // The recent searches with `text` added: a text already in them (compared exactly) leaves them as
    // they are, another goes in front; either way the five newest are kept. A text of nothing but
    // spaces and tabs adds nothing.
    static QStringList withSearch(QStringList history, const QString &text);
    // The one update of the recent searches (the search bar's submit, a recent search or a suggestion
    // tapped): withSearch() in memory, and the list written to the store when `store` is set.
    Q_INVOKABLE void addToSearchHistory(const QString &text, bool store);
    // The recent searches to offer for the typed text: every entry when it is empty, else those that
    // hold it anywhere (ignoring case, by the current locale's rules; the text is not trimmed), in
    // their order, the first `searchHistoryLimit` of them. The view model folds its history once
    // each time it changes (RecentSearchFolding), not at every letter typed.
    static QStringList recentMatches(const QStringList &history, const QString &text);

    // Page 1 of every kind for the search text as typed (not trimmed); the outcome arrives in
    // `viewState`, `globalSearchData` and `isLoading`.
    Q_INVOKABLE void getAllSearchResult();
    // Shows the loading state and asks again.
    Q_INVOKABLE void retry();
    // The all tab's page came on screen: retry(), unless the search of this very text is already on
    // its way and not yet answered (the submit that showed the page started it), so that one trigger
    // sends one request.
    Q_INVOKABLE void pageAppeared();
    // Keeps a reply and shows it (a reply without any hit too).
    void handleResult(const GlobalSearchResult &result);

signals:
    void globalSearchSelectorChanged();
    void searchTextChanged();
    void searchHistoryChanged();
    void recentSearchesChanged();
    void showResultViewChanged();
    void sameMenuClickedFlagChanged();
    void isLoadingChanged();
    void viewStateChanged();
    void globalSearchDataChanged();
    void isShowOptionsChanged();
    // For the screens that reload when asked again; this view model never sends it.
    void refreshPageAsAgainClicked();

private:
    void setViewState(SearchViewState state);
    // The offered recent searches again; with `refold` the history is folded anew.
    void updateRecentSearches(bool refold);
    void answer(quint64 generation, const Result<GlobalSearchResult, ServiceError> &result,
                std::optional<int> status);

    SettingsStore *m_store = nullptr;
    GlobalSearchSelector::Case m_globalSearchSelector = GlobalSearchSelector::all;
    QString m_searchText;
    QStringList m_searchHistory;
    RecentSearchFolding m_folding;
    QStringList m_recentSearches;
    bool m_showResultView = false;
    bool m_sameMenuClickedFlag = false;
    int m_inFlight = 0;
    quint64 m_generation = 0;
    // The text of the latest request.
    QString m_sentText;
    SearchViewState m_viewState = SearchViewState::loading();
    std::optional<GlobalSearchResult> m_globalSearchData;
    bool m_isShowOptions = false;
};
