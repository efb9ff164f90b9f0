// The topic page's summary, events, books and snippets tabs through the real QML against the demo
// server, the page opened from a tag chip as its kind: each switch reloads the tab from page 1 and
// removes the other kinds' saved selections; the snippets tab keeps its posters on every page; an
// empty events tab with a saved filter shows its badge and opens the event sheet; a failed list shows
// the error page, and retry loads it from a click and from Enter, as a failed summary does on the
// summary tab; a deleted or refused topic shows its empty heading under the page's way back; from the
// keys, Escape or the back button leaves a tab and its page and gives the keys back to the chip; the
// main view model's reload signal reloads the shown tab.

#include "../shell/ShellScene.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "TestMain.h"
#include "TopicPageFromChip.h"

#include "app/MainViewModel.h"
#include "auth/KeychainViewModel.h"
#include "base/SettingsStore.h"
#include "filter/FilterKeys.h"
#include "filter/FilterPages.h"
#include "kit/Console.h"
#include "media/WebEngineStart.h"
#include "shell/ScreenRegistry.h"
#include "topic/TopicLandingMainContentModel.h"
#include "topic/TopicPages.h"
#include "topic/TopicTab.h"

#include <QQuickItem>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

namespace {

using Keys = FilterKeys;

const QString allTabRoute = QStringLiteral("topicLandingsTags");
const QString eventListRoute = QStringLiteral("topicLandingEvents");
const QString bookListRoute = QStringLiteral("topicLandingBooks");
const QString snippetListRoute = QStringLiteral("topicLandingSnippets");

QUrlQuery itemsOf(const LoggedRequest &request)
{
    return QUrlQuery(QUrl::fromPercentEncoding(request.query.toUtf8()));
}

// Every saved topic-page selection, each flag left as it is.
void saveEveryTopicSelection()
{
    SettingsStore &store = SettingsStore::standard();
    for (const QString &key : Keys::topicLandingFilterKeys())
        store.setValue(key, QVariantList{QVariant(qint64(3))});
    store.setValue(Keys::selectedTopicsLandingEventIsMadatory(), false);
    store.setValue(Keys::selectedTopicsLandingEventType(), QVariantList{QStringLiteral("online")});
}

} // namespace

class tst_TopicTabsEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;
    std::unique_ptr<ScreenRegistry> m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;
    std::unique_ptr<ShellScene> m_scene;
    std::unique_ptr<MainViewModel> m_main;

    // The page of `tag` opened from its chip.
    TopicLandingMainContentModel *openPage(const QString &tag)
    {
        QQuickItem *view = topicPageFromChip(m_scene, tag);
        return view ? view->property("page").value<TopicLandingMainContentModel *>() : nullptr;
    }

    // The page switched to `tab`, and its tab's screen once made.
    QQuickItem *showTab(TopicLandingMainContentModel *page, const QString &tab, const QString &screen)
    {
        page->selectTab(tab);
        QQuickItem *item = nullptr;
        waitUntil([&] { return (item = m_scene->find(screen)); }, replyTimeoutMs);
        return item;
    }

    void click(QQuickItem *item)
    {
        QVERIFY(item);
        QTRY_VERIFY(item->isVisible() && item->width() > 0);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, centre.toPoint());
    }

    bool listed(const QString &route, int count)
    {
        return waitUntil([&] { return m_server.requestsTo(route).size() >= count; }, replyTimeoutMs);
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
        QVERIFY(m_app.signInByLogin());
        QVERIFY(m_server.clearRequests());
        m_registry = std::make_unique<ScreenRegistry>();
        m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(*m_registry);
        TopicPages::registerTopicPage(*m_registry);
        FilterPages::registerCourseFilter(*m_registry);
        FilterPages::registerEventAndSnippetFilters(*m_registry);
        m_main = std::make_unique<MainViewModel>();
        for (const QString &key : SettingsStore::standard().keys())
            if (Keys::find(key))
                SettingsStore::standard().remove(key);
    }

    void cleanup()
    {
        m_scene.reset();
        m_main.reset();
        m_sharedRegistry.reset();
        m_registry.reset();
        m_server.clearFaults();
        m_app.endTest();
    }

    // all → events → books → snippets: each tab asks for page 1 of its own list and removes the other
    // kinds' selections; the summary tab removes all nine.
    void switchingTabsReloadsEachAndRemovesTheOthersKeys()
    {
        saveEveryTopicSelection();
        TopicLandingMainContentModel *page = openPage(QStringLiteral("cold storage"));
        QVERIFY(page);
        QVERIFY(m_scene->find(QStringLiteral("topicLandingAllMainView")));
        QVERIFY(listed(allTabRoute, 1));
        for (const QString &key : Keys::topicLandingFilterKeys())
            QVERIFY2(!SettingsStore::standard().contains(key), qPrintable(key));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("topicLandingAllView")), replyTimeoutMs);

        struct Step {
            const char *tab;
            const char *screen;
            const char *list;
            QString route;
        };
        for (const Step &step :
             {Step{"event", "topicLandingEventMainView", "topicLandingEventScrollview", eventListRoute},
              Step{"book", "topicLandingBookMainView", "topicLandingBooksScrollView", bookListRoute},
              Step{"snippet", "topicLandingSnippetMainView", "topicLandingSnippetScrollView",
                   snippetListRoute}}) {
            saveEveryTopicSelection();
            QVERIFY2(showTab(page, QString::fromLatin1(step.tab), QString::fromLatin1(step.screen)),
                     step.tab);
            QVERIFY2(listed(step.route, 1), step.tab);
            const QList<LoggedRequest> asked = m_server.requestsTo(step.route);
            QCOMPARE(itemsOf(asked.first()).queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
            const TopicTabRules::TabEntry *entry =
                TopicTabRules::entryFor(topicLandingSelectorFromRaw(QString::fromLatin1(step.tab)).value());
            for (const QString &key : entry->removedKeys)
                QVERIFY2(!SettingsStore::standard().contains(key), qPrintable(key));
            for (const QString &key : entry->ownKeys)
                QVERIFY2(SettingsStore::standard().contains(key), qPrintable(key));
            QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QString::fromLatin1(step.list)), replyTimeoutMs);
        }
        // Coming back to events asks for its page 1 again.
        const qsizetype before = m_server.requestsTo(eventListRoute).size();
        QVERIFY(showTab(page, QStringLiteral("event"), QStringLiteral("topicLandingEventMainView")));
        QVERIFY(listed(eventListRoute, int(before) + 1));
        QCOMPARE(
            itemsOf(m_server.requestsTo(eventListRoute).at(before)).queryItemValue(QStringLiteral("page")),
            QStringLiteral("1"));
    }

    // The snippets tab keeps its saved poster: page 1 and page 2 carry it, and its badge shows it.
    void aSavedPosterFilterSurvivesItsOwnTabOnEveryPage()
    {
        // Saved on this page: its summary tab, shown first, removes every selection.
        TopicLandingMainContentModel *page = openPage(QStringLiteral("dock doors"));
        QVERIFY(page);
        QVERIFY(listed(allTabRoute, 1));
        SettingsStore::standard().setValue(Keys::isTopicsLandingSnippetFilterApplied(), true);
        SettingsStore::standard().setValue(Keys::selectedTopicsLandingSnippetFilterUser(),
                                           QVariantList{qint64(12)});
        QVERIFY(showTab(page, QStringLiteral("snippet"), QStringLiteral("topicLandingSnippetMainView")));
        QVERIFY(listed(snippetListRoute, 1));
        QCOMPARE(itemsOf(m_server.requestsTo(snippetListRoute).first())
                     .queryItemValue(QStringLiteral("filters[created_by][0]")),
                 QStringLiteral("12"));
        QTRY_VERIFY_WITH_TIMEOUT(page->snippetVm()->rowsModel()->rowCount() >= 16, replyTimeoutMs);
        QVERIFY(SettingsStore::standard().contains(Keys::selectedTopicsLandingSnippetFilterUser()));
        QQuickItem *list = m_scene->find(QStringLiteral("topicLandingSnippetScrollView"));
        QVERIFY(list);
        QCOMPARE(
            ShellScene::find(list, QStringLiteral("topicFilterButton"))->property("badgeText").toString(),
            QStringLiteral("1"));
        // The next page (asked for by the list as its last card shows, or here).
        page->snippetVm()->fetchMoreSnippets();
        QVERIFY(listed(snippetListRoute, 2));
        const QUrlQuery second = itemsOf(m_server.requestsTo(snippetListRoute).at(1));
        QCOMPARE(second.queryItemValue(QStringLiteral("page")), QStringLiteral("2"));
        QCOMPARE(second.queryItemValue(QStringLiteral("filters[created_by][0]")), QStringLiteral("12"));
        QTRY_COMPARE_WITH_TIMEOUT(page->snippetVm()->rowsModel()->rowCount(), 20, replyTimeoutMs);
        for (const auto &post : page->snippetVm()->snippetData())
            QCOMPARE(post->createdBy.value_or(0), qint64(12));
    }

    // An events tab with nothing to list but a saved filter: the filter row with its badge of 2 above
    // the empty heading; its button opens the event sheet over the tab's list.
    void anEmptyEventsTabWithASavedFilterShowsItsBadge()
    {
        TopicLandingMainContentModel *page = openPage(QStringLiteral("quiet corner"));
        QVERIFY(page);
        QVERIFY(listed(allTabRoute, 1));
        SettingsStore::standard().setValue(Keys::isTopicLandingEventFilterApplied(), true);
        SettingsStore::standard().setValue(Keys::selectedTopicsLandingEventType(),
                                           QVariantList{QStringLiteral("online")});
        SettingsStore::standard().setValue(Keys::selectedTopicsLandingEventIsMadatory(), true);
        QQuickItem *tab = showTab(page, QStringLiteral("event"), QStringLiteral("topicLandingEventMainView"));
        QVERIFY(tab);
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("topicTabEmpty")), replyTimeoutMs);
        QCOMPARE(
            ShellScene::find(m_scene->find(QStringLiteral("topicTabEmptyData")), QStringLiteral("heading"))
                ->property("text")
                .toString(),
            qtTrId("noEventsFountt"));
        QQuickItem *button = ShellScene::find(tab, QStringLiteral("topicTabFilterButton"));
        QCOMPARE(button->property("badgeText").toString(), QStringLiteral("2"));
        const QUrlQuery asked = itemsOf(m_server.requestsTo(eventListRoute).first());
        QCOMPARE(asked.queryItemValue(QStringLiteral("filters[type][0]")), QStringLiteral("online"));
        QCOMPARE(asked.queryItemValue(QStringLiteral("filters[is_mandatory][0]")), QStringLiteral("true"));
        // From the keys: Tab reaches the button, Enter opens the sheet.
        button->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QQuickItem *sheet = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((sheet = m_scene->find(QStringLiteral("topicCardScreen"))), replyTimeoutMs);
        QCOMPARE(sheet->property("kind").toInt(), int(ScreenKind::eventFilter));
        QCOMPARE(
            sheet->property("arguments").toMap().value(QStringLiteral("listViewModel")).value<QObject *>(),
            page->eventVm());
        QTRY_VERIFY(sheet->property("registered").toBool() && !sheet->property("refused").toBool());
    }

    // A list that fails once shows the error page; retry loads it, from a click and from Enter.
    void aFailedListRetries_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::addRow("click") << false;
        QTest::addRow("Enter") << true;
    }
    void aFailedListRetries()
    {
        QFETCH(bool, byKey);
        DemoFault fault = DemoFault::forcedStatus(bookListRoute, 500);
        fault.times = 1;
        QVERIFY(m_server.addFault(fault));
        TopicLandingMainContentModel *page = openPage(QStringLiteral("cold storage"));
        QVERIFY(page);
        QQuickItem *tab = showTab(page, QStringLiteral("book"), QStringLiteral("topicLandingBookMainView"));
        QVERIFY(tab);
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("topicTabFailure")), replyTimeoutMs);
        QQuickItem *retry =
            ShellScene::find(m_scene->find(QStringLiteral("topicTabFailure")), QStringLiteral("retryButton"));
        QVERIFY(retry);
        if (byKey) {
            retry->forceActiveFocus(Qt::TabFocusReason);
            QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        } else {
            click(retry);
        }
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("topicLandingBooksScrollView")),
                                 replyTimeoutMs);
        QCOMPARE(itemsOf(m_server.requestsTo(bookListRoute).at(1)).queryItemValue(QStringLiteral("page")),
                 QStringLiteral("1"));
        QTRY_VERIFY(page->booksVm()->rowsModel()->rowCount() >= 16);
    }

    // A summary that fails once: the summary tab shows its error page (the page's own stays hidden);
    // retry asks again and shows the sections, from a click and from Enter.
    void aFailedSummaryRetries_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::addRow("click") << false;
        QTest::addRow("Enter") << true;
    }
    void aFailedSummaryRetries()
    {
        QFETCH(bool, byKey);
        DemoFault fault = DemoFault::forcedStatus(allTabRoute, 500);
        fault.times = 1;
        QVERIFY(m_server.addFault(fault));
        TopicLandingMainContentModel *page = openPage(QStringLiteral("cold storage"));
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("topicAllFailure")), replyTimeoutMs);
        QCOMPARE(page->topicLandingMainViewModel()->viewStateCase(), ViewStateCase::failure);
        QVERIFY(!m_scene->shown(QStringLiteral("topicSummaryFailure")));
        QVERIFY(!m_scene->shown(QStringLiteral("topicAllEmpty")));
        QQuickItem *failure = m_scene->find(QStringLiteral("topicAllFailure"));
        QQuickItem *retry = ShellScene::find(failure, QStringLiteral("retryButton"));
        QVERIFY(retry);
        QCOMPARE(m_server.requestsTo(allTabRoute).size(), 1);
        if (byKey) {
            retry->forceActiveFocus(Qt::TabFocusReason);
            QVERIFY(ShellScene::ringShown(retry));
            QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        } else {
            click(retry);
        }
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("topicLandingAllView")), replyTimeoutMs);
        QVERIFY(!m_scene->shown(QStringLiteral("topicAllFailure")));
        QCOMPARE(page->topicLandingMainViewModel()->viewStateCase(), ViewStateCase::success);
        QCOMPARE(m_server.requestsTo(allTabRoute).size(), 2);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("topicAllSections")));
    }

    // From the keys alone: a chip opens the page with Enter, Tab goes into the shown tab, and the way
    // back (Escape, or the back button reached with Shift+Tab and pressed) leaves the tab and the page
    // together; the chip that opened it has the keys again.
    void theKeysLeaveATabAndThePage_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("escape");
        for (const auto &[tab, screen] :
             {std::pair{"all", "topicLandingAllMainView"}, std::pair{"event", "topicLandingEventMainView"},
              std::pair{"book", "topicLandingBookMainView"},
              std::pair{"snippet", "topicLandingSnippetMainView"}}) {
            QTest::addRow("%s, Escape", tab)
                << QString::fromLatin1(tab) << QString::fromLatin1(screen) << true;
            QTest::addRow("%s, back button", tab)
                << QString::fromLatin1(tab) << QString::fromLatin1(screen) << false;
        }
    }
    void theKeysLeaveATabAndThePage()
    {
        QFETCH(QString, tab);
        QFETCH(QString, screen);
        QFETCH(bool, escape);
        m_scene = std::make_unique<ShellScene>();
        QVERIFY(
            m_scene->show(QStringLiteral("EventTagView"),
                          {{QStringLiteral("eventTagDatas"), QStringList{QStringLiteral("cold storage")}}}));
        m_scene->window().requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&m_scene->window()));
        QQuickItem *chip = m_scene->find(QStringLiteral("tag0"));
        QTRY_VERIFY(chip->width() > 0);
        chip->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(chip->hasActiveFocus());
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QQuickItem *view = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((view = m_scene->find(QStringLiteral("topicLandingMainContentView"))),
                                 replyTimeoutMs);
        auto *page = view->property("page").value<TopicLandingMainContentModel *>();
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("topicLandingAllView")), replyTimeoutMs);
        QQuickItem *shownTab = showTab(page, tab, screen);
        QVERIFY(shownTab);
        // The tab's content in place: its cards, or its list.
        QTRY_VERIFY_WITH_TIMEOUT(tab == QLatin1String("all")
                                     ? m_scene->shown(QStringLiteral("topicAllSections"))
                                     : m_scene->shown(QStringLiteral("topicListRows")),
                                 replyTimeoutMs);
        QQuickWindow &window = m_scene->window();
        const auto focused = [&window] { return window.activeFocusItem(); };
        // Into the tab: past the header's controls and the strip.
        for (int i = 0; i < 12 && !(focused() && ShellScene::holds(shownTab, focused())); ++i)
            QTest::keyClick(&window, Qt::Key_Tab);
        QVERIFY2(focused() && ShellScene::holds(shownTab, focused()),
                 qPrintable(focused() ? focused()->objectName() : QStringLiteral("nothing")));
        if (escape) {
            QTest::keyClick(&window, Qt::Key_Escape);
        } else {
            for (int i = 0; i < 12 && !(focused() && focused()->objectName() == QLatin1String("backButton"));
                 ++i)
                QTest::keyClick(&window, Qt::Key_Backtab);
            QCOMPARE(focused()->objectName(), QStringLiteral("backButton"));
            QVERIFY(ShellScene::ringShown(focused()));
            QTest::keyClick(&window, Qt::Key_Space);
        }
        QTRY_VERIFY(!m_scene->find(QStringLiteral("topicLandingMainContentView")));
        QVERIFY(!m_scene->find(screen));
        QTRY_VERIFY(chip->hasActiveFocus());
    }

    // A topic the server no longer has (404) or refuses (400): the empty heading, and the page's back.
    void aDeletedTopicShowsItsEmptyPage_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addRow("404") << QStringLiteral("no such topic");
        QTest::addRow("400") << QStringLiteral("retired bay 7");
    }
    void aDeletedTopicShowsItsEmptyPage()
    {
        QFETCH(QString, tag);
        TopicLandingMainContentModel *page = openPage(tag);
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("topicAllEmpty")), replyTimeoutMs);
        QCOMPARE(page->topicLandingMainViewModel()->viewStateCase(), ViewStateCase::failureWithStatusCode);
        QCOMPARE(ShellScene::find(m_scene->find(QStringLiteral("topicAllEmpty")), QStringLiteral("heading"))
                     ->property("text")
                     .toString(),
                 qtTrId("noTopicLandingg"));
        click(m_scene->find(QStringLiteral("backButton")));
        QTRY_VERIFY(!m_scene->find(QStringLiteral("topicLandingMainContentView")));
    }

    // The already selected menu tapped again: the shown tab reloads from page 1, nothing removed.
    void theReloadSignalReloadsTheShownTab()
    {
        TopicLandingMainContentModel *page = openPage(QStringLiteral("cold storage"));
        QVERIFY(page);
        QQuickItem *tab = showTab(page, QStringLiteral("event"), QStringLiteral("topicLandingEventMainView"));
        QVERIFY(tab);
        tab->setProperty("mainViewModel", QVariant::fromValue(static_cast<QObject *>(m_main.get())));
        QTRY_VERIFY_WITH_TIMEOUT(page->eventVm()->rowsModel()->rowCount() >= 16, replyTimeoutMs);
        page->eventVm()->fetchMoreEvents();
        QTRY_VERIFY_WITH_TIMEOUT(page->eventVm()->rowsModel()->rowCount() >= 32, replyTimeoutMs);
        saveEveryTopicSelection();
        const qsizetype before = m_server.requestsTo(eventListRoute).size();
        m_main->setSameMenuClickedFlag(!m_main->sameMenuClickedFlag());
        QVERIFY(listed(eventListRoute, int(before) + 1));
        QCOMPARE(
            itemsOf(m_server.requestsTo(eventListRoute).at(before)).queryItemValue(QStringLiteral("page")),
            QStringLiteral("1"));
        for (const QString &key : Keys::topicLandingFilterKeys())
            QVERIFY2(SettingsStore::standard().contains(key), qPrintable(key));
    }
};

VELMORA_TEST_WEB_MAIN(tst_TopicTabsEndToEnd)
#include "tst_TopicTabsEndToEnd.moc"
