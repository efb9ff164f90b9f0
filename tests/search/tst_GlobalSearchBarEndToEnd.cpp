// The global search bar end to end: typed into and submitted with Return on its real QML, over the
// search screen's stand-in, with the search's real view models against the demo server. A submit on
// the all tab reaches the all-kinds search with the text and shows results; on the event tab it sends
// the events search alone, page 1; a text with "+", "&", "#" and spaces goes as one unchanged value;
// the recent searches outlive the view model and go at sign-out; back clears the presenting flag and
// stores "disableCourseListReload".

#include "CountingRebuilder.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "ImportVelmoraPlugin.h"
#include "SceneInput.h"
#include "SearchBarScene.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "app/MainViewModel.h"
#include "auth/AuthViewModel.h"
#include "base/LocalizationManager.h"
#include "base/StoredKeys.h"
#include "base/ZvUserDefault.h"
#include "kit/Console.h"
#include "search/GlobalSearchBarRules.h"

#include <QQuickItem>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

class tst_GlobalSearchBarEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    InstalledCountingRebuilder m_rebuilder;
    std::unique_ptr<MainViewModel> m_main;
    std::unique_ptr<GlobalSearchViewModel> m_search;
    std::unique_ptr<SearchBarScene> m_scene;

    bool showBar()
    {
        m_scene = std::make_unique<SearchBarScene>(m_main.get(), m_search.get());
        return m_scene->show(true) && m_scene->active() &&
               waitUntil([&] { return m_scene->field()->hasActiveFocus(); }, 5000);
    }
    // Types as a learner does, then Return.
    void submit(const char *text)
    {
        m_scene->type(text);
        QTest::keyClick(&m_scene->scene.window(), Qt::Key_Return);
    }
    QStringList requestedRoutes() { return requestedSearchRoutes(m_app.server); }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }

    void init()
    {
        QVERIFY(m_app.beginSignedIn());
        QVERIFY(m_app.server.clearRequests());
        m_main = std::make_unique<MainViewModel>();
        m_search = std::make_unique<GlobalSearchViewModel>();
    }

    void cleanup()
    {
        QVERIFY(waitUntilRequestsEnd());
        m_scene.reset();
        m_search.reset();
        m_main.reset();
        m_app.endTest();
    }

    void aSubmitOnAllReachesTheSearchAndShowsResults()
    {
        QVERIFY(showBar());
        submit("teamwork");
        QVERIFY(m_search->showResultView());
        QVERIFY(
            waitUntil([&] { return m_search->viewStateCase() == ViewStateCase::success; }, replyTimeoutMs));
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(requestedRoutes(), QStringList{QStringLiteral("globalSearchAll")});
        const QUrlQuery sent(m_app.server.requestsTo(QStringLiteral("globalSearchAll")).first().query);
        QCOMPARE(sent.queryItemValue(QStringLiteral("search")), QStringLiteral("teamwork"));
        QCOMPARE(sent.queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
        QVERIFY(m_search->globalSearchData() && m_search->globalSearchData()->event &&
                !m_search->globalSearchData()->event->isEmpty());
        QCOMPARE(m_search->searchHistory(), QStringList{QStringLiteral("teamwork")});
        // The row sits flush on the results.
        QCOMPARE(m_scene->find("globalSearchBar")->height(), 70.0);
    }

    void aSubmitOnEventSendsOnlyTheEventsSearch()
    {
        m_search->setGlobalSearchSelector(GlobalSearchSelector::event);
        QVERIFY(showBar());
        submit("design");
        QVERIFY(waitUntil([&] { return !m_scene->events->isLoading() && m_scene->events->hasRows(); },
                          replyTimeoutMs));
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(requestedRoutes(), QStringList{QStringLiteral("getGlobalSearchEvents")});
        const QUrlQuery sent(m_app.server.requestsTo(QStringLiteral("getGlobalSearchEvents")).first().query);
        QCOMPARE(sent.queryItemValue(QStringLiteral("search")), QStringLiteral("design"));
        QCOMPARE(sent.queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
        QCOMPARE(m_scene->events->globalSearchEventData().size(), 16);
        QVERIFY(m_search->showResultView());
    }

    void aTextWithMarksGoesAsOneValue()
    {
        QVERIFY(showBar());
        submit("R&D + C# 1");
        QVERIFY(waitUntilRequestsEnd());
        const QList<LoggedRequest> sent = m_app.server.requestsTo(QStringLiteral("globalSearchAll"));
        QCOMPARE(sent.size(), 1);
        const QUrlQuery query(sent.first().query);
        QCOMPARE(query.queryItems(QUrl::FullyDecoded).size(), 2);
        QCOMPARE(query.queryItemValue(QStringLiteral("search"), QUrl::FullyDecoded),
                 QStringLiteral("R&D + C# 1"));
        QVERIFY2(!sent.first().query.contains(QLatin1Char('+')), qPrintable(sent.first().query));
        QCOMPARE(m_search->searchHistory(), QStringList{QStringLiteral("R&D + C# 1")});
    }

    void theRecentSearchesOutliveTheViewModelAndGoAtSignOut()
    {
        QVERIFY(showBar());
        submit("forklift");
        QVERIFY(waitUntilRequestsEnd());
        m_scene.reset();
        m_search = std::make_unique<GlobalSearchViewModel>();
        QCOMPARE(m_search->searchHistory(), QStringList{QStringLiteral("forklift")});

        AuthViewModel auth;
        auth.logoutFunction();
        QCOMPARE(m_rebuilder.rebuilds, 1);
        QCOMPARE(GlobalSearchViewModel().searchHistory(), QStringList());
    }

    void backClearsTheFlagAndStoresTheReloadFlag()
    {
        ZvUserDefault<bool>(false, StoredKeys::disableCourseListReload()).setWrappedValue(false);
        m_main->setIsGlobalSearchShown(true);
        QVERIFY(showBar());
        submit("teamwork");
        QVERIFY(waitUntilRequestsEnd());
        SceneInput::tapCentre(&m_scene->scene.window(), m_scene->find("globalSearchBackButton"));
        QVERIFY(!m_main->isGlobalSearchShown());
        QVERIFY(ZvUserDefault<bool>(false, StoredKeys::disableCourseListReload()).wrappedValue());
        QVERIFY(!m_search->showResultView());
        QCOMPARE(m_search->searchText(), QString());
        QCOMPARE(m_search->searchHistory(), QStringList{QStringLiteral("teamwork")});
        QCOMPARE(requestedRoutes(), QStringList{QStringLiteral("globalSearchAll")});
    }
};

VELMORA_TEST_MAIN(tst_GlobalSearchBarEndToEnd)
#include "tst_GlobalSearchBarEndToEnd.moc"
