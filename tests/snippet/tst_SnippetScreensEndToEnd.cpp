// The snippet screens through the real QML against the demo server, opened the way the hosts open
// them: the Browse snippets page loads, pages to its end as the last card comes into view and pulls to
// refresh; a refused page shows the translated failure page and its retry loads; with a stored filter
// it loads filtered, the Browse entry tapped again loads it plain, and the other lists' saved choices
// go; a card's helpful button changes the count on the server and a refused mark puts it back; a tag
// chip asks for its topic page; the options fill the host's sheet; the snippet a link opens shows its
// card, its deleted page, only its top bar or its failure with retry; its back rebuilds the root only
// after a copied link; the feed's snippet cards show the feed's items; and the cards work from the
// keyboard.

#include "../shell/ShellScene.h"
#include "CountingRebuilder.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "SceneInput.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "app/MainViewModel.h"
#include "app/PermissionsViewModel.h"
#include "auth/KeychainViewModel.h"
#include "base/LocalizationManager.h"
#include "base/SettingsStore.h"
#include "filter/FilterKeys.h"
#include "home/HomeFeedRecords.h"
#include "kit/Console.h"
#include "kit/JSONCoding.h"
#include "media/MediaRules.h"
#include "media/WebEngineStart.h"
#include "shell/HostState.h"
#include "shell/ScreenRegistry.h"
#include "snippet/SnippetPages.h"
#include "snippet/SnippetViewModel.h"
#include "state/AppState.h"
#include "topic/TopicPages.h"
#include "viewers/FakeYTPlayer.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

namespace {

const QString browseRoute = QStringLiteral("browseSnippet");
const QString linkDetailRoute = QStringLiteral("snippetDetail");
const QString helpfulRoute = QStringLiteral("reviewSnippet");
// The Browse list's page in these tests: three of the seed's snippets whose media need no outside
// player (most seeded snippets play YouTube or Vimeo videos, which a test never reaches). The list's
// paging to the end over the whole seed is the view model's test (tst_SnippetEndToEnd).
const QByteArray localPage = R"({"success": true, "result": {"current_page": 1, "total": 3, "data": [
    {"id": 102, "created_user": "Ana Lindqvist", "created_at": "2026-03-05T09:30:00.000Z",
     "description": "<p>Seal numbers, temperature log, open exceptions.</p>", "likes_count": 2,
     "is_current_user_liked_the_post": false, "tags": ["Logistics", "Safety"], "materials": []},
    {"id": 103, "created_user": "Ravi Menon", "created_at": "2026-03-04T09:30:00.000Z",
     "description": "<p>The tariff search accepts the first six digits.</p>", "likes_count": 0,
     "tags": ["Customs"], "materials": [], "can": {"assign_as_todo": true}},
    {"id": 101, "created_user": "Ingrid Solberg", "created_at": "2026-03-03T09:30:00.000Z",
     "description": "<p>Ask what happened.</p>", "likes_count": 4, "is_current_user_liked_the_post": true,
     "materials": []}]}})";
constexpr int browseShownSnippets = 3;

DemoFault localList()
{
    DemoFault fault = DemoFault::brokenBody(QStringLiteral("browseSnippet"), QStringLiteral("custom"));
    fault.customBody = localPage;
    fault.contentType = "application/json";
    return fault;
}

FeedData feedItem(const QByteArray &json)
{
    JSONDecoder decoder;
    decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
    const Result<FeedData, AnyError> result = decoder.decode<FeedData>(json);
    if (!result.isSuccess())
        qFatal("fixture does not decode: %s", json.constData());
    return result.value();
}

} // namespace

class tst_SnippetScreensEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;
    std::unique_ptr<ScreenRegistry> m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;
    std::unique_ptr<ShellScene> m_scene;
    std::unique_ptr<SnippetViewModel> m_snippets;
    std::unique_ptr<MainViewModel> m_main;
    std::unique_ptr<HostState> m_hostState;

    QQuickItem *showMain()
    {
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *page =
            m_scene->show(QStringLiteral("SnippetMainView"),
                          {{QStringLiteral("snippetVm"), QVariant::fromValue(m_snippets.get())},
                           {QStringLiteral("mainViewModel"), QVariant::fromValue(m_main.get())},
                           {QStringLiteral("hostState"), QVariant::fromValue(m_hostState.get())}});
        if (page)
            page->setHeight(844);
        return page;
    }

    QQuickItem *openLink(qint64 snippetId)
    {
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *loader = m_scene->show(
            QStringLiteral("ScreenLoader"),
            {{QStringLiteral("kind"), int(ScreenKind::universalSnippet)},
             {QStringLiteral("identifier"), QString::number(snippetId)},
             {QStringLiteral("arguments"), SnippetPages::openUniversalSnippet(snippetId).arguments}});
        if (loader)
            loader->setHeight(844);
        return loader;
    }

    bool listSettled()
    {
        return waitUntil(
            [&] {
                return !m_snippets->isLoading() && m_snippets->viewStateCase() != ViewStateCase::loading &&
                       m_snippets->viewStateCase() != ViewStateCase::loadingMore;
            },
            replyTimeoutMs);
    }

    void click(QQuickItem *item)
    {
        QVERIFY(item && item->isVisible());
        SceneInput::tapCentre(&m_scene->window(), item);
    }

    void pullDown(QQuickItem *list, int distance)
    {
        SceneInput::pullDown(&m_scene->window(), list, distance);
    }

    static QString queryValue(const LoggedRequest &request, const QString &name)
    {
        return QUrlQuery(request.query).queryItemValue(name, QUrl::FullyDecoded);
    }

    int rowOf(qint64 id) const
    {
        for (int row = 0; row < m_snippets->snippets().size(); ++row)
            if (m_snippets->snippets().at(row)->id == id)
                return row;
        return -1;
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }

    void init()
    {
        QString error;
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        KeychainViewModel::sharedInstance().setShowAlert(false);
        QVERIFY(m_app.signInLearner());
        QVERIFY(m_server.clearRequests());
        if (!QByteArray(QTest::currentTestFunction()).startsWith("aRefused"))
            QVERIFY(m_server.addFault(localList()));
        m_registry = std::make_unique<ScreenRegistry>();
        m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(*m_registry);
        SnippetPages::registerSnippetScreens(*m_registry);
        TopicPages::registerTopicPage(*m_registry);
        m_snippets = std::make_unique<SnippetViewModel>();
        m_main = std::make_unique<MainViewModel>();
        m_hostState = std::make_unique<HostState>(844);
        AppState::shared().setFromCopyLink(false);
        AppState::shared().setFromPush(std::nullopt);
    }

    void cleanup()
    {
        m_scene.reset();
        m_hostState.reset();
        m_main.reset();
        m_snippets.reset();
        m_sharedRegistry.reset();
        m_registry.reset();
        AppState::shared().setFromCopyLink(false);
        m_app.endTest();
    }

    void theListLoadsPagesToTheEndAndPullsToRefresh()
    {
        QVERIFY(showMain());
        QVERIFY(listSettled());
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("snippetCard0")), replyTimeoutMs);
        QCOMPARE(m_server.requestsTo(browseRoute).size(), 1);
        QQuickItem *list = m_scene->find(QStringLiteral("snippetRows"));
        QVERIFY(list);
        for (int round = 0; round < 8 && m_snippets->snippets().size() < browseShownSnippets; ++round) {
            QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtEnd"));
            QVERIFY(listSettled());
        }
        QCOMPARE(m_snippets->snippets().size(), browseShownSnippets);
        const QList<LoggedRequest> pages = m_server.requestsTo(browseRoute);
        for (int page = 1; page <= pages.size(); ++page)
            QCOMPARE(queryValue(pages.at(page - 1), QStringLiteral("page")), QString::number(page));

        QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtBeginning"));
        QTRY_VERIFY(!list->property("moving").toBool());
        QVERIFY(m_server.clearRequests());
        pullDown(list, 200);
        QTRY_VERIFY_WITH_TIMEOUT(m_server.requestsTo(browseRoute).size() == 1, replyTimeoutMs);
        QCOMPARE(queryValue(m_server.requestsTo(browseRoute).at(0), QStringLiteral("page")),
                 QStringLiteral("1"));
        QQuickItem *scroll = m_scene->find(QStringLiteral("snippetScrollView"));
        QTRY_VERIFY_WITH_TIMEOUT(!scroll->property("refreshing").toBool(), replyTimeoutMs);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("snippetCard0")));
    }

    void aRefusedPageShowsTheFailureAndRetryLoads()
    {
        LocalizationManager::shared().setLanguage(SelectedLanguage::spanish);
        DemoFault refused = DemoFault::forcedStatus(browseRoute, 500);
        refused.times = 1;
        QVERIFY(m_server.addFault(refused));
        QVERIFY(m_server.addFault(localList()));
        QVERIFY(showMain());
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("snippetsError")), replyTimeoutMs);
        QQuickItem *failure = m_scene->find(QStringLiteral("snippetsError"));
        QCOMPARE(failure->property("heading").toString(), qtTrId("somethingWentWrong"));
        QVERIFY(qtTrId("somethingWentWrong") != QStringLiteral("somethingWentWrong"));
        QVERIFY(QMetaObject::invokeMethod(failure, "action"));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("snippetCard0")), replyTimeoutMs);
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }

    void aStoredFilterLoadsFilteredTheReTapPlainAndTheOtherChoicesGo()
    {
        SettingsStore::standard().setValue(FilterKeys::isBrowseSnippetFilterApplied(), true);
        FilterSelections::storeIds(FilterKeys::selectedSnippetFilterUser(), {1});
        FilterSelections::storeTexts(FilterKeys::selectedCourseTags(), {QStringLiteral("safety")});
        FilterSelections::storeTexts(FilterKeys::selectedEventTags(), {QStringLiteral("classroom")});
        QVERIFY(showMain());
        QVERIFY(listSettled());
        QVERIFY(m_snippets->isfilter());
        const QList<LoggedRequest> filtered = m_server.requestsTo(browseRoute);
        QCOMPARE(filtered.size(), 1);
        QVERIFY(filtered.at(0).query.contains(QLatin1String("filters")));
        // The other lists' choices went; the snippet filter's stay.
        QVERIFY(!SettingsStore::standard().contains(FilterKeys::selectedCourseTags()));
        QVERIFY(!SettingsStore::standard().contains(FilterKeys::selectedEventTags()));
        QVERIFY(SettingsStore::standard().contains(FilterKeys::selectedSnippetFilterUser()));

        QVERIFY(m_server.clearRequests());
        emit m_main->refreshPageAsAgainClicked();
        QTRY_VERIFY_WITH_TIMEOUT(m_server.requestsTo(browseRoute).size() == 1, replyTimeoutMs);
        QVERIFY(listSettled());
        QVERIFY(!m_snippets->isfilter());
        QVERIFY(!m_server.requestsTo(browseRoute).at(0).query.contains(QLatin1String("filters")));
        QVERIFY(SettingsStore::standard().value(FilterKeys::isBrowseSnippetFilterApplied()).toBool());

        // Shown again (another category and back): filtered again.
        QVERIFY(m_server.clearRequests());
        QQuickItem *page = m_scene->find(QStringLiteral("snippetMain"));
        page->setVisible(false);
        page->setVisible(true);
        QTRY_VERIFY_WITH_TIMEOUT(m_server.requestsTo(browseRoute).size() == 1, replyTimeoutMs);
        QVERIFY(m_snippets->isfilter());
        QVERIFY(m_server.requestsTo(browseRoute).at(0).query.contains(QLatin1String("filters")));
        SettingsStore::standard().remove(FilterKeys::isBrowseSnippetFilterApplied());
        SettingsStore::standard().remove(FilterKeys::selectedSnippetFilterUser());
    }

    void theHelpfulButtonMarksOnTheServerAndARefusalPutsItBack()
    {
        QVERIFY(showMain());
        QVERIFY(listSettled());
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("snippetCard0")), replyTimeoutMs);
        const int row = 0;
        const SharedSnippet snippet = m_snippets->snippets().at(row);
        const qint64 before = snippet->likesCount.value_or(0);
        const bool marked = snippet->isCurrentUserLikedThePost.value_or(false);
        QQuickItem *card = m_scene->find(QStringLiteral("snippetCard0"));
        QQuickItem *thumb = ShellScene::find(card, QStringLiteral("helpfulButton"));
        click(thumb);
        QTRY_VERIFY_WITH_TIMEOUT(m_server.requestsTo(helpfulRoute).size() == 1, replyTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!m_snippets->helpfulState(row).isSending(), replyTimeoutMs);
        QCOMPARE(snippet->likesCount.value_or(0), marked ? qMax<qint64>(0, before - 1) : before + 1);
        QCOMPARE(ShellScene::find(card, QStringLiteral("helpfulCount"))->property("text").toString(),
                 HelpfulState(!marked, snippet->likesCount).countText());

        // A refused mark: the count and mark come back.
        QVERIFY(m_server.addFault(DemoFault::forcedStatus(helpfulRoute, 500)));
        const qint64 kept = snippet->likesCount.value_or(0);
        QSignalSpy failed(m_snippets.get(), &SnippetViewModel::helpfulFailed);
        click(thumb);
        QVERIFY(failed.wait(replyTimeoutMs));
        QCOMPARE(snippet->likesCount.value_or(0), kept);
        QCOMPARE(snippet->isCurrentUserLikedThePost.value_or(false), !marked);
        // The learner is told, in the app's language.
        QTRY_VERIFY(m_scene->shown(QStringLiteral("helpfulFailedToast")));
        QCOMPARE(
            ShellScene::find(m_scene->find(QStringLiteral("helpfulFailedToast")), QStringLiteral("toastText"))
                ->property("text")
                .toString(),
            qtTrId("somethingWentWrong"));
        // Put the server back as it was.
        click(thumb);
        QTRY_VERIFY_WITH_TIMEOUT(m_server.requestsTo(helpfulRoute).size() == 3, replyTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!m_snippets->helpfulState(row).isSending(), replyTimeoutMs);
    }

    void theOptionsFillTheHostsSheetAndATagAsksForItsTopicPage()
    {
        QVERIFY(showMain());
        QVERIFY(listSettled());
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("snippetCard0")), replyTimeoutMs);
        QQuickItem *card = m_scene->find(QStringLiteral("snippetCard0"));
        click(ShellScene::find(card, QStringLiteral("optionsButton")));
        QCOMPARE(m_hostState->snipID(), int(m_snippets->snippets().at(0)->id.value_or(0)));
        QCOMPARE(m_hostState->type(), QStringLiteral("snippet"));
        QVERIFY(!m_hostState->hideReport());
        QVERIFY(m_hostState->isSnippet());
        QVERIFY(m_main->showOptions());

        // The first card with a tag.
        QQuickItem *tag = nullptr;
        for (int row = 0; row < m_snippets->snippets().size() && !tag; ++row) {
            if (m_snippets->snippets().at(row)->tags.value_or(QStringList()).isEmpty())
                continue;
            QQuickItem *list = m_scene->find(QStringLiteral("snippetRows"));
            QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 1)));
            QTRY_VERIFY(m_scene->find(QStringLiteral("snippetCard%1").arg(row)));
            tag = ShellScene::find(m_scene->find(QStringLiteral("snippetCard%1").arg(row)),
                                   QStringLiteral("tag0"));
        }
        QVERIFY(tag);
        QTRY_VERIFY(tag->isVisible());
        const QString tagName = tag->property("tags").toString();
        // The topic page this opens shows its empty page: the seed's topics hold videos of an outside
        // player, whose page a test must not load.
        QVERIFY(m_server.addFault(DemoFault::forcedStatus(QStringLiteral("topicLandingsTags"), 404)));
        click(tag);
        QQuickItem *topic = nullptr;
        QTRY_VERIFY((topic = m_scene->find(QStringLiteral("topicScreen"))) != nullptr);
        QCOMPARE(topic->property("kind").toInt(), int(ScreenKind::topicLandingMainContent));
        QCOMPARE(topic->property("identifier").toString(), tagName);
    }

    void theLinkScreenShowsEachState_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<int>("forced");
        QTest::addColumn<QString>("shown");
        QTest::newRow("found") << qint64(102) << 0 << "snippetUniversalView";
        QTest::newRow("deleted") << qint64(161) << 0 << "snippetDeleted";
        QTest::newRow("withdrawn: the top bar alone") << qint64(162) << 0 << "";
        QTest::newRow("500") << qint64(102) << 500 << "snippetFailure";
    }
    void theLinkScreenShowsEachState()
    {
        QFETCH(qint64, id);
        QFETCH(int, forced);
        QFETCH(QString, shown);
        if (forced) {
            DemoFault refused = DemoFault::forcedStatus(linkDetailRoute, forced);
            refused.times = 1;
            QVERIFY(m_server.addFault(refused));
        }
        QQuickItem *loader = openLink(id);
        QVERIFY(loader);
        QVERIFY(loader->property("registered").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(m_server.requestsTo(linkDetailRoute).size() >= 1, replyTimeoutMs);
        QQuickItem *screen = m_scene->find(QStringLiteral("universalSnippet"));
        QVERIFY(screen);
        QTRY_VERIFY_WITH_TIMEOUT(screen->property("page").toString() != QStringLiteral("loading"),
                                 replyTimeoutMs);
        QVERIFY(m_scene->shown(QStringLiteral("snippetTopBar")));
        if (shown.isEmpty()) {
            QCOMPARE(screen->property("page").toString(), QStringLiteral("blank"));
            for (const char *page :
                 {"snippetBody", "snippetFailure", "snippetDeleted", "snippetEmpty", "snippetLoading"})
                QVERIFY2(!m_scene->shown(QString::fromLatin1(page)), page);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(shown), replyTimeoutMs);
        }
        if (forced) {
            // Retry: the card once the server answers.
            QVERIFY(QMetaObject::invokeMethod(m_scene->find(QStringLiteral("snippetFailure")), "action"));
            QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("snippetUniversalView")), replyTimeoutMs);
        }
    }

    void theLinkScreensHelpfulMarkGoesThroughItsLoader()
    {
        QVERIFY(openLink(103));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("snippetUniversalView")), replyTimeoutMs);
        QQuickItem *thumb = m_scene->find(QStringLiteral("helpfulButton"));
        QTRY_VERIFY(thumb && thumb->isEnabled());
        click(thumb);
        QTRY_VERIFY_WITH_TIMEOUT(m_server.requestsTo(helpfulRoute).size() == 1, replyTimeoutMs);
        // And back, from the keyboard.
        thumb->forceActiveFocus();
        QTRY_VERIFY(m_server.requestsTo(helpfulRoute).size() == 1);
        QTest::qWait(0);
        QTRY_VERIFY_WITH_TIMEOUT(thumb->isEnabled(), replyTimeoutMs);
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(m_server.requestsTo(helpfulRoute).size() == 2, replyTimeoutMs);
        // A refused mark comes back and the learner is told.
        QTRY_VERIFY_WITH_TIMEOUT(thumb->isEnabled(), replyTimeoutMs);
        QVERIFY(!m_scene->shown(QStringLiteral("helpfulFailedToast")));
        QVERIFY(m_server.addFault(DemoFault::forcedStatus(helpfulRoute, 500)));
        click(thumb);
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("helpfulFailedToast")), replyTimeoutMs);
        QCOMPARE(
            ShellScene::find(m_scene->find(QStringLiteral("helpfulFailedToast")), QStringLiteral("toastText"))
                ->property("text")
                .toString(),
            qtTrId("somethingWentWrong"));
    }

    // The link screen's capture guard follows the learner's setting on the server: on for a learner
    // it asks it for, off for one it does not, and never on the deleted page.
    void theCaptureGuardFollowsTheLearner_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<qint64>("snippet");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("guarded");
        QTest::newRow("a guarded learner")
            << "sofia.marin@fjordline.example" << qint64(102) << "snippetUniversalView" << true << true;
        QTest::newRow("a learner without the guard")
            << DemoServerProcess::demoEmail() << qint64(102) << "snippetUniversalView" << false << false;
        QTest::newRow("a guarded learner's deleted page")
            << "sofia.marin@fjordline.example" << qint64(161) << "snippetDeleted" << true << false;
    }
    void theCaptureGuardFollowsTheLearner()
    {
        QFETCH(QString, email);
        QFETCH(qint64, snippet);
        QFETCH(QString, page);
        QFETCH(bool, asked);
        QFETCH(bool, guarded);
        QVERIFY(m_app.signInByLogin(email));
        // The permissions as the host fetches them on its first appearance.
        PermissionsViewModel permissions;
        QSignalSpy stored(&permissions, &PermissionsViewModel::permissionsStored);
        permissions.getPermissions();
        QTRY_COMPARE_WITH_TIMEOUT(stored.size(), 1, replyTimeoutMs);
        QCOMPARE(MediaRules::preventScreenshotScreenrecord(), asked);
        QVERIFY(openLink(snippet));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(page), replyTimeoutMs);
        QQuickItem *guard = m_scene->find(QStringLiteral("snippetCaptureGuard"));
        QVERIFY(guard);
        QTRY_COMPARE(guard->property("monitor").value<QObject *>() != nullptr, guarded);
    }

    void backRebuildsTheRootOnlyAfterACopiedLink_data()
    {
        QTest::addColumn<bool>("fromCopyLink");
        QTest::addColumn<int>("rebuilds");
        QTest::newRow("copied link") << true << 1;
        QTest::newRow("inside the app") << false << 0;
    }
    void backRebuildsTheRootOnlyAfterACopiedLink()
    {
        QFETCH(bool, fromCopyLink);
        QFETCH(int, rebuilds);
        InstalledCountingRebuilder rebuilder;
        AppState::shared().setFromCopyLink(fromCopyLink);
        QVERIFY(openLink(102));
        QQuickItem *screen = m_scene->find(QStringLiteral("universalSnippet"));
        QVERIFY(screen);
        QSignalSpy dismissed(screen, SIGNAL(dismissRequested()));
        screen->forceActiveFocus();
        QTest::keyClick(&m_scene->window(), Qt::Key_Escape);
        QCOMPARE(dismissed.size(), 1);
        QCOMPARE(rebuilder.rebuilds, rebuilds);
        QVERIFY(!AppState::shared().fromCopyLink());
    }

    // A card hands its stand-ins to its players: a YouTube video plays on the given double, and no web
    // page is made for it.
    void aCardsPlayersTakeItsStandIns()
    {
        m_scene = std::make_unique<ShellScene>();
        const FeedData posted = feedItem(
            R"({"_id": "v", "type": "new_snippet_publish", "updated_at": "2024-03-05T10:20:30.000Z",
                "data": {"id": 106, "created_user_name": "Ravi Menon", "description": "<p>Watch.</p>",
                         "materials": [{"order": 1, "material_type": "video",
                                        "material_url": "https:\/\/www.youtube.com/watch?v=dQw4w9WgXcQ",
                                        "material_details": {"source": "youtube"}}]}})");
        FakeYTPlayer standIn;
        QQuickItem *home = m_scene->show(QStringLiteral("HomeSnippetView"),
                                         {{QStringLiteral("feedSnippet"), QVariant::fromValue(posted)},
                                          {QStringLiteral("youTubePlayer"), QVariant::fromValue(&standIn)}});
        QVERIFY(home);
        QQuickItem *player = nullptr;
        QTRY_VERIFY((player = m_scene->find(QStringLiteral("snippetPlayer0"))) != nullptr);
        QCOMPARE(player->property("youTubePlayer").value<QObject *>(), &standIn);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("doublePlayMark")));
        QVERIFY(!m_scene->find(QStringLiteral("youTubePage"))->property("active").toBool());
    }

    // The feed's posted and recommended snippets in their cards (the Home tab places them).
    void theFeedsSnippetCardsShowTheirItems()
    {
        m_scene = std::make_unique<ShellScene>();
        const FeedData posted = feedItem(
            R"({"_id": "p", "type": "new_snippet_publish", "is_subscribed": true, "updated_at": "2024-03-05T10:20:30.000Z",
                "data": {"id": 104, "created_user_name": "Ana Lindqvist", "description": "<p>Seal numbers first.</p>",
                         "tags": ["Logistics"], "likes_count": 2, "is_current_user_liked_the_post": false}})");
        QQuickItem *home = m_scene->show(QStringLiteral("HomeSnippetView"),
                                         {{QStringLiteral("feedSnippet"), QVariant::fromValue(posted)},
                                          {QStringLiteral("helpfulText"), QStringLiteral("2")}});
        QVERIFY(home);
        QVERIFY(m_scene->shown(QStringLiteral("subscriptionBanner")));
        QCOMPARE(m_scene->find(QStringLiteral("authorName"))->property("text").toString(),
                 QStringLiteral("Ana Lindqvist"));
        // An author without a picture: the person picture in its place, not an empty space.
        QQuickItem *placeholder =
            ShellScene::find(m_scene->find(QStringLiteral("authorPicture")), QStringLiteral("placeholder"));
        QVERIFY(placeholder && placeholder->isVisible());
        QCOMPARE(placeholder->property("name").toString(), QStringLiteral("avatar.jpg"));
        // Without the feed the thumb cannot send.
        QVERIFY(!m_scene->find(QStringLiteral("helpfulButton"))->isEnabled());

        m_scene = std::make_unique<ShellScene>();
        const FeedData recommended = feedItem(
            R"({"_id": "r", "type": "snippet_recommendation", "updated_at": "2024-03-05T10:20:30.000Z",
                "data": {"id": 105, "recommendation_subtype": "snippet_knowledge_wise", "created_user_name": "Ravi Menon"}})");
        QVERIFY(m_scene->show(QStringLiteral("SnippetRecommendationView"),
                              {{QStringLiteral("feedSnippet"), QVariant::fromValue(recommended)}}));
        QCOMPARE(m_scene->find(QStringLiteral("recommendationReason"))->property("text").toString(),
                 qtTrId("smilarityType"));
        QVERIFY(m_scene->shown(QStringLiteral("recommendationDate")));
    }

    // Tab reaches the options and the thumb of a card; Enter presses them.
    void theCardsWorkFromTheKeyboard()
    {
        QVERIFY(showMain());
        QVERIFY(listSettled());
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("snippetCard0")), replyTimeoutMs);
        QQuickItem *card = m_scene->find(QStringLiteral("snippetCard0"));
        QQuickItem *options = ShellScene::find(card, QStringLiteral("optionsButton"));
        options->forceActiveFocus();
        QVERIFY(options->hasActiveFocus());
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QCOMPARE(m_hostState->type(), QStringLiteral("snippet"));
        QVERIFY(!options->property("Accessible.name").isValid() ||
                !options->property("Accessible.name").toString().isEmpty());
        QQuickItem *thumb = ShellScene::find(card, QStringLiteral("helpfulButton"));
        for (int tabs = 0; tabs < 10 && !thumb->hasActiveFocus(); ++tabs)
            QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
        QVERIFY(thumb->hasActiveFocus());
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(m_server.requestsTo(helpfulRoute).size() == 1, replyTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!m_snippets->helpfulState(0).isSending(), replyTimeoutMs);
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(m_server.requestsTo(helpfulRoute).size() == 2, replyTimeoutMs);
    }
};

VELMORA_TEST_WEB_MAIN(tst_SnippetScreensEndToEnd)
#include "tst_SnippetScreensEndToEnd.moc"
