#pragma once

#include "base/AppType.h"
#include "base/MainTabBarItem.h"
#include "course/CoursesViewModel.h"
#include "course/MyCoursesCategory.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class Clock;
class SettingsStore;

// The course list's rules over its CoursesViewModel: what coming on screen does, the reloads after an
// account switch and on the main view model's reload signal, pull to refresh, the next page when the
// last card shows, and the empty text. Which page shows is the list's own (PagedListBase::pageFor). The
// screen calls these; its QML only lays the list out.
class CoursesViewRules : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(CoursesViewModel *viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    // The selected bottom tab and to-do category (MainTabBarItem and MyCoursesCategory values).
    Q_PROPERTY(
        int mainTabBarItem READ mainTabBarItemIndex WRITE setMainTabBarItemIndex NOTIFY emptyTextChanged)
    Q_PROPERTY(int myCoursesCategory READ myCoursesCategoryIndex WRITE setMyCoursesCategoryIndex NOTIFY
                   emptyTextChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY emptyTextChanged)
    // A pull to refresh is on its way.
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)

public:
    // The saved filter choices of the other browse lists, which coming on screen removes, in order.
    static QStringList otherBrowseFilterKeys();
    static QString filterAppliedKey() { return QStringLiteral("isBrowseCourseFilterApplied"); }
    // The delay of the reload after an account switch, in the two editions that have it.
    static constexpr int accountSwitchDelayMs = 1000;
    static bool reloadsAfterAccountSwitch(AppType appType);
    // The empty text's key by tab, search text and to-do category.
    static QString emptyTextKey(MainTabBarItem tab, const QString &searchText, MyCoursesCategory category);
    // Every key emptyTextKey() can give.
    static QStringList textKeys();

    // The edition, store and clock given here replace the build's and the process-wide ones (tests).
    explicit CoursesViewRules(QObject *parent = nullptr);
    CoursesViewRules(AppType appType, SettingsStore *store, Clock *clock, QObject *parent = nullptr);

    CoursesViewModel *viewModel() const { return m_viewModel; }
    void setViewModel(CoursesViewModel *viewModel);
    MainTabBarItem mainTabBarItem() const { return m_tab; }
    int mainTabBarItemIndex() const { return int(m_tab); }
    void setMainTabBarItemIndex(int index);
    int myCoursesCategoryIndex() const { return int(m_category); }
    void setMyCoursesCategoryIndex(int index);
    QString emptyText() const;
    bool refreshing() const { return m_refreshing; }

    // Coming on screen: copies the stored applied flag into isfilter and fromMainView, removes the
    // other lists' saved choices, reloads (after the current screen update), and starts listening to
    // account switches. The screen then reloads the learner's permissions.
    Q_INVOKABLE void appear();
    // Leaving the screen: account switches no longer reload.
    Q_INVOKABLE void disappear();
    // The main view model's reload signal: an unfiltered reload; the stored flag stays.
    Q_INVOKABLE void reloadSignal();
    // Pull to refresh: the same request kind again from page 1; refreshing ends with the reply.
    Q_INVOKABLE void refresh();
    // The card at `index` came into view: the next page when it is the last row and the list is not
    // loading its first page.
    Q_INVOKABLE void rowShown(int index);
    // The retry of a failed later page: that page again.
    Q_INVOKABLE void retryPage();

signals:
    void viewModelChanged();
    void emptyTextChanged();
    void refreshingChanged();

private:
    void accountSwitched();
    void copyAppliedFlag();
    void setRefreshing(bool refreshing);

    AppType m_appType;
    SettingsStore *m_store = nullptr;
    Clock *m_clock = nullptr;
    QPointer<CoursesViewModel> m_viewModel;
    MainTabBarItem m_tab = MainTabBarItem::browse;
    MyCoursesCategory m_category = MyCoursesCategory::All;
    QMetaObject::Connection m_switches;
    QMetaObject::Connection m_failure;
    bool m_refreshing = false;
};

// The course search bars' rules (the search screen's header and the plain search field): submit,
// clear and back by the selected bottom tab, and the caption.
class CoursesSearchBarRules : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(CoursesViewModel *viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    Q_PROPERTY(
        int mainTabBarItem READ mainTabBarItemIndex WRITE setMainTabBarItemIndex NOTIFY mainTabBarItemChanged)
    // "Search result" once a search text found courses, else "Recent search", in the current language.
    Q_PROPERTY(QString caption READ caption NOTIFY captionChanged)

public:
    static QString captionKey(const QString &searchText, bool coursesEmpty);

    explicit CoursesSearchBarRules(QObject *parent = nullptr, SettingsStore *store = nullptr);

    CoursesViewModel *viewModel() const { return m_viewModel; }
    void setViewModel(CoursesViewModel *viewModel);
    MainTabBarItem mainTabBarItem() const { return m_tab; }
    int mainTabBarItemIndex() const { return int(m_tab); }
    void setMainTabBarItemIndex(int index);
    QString caption() const;

    // The keyboard's return: the my-courses search on the to-do tab, else the all-courses search; the
    // text goes as it is, an empty one too.
    Q_INVOKABLE void submit();
    // Empties the text and reloads; the screen stays.
    Q_INVOKABLE void clear();
    // Stores true under "disableCourseListReload", then empties the text and reloads. Returns which
    // flag the screen clears: "isMySearchShown" on the to-do tab, else "isAllSearchShown".
    Q_INVOKABLE QString back();

signals:
    void viewModelChanged();
    void mainTabBarItemChanged();
    void captionChanged();

private:
    SettingsStore *m_store = nullptr;
    QPointer<CoursesViewModel> m_viewModel;
    MainTabBarItem m_tab = MainTabBarItem::home;
};
