// The Home tab end to end against the demo server, in the real host view: the feed pages to its end
// and asks nothing after the last page; a pull starts again from page 1; leaving for a course and
// coming back sends no feed request; a failed second page shows the error page and its refresh asks for
// that page again with the list kept; a cut first load shows the translated error page and its retry
// loads; an empty feed says "noFeedsAdded"; a course card opens its course and its options fill the
// host's sheet; a tap on the selected tab reloads; the course search is pushed and popped on its back,
// the global search's kind is asked for while its flag is up; a learner without "create_snippets" has no
// add-post button and a hand-over tells her so; the keys reach the cards and the button; and a feed with
// videos shows its players, its snippet's options offering the report.

#include "../shell/ShellScene.h"
#include "DemoAppFixture.h"
#include "ImportVelmoraPlugin.h"
#include "SceneInput.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "app/MainViewModel.h"
#include "app/SignedInHost.h"
#include "auth/AuthViewModel.h"
#include "auth/KeychainViewModel.h"
#include "base/LocalizationManager.h"
#include "browse/BrowsePages.h"
#include "course/CoursesViewModel.h"
#include "home/HomeFeedViewModal.h"
#include "home/HomeMainRules.h"
#include "home/HomePages.h"
#include "ilt/InstructorLedCourseViewModel.h"
#include "kit/Console.h"
#include "search/GlobalSearchViewModel.h"
#include "search/SearchPages.h"
#include "shell/HostState.h"
#include "shell/LastCourseViewModel.h"
#include "shell/ScreenRegistry.h"
#include "snippet/ShareExtensionResponse.h"
#include "snippet/SnippetPages.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrlQuery>
#include <QtTest>

#include <TestPaths.h>
#include <functional>
#include <memory>

namespace homeEndToEnd {

const QString feedRoute = QStringLiteral("getHomeFeed");

QQuickItem *homeFindIn(QQuickItem *under, const QString &name)
{
    if (!under)
        return nullptr;
    if (under->objectName() == name)
        return under;
    for (QQuickItem *child : under->childItems())
        if (QQuickItem *found = homeFindIn(child, name))
            return found;
    return nullptr;
}

void homeCollect(QQuickItem *under, const QString &name, QList<QQuickItem *> &found)
{
    if (!under)
        return;
    if (under->objectName() == name)
        found.append(under);
    for (QQuickItem *child : under->childItems())
        homeCollect(child, name, found);
}

QString homePageOf(const LoggedRequest &request)
{
    return QUrlQuery(request.query).queryItemValue(QStringLiteral("page"));
}

} // namespace homeEndToEnd

using namespace homeEndToEnd;

class tst_HomeEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    std::unique_ptr<ScreenRegistry> m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;

    struct Shown {
        std::unique_ptr<MainViewModel> main = std::make_unique<MainViewModel>();
        std::unique_ptr<AuthViewModel> auth = std::make_unique<AuthViewModel>();
        std::unique_ptr<LastCourseViewModel> lastCourse = std::make_unique<LastCourseViewModel>();
        std::unique_ptr<ShareExtensionResponse> share = std::make_unique<ShareExtensionResponse>();
        std::unique_ptr<CoursesViewModel> courses = std::make_unique<CoursesViewModel>(CourseStatus::all);
        std::unique_ptr<InstructorLedCourseViewModel> instructorLed =
            std::make_unique<InstructorLedCourseViewModel>();
        std::unique_ptr<GlobalSearchViewModel> search = std::make_unique<GlobalSearchViewModel>();
        std::unique_ptr<SignedInHost> host;
        std::unique_ptr<QQmlEngine> engine = std::make_unique<QQmlEngine>();
        std::unique_ptr<QQuickWindow> window = std::make_unique<QQuickWindow>();
        std::unique_ptr<QObject> view;

        QQuickItem *root() const { return qobject_cast<QQuickItem *>(view.get()); }
        QQuickItem *find(const QString &name) const { return homeFindIn(window->contentItem(), name); }
        bool shown(const QString &name) const
        {
            QQuickItem *item = find(name);
            return item && item->isVisible();
        }
        QQuickItem *tab() const { return find(QStringLiteral("homeMain")); }
        HomeMainRules *rules() const
        {
            return tab() ? tab()->property("rules").value<HomeMainRules *>() : nullptr;
        }
        HomeFeedViewModal *feed() const { return rules() ? rules()->feed() : nullptr; }
        QQuickItem *list() const { return find(QStringLiteral("homeFeedList")); }
        QString page() const { return rules() ? rules()->page() : QString(); }
        // The made rows' cards of one object name, in the list.
        QList<QQuickItem *> cards(const QString &name) const
        {
            QList<QQuickItem *> found;
            homeCollect(list(), name, found);
            return found;
        }
        void click(QQuickItem *item) const { SceneInput::tapCentre(window.get(), item); }
    };

    std::unique_ptr<Shown> showHomeTab()
    {
        auto shown = std::make_unique<Shown>();
        shown->host = std::make_unique<SignedInHost>(*shown->main, *shown->auth);
        shown->host->setHostChecks(nullptr, shown->lastCourse.get());
        shown->host->setShareExtension(shown->share.get());
        shown->host->setBrowseLists(shown->courses.get(), shown->instructorLed.get());
        shown->host->setGlobalSearch(shown->search.get());
        shown->engine->addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(shown->engine.get(),
                                QUrl(QStringLiteral("qrc:/Velmora/SignedInHostView.qml")));
        shown->view.reset(component.createWithInitialProperties(
            {{QStringLiteral("host"), QVariant::fromValue(shown->host.get())},
             {QStringLiteral("runsStartUp"), false}}));
        QQuickItem *item = shown->root();
        if (!item) {
            qWarning() << component.errorString();
            return shown;
        }
        shown->window->resize(390, 844);
        item->setParentItem(shown->window->contentItem());
        item->setSize(QSizeF(390, 844));
        shown->window->show();
        shown->main->setSelectedMainTabBarItem(MainTabBarItem::home);
        return shown;
    }

    static bool listShown(const Shown &shown)
    {
        return shown.feed() && shown.page() == QLatin1String("list") && !shown.feed()->isLoading();
    }

    QStringList pagesAsked() { return pagesIn(m_app.server.requestsTo(feedRoute)); }
    static QStringList pagesIn(const QList<LoggedRequest> &requests)
    {
        QStringList pages;
        for (const LoggedRequest &request : requests)
            pages.append(homePageOf(request));
        return pages;
    }

    // Scrolls the feed to its end until every page came.
    static void pageToTheEnd(const Shown &shown)
    {
        for (int step = 0; step < 80; ++step) {
            if (!shown.feed()->isLoading() && shown.feed()->homeFeedData().size() >= shown.feed()->total() &&
                shown.feed()->total() > 0)
                break;
            QMetaObject::invokeMethod(shown.list(), "positionViewAtEnd");
            QTest::qWait(60);
        }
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
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
        QString error;
        QVERIFY2(m_app.server.reset(&error), qPrintable(error));
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        KeychainViewModel::sharedInstance().setShowAlert(false);
        QVERIFY(m_app.signInLearner());
        QVERIFY(m_app.server.clearRequests());
        m_registry = std::make_unique<ScreenRegistry>();
        m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(*m_registry);
        HomePages::registerMainScreen(*m_registry);
        BrowsePages::registerSearchScreens(*m_registry);
        SearchPages::registerGlobalSearch(*m_registry);
        SnippetPages::registerSnippetScreens(*m_registry);
        m_registry->registerKind(ScreenKind::selfPacedMain,
                                 QUrl::fromLocalFile(VELMORA_TEST_DATA("/SelfPacedMainDouble.qml")),
                                 {QStringLiteral("selfPacedCourse"), QStringLiteral("isFromFeedBack")});
    }
    void cleanup()
    {
        m_sharedRegistry.reset();
        m_registry.reset();
        m_app.endTest();
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }

    // Ana's 36 items come in four pages; once the last came nothing more is asked for. A pull then
    // asks for page 1 alone.
    void pagesToTheEndThenAPullStartsAgain()
    {
        const std::unique_ptr<Shown> shown = showHomeTab();
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        pageToTheEnd(*shown);
        QTRY_VERIFY(!shown->feed()->isLoading());
        QCOMPARE(pagesAsked(), (QStringList{"1", "2", "3", "4"}));
        QCOMPARE(shown->feed()->homeFeedData().size(), 36);
        QMetaObject::invokeMethod(shown->list(), "positionViewAtEnd");
        QTest::qWait(200);
        QCOMPARE(pagesAsked().size(), 4);

        QVERIFY(m_app.server.clearRequests());
        QMetaObject::invokeMethod(shown->list(), "positionViewAtBeginning");
        QTest::qWait(100);
        SceneInput::pullDown(shown->window.get(), shown->list(), 160);
        QTRY_VERIFY_WITH_TIMEOUT(!pagesAsked().isEmpty(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        QCOMPARE(pagesAsked().first(), QStringLiteral("1"));
        QTRY_VERIFY(!shown->list()->property("refreshing").toBool());
    }

    // A course card opens its course over the tab; closing it, and a screen pushed over the host and
    // popped, send no feed request. Its options fill the host's sheet state for the course.
    void aCourseCardOpensAndComingBackAsksNothing()
    {
        const std::unique_ptr<Shown> shown = showHomeTab();
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        QList<QQuickItem *> courses;
        QTRY_VERIFY(!(courses = shown->cards(QStringLiteral("feedCourseView"))).isEmpty());
        const int asked = pagesAsked().size();
        QQuickItem *body = homeFindIn(courses.first(), QStringLiteral("cardBody"));
        shown->click(body);
        QQuickItem *opened = nullptr;
        QTRY_VERIFY((opened = shown->find(QStringLiteral("selfPacedMainDouble"))) != nullptr);
        QVERIFY(opened->property("selfPacedCourse").isValid());
        QMetaObject::invokeMethod(opened, "dismissRequested");
        QTRY_VERIFY(!shown->tab()->property("cover").value<QObject *>()->property("visible").toBool());
        // The tab hidden by a pushed screen and shown again: an appearance, with rows shown.
        shown->tab()->setVisible(false);
        shown->tab()->setVisible(true);
        QTest::qWait(200);
        QCOMPARE(pagesAsked().size(), asked);

        QQuickItem *options = homeFindIn(courses.first(), QStringLiteral("optionsButton"));
        QVERIFY(options && options->isVisible());
        shown->click(options);
        QTRY_VERIFY(shown->shown(QStringLiteral("row_copyLink")));
        QVERIFY(!shown->shown(QStringLiteral("row_report")));
        QCOMPARE(shown->host->state()->type(), QStringLiteral("course"));
        QCOMPARE(shown->host->state()->snipID(), 101);
    }

    // A course opened by a click on its card has the keys inside it at once, on the screen's own focus
    // item: Escape, with no Tab first, closes it, and the keys are on the card again.
    void aClickedCourseHasTheKeysAndEscapeGoesBack()
    {
        const std::unique_ptr<Shown> shown = showHomeTab();
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        shown->window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(shown->window.get()));
        QList<QQuickItem *> courses;
        QTRY_VERIFY(!(courses = shown->cards(QStringLiteral("feedCourseView"))).isEmpty());
        QQuickItem *card = courses.first();
        shown->tab()->forceActiveFocus();
        shown->click(homeFindIn(card, QStringLiteral("cardBody")));
        QQuickItem *keys = nullptr;
        QTRY_VERIFY((keys = shown->find(QStringLiteral("selfPacedMainDoubleKeys"))) != nullptr);
        const auto focused = [&] { return shown->window->activeFocusItem(); };
        QTRY_VERIFY2(focused() == keys,
                     qPrintable(QStringLiteral("keys on %1")
                                    .arg(focused() ? focused()->objectName() + QLatin1Char(' ') +
                                                         focused()->metaObject()->className()
                                                   : QStringLiteral("nothing"))));
        QTest::keyClick(shown->window.get(), Qt::Key_Escape);
        QTRY_VERIFY(!shown->tab()->property("cover").value<QObject *>()->property("visible").toBool());
        // The keys back in the tab (CoverKeys returns them to what had them as the cover opened).
        QTRY_VERIFY(focused() && ShellScene::holds(shown->tab(), focused()));
    }

    // The second page refused: the error page in place of the list; its refresh asks for page 2 again
    // and the first ten come back with the next ten.
    void aFailedSecondPageRetriesWithTheListKept()
    {
        DemoFault fault = DemoFault::forcedStatus(feedRoute, 500);
        fault.query = QStringLiteral("page=2");
        fault.times = 1;
        QVERIFY(m_app.server.addFault(fault));
        const std::unique_ptr<Shown> shown = showHomeTab();
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        QMetaObject::invokeMethod(shown->list(), "positionViewAtEnd");
        QTRY_COMPARE_WITH_TIMEOUT(shown->page(), QStringLiteral("error"), 15000);
        QVERIFY(shown->shown(QStringLiteral("homeFailure")));
        QCOMPARE(shown->feed()->homeFeedData().size(), 10);
        QQuickItem *retry =
            homeFindIn(shown->find(QStringLiteral("homeFailure")), QStringLiteral("retryButton"));
        QVERIFY(retry);
        shown->click(retry);
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown) && shown->feed()->homeFeedData().size() == 20, 15000);
        QCOMPARE(pagesAsked(), (QStringList{"1", "2", "2"}));
    }

    // A dropped first load: the error page in Spanish; its retry loads.
    void aCutFirstLoadShowsTheTranslatedErrorPage()
    {
        LocalizationManager::shared().setLanguage(SelectedLanguage::spanish);
        // Every try dropped (the network layer asks again once by itself) until the server is back.
        QVERIFY(m_app.server.addFault(DemoFault::droppedConnection(feedRoute)));
        const std::unique_ptr<Shown> shown = showHomeTab();
        QTRY_COMPARE_WITH_TIMEOUT(shown->page(), QStringLiteral("error"), 15000);
        QVERIFY(m_app.server.clearFaults());
        QQuickItem *failure = shown->find(QStringLiteral("homeFailure"));
        QCOMPARE(failure->property("heading").toString(), QStringLiteral("Algo salió mal"));
        QQuickItem *retry = homeFindIn(failure, QStringLiteral("retryButton"));
        shown->click(retry);
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        QCOMPARE(shown->feed()->homeFeedData().size(), 10);
    }

    // Lars has no feed and may not post: the empty page's own text, no add-post button, and a hand-over
    // tells him he may not share.
    void anEmptyFeedOfALearnerWhoMayNotPost()
    {
        QVERIFY(m_app.signInByLogin(QStringLiteral("lars.eide@fjordline.example")));
        const std::unique_ptr<Shown> shown = showHomeTab();
        QTRY_COMPARE_WITH_TIMEOUT(shown->page(), QStringLiteral("empty"), 15000);
        QQuickItem *empty = shown->find(QStringLiteral("homeEmpty"));
        QVERIFY(empty->isVisible());
        QCOMPARE(empty->property("heading").toString(), QStringLiteral("No posts in your feed yet"));
        QTRY_VERIFY_WITH_TIMEOUT(!m_app.server.requestsTo(QStringLiteral("permissions")).isEmpty(), 10000);
        QVERIFY(!shown->shown(QStringLiteral("homePlusButton")));

        shown->share->setSharedText(QStringLiteral("From another program"));
        shown->share->setAddSnippetSheetToggle(true);
        QTRY_VERIFY(shown->shown(QStringLiteral("toastForSharePermission")));
        QCOMPARE(shown->find(QStringLiteral("toastForSharePermission"))->property("text").toString(),
                 QStringLiteral("You do not have permission to share posts"));
        QVERIFY(!shown->rules()->showingSheet());
        QVERIFY(!shown->share->addSnippetSheetToggle());
    }

    // Ana may post: the button opens the composer sheet once, Escape closes it.
    void theAddPostButtonOpensTheComposerAndEscapeClosesIt()
    {
        const std::unique_ptr<Shown> shown = showHomeTab();
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        QQuickItem *button = shown->find(QStringLiteral("homePlusButton"));
        QTRY_VERIFY(button->isVisible());
        shown->click(button);
        QTRY_VERIFY(shown->shown(QStringLiteral("composerScreen")));
        QCOMPARE(shown->find(QStringLiteral("composerScreen"))->property("kind").toInt(),
                 int(ScreenKind::homePlusButton));
        QTest::keyClick(shown->window.get(), Qt::Key_Escape);
        QTRY_VERIFY(!shown->rules()->showingSheet());
    }

    // A tap on the selected tab reloads from page 1.
    void reTappingTheTabReloads()
    {
        const std::unique_ptr<Shown> shown = showHomeTab();
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        QVERIFY(m_app.server.clearRequests());
        emit shown->main->refreshPageAsAgainClicked();
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown) && !pagesAsked().isEmpty(), 15000);
        QCOMPARE(pagesAsked(), QStringList{"1"});
    }

    // The course search is pushed while its flag is up and popped on its back; the global search's
    // kind is asked for while its flag is up, and goes with it.
    void theSearchesArePushedWhileTheirFlagsAreUp()
    {
        const std::unique_ptr<Shown> shown = showHomeTab();
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        QObject *stack = shown->tab()->property("stack").value<QObject *>();
        shown->main->setIsAllSearchShown(true);
        QTRY_COMPARE(stack->property("depth").toInt(), 2);
        QTRY_VERIFY(shown->shown(QStringLiteral("allCoursesSearch")));
        // It searches: typed into its field, sent with Enter.
        QQuickItem *field =
            homeFindIn(shown->find(QStringLiteral("allCoursesSearch")), QStringLiteral("searchField"));
        QVERIFY(field);
        field->forceActiveFocus();
        for (const char letter : QByteArrayLiteral("forklift"))
            QTest::keyClick(shown->window.get(), letter);
        QTest::keyClick(shown->window.get(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const QList<LoggedRequest> asked = m_app.server.requestsTo(QStringLiteral("getCourses"));
                return !asked.isEmpty() &&
                       asked.constLast().query.contains(QStringLiteral("search=forklift"));
            }(),
            15000);
        QQuickItem *back =
            homeFindIn(shown->find(QStringLiteral("allCoursesSearch")), QStringLiteral("searchBackButton"));
        QVERIFY(back);
        shown->click(back);
        QTRY_VERIFY(!shown->main->isAllSearchShown());
        QTRY_COMPARE(stack->property("depth").toInt(), 1);

        shown->main->setIsGlobalSearchShown(true);
        QTRY_COMPARE(stack->property("depth").toInt(), 2);
        QQuickItem *top = stack->property("currentItem").value<QQuickItem *>();
        QCOMPARE(top->property("kind").toInt(), int(ScreenKind::globalSearchMain));
        shown->main->setIsGlobalSearchShown(false);
        QTRY_COMPARE(stack->property("depth").toInt(), 1);
    }

    // The global search as Home presents it: the bar's search button pushes the real screen, a
    // search shows its topics, and the screen's back clears the results, the text and the tab and
    // leaves: Home pops it.
    void theGlobalSearchsBackLeavesIt()
    {
        const std::unique_ptr<Shown> shown = showHomeTab();
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        QObject *stack = shown->tab()->property("stack").value<QObject *>();
        GlobalSearchViewModel *search = shown->search.get();
        QVERIFY(stack);
        QList<QQuickItem *> buttons;
        homeCollect(shown->window->contentItem(), QStringLiteral("searchButton"), buttons);
        const auto visible = std::find_if(buttons.cbegin(), buttons.cend(),
                                          [](const QQuickItem *button) { return button->isVisible(); });
        QVERIFY(visible != buttons.cend());
        shown->click(*visible);
        QTRY_VERIFY(shown->main->isGlobalSearchShown());
        QTRY_COMPARE(stack->property("depth").toInt(), 2);
        QTRY_VERIFY(shown->shown(QStringLiteral("globalSearchMainView")));
        QQuickItem *field = shown->find(QStringLiteral("globalSearchTextField"));
        QTRY_VERIFY(field->hasActiveFocus());
        for (const char letter : QByteArrayLiteral("dock"))
            QTest::keyClick(shown->window.get(), letter);
        QTest::keyClick(shown->window.get(), Qt::Key_Return);
        QVERIFY(search->showResultView());
        // The topics tab, tapped on the strip.
        QQuickItem *strip = shown->find(QStringLiteral("globalSearchCategorySelector"));
        QTRY_VERIFY(strip && strip->isVisible());
        shown->click(homeFindIn(homeFindIn(strip, QStringLiteral("tab1")), QStringLiteral("title")));
        QTRY_COMPARE(search->globalSearchSelector(), GlobalSearchSelector::topics);
        QTRY_VERIFY_WITH_TIMEOUT(shown->shown(QStringLiteral("topicChip:Dock & yard")), 15000);

        shown->click(shown->find(QStringLiteral("globalSearchBackButton")));
        QTRY_COMPARE(stack->property("depth").toInt(), 1);
        QVERIFY(!shown->main->isGlobalSearchShown());
        QVERIFY(!search->showResultView());
        QCOMPARE(search->searchText(), QString());
        QCOMPARE(search->globalSearchSelector(), GlobalSearchSelector::all);
        QTRY_VERIFY(!shown->find(QStringLiteral("globalSearchMainView")));
        QVERIFY(shown->shown(QStringLiteral("homeFeedList")));
    }

    // Tab goes from the first card's controls on to the add-post button; Enter on it opens the sheet.
    void theKeysReachTheCardsAndTheButton()
    {
        const std::unique_ptr<Shown> shown = showHomeTab();
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        shown->tab()->forceActiveFocus();
        QStringList reached;
        for (int press = 0; press < 40; ++press) {
            QTest::keyClick(shown->window.get(), Qt::Key_Tab);
            QQuickItem *focused = shown->window->activeFocusItem();
            if (focused)
                reached.append(focused->objectName());
            if (focused && focused->objectName() == QLatin1String("homePlusButton"))
                break;
        }
        QVERIFY2(reached.contains(QStringLiteral("feedCourseView")), qPrintable(reached.join(',')));
        QVERIFY2(reached.contains(QStringLiteral("optionsButton")), qPrintable(reached.join(',')));
        QCOMPARE(shown->window->activeFocusItem()->objectName(), QStringLiteral("homePlusButton"));
        QTest::keyClick(shown->window.get(), Qt::Key_Return);
        QTRY_VERIFY(shown->rules()->showingSheet());
    }

    // Sven's feed: a followed topic's post with a video, and a recommendation of the colleagues'
    // cluster with a video; each shows its player, and the post's options offer the report.
    void feedCardsWithVideosAndTheReport()
    {
        QVERIFY(m_app.signInByLogin(QStringLiteral("sven.holm@fjordline.example")));
        const std::unique_ptr<Shown> shown = showHomeTab();
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        QCOMPARE(shown->feed()->homeFeedData().size(), 3);
        QList<QQuickItem *> posts;
        QTRY_VERIFY((posts = shown->cards(QStringLiteral("homeSnippetView"))).size() == 1);
        QVERIFY(homeFindIn(posts.first(), QStringLiteral("subscriptionBanner"))->isVisible());
        QTRY_VERIFY(homeFindIn(posts.first(), QStringLiteral("snippetPlayer0")) != nullptr);
        QMetaObject::invokeMethod(shown->list(), "positionViewAtEnd");
        QList<QQuickItem *> recommended;
        QTRY_VERIFY((recommended = shown->cards(QStringLiteral("snippetRecommendationView"))).size() == 1);
        QTRY_COMPARE(homeFindIn(recommended.first(), QStringLiteral("recommendationReason"))
                         ->property("text")
                         .toString(),
                     QStringLiteral("Recommended: popular with colleagues like you"));
        QTRY_VERIFY(homeFindIn(recommended.first(), QStringLiteral("snippetPlayer0")) != nullptr);

        QMetaObject::invokeMethod(shown->list(), "positionViewAtBeginning");
        QTRY_VERIFY((posts = shown->cards(QStringLiteral("homeSnippetView"))).size() == 1);
        QQuickItem *options = homeFindIn(posts.first(), QStringLiteral("optionsButton"));
        QVERIFY(options);
        shown->click(options);
        QTRY_VERIFY(shown->shown(QStringLiteral("row_copyLink")));
        QCOMPARE(shown->host->state()->type(), QStringLiteral("snippet"));
        QCOMPARE(shown->host->state()->snipID(), 101);
        QVERIFY(!shown->host->state()->hideReport());
        // The host's sheet: report, a reason, and one report reaches the server.
        QTRY_VERIFY(shown->shown(QStringLiteral("row_report")));
        shown->click(shown->find(QStringLiteral("row_report")));
        QTRY_VERIFY(shown->shown(QStringLiteral("reason_spam")));
        shown->click(shown->find(QStringLiteral("reason_spam")));
        shown->click(shown->find(QStringLiteral("reportButton")));
        QTRY_COMPARE_WITH_TIMEOUT(m_app.server.requestsTo(QStringLiteral("postReport")).size(), 1, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(shown->shown(QStringLiteral("reportedToast")), 15000);
    }
};

VELMORA_TEST_MAIN(tst_HomeEndToEnd)
#include "tst_HomeEndToEnd.moc"
