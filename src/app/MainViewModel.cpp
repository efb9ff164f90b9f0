#include "app/MainViewModel.h"

#include "api/TokenManager.h"
#include "base/Auth.h"
#include "base/Clock.h"
#include "base/SettingsStore.h"
#include "base/ZvUserDefault.h"
#include "filter/FilterKeys.h"
#include "kit/Console.h"
#include "state/AppState.h"
#include "ui/ImageLoader.h"
#include "ui/PublishedValue.h"

#include <QCoreApplication>
#include <QPointer>

bool MainViewModel::needsTokenRefresh(const std::optional<QDateTime> &lastRefresh, const QDateTime &now)
{
    if (!lastRefresh || !lastRefresh->isValid())
        return true;
    // A date in the future (the clock was put back) counts as fresh.
    return lastRefresh->secsTo(now) > tokenRefreshAgeSeconds;
}

QStringList MainViewModel::browseFilterKeys()
{
    using K = FilterKeys;
    return {K::selectedCourselevel(),
            K::selectedCourseTags(),
            K::selectedCourseCategory(),
            K::selectedSnippetFilterUser(),
            K::selectedSnippetTags(),
            K::selectedEventIsMadatory(),
            K::selectedEventType(),
            K::selectedEventTags(),
            K::selectedILTCourseCategory(),
            K::selectedILTCourseTags(),
            K::selectedILTCourselevel(),
            K::selectedLPlevel(),
            K::selectedLPTags(),
            K::selectedLPCategory(),
            K::selectedBookTags(),
            K::selectedBookCategory(),
            K::selectedBooklevel()};
}

QStringList MainViewModel::topicLandingFilterKeys()
{
    return FilterKeys::topicLandingFilterKeys();
}

QStringList MainViewModel::todoFilterKeys()
{
    return {FilterKeys::selectedAssigne(), FilterKeys::selectedPriority()};
}

MainViewModel::MainViewModel(QObject *parent)
    : QObject(parent), m_allCoursesViewModel(new CoursesViewModel(CourseStatus::all, this)),
      m_recentCoursesViewModel(new CoursesViewModel(CourseStatus::recent, this)),
      m_ongoingCoursesViewModel(new CoursesViewModel(CourseStatus::ongoing, this)),
      m_yetToStartCoursesViewModel(new CoursesViewModel(CourseStatus::yetToStart, this)),
      m_completedCoursesViewModel(new CoursesViewModel(CourseStatus::completed, this))
{
    // A screen that asked for a tab or a Browse category before this root was built gets it; the
    // request stays in AppState for whoever reads it next.
    const AppState &state = AppState::shared();
    const std::optional<MainTabBarItem> tab = state.selectedTab();
    if (tab == MainTabBarItem::home || tab == MainTabBarItem::browse)
        m_selectedMainTabBarItem = *tab;
    else
        Console::print(lcApp, QStringLiteral("none"));
    const std::optional<BrowseCourseCategory> category = state.selectedBrowseTab();
    if (category && *category != BrowseCourseCategory::book)
        m_selectedBrowseCourseCategory = *category;
    else
        Console::print(lcApp, QStringLiteral("None"));
}

MainViewModel::~MainViewModel() = default;

void MainViewModel::setSelectedMainTabBarItem(MainTabBarItem tab)
{
    assignAndNotify(this, m_selectedMainTabBarItem, tab, &MainViewModel::selectedMainTabBarItemChanged);
}

void MainViewModel::setSelectedMainTabBarItemIndex(int index)
{
    if (index >= int(MainTabBarItem::home) && index <= int(MainTabBarItem::myJournal))
        setSelectedMainTabBarItem(MainTabBarItem(index));
}

void MainViewModel::setSelectedMyCoursesCategory(MyCoursesCategory category)
{
    assignAndNotify(this, m_selectedMyCoursesCategory, category,
                    &MainViewModel::selectedMyCoursesCategoryChanged);
}

void MainViewModel::setSelectedBrowseCourseCategory(BrowseCourseCategory category)
{
    assignAndNotify(this, m_selectedBrowseCourseCategory, category,
                    &MainViewModel::selectedBrowseCourseCategoryChanged);
}

void MainViewModel::setSelectedLearningPathCatagory(LearningPathCatagories category)
{
    assignAndNotify(this, m_selectedLearningPathCatagory, category,
                    &MainViewModel::selectedLearningPathCatagoryChanged);
}

void MainViewModel::setIsMySearchShown(bool shown)
{
    assignAndNotify(this, m_isMySearchShown, shown, &MainViewModel::isMySearchShownChanged);
}

void MainViewModel::setIsAllSearchShown(bool shown)
{
    assignAndNotify(this, m_isAllSearchShown, shown, &MainViewModel::isAllSearchShownChanged);
}

void MainViewModel::setIsGlobalSearchShown(bool shown)
{
    assignAndNotify(this, m_isGlobalSearchShown, shown, &MainViewModel::isGlobalSearchShownChanged);
}

void MainViewModel::setShowOptions(bool show)
{
    assignAndNotify(this, m_showOptions, show, &MainViewModel::showOptionsChanged);
}

void MainViewModel::setSameMenuClickedFlag(bool flag)
{
    const bool changed = m_sameMenuClickedFlag != flag;
    m_sameMenuClickedFlag = flag;
    if (changed)
        emit sameMenuClickedFlagChanged();
    emit refreshPageAsAgainClicked();
}

void MainViewModel::loadImage()
{
    const std::optional<User> user = Auth::user();
    if (!user)
        return;
    // A loader of its own each time, kept until its picture has come.
    auto *loader = new ImageLoader(QImage(), nullptr, nullptr, this);
    QPointer<MainViewModel> self(this);
    loader->load(user->image.value_or(QUrl()), [self, loader](Result<QImage, AnyError> result) {
        loader->deleteLater();
        if (!self)
            return;
        const QImage picture = result.isSuccess() ? result.value() : QImage();
        self->m_userImage = picture;
        emit self->userImageChanged();
    });
}

void MainViewModel::clearBrowseFilterData()
{
    m_allCoursesViewModel->setNoOfCourseFilter(0);
    SettingsStore &store = SettingsStore::standard();
    for (const QString &key : browseFilterKeys())
        store.remove(key);
}

void MainViewModel::clearTopicLandingFilter()
{
    SettingsStore &store = SettingsStore::standard();
    for (const QString &key : topicLandingFilterKeys())
        store.remove(key);
}

void MainViewModel::clearTodoFilter()
{
    SettingsStore &store = SettingsStore::standard();
    for (const QString &key : todoFilterKeys())
        store.remove(key);
}

void MainViewModel::checkTokenValidityAndRefresh(std::function<void()> completion)
{
    ZvOptionalUserDefault<QDateTime> lastRefreshDate(lastRefreshDateKey());
    const QDateTime now = Clock::shared().now();
    const std::optional<QDateTime> stored = lastRefreshDate.wrappedValue();
    if (stored)
        Console::print(lcApp, QStringLiteral("lastRefreshDate ------- ") + stored->toString(Qt::ISODate));
    if (!needsTokenRefresh(stored, now)) {
        if (completion)
            completion();
        return;
    }
    TokenManager::shared().refreshToken([completion](const TokenManager::Outcome &outcome) {
        // The reply may come on the client's thread; the date and the completion belong to the main one.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [completion, refreshed = outcome.succeeded()] {
                if (refreshed)
                    ZvOptionalUserDefault<QDateTime>(lastRefreshDateKey())
                        .setWrappedValue(Clock::shared().now());
                if (completion)
                    completion();
            },
            Qt::QueuedConnection);
    });
}
