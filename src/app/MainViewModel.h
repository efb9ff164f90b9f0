#pragma once

#include "base/MainTabBarItem.h"
#include "base/StoredKeys.h"
#include "browse/BrowseCourseCategory.h"
#include "course/CoursesViewModel.h"
#include "course/MyCoursesCategory.h"
#include "learningpath/LearningPathCatagories.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

// The app-wide view model of the signed-in area: the selections and flags several screens share,
// the wiping of persisted list filters, and the 14-day token check the signed-in host runs when it
// comes on screen. The root makes one per root; the Browse tab and an enrolled learning path make
// their own. It holds the five course lists of the tabs; the tabs' other list view models join it with
// the screens that show them.
class MainViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The root view model makes it")
    Q_PROPERTY(QImage userImage READ userImage NOTIFY userImageChanged)
    Q_PROPERTY(int selectedMainTabBarItem READ selectedMainTabBarItemIndex WRITE
                   setSelectedMainTabBarItemIndex NOTIFY selectedMainTabBarItemChanged)
    // The selected to-do category, a MyCoursesCategory value (the course list's empty text reads it).
    Q_PROPERTY(int selectedMyCoursesCategory READ selectedMyCoursesCategoryIndex NOTIFY
                   selectedMyCoursesCategoryChanged)
    Q_PROPERTY(
        bool isMySearchShown READ isMySearchShown WRITE setIsMySearchShown NOTIFY isMySearchShownChanged)
    Q_PROPERTY(
        bool isAllSearchShown READ isAllSearchShown WRITE setIsAllSearchShown NOTIFY isAllSearchShownChanged)
    Q_PROPERTY(bool isGlobalSearchShown READ isGlobalSearchShown WRITE setIsGlobalSearchShown NOTIFY
                   isGlobalSearchShownChanged)
    Q_PROPERTY(bool showOptions READ showOptions WRITE setShowOptions NOTIFY showOptionsChanged)
    Q_PROPERTY(bool sameMenuClickedFlag READ sameMenuClickedFlag WRITE setSameMenuClickedFlag NOTIFY
                   sameMenuClickedFlagChanged)
    Q_PROPERTY(CoursesViewModel *allCoursesViewModel READ allCoursesViewModel CONSTANT)
    Q_PROPERTY(CoursesViewModel *recentCoursesViewModel READ recentCoursesViewModel CONSTANT)
    Q_PROPERTY(CoursesViewModel *ongoingCoursesViewModel READ ongoingCoursesViewModel CONSTANT)
    Q_PROPERTY(CoursesViewModel *yetToStartCoursesViewModel READ yetToStartCoursesViewModel CONSTANT)
    Q_PROPERTY(CoursesViewModel *completedCoursesViewModel READ completedCoursesViewModel CONSTANT)

public:
    // The stored date of the last sign-in or token refresh.
    static QString lastRefreshDateKey() { return StoredKeys::lastRefreshDate(); }
    // How old the token may get before the check refreshes it: 14 days.
    static constexpr qint64 tokenRefreshAgeSeconds = 1209600;
    // Whether a token last refreshed at `lastRefresh` (absent: never, or not a date) needs a refresh now.
    static bool needsTokenRefresh(const std::optional<QDateTime> &lastRefresh, const QDateTime &now);

    // The filter keys each clearing operation removes, in order.
    static QStringList browseFilterKeys();
    static QStringList topicLandingFilterKeys();
    static QStringList todoFilterKeys();

    explicit MainViewModel(QObject *parent = nullptr);
    ~MainViewModel() override;

    // A null image stands for the built-in "avatar" picture.
    QImage userImage() const { return m_userImage; }
    MainTabBarItem selectedMainTabBarItem() const { return m_selectedMainTabBarItem; }
    void setSelectedMainTabBarItem(MainTabBarItem tab);
    MyCoursesCategory selectedMyCoursesCategory() const { return m_selectedMyCoursesCategory; }
    void setSelectedMyCoursesCategory(MyCoursesCategory category);
    BrowseCourseCategory selectedBrowseCourseCategory() const { return m_selectedBrowseCourseCategory; }
    void setSelectedBrowseCourseCategory(BrowseCourseCategory category);
    LearningPathCatagories selectedLearningPathCatagory() const { return m_selectedLearningPathCatagory; }
    void setSelectedLearningPathCatagory(LearningPathCatagories category);
    bool isMySearchShown() const { return m_isMySearchShown; }
    void setIsMySearchShown(bool shown);
    bool isAllSearchShown() const { return m_isAllSearchShown; }
    void setIsAllSearchShown(bool shown);
    bool isGlobalSearchShown() const { return m_isGlobalSearchShown; }
    void setIsGlobalSearchShown(bool shown);
    bool showOptions() const { return m_showOptions; }
    void setShowOptions(bool show);
    bool sameMenuClickedFlag() const { return m_sameMenuClickedFlag; }
    // Every write counts as a tap on the selected tab, also one that writes the value it holds.
    void setSameMenuClickedFlag(bool flag);

    // Loads the signed-in user's picture into userImage; without a user nothing changes, a failure
    // shows the avatar.
    Q_INVOKABLE void loadImage();
    Q_INVOKABLE void clearBrowseFilterData();
    Q_INVOKABLE void clearTopicLandingFilter();
    Q_INVOKABLE void clearTodoFilter();
    // Refreshes the token when the last sign-in or refresh is more than 14 days old (or unknown),
    // then calls `completion` exactly once: at once when no refresh is needed, else after the reply.
    // A refresh that could not be made (offline) keeps the learner signed in.
    void checkTokenValidityAndRefresh(std::function<void()> completion);

    // The course lists of the tabs, one per status; none loads until its screen asks.
    CoursesViewModel *allCoursesViewModel() const { return m_allCoursesViewModel; }
    CoursesViewModel *recentCoursesViewModel() const { return m_recentCoursesViewModel; }
    CoursesViewModel *ongoingCoursesViewModel() const { return m_ongoingCoursesViewModel; }
    CoursesViewModel *yetToStartCoursesViewModel() const { return m_yetToStartCoursesViewModel; }
    CoursesViewModel *completedCoursesViewModel() const { return m_completedCoursesViewModel; }

signals:
    void userImageChanged();
    void selectedMainTabBarItemChanged();
    void selectedMyCoursesCategoryChanged();
    void selectedBrowseCourseCategoryChanged();
    void selectedLearningPathCatagoryChanged();
    void isMySearchShownChanged();
    void isAllSearchShownChanged();
    void isGlobalSearchShownChanged();
    void showOptionsChanged();
    void sameMenuClickedFlagChanged();
    // One per tap on the tab that is already selected.
    void refreshPageAsAgainClicked();

private:
    int selectedMainTabBarItemIndex() const { return int(m_selectedMainTabBarItem); }
    int selectedMyCoursesCategoryIndex() const { return int(m_selectedMyCoursesCategory); }
    void setSelectedMainTabBarItemIndex(int index);

    QImage m_userImage;
    MainTabBarItem m_selectedMainTabBarItem = MainTabBarItem::home;
    MyCoursesCategory m_selectedMyCoursesCategory = MyCoursesCategory::All;
    BrowseCourseCategory m_selectedBrowseCourseCategory = BrowseCourseCategory::courses;
    LearningPathCatagories m_selectedLearningPathCatagory = LearningPathCatagories::learn;
    bool m_isMySearchShown = false;
    bool m_isAllSearchShown = false;
    bool m_isGlobalSearchShown = false;
    bool m_showOptions = false;
    bool m_sameMenuClickedFlag = false;
    CoursesViewModel *m_allCoursesViewModel = nullptr;
    CoursesViewModel *m_recentCoursesViewModel = nullptr;
    CoursesViewModel *m_ongoingCoursesViewModel = nullptr;
    CoursesViewModel *m_yetToStartCoursesViewModel = nullptr;
    CoursesViewModel *m_completedCoursesViewModel = nullptr;
};
