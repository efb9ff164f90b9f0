#include "DemoAppFixture.h"
#include "EventWait.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "app/MainViewModel.h"
#include "base/Auth.h"
#include "base/Clock.h"
#include "base/SettingsStore.h"
#include "kit/Console.h"
#include "state/AppState.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(std::optional<MainTabBarItem>)
Q_DECLARE_METATYPE(std::optional<BrowseCourseCategory>)

namespace {
const QDateTime now(QDate(2026, 12, 17), QTime(9, 0), Qt::UTC);
} // namespace

// The main view model: what it takes from AppState at creation, the re-tap signal, the filter keys it
// wipes and leaves, and the 14-day token check against the demo server's refresh route.
class TestMainViewModel : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;
    ManualClock m_clock;
    SharedOverride<Clock> m_sharedClock{m_clock};

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
        m_clock.setNow(now);
    }

    void init()
    {
        QString error;
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
    }

    void cleanup() { m_app.endTest(); }

    void startsOnTheTabAppStateAsksFor_data()
    {
        QTest::addColumn<std::optional<MainTabBarItem>>("asked");
        QTest::addColumn<MainTabBarItem>("selected");
        QTest::newRow("none") << std::optional<MainTabBarItem>() << MainTabBarItem::home;
        QTest::newRow("home") << std::optional(MainTabBarItem::home) << MainTabBarItem::home;
        QTest::newRow("browse") << std::optional(MainTabBarItem::browse) << MainTabBarItem::browse;
        QTest::newRow("to-dos stay home") << std::optional(MainTabBarItem::mytodos) << MainTabBarItem::home;
        QTest::newRow("journal stays home")
            << std::optional(MainTabBarItem::myJournal) << MainTabBarItem::home;
    }

    void startsOnTheTabAppStateAsksFor()
    {
        QFETCH(std::optional<MainTabBarItem>, asked);
        QFETCH(MainTabBarItem, selected);
        AppState state;
        state.setSelectedTab(asked);
        SharedOverride<AppState> sharedState(state);
        MainViewModel model;
        QCOMPARE(model.selectedMainTabBarItem(), selected);
        // The request is only read.
        QCOMPARE(state.selectedTab(), asked);
    }

    void startsOnTheBrowseCategoryAppStateAsksFor_data()
    {
        QTest::addColumn<std::optional<BrowseCourseCategory>>("asked");
        QTest::addColumn<BrowseCourseCategory>("selected");
        QTest::newRow("none") << std::optional<BrowseCourseCategory>() << BrowseCourseCategory::courses;
        QTest::newRow("events") << std::optional(BrowseCourseCategory::events)
                                << BrowseCourseCategory::events;
        QTest::newRow("learning paths")
            << std::optional(BrowseCourseCategory::learningPath) << BrowseCourseCategory::learningPath;
        QTest::newRow("books stay on courses")
            << std::optional(BrowseCourseCategory::book) << BrowseCourseCategory::courses;
    }

    void startsOnTheBrowseCategoryAppStateAsksFor()
    {
        QFETCH(std::optional<BrowseCourseCategory>, asked);
        QFETCH(BrowseCourseCategory, selected);
        AppState state;
        state.setSelectedBrowseTab(asked);
        SharedOverride<AppState> sharedState(state);
        MainViewModel model;
        QCOMPARE(model.selectedBrowseCourseCategory(), selected);
        QCOMPARE(model.selectedMyCoursesCategory(), MyCoursesCategory::All);
        QCOMPARE(model.selectedLearningPathCatagory(), LearningPathCatagories::learn);
        QVERIFY(!model.showOptions());
    }

    void holdsOneCourseListPerStatusLoadingNothing()
    {
        AppState state;
        SharedOverride<AppState> sharedState(state);
        MainViewModel model;
        const QList<CoursesViewModel *> lists{
            model.allCoursesViewModel(), model.recentCoursesViewModel(), model.ongoingCoursesViewModel(),
            model.yetToStartCoursesViewModel(), model.completedCoursesViewModel()};
        const QList<CourseStatus> statuses{CourseStatus::all, CourseStatus::recent, CourseStatus::ongoing,
                                           CourseStatus::yetToStart, CourseStatus::completed};
        for (qsizetype i = 0; i < lists.size(); ++i) {
            QVERIFY(lists.at(i));
            QCOMPARE(lists.at(i)->status(), statuses.at(i));
            QCOMPARE(lists.at(i)->page(), 1);
            QCOMPARE(lists.at(i)->filterPage(), 1);
            QCOMPARE(lists.at(i)->viewStateCase(), ViewStateCase::loading);
            QVERIFY(!lists.at(i)->isLoading());
            QCOMPARE(lists.at(i)->noOfCourseFilter(), 0);
        }
    }

    void everyWriteOfTheRetapFlagIsOneEvent()
    {
        AppState state;
        SharedOverride<AppState> sharedState(state);
        MainViewModel model;
        QSignalSpy events(&model, &MainViewModel::refreshPageAsAgainClicked);
        model.setSameMenuClickedFlag(true);
        model.setSameMenuClickedFlag(true);
        model.setSameMenuClickedFlag(true);
        QCOMPARE(events.size(), 3);
    }

    void filterClearingRemovesItsKeysOnly()
    {
        SettingsStore &store = SettingsStore::standard();
        const QStringList all = MainViewModel::browseFilterKeys() + MainViewModel::topicLandingFilterKeys() +
                                MainViewModel::todoFilterKeys();
        QCOMPARE(MainViewModel::browseFilterKeys().size(), 17);
        QCOMPARE(MainViewModel::topicLandingFilterKeys().size(), 9);
        for (const QString &key : all)
            store.setValue(key, QStringLiteral("x"));
        const QStringList kept{QStringLiteral("selectedEventOnlineOrOffLine"),
                               QStringLiteral("isBrowseCourseFilterApplied")};
        for (const QString &key : kept)
            store.setValue(key, true);

        AppState state;
        SharedOverride<AppState> sharedState(state);
        MainViewModel model;
        model.allCoursesViewModel()->setNoOfCourseFilter(3);
        model.recentCoursesViewModel()->setNoOfCourseFilter(3);
        model.clearBrowseFilterData();
        QCOMPARE(model.allCoursesViewModel()->noOfCourseFilter(), 0);
        // Only the all-courses list's count is the browse filters'.
        QCOMPARE(model.recentCoursesViewModel()->noOfCourseFilter(), 3);
        for (const QString &key : MainViewModel::browseFilterKeys())
            QVERIFY2(!store.contains(key), qPrintable(key));
        QVERIFY(store.contains(QStringLiteral("selectedCourselevelForTopicsLanding")));
        QVERIFY(store.contains(QStringLiteral("selectedAssigne")));

        model.clearTopicLandingFilter();
        model.clearTodoFilter();
        for (const QString &key : all)
            QVERIFY2(!store.contains(key), qPrintable(key));
        for (const QString &key : kept)
            QVERIFY2(store.contains(key), qPrintable(key));

        // Nothing there is no error, and the count still goes to 0.
        model.allCoursesViewModel()->setNoOfCourseFilter(2);
        model.clearBrowseFilterData();
        QCOMPARE(model.allCoursesViewModel()->noOfCourseFilter(), 0);
    }

    void tokenCheck_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("refreshes");

        QTest::newRow("nothing stored") << QVariant() << true;
        QTest::newRow("text, not a date") << QVariant(now.addDays(-1).toString(Qt::ISODate)) << true;
        QTest::newRow("a day old") << QVariant(now.addDays(-1)) << false;
        QTest::newRow("exactly 14 days") << QVariant(now.addSecs(-1209600)) << false;
        QTest::newRow("14 days and a second") << QVariant(now.addSecs(-1209601)) << true;
        QTest::newRow("in the future") << QVariant(now.addDays(30)) << false;
    }

    void tokenCheck()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, refreshes);
        QVERIFY(m_app.signInLearner());
        const QString firstToken = *Auth::token();
        SettingsStore &store = SettingsStore::standard();
        store.setValue(MainViewModel::lastRefreshDateKey(), stored);
        QVERIFY(m_server.clearRequests());

        MainViewModel model;
        int completions = 0;
        model.checkTokenValidityAndRefresh([&completions] { ++completions; });
        // Without a refresh the completion has run before the call returned.
        QCOMPARE(completions, refreshes ? 0 : 1);
        QVERIFY(waitUntil([&] { return completions > 0; }, 15000));
        QTest::qWait(50);
        QCOMPARE(completions, 1);

        const auto log = m_server.requests();
        QCOMPARE(log.size(), refreshes ? 1 : 0);
        if (refreshes) {
            QCOMPARE(log.first().route, QStringLiteral("refreshToken"));
            QCOMPARE(store.value(MainViewModel::lastRefreshDateKey()), QVariant(now));
            QVERIFY(Auth::token() && *Auth::token() != firstToken);
        } else {
            QCOMPARE(store.value(MainViewModel::lastRefreshDateKey()), stored);
        }
    }

    void tokenCheckThatCannotRefresh_data()
    {
        QTest::addColumn<DemoFault>("fault");
        QTest::addColumn<bool>("staysSignedIn");
        QTest::newRow("offline") << DemoFault::droppedConnection(QStringLiteral("refreshToken")) << true;
        QTest::newRow("server error") << DemoFault::forcedStatus(QStringLiteral("refreshToken"), 503) << true;
        QTest::newRow("refused") << DemoFault::forcedStatus(QStringLiteral("refreshToken"), 401) << false;
    }

    void tokenCheckThatCannotRefresh()
    {
        QFETCH(DemoFault, fault);
        QFETCH(bool, staysSignedIn);
        QVERIFY(m_app.signInLearner());
        const QDateTime old = now.addDays(-20);
        SettingsStore::standard().setValue(MainViewModel::lastRefreshDateKey(), old);
        QVERIFY(m_server.addFault(fault));

        MainViewModel model;
        int completions = 0;
        model.checkTokenValidityAndRefresh([&completions] { ++completions; });
        QVERIFY(waitUntil([&] { return completions > 0; }, 20000));
        QTest::qWait(50);
        QCOMPARE(completions, 1);
        // The date stays, so the next check tries again.
        QCOMPARE(SettingsStore::standard().value(MainViewModel::lastRefreshDateKey()), QVariant(old));
        QCOMPARE(Auth::user().has_value(), staysSignedIn);
    }
};

VELMORA_TEST_MAIN(TestMainViewModel)
#include "tst_MainViewModel.moc"
