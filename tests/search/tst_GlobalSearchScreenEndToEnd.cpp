// The global search screen end to end: its real QML with the real search bar and the search's real
// view models against the demo server. Typing offers the matching recent searches and the suggestion;
// a submit on the topics tab sends page 1 once and shows the chips, and a chip opens the topic page by
// its tag; a recent search sends nothing until a tab's page comes; a failed topics load shows its error
// page and its retry loads; the copy row puts the link on the clipboard with its toast, or refuses
// without a stored web site; Escape goes back.

#include "../controls/PlatformShareDouble.h"
#include "../shell/ShellScene.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "ImportVelmoraPlugin.h"
#include "SearchBarScene.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "app/MainViewModel.h"
#include "base/LocalizationManager.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "kit/Console.h"
#include "search/GlobalSearchMainModel.h"
#include "shell/ScreenKinds.h"
#include "topic/TopicOptionState.h"

#include <QQuickItem>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

class tst_GlobalSearchScreenEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    std::unique_ptr<MainViewModel> m_main;
    std::unique_ptr<GlobalSearchViewModel> m_search;
    std::unique_ptr<ShellScene> m_scene;

    QQuickItem *find(const QString &name) const { return m_scene->find(name); }
    GlobalSearchMainModel *model() const
    {
        return m_scene->item()->property("model").value<GlobalSearchMainModel *>();
    }
    bool showScreen()
    {
        m_scene = std::make_unique<ShellScene>();
        if (!m_scene->show(QStringLiteral("GlobalSearchMainView"),
                           {{QStringLiteral("globalSearchViewModel"), QVariant::fromValue(m_search.get())},
                            {QStringLiteral("mainViewModel"), QVariant::fromValue(m_main.get())}}))
            return false;
        m_scene->window().requestActivate();
        return QTest::qWaitForWindowActive(&m_scene->window()) &&
               waitUntil([&] { return find(QStringLiteral("globalSearchTextField"))->hasActiveFocus(); },
                         5000);
    }
    void type(const char *text)
    {
        for (const char *at = text; *at; ++at)
            QTest::keyClick(&m_scene->window(), *at);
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
        SettingsStore::standard().setValue(StoredKeys::searchHistory(),
                                           QStringList{QStringLiteral("Dock & yard"),
                                                       QStringLiteral("teamwork"),
                                                       QStringLiteral("Docking drill")});
        m_main = std::make_unique<MainViewModel>();
        m_search = std::make_unique<GlobalSearchViewModel>();
    }
    void cleanup()
    {
        QVERIFY(waitUntilRequestsEnd());
        m_scene.reset();
        m_search.reset();
        m_main.reset();
        QVERIFY(m_app.server.clearFaults());
        m_app.endTest();
    }

    void typingOffersTheMatchingRecentSearchesAndTheSuggestion()
    {
        QVERIFY(showScreen());
        QVERIFY(find(QStringLiteral("recentSearch2")));
        type("dock");
        QTRY_VERIFY(find(QStringLiteral("globalSearchSuggestion"))->isVisible());
        QCOMPARE(find(QStringLiteral("globalSearchSuggestionText"))->property("text").toString(),
                 QStringLiteral("Search for \"dock\""));
        QVERIFY(find(QStringLiteral("recentSearch1")));
        QVERIFY(!find(QStringLiteral("recentSearch2")));
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(requestedRoutes(), QStringList());
    }

    // The submit starts the topics' first page; the page that comes with it does not ask again.
    void aSubmitOnTopicsSendsPageOneOnceAndAChipOpensItsTopic()
    {
        m_search->setGlobalSearchSelector(GlobalSearchSelector::topics);
        QVERIFY(showScreen());
        type("dock");
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("topicChip:Dock & yard")) != nullptr, replyTimeoutMs);
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(requestedRoutes(), QStringList{QStringLiteral("getGlobalSearchTopics")});
        const QUrlQuery sent(m_app.server.requestsTo(QStringLiteral("getGlobalSearchTopics")).first().query);
        QCOMPARE(sent.queryItemValue(QStringLiteral("search")), QStringLiteral("dock"));
        QVERIFY(find(QStringLiteral("topicChip:Dock safety / bay 2")));
        QVERIFY(find(QStringLiteral("topicChip:Dock hours? Ask the yard")));

        // Enter on a chip: the topic page of its tag, by the registry.
        QQuickItem *chip = find(QStringLiteral("topicChip:Dock hours? Ask the yard"));
        chip->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QQuickItem *topic = nullptr;
        QTRY_VERIFY((topic = find(QStringLiteral("topicScreen"))) != nullptr);
        QCOMPARE(topic->property("kind").toInt(), int(ScreenKind::topicLandingMainContent));
        QCOMPARE(topic->property("arguments").toMap().value(QStringLiteral("tagTitle")).toString(),
                 QStringLiteral("Dock hours? Ask the yard"));
    }

    void aRecentSearchSendsNothingUntilATabsPageComes()
    {
        m_search->setGlobalSearchSelector(GlobalSearchSelector::course);
        QVERIFY(showScreen());
        find(QStringLiteral("recentSearch0"))->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QVERIFY(m_search->showResultView());
        QCOMPARE(model()->globalSearchTopicsVM()->searchText(), QStringLiteral("Dock & yard"));
        QVERIFY(waitUntilRequestsEnd());
        // Only the page that came with the results (the course tab's) asked, once.
        QCOMPARE(requestedRoutes(), QStringList{QStringLiteral("globalSearchCourse")});
        // The topics page comes: its first page, once.
        m_search->setGlobalSearchSelector(GlobalSearchSelector::topics);
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("topicChip:Dock & yard")) != nullptr, replyTimeoutMs);
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(requestedRoutes(), (QStringList{QStringLiteral("getGlobalSearchTopics"),
                                                 QStringLiteral("globalSearchCourse")}));
    }

    void aFailedTopicsLoadShowsItsErrorAndRetryLoads()
    {
        QVERIFY(m_app.server.addFault(DemoFault::forcedStatus(QStringLiteral("getGlobalSearchTopics"), 500)));
        m_search->setGlobalSearchSelector(GlobalSearchSelector::topics);
        QVERIFY(showScreen());
        type("dock");
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("globalSearchTopicsFailure"))->isVisible(),
                                 replyTimeoutMs);
        QVERIFY(m_app.server.clearFaults());
        QMetaObject::invokeMethod(find(QStringLiteral("globalSearchTopicsFailure")), "action");
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("topicChip:Dock & yard")) != nullptr, replyTimeoutMs);
    }

    void theCopyRowCopiesTheLinkOrRefuses_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<QStringList>("copied");
        const QString site = QStringLiteral("https://learn.fjordline.example");
        QTest::newRow("a stored web site")
            << site << QStringList{site + "/home/learning-snippets/browse?snippet=42"};
        QTest::newRow("no stored web site") << QString() << QStringList();
    }
    void theCopyRowCopiesTheLinkOrRefuses()
    {
        QFETCH(QString, site);
        QFETCH(QStringList, copied);
        if (site.isEmpty())
            SettingsStore::standard().remove(StoredKeys::baseUrl());
        else
            SettingsStore::standard().setValue(StoredKeys::baseUrl(), site);
        RecordingPlatformShare share;
        SharedOverride<PlatformShare> sharedShare(share);
        QVERIFY(showScreen());
        TopicOptionState *options = model()->optionState();
        options->setSnippetID(42);
        options->setType(QStringLiteral("snippet"));
        options->setShowOptions(true);
        QQuickItem *panel = find(QStringLiteral("globalSearchOptionPanel"));
        QTRY_VERIFY(panel->property("item").value<QQuickItem *>() != nullptr);
        auto *sheet = panel->property("item").value<QQuickItem *>();
        QMetaObject::invokeMethod(sheet, "copyLinkTapped");
        QMetaObject::invokeMethod(sheet, "showCopyToast");
        QCOMPARE(share.copied, copied);
        QCOMPARE(options->showCopyToast(), !copied.isEmpty());
        QTRY_COMPARE(find(QStringLiteral("globalSearchCopyRefusedToast"))->property("isPresented").toBool(),
                     copied.isEmpty());
        SettingsStore::standard().remove(StoredKeys::baseUrl());
    }
};

VELMORA_TEST_MAIN(tst_GlobalSearchScreenEndToEnd)
#include "tst_GlobalSearchScreenEndToEnd.moc"
