// The global search screen end to end: its real QML with the real search bar and the search's real
// view models against the demo server. Typing offers the matching recent searches and the suggestion;
// a submit on the topics tab sends page 1 once and shows the chips, and a chip opens the topic page by
// its tag; a recent search sends nothing until a tab's page comes; a failed topics load shows its error
// page and its retry loads; the copy row puts the link on the clipboard with its toast, or refuses
// without a stored web site; Escape goes back. Opened as its kind through the registry, as Home opens
// it: Tab goes through the bar, the suggestion, the recent searches, the strip, the chips and the
// option sheet's rows, Enter runs each and Escape closes the sheet, then leaves; a snippet's report
// goes once and its toast comes a second later on a clock the test moves.

#include "../controls/PlatformShareDouble.h"
#include "../shell/ShellScene.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "ImportVelmoraPlugin.h"
#include "SceneInput.h"
#include "SearchBarScene.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "app/MainViewModel.h"
#include "base/Clock.h"
#include "base/LocalizationManager.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "kit/Console.h"
#include "search/GlobalSearchMainModel.h"
#include "search/SearchPages.h"
#include "search/SearchRoutes.h"
#include "shell/ScreenKinds.h"
#include "shell/ScreenRegistry.h"
#include "snippet/SnippetReviewVM.h"
#include "topic/TopicOptionState.h"

#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

class tst_GlobalSearchScreenEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    std::unique_ptr<MainViewModel> m_main;
    std::unique_ptr<GlobalSearchViewModel> m_search;
    std::unique_ptr<SnippetReviewVM> m_review;
    std::unique_ptr<ScreenRegistry> m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;
    std::unique_ptr<ShellScene> m_scene;

    QQuickItem *find(const QString &name) const { return m_scene->find(name); }
    GlobalSearchMainModel *model() const
    {
        return find(QStringLiteral("globalSearchMainView"))
            ->property("model")
            .value<GlobalSearchMainModel *>();
    }
    // The screen as Home opens it: its kind through a registry that knows only it, with the root's
    // search view model, the host's report view model and the app's main view model lent.
    bool openAsItsKind()
    {
        m_registry = std::make_unique<ScreenRegistry>();
        m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(*m_registry);
        SearchPages::registerGlobalSearch(*m_registry);
        const ScreenOpen open = SearchRoutes::openGlobalSearch();
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *loader = m_scene->show(
            QStringLiteral("ScreenLoader"),
            {{QStringLiteral("kind"), int(open.kind)},
             {QStringLiteral("arguments"), open.arguments},
             {QStringLiteral("lent"),
              QVariantMap{{QStringLiteral("globalSearchViewModel"), QVariant::fromValue(m_search.get())},
                          {QStringLiteral("snippetReviewViewModel"), QVariant::fromValue(m_review.get())},
                          {QStringLiteral("mainViewModel"), QVariant::fromValue(m_main.get())}}}});
        if (!loader || !loader->property("registered").toBool() || loader->property("refused").toBool())
            return false;
        loader->setHeight(844);
        m_scene->window().requestActivate();
        return QTest::qWaitForWindowActive(&m_scene->window()) &&
               find(QStringLiteral("globalSearchMainView"));
    }
    QString focusedName() const
    {
        QQuickItem *focused = m_scene->window().activeFocusItem();
        return focused ? focused->objectName() : QString();
    }
    // The names Tab reaches from the focused item, in order, until it comes back to where it began
    // (at most `most` presses).
    QStringList tabOrder(int most = 20)
    {
        const QString start = focusedName();
        QStringList reached;
        for (int press = 0; press < most; ++press) {
            QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
            const QString name = focusedName();
            if (name == start)
                break;
            reached.append(name);
        }
        return reached;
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
    // A chip asked the registry for the topic page of its tag.
    bool topicOpenedFor(const QString &tag) const
    {
        QQuickItem *topic = nullptr;
        if (!waitUntil([&] { return (topic = find(QStringLiteral("topicScreen"))) != nullptr; }, 5000))
            return false;
        return topic->property("kind").toInt() == int(ScreenKind::topicLandingMainContent) &&
               topic->property("arguments").toMap().value(QStringLiteral("tagTitle")).toString() == tag;
    }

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
        m_review = std::make_unique<SnippetReviewVM>();
    }
    void cleanup()
    {
        QVERIFY(waitUntilRequestsEnd());
        m_scene.reset();
        m_sharedRegistry.reset();
        m_registry.reset();
        m_review.reset();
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
        QVERIFY(topicOpenedFor(QStringLiteral("Dock hours? Ask the yard")));
    }

    void aRecentSearchSendsNothingUntilATabsPageComes()
    {
        m_search->setGlobalSearchSelector(GlobalSearchSelector::course);
        QVERIFY(showScreen());
        find(QStringLiteral("recentSearch0"))->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QVERIFY(m_search->showResultView());
        QCOMPARE(model()->globalSearchTopicsVM()->searchText(), QStringLiteral("Dock & yard"));
        // The recent search sends nothing itself: the course tab's page, which comes with the results,
        // asks for its first page, once.
        QVERIFY(waitUntilRequestsEnd());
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

    // The keys alone, on the screen opened as its kind: Tab goes from the field through its clear
    // button, the suggestion and the recent searches, round to back and to the field; Enter on a
    // recent search shows the topics tab's chips; Tab then goes through the strip and the chips;
    // Enter on a chip opens its topic.
    void theKeysGoThroughTheScreenInOrder()
    {
        m_search->setGlobalSearchSelector(GlobalSearchSelector::topics);
        m_main->setIsGlobalSearchShown(true);
        QVERIFY(openAsItsKind());
        QTRY_COMPARE(focusedName(), QStringLiteral("globalSearchTextField"));
        type("dock");
        QTRY_VERIFY(find(QStringLiteral("globalSearchSuggestion"))->isVisible());
        QCOMPARE(tabOrder(), (QStringList{"globalSearchClearButton", "globalSearchSuggestion",
                                          "recentSearch0", "recentSearch1", "globalSearchBackButton"}));
        // Enter on the first recent search ("Dock & yard"): no request until the topics page asks.
        QTest::keyClick(&m_scene->window(), Qt::Key_Backtab);
        QCOMPARE(focusedName(), QStringLiteral("globalSearchBackButton"));
        QTest::keyClick(&m_scene->window(), Qt::Key_Backtab);
        QTest::keyClick(&m_scene->window(), Qt::Key_Backtab);
        QCOMPARE(focusedName(), QStringLiteral("recentSearch0"));
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QVERIFY(m_search->showResultView());
        QCOMPARE(m_search->searchText(), QStringLiteral("Dock & yard"));
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("topicChip:Dock & yard")) != nullptr, replyTimeoutMs);
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(requestedRoutes(), QStringList{QStringLiteral("getGlobalSearchTopics")});

        // With results: the field, its clear button, the strip, then every chip, and round to back.
        find(QStringLiteral("globalSearchTextField"))->forceActiveFocus(Qt::TabFocusReason);
        const QStringList reached = tabOrder();
        QCOMPARE(reached.mid(0, 2), (QStringList{"globalSearchClearButton", "globalSearchCategorySelector"}));
        QCOMPARE(reached.last(), QStringLiteral("globalSearchBackButton"));
        QVERIFY2(reached.mid(2).contains(QStringLiteral("topicChip:Dock & yard")),
                 qPrintable(reached.join(',')));
        for (const QString &name : reached.mid(2, reached.size() - 3))
            QVERIFY2(name.startsWith(QLatin1String("topicChip:")), qPrintable(reached.join(',')));
        // Right on the strip moves the tab; Left comes back and the chips stay.
        find(QStringLiteral("globalSearchCategorySelector"))->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&m_scene->window(), Qt::Key_Right);
        QCOMPARE(m_search->globalSearchSelector(), GlobalSearchSelector::event);
        QTest::keyClick(&m_scene->window(), Qt::Key_Left);
        QCOMPARE(m_search->globalSearchSelector(), GlobalSearchSelector::topics);
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("topicChip:Dock & yard")) != nullptr, replyTimeoutMs);
        // Tab to the chip and Enter: the topic's page by the registry.
        for (int press = 0; press < 10 && focusedName() != QLatin1String("topicChip:Dock & yard"); ++press)
            QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
        QCOMPARE(focusedName(), QStringLiteral("topicChip:Dock & yard"));
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QVERIFY(topicOpenedFor(QStringLiteral("Dock & yard")));
    }

    // The option sheet from the keys: it takes the keys as it comes, Tab goes through its rows,
    // Escape closes it and gives the keys back to the screen, and Escape again leaves the screen:
    // the results, the text and the tab go with the presenting flag, and the screen asks to go.
    void theKeysDriveTheOptionSheetAndLeave()
    {
        m_main->setIsGlobalSearchShown(true);
        QVERIFY(openAsItsKind());
        QSignalSpy dismissed(m_scene->item(), SIGNAL(dismissRequested()));
        QTRY_COMPARE(focusedName(), QStringLiteral("globalSearchTextField"));
        type("teamwork");
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QVERIFY(m_search->showResultView());
        TopicOptionState *options = model()->optionState();
        options->setSnippetID(101);
        options->setType(QStringLiteral("snippet"));
        options->setIsSnippet(true);
        options->setShowOptions(true);
        QTRY_VERIFY(find(QStringLiteral("row_copyLink")) &&
                    find(QStringLiteral("row_copyLink"))->isVisible());
        QQuickItem *sheet =
            find(QStringLiteral("globalSearchOptionPanel"))->property("item").value<QQuickItem *>();
        QTRY_VERIFY(ShellScene::holds(sheet, m_scene->window().activeFocusItem()));
        // Tab goes round the sheet's rows and never to the screen under it.
        QStringList rows;
        for (int press = 0; press < 6; ++press) {
            QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
            QVERIFY2(ShellScene::holds(sheet, m_scene->window().activeFocusItem()),
                     qPrintable(focusedName()));
            if (!rows.contains(focusedName()))
                rows.append(focusedName());
        }
        QCOMPARE(rows, (QStringList{"row_copyLink", "row_report"}));
        QVERIFY(ShellScene::ringShown(find(QStringLiteral("row_report"))));
        QTest::keyClick(&m_scene->window(), Qt::Key_Escape);
        QTRY_VERIFY(!options->showOptions());
        QVERIFY(m_search->showResultView());
        QTRY_VERIFY(m_scene->window().activeFocusItem() &&
                    ShellScene::holds(find(QStringLiteral("globalSearchMainView")),
                                      m_scene->window().activeFocusItem()));
        QCOMPARE(dismissed.count(), 0);
        QTest::keyClick(&m_scene->window(), Qt::Key_Escape);
        QCOMPARE(dismissed.count(), 1);
        QVERIFY(!m_main->isGlobalSearchShown());
        QVERIFY(!m_search->showResultView());
        QCOMPARE(m_search->searchText(), QString());
        QCOMPARE(m_search->globalSearchSelector(), GlobalSearchSelector::all);
    }

    // A snippet's report from the option sheet: the reason and Report, pressed twice, send one report;
    // the toast comes 1.0 s after the report went through and stays 2.0 s, on the clock the test moves.
    void aSnippetsReportGoesOnceAndItsToastComesASecondLater()
    {
        ManualClock clock;
        clock.setNow(QDateTime::currentDateTimeUtc());
        Clock::setShared(&clock);
        const auto restore = qScopeGuard([] { Clock::setShared(nullptr); });
        QVERIFY(openAsItsKind());
        m_search->setShowResultView(true);
        TopicOptionState *options = model()->optionState();
        options->setSnippetID(101);
        options->setType(QStringLiteral("snippet"));
        options->setIsSnippet(true);
        options->setShowOptions(true);
        QTRY_VERIFY(find(QStringLiteral("row_report")) && find(QStringLiteral("row_report"))->isVisible());
        find(QStringLiteral("row_report"))->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QTRY_VERIFY(find(QStringLiteral("reason_spam")) && find(QStringLiteral("reason_spam"))->isVisible());
        QVERIFY(!options->showOptions());
        SceneInput::tapCentre(&m_scene->window(), find(QStringLiteral("reason_spam")));
        QQuickItem *report = find(QStringLiteral("reportButton"));
        SceneInput::tapCentre(&m_scene->window(), report);
        SceneInput::tapCentre(&m_scene->window(), report);
        QTRY_VERIFY_WITH_TIMEOUT(!options->showReport(), replyTimeoutMs);
        QVERIFY(waitUntilRequestsEnd());
        const QList<LoggedRequest> sent = m_app.server.requestsTo(QStringLiteral("postReport"));
        QCOMPARE(sent.size(), 1);
        QVERIFY(sent.first().path.endsWith(QLatin1String("/learning-snippets/101/report")));
        QQuickItem *toast = find(QStringLiteral("globalSearchReportedToast"));
        QVERIFY(!toast->property("isPresented").toBool());
        clock.advance(GlobalSearchMainModel::reportToastDelayMs - 1);
        QVERIFY(!toast->property("isPresented").toBool());
        clock.advance(1);
        QTRY_VERIFY(toast->property("isPresented").toBool());
        QCOMPARE(toast->property("text").toString(), QStringLiteral("Reported"));
        clock.advance(GlobalSearchMainModel::toastShownMs);
        QTRY_VERIFY(!toast->property("isPresented").toBool());
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("postReport")).size(), 1);
    }

    // The demo profile the run command makes starts with recent searches: five, each finding
    // something on the demo server.
    void theDemoProfilesRecentSearchesFindSomething()
    {
        // A copy, as the run command makes one: the store narrows the rights of the file it reads.
        QTemporaryDir profile;
        const QString copied = profile.filePath(QStringLiteral("settings.json"));
        QVERIFY(QFile::copy(QString::fromUtf8(VELMORA_DEMO_SETTINGS), copied));
        SettingsStore demo(copied);
        GlobalSearchViewModel search(nullptr, &demo);
        QCOMPARE(search.searchHistory().size(), GlobalSearchViewModel::searchHistoryLimit);
        for (const QString &text : search.searchHistory()) {
            search.setSearchText(text);
            search.getAllSearchResult();
            QTRY_VERIFY_WITH_TIMEOUT(!search.isLoading(), replyTimeoutMs);
            QVERIFY2(search.viewStateCase() == ViewStateCase::success, qPrintable(text));
            const GlobalSearchResult &found = *search.globalSearchData();
            const auto size = [](const auto &list) { return list ? list->size() : 0; };
            QVERIFY2(size(found.course) + size(found.book) + size(found.event) + size(found.snippet) +
                             size(found.learningPath) + size(found.topics) >
                         0,
                     qPrintable(text));
        }
    }
};

VELMORA_TEST_WEB_MAIN(tst_GlobalSearchScreenEndToEnd)
#include "tst_GlobalSearchScreenEndToEnd.moc"
