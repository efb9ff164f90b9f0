#include "search/GlobalSearchBarRules.h"

#include "base/Clock.h"
#include "base/StoredKeys.h"
#include "base/ZvUserDefault.h"
#include "ui/PublishedValue.h"

#include <QRegularExpression>

QString trimmingLeadingWhitespace(const QString &text)
{
    // Unicode white space, as the field's own platform reads "\s" (a no-break space too).
    static const QRegularExpression leading(QStringLiteral("^\\s+"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    return QString(text).remove(leading);
}

GlobalSearchBarRules::GlobalSearchBarRules(QObject *parent, SettingsStore *store)
    : QObject(parent), m_store(store)
{
}

void GlobalSearchBarRules::setGlobalSearchViewModel(GlobalSearchViewModel *search)
{
    if (m_search == search)
        return;
    disconnect(m_textWatch);
    m_search = search;
    if (search)
        m_textWatch = connect(search, &GlobalSearchViewModel::searchTextChanged, this,
                              &GlobalSearchBarRules::searchTextChanged);
    emit viewModelsChanged();
}

void GlobalSearchBarRules::setShowSuggetion(bool show)
{
    assignAndNotify(this, m_showSuggetion, show, &GlobalSearchBarRules::showSuggetionChanged);
}

void GlobalSearchBarRules::setSearchContent(const QString &content)
{
    assignAndNotify(this, m_searchContent, content, &GlobalSearchBarRules::searchContentChanged);
}

void GlobalSearchBarRules::setKeyboardFocused(bool focused)
{
    assignAndNotify(this, m_keyboardFocused, focused, &GlobalSearchBarRules::keyboardFocusedChanged);
}

void GlobalSearchBarRules::edit(const QString &text)
{
    if (m_search)
        m_search->setSearchText(trimmingLeadingWhitespace(text));
}

void GlobalSearchBarRules::submit()
{
    if (!m_search)
        return;
    const QString text = m_search->searchText();
    if (GlobalSearchViewModel::isBlank(text))
        return;
    // Compared exactly, newest first, the five newest kept, and written to the store.
    m_search->addToSearchHistory(text, true);
    for (GlobalSearchKindList *list : kindLists())
        list->setSearchText(text);
    searchSelectedTab(m_search->globalSearchSelector());
    m_search->setShowResultView(true);
}

void GlobalSearchBarRules::clear()
{
    if (m_search)
        m_search->setSearchText(QString());
}

void GlobalSearchBarRules::back()
{
    ZvUserDefault<bool>(false, StoredKeys::disableCourseListReload(), m_store).setWrappedValue(true);
    // Clearing the flag pops the screen, which may take the bar and these rules with it: the steps
    // after it are the view model's, which the root keeps.
    const QPointer<GlobalSearchViewModel> search = m_search;
    emit closeRequested();
    if (!search)
        return;
    search->setShowResultView(false);
    search->setSearchText(QString());
    search->setGlobalSearchSelector(GlobalSearchSelector::all);
}

void GlobalSearchBarRules::appear()
{
    if (!m_search || m_search->showResultView())
        return;
    // The step ends with these rules (and so with the bar); it checks nothing when it runs.
    Clock::shared().singleShot(focusDelayMs, this, [this] { setKeyboardFocused(true); });
}

void GlobalSearchBarRules::searchTextChanged()
{
    const QString &text = m_search->searchText();
    if (text.isEmpty()) {
        setShowSuggetion(false);
        return;
    }
    setSearchContent(text);
    setShowSuggetion(true);
}

QList<GlobalSearchKindList *> GlobalSearchBarRules::kindLists() const
{
    QList<GlobalSearchKindList *> lists;
    for (GlobalSearchKindList *list : std::initializer_list<GlobalSearchKindList *>{
             m_snippets, m_courses, m_learningPaths, m_books, m_events, m_topics})
        if (list)
            lists.append(list);
    return lists;
}

void GlobalSearchBarRules::searchSelectedTab(GlobalSearchSelector::Case tab)
{
    // Each kind from its first page: reset() drops a page of the previous text still on its way.
    const auto fresh = [](auto *list, auto search) {
        if (!list)
            return;
        list->reset();
        (list->*search)();
    };
    switch (tab) {
    case GlobalSearchSelector::all:
        // The loading state, then the all-kinds search; a reply to an earlier submit is dropped.
        m_search->retry();
        break;
    case GlobalSearchSelector::snippet:
        fresh(m_snippets.data(), &GlobalSearchSnippetsViewModel::getSnippetSearchResult);
        break;
    case GlobalSearchSelector::course:
        fresh(m_courses.data(), &GlobalSearchCourseViewModel::getCourseSearchResult);
        break;
    case GlobalSearchSelector::learningPath:
        fresh(m_learningPaths.data(), &GlobalSearchLPViewModel::getLPResult);
        break;
    case GlobalSearchSelector::book:
        fresh(m_books.data(), &GlobalSearchBookViewModel::getBookResult);
        break;
    case GlobalSearchSelector::event:
        fresh(m_events.data(), &GlobalSearchEventViewModel::getEventResult);
        break;
    case GlobalSearchSelector::topics:
        fresh(m_topics.data(), &GlobalSearchTopicsViewModel::getTopicsResult);
        break;
    }
}
