#include "course/CoursesViewRules.h"

#include "api/AppSettings.h"
#include "base/Clock.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "base/ZvUserDefault.h"
#include "filter/FilterKeys.h"
#include "kit/Console.h"
#include "state/AppState.h"

#include <QTimer>

namespace {

SettingsStore &storeOf(SettingsStore *store)
{
    return store ? *store : SettingsStore::standard();
}

} // namespace

QStringList CoursesViewRules::otherBrowseFilterKeys()
{
    return {FilterKeys::selectedILTCourseCategory(),
            FilterKeys::selectedILTCourseTags(),
            FilterKeys::selectedILTCourselevel(),
            FilterKeys::selectedLPlevel(),
            FilterKeys::selectedLPTags(),
            FilterKeys::selectedLPCategory(),
            FilterKeys::selectedBookTags(),
            FilterKeys::selectedBookCategory(),
            FilterKeys::selectedBooklevel(),
            FilterKeys::selectedSnippetFilterUser(),
            FilterKeys::selectedSnippetTags(),
            FilterKeys::selectedEventIsMadatory(),
            FilterKeys::selectedEventType(),
            FilterKeys::selectedEventTags()};
}

bool CoursesViewRules::reloadsAfterAccountSwitch(AppType appType)
{
    return appType == AppType::quorvex || appType == AppType::release;
}

QString CoursesViewRules::emptyTextKey(MainTabBarItem tab, const QString &searchText,
                                       MyCoursesCategory category)
{
    if (tab != MainTabBarItem::mytodos || !searchText.isEmpty())
        return QStringLiteral("noCoursesFound");
    switch (category) {
    case MyCoursesCategory::All:
        return QStringLiteral("youDontHaveAnyTodo");
    case MyCoursesCategory::Activity:
        return QStringLiteral("dontHaveNyActivitty");
    case MyCoursesCategory::Course:
        return QStringLiteral("dontHaveAnyCouersess");
    case MyCoursesCategory::Snippet:
        return QStringLiteral("dontHaveAnySnippetss");
    case MyCoursesCategory::Event:
        return QStringLiteral("dontHaveAnyEventss");
    case MyCoursesCategory::Session:
        return QStringLiteral("dontHaveAnysessioss");
    case MyCoursesCategory::Assignement:
        return QStringLiteral("dontHaveAnyassignmentss");
    }
    return QStringLiteral("noCoursesFound");
}

QStringList CoursesViewRules::textKeys()
{
    QStringList keys{QStringLiteral("noCoursesFound")};
    for (MyCoursesCategory category : allCases(MyCoursesCategory::All))
        keys.append(emptyTextKey(MainTabBarItem::mytodos, QString(), category));
    return keys;
}

CoursesViewRules::CoursesViewRules(QObject *parent)
    : CoursesViewRules(AppSettings::shared().appType(), nullptr, nullptr, parent)
{
}

CoursesViewRules::CoursesViewRules(AppType appType, SettingsStore *store, Clock *clock, QObject *parent)
    : QObject(parent), m_appType(appType), m_store(store), m_clock(clock)
{
}

void CoursesViewRules::setViewModel(CoursesViewModel *viewModel)
{
    if (m_viewModel == viewModel)
        return;
    if (m_viewModel) {
        disconnect(m_viewModel, nullptr, this, nullptr);
    }
    m_viewModel = viewModel;
    if (m_viewModel) {
        connect(m_viewModel, &CoursesViewModel::searchTextChanged, this, &CoursesViewRules::emptyTextChanged);
        // A refresh whose reply failed ends too: the completion runs only after a success.
        connect(m_viewModel, &CoursesViewModel::viewStateChanged, this, [this] {
            if (m_viewModel && m_viewModel->viewStateCase() == ViewStateCase::failure)
                setRefreshing(false);
        });
    }
    emit viewModelChanged();
    emit emptyTextChanged();
}

void CoursesViewRules::retryPage()
{
    if (!m_viewModel)
        return;
    if (m_viewModel->isfilter())
        m_viewModel->fetchMoreFilterCourses();
    else
        m_viewModel->fetchMoreCourses();
}

void CoursesViewRules::setMainTabBarItemIndex(int index)
{
    if (index < 0 || index > int(MainTabBarItem::myJournal) || index == int(m_tab))
        return;
    m_tab = MainTabBarItem(index);
    emit emptyTextChanged();
}

void CoursesViewRules::setMyCoursesCategoryIndex(int index)
{
    if (index < 0 || index > int(MyCoursesCategory::Assignement) || index == int(m_category))
        return;
    m_category = MyCoursesCategory(index);
    emit emptyTextChanged();
}

QString CoursesViewRules::emptyText() const
{
    const QString key = emptyTextKey(m_tab, m_viewModel ? m_viewModel->searchText() : QString(), m_category);
    return localized(key);
}

void CoursesViewRules::copyAppliedFlag()
{
    const bool applied = ZvUserDefault<bool>(false, filterAppliedKey(), m_store).wrappedValue();
    m_viewModel->setIsfilter(applied);
    m_viewModel->setFromMainView(applied);
}

void CoursesViewRules::appear()
{
    if (!m_viewModel)
        return;
    copyAppliedFlag();
    SettingsStore &store = storeOf(m_store);
    for (const QString &key : otherBrowseFilterKeys())
        store.remove(key);
    // The reload starts after the current screen update, on the main thread.
    QPointer<CoursesViewModel> list(m_viewModel);
    QTimer::singleShot(0, this, [list] {
        if (list)
            list->fetchCourses();
    });
    if (!m_switches) {
        m_switches = connect(&AppState::shared(), &AppState::accountSwitchedChanged, this,
                             &CoursesViewRules::accountSwitched);
        // The switch flag's current value counts as a first change, as its subscribers see it.
        accountSwitched();
    }
}

void CoursesViewRules::disappear()
{
    disconnect(m_switches);
    m_switches = {};
}

void CoursesViewRules::accountSwitched()
{
    if (!reloadsAfterAccountSwitch(m_appType))
        return;
    Clock &clock = m_clock ? *m_clock : Clock::shared();
    // The wait ends with the list (this object); the reload then supersedes any page in flight.
    clock.singleShot(accountSwitchDelayMs, this, [this] {
        if (!m_viewModel)
            return;
        copyAppliedFlag();
        m_viewModel->retry();
    });
}

void CoursesViewRules::reloadSignal()
{
    if (!m_viewModel)
        return;
    Console::print(lcCourse, QStringLiteral("OOOO RELOADDDDDD-MYCORSE"));
    m_viewModel->setIsfilter(false);
    m_viewModel->retry();
}

void CoursesViewRules::setRefreshing(bool refreshing)
{
    if (m_refreshing == refreshing)
        return;
    m_refreshing = refreshing;
    emit refreshingChanged();
}

void CoursesViewRules::refresh()
{
    if (!m_viewModel)
        return;
    setRefreshing(true);
    QPointer<CoursesViewRules> self(this);
    m_viewModel->refresh([self] {
        if (self)
            self->setRefreshing(false);
    });
}

void CoursesViewRules::rowShown(int index)
{
    if (!m_viewModel || index != int(m_viewModel->courses().size()) - 1)
        return;
    if (m_viewModel->viewStateCase() == ViewStateCase::loading)
        return;
    if (m_viewModel->isfilter())
        m_viewModel->fetchMoreFilterCourses();
    else
        m_viewModel->fetchMoreCourses();
}

QString CoursesSearchBarRules::captionKey(const QString &searchText, bool coursesEmpty)
{
    return !searchText.isEmpty() && !coursesEmpty ? QStringLiteral("Search result")
                                                  : QStringLiteral("Recent search");
}

CoursesSearchBarRules::CoursesSearchBarRules(QObject *parent, SettingsStore *store)
    : QObject(parent), m_store(store)
{
}

void CoursesSearchBarRules::setViewModel(CoursesViewModel *viewModel)
{
    if (m_viewModel == viewModel)
        return;
    if (m_viewModel)
        disconnect(m_viewModel, nullptr, this, nullptr);
    m_viewModel = viewModel;
    if (m_viewModel) {
        connect(m_viewModel, &CoursesViewModel::searchTextChanged, this,
                &CoursesSearchBarRules::captionChanged);
        connect(m_viewModel, &CoursesViewModel::coursesChanged, this, &CoursesSearchBarRules::captionChanged);
    }
    emit viewModelChanged();
    emit captionChanged();
}

void CoursesSearchBarRules::setMainTabBarItemIndex(int index)
{
    if (index < 0 || index > int(MainTabBarItem::myJournal) || index == int(m_tab))
        return;
    m_tab = MainTabBarItem(index);
    emit mainTabBarItemChanged();
}

QString CoursesSearchBarRules::caption() const
{
    const bool empty = !m_viewModel || m_viewModel->courses().isEmpty();
    // Literal ids, so that the catalogue check finds each one.
    return captionKey(m_viewModel ? m_viewModel->searchText() : QString(), empty) ==
                   QLatin1String("Search result")
               ? qtTrId("Search result")
               : qtTrId("Recent search");
}

void CoursesSearchBarRules::submit()
{
    if (!m_viewModel)
        return;
    if (m_tab == MainTabBarItem::mytodos)
        m_viewModel->searchMyCourses();
    else
        m_viewModel->searchAllCourses();
}

void CoursesSearchBarRules::clear()
{
    if (!m_viewModel)
        return;
    if (m_tab == MainTabBarItem::mytodos)
        m_viewModel->cancelMyCourseSearch();
    else
        m_viewModel->cancelAllCourseSearch();
}

QString CoursesSearchBarRules::back()
{
    ZvUserDefault<bool>(false, StoredKeys::disableCourseListReload(), m_store).setWrappedValue(true);
    clear();
    return m_tab == MainTabBarItem::mytodos ? QStringLiteral("isMySearchShown")
                                            : QStringLiteral("isAllSearchShown");
}
