// The all tab and the snippet tab end to end: the real search screen's QML with the real bar and view
// models against the demo server. A submit on the all tab sends one all-kinds request, and a failed one
// shows the error page whose retry loads once; each section keeps to its limit and its view-all selects
// its tab, whose page then loads once; a topic chip asks the registry for the topic page; on the snippet
// tab the helpful button sends the mark and shows the new count, a refused mark puts the count back
// with a toast, and the mark shows on the all page's card as on the tab's; only web and mail links of a
// snippet's text leave the app, through the browser opener; the capture guard's alert shows while a
// simulated capture runs.

#include "../shell/ShellScene.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "ImportVelmoraPlugin.h"
#include "RecordingBrowser.h"
#include "SearchBarScene.h"
#include "SharedOverride.h"
#include "SimulatedCaptureGuard.h"
#include "TestMain.h"

#include "app/MainViewModel.h"
#include "auth/BrowserOpener.h"
#include "base/LocalizationManager.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "base/StoredProtection.h"
#include "kit/Console.h"
#include "media/WebEngineStart.h"
#include "search/GlobalSearchAllPage.h"
#include "search/GlobalSearchMainModel.h"
#include "search/GlobalSearchSnippetCard.h"
#include "shell/ScreenKinds.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

class tst_GlobalSearchAllEndToEnd : public QObject {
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
    GlobalSearchAllPageModel *allPage() const
    {
        return find(QStringLiteral("globalSearchAllMainView"))
            ->property("page")
            .value<GlobalSearchAllPageModel *>();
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
    void submit(const char *text)
    {
        for (const char *at = text; *at; ++at)
            QTest::keyClick(&m_scene->window(), *at);
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
    }
    QStringList requestedRoutes() { return requestedSearchRoutes(m_app.server); }
    // The card of that snippet among the cards named `prefix` 0, 1, …
    QQuickItem *cardOf(const QString &prefix, qint64 id) const
    {
        for (int i = 0; i < 20; ++i) {
            QQuickItem *card = find(prefix + QString::number(i));
            if (!card)
                continue;
            auto *face = card->property("card").value<GlobalSearchSnippetCardModel *>();
            if (face && face->snippetId() == id)
                return card;
        }
        return nullptr;
    }
    static QString helpfulTextOf(QQuickItem *card) { return card->property("helpfulText").toString(); }
    void pressHelpful(QQuickItem *card)
    {
        QQuickItem *button = ShellScene::find(card, QStringLiteral("helpfulButton"));
        QVERIFY(button);
        button->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
    }
    bool showAllPage()
    {
        if (!showScreen())
            return false;
        submit("lighthouse");
        return waitUntil([&] { return allPage()->page() == QStringLiteral("page"); }, replyTimeoutMs) &&
               waitUntilRequestsEnd();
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

    // One all-kinds request for the submit (the page that comes with it does not ask again); each
    // section keeps to its limit, in the page's order.
    void aSubmitOnAllSendsOneRequestAndEachSectionKeepsToItsLimit()
    {
        QVERIFY(showAllPage());
        QCOMPARE(requestedRoutes(), QStringList{QStringLiteral("globalSearchAll")});
        const QUrlQuery sent(m_app.server.requestsTo(QStringLiteral("globalSearchAll")).first().query);
        QCOMPARE(sent.queryItemValue(QStringLiteral("search")), QStringLiteral("lighthouse"));
        GlobalSearchAllPageModel *page = allPage();
        QCOMPARE(page->shownSections(), (QStringList{QStringLiteral("topics"), QStringLiteral("event"),
                                                     QStringLiteral("course"), QStringLiteral("learningPath"),
                                                     QStringLiteral("books"), QStringLiteral("snippet")}));
        QCOMPARE(page->viewAllSections(), page->shownSections());
        QCOMPARE(page->topics().size(), 8);
        for (PagedListModel *rows :
             {page->events(), page->courses(), page->learningPaths(), page->books(), page->snippets()})
            QCOMPARE(rows->rowCount(), 3);
        QTRY_VERIFY(find(QStringLiteral("globalSearchAllSnippetCard2")) != nullptr);
        QVERIFY(!find(QStringLiteral("globalSearchAllSnippetCard3")));
        QVERIFY(find(QStringLiteral("topicChip:Lighthouse power")));
        QVERIFY(!find(QStringLiteral("topicChip:Lighthouse signals")));
        // Coming back to the tab asks once more.
        m_search->setGlobalSearchSelector(GlobalSearchSelector::topics);
        QVERIFY(waitUntilRequestsEnd());
        QVERIFY(m_app.server.clearRequests());
        m_search->setGlobalSearchSelector(GlobalSearchSelector::all);
        QTRY_COMPARE_WITH_TIMEOUT(allPage()->page(), QStringLiteral("page"), replyTimeoutMs);
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(requestedRoutes(), QStringList{QStringLiteral("globalSearchAll")});
    }

    void aFailedSearchShowsTheErrorPageAndRetryLoadsOnce()
    {
        DemoFault fault = DemoFault::forcedStatus(QStringLiteral("globalSearchAll"), 500);
        fault.times = 1;
        QVERIFY(m_app.server.addFault(fault));
        QVERIFY(showScreen());
        submit("lighthouse");
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("globalSearchAllFailure"))->isVisible(), replyTimeoutMs);
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(requestedRoutes(), QStringList{QStringLiteral("globalSearchAll")});
        QVERIFY(m_app.server.clearRequests());
        QMetaObject::invokeMethod(find(QStringLiteral("globalSearchAllFailure")), "action");
        QCOMPARE(allPage()->page(), QStringLiteral("loading"));
        QTRY_COMPARE_WITH_TIMEOUT(allPage()->page(), QStringLiteral("page"), replyTimeoutMs);
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(requestedRoutes(), QStringList{QStringLiteral("globalSearchAll")});
    }

    // The seeded replies: the empty page only for the empty topic list alone; an empty course list
    // shows its heading alone.
    void theEmptyPageAndTheCourseHeading_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("sections");
        QTest::newRow("topics empty, the rest left out")
            << QByteArray("nothing but topics") << "empty" << QStringList();
        QTest::newRow("every list empty") << QByteArray("empty lists") << "page" << QStringList{"course"};
        QTest::newRow("every list left out") << QByteArray("no lists") << "page" << QStringList{"topics"};
    }
    void theEmptyPageAndTheCourseHeading()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, page);
        QFETCH(QStringList, sections);
        QVERIFY(showScreen());
        submit(text.constData());
        QTRY_COMPARE_WITH_TIMEOUT(allPage()->page(), page, replyTimeoutMs);
        QCOMPARE(allPage()->shownSections(), sections);
        QCOMPARE(find(QStringLiteral("globalSearchAllEmpty"))->isVisible(), page == QStringLiteral("empty"));
        if (sections.contains(QStringLiteral("course"))) {
            QQuickItem *heading = find(QStringLiteral("sectionTitle:course"));
            QVERIFY(heading && heading->isVisible());
            QVERIFY(!find(QStringLiteral("viewAll:course"))->isVisible());
        }
    }

    void aViewAllSelectsItsTabWhosePageLoadsOnce_data()
    {
        QTest::addColumn<QString>("isFrom");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("route");
        QTest::newRow("snippets") << "snippet" << int(GlobalSearchSelector::snippet) << "globalSearchSnippet";
        QTest::newRow("topics") << "topics" << int(GlobalSearchSelector::topics) << "getGlobalSearchTopics";
    }
    void aViewAllSelectsItsTabWhosePageLoadsOnce()
    {
        QFETCH(QString, isFrom);
        QFETCH(int, tab);
        QFETCH(QString, route);
        QVERIFY(showAllPage());
        QVERIFY(m_app.server.clearRequests());
        QQuickItem *button = find(QStringLiteral("viewAll:") + isFrom);
        QVERIFY(button && button->isVisible());
        // From the keys: the button is a Tab stop with its name, and Enter presses it.
        QVERIFY(button->property("activeFocusOnTab").toBool());
        button->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QCOMPARE(int(m_search->globalSearchSelector()), tab);
        QTRY_VERIFY_WITH_TIMEOUT(m_app.server.requestsTo(route).size() == 1, replyTimeoutMs);
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(requestedRoutes(), QStringList{route});
    }

    void aTopicChipAsksForTheTopicPage()
    {
        QVERIFY(showAllPage());
        QQuickItem *chip = find(QStringLiteral("topicChip:Lighthouse radio"));
        QVERIFY(chip);
        chip->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QQuickItem *topic = nullptr;
        QTRY_VERIFY((topic = find(QStringLiteral("topicScreen"))) != nullptr);
        QCOMPARE(topic->property("kind").toInt(), int(ScreenKind::topicLandingMainContent));
        QCOMPARE(topic->property("arguments").toMap().value(QStringLiteral("tagTitle")).toString(),
                 QStringLiteral("Lighthouse radio"));

        // Back from the topic page (its way back asks its screen to go), the same chip opens it again.
        QVERIFY(QMetaObject::invokeMethod(topic, "dismissRequested"));
        QTRY_VERIFY(!find(QStringLiteral("topicScreen")));
        QTRY_VERIFY(chip->hasActiveFocus());
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QTRY_VERIFY(find(QStringLiteral("topicScreen")) != nullptr);
    }

    // The mark goes out as "is_liked" true and the count shows it; back on the all tab, whose page
    // asks again, the card of that snippet shows the mark too.
    void helpfulOnTheSnippetTabShowsOnTheAllPage()
    {
        m_search->setGlobalSearchSelector(GlobalSearchSelector::snippet);
        QVERIFY(showScreen());
        submit("lighthouse");
        QQuickItem *card = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((card = cardOf(QStringLiteral("globalSearchSnippetCard"), 107)) != nullptr,
                                 replyTimeoutMs);
        QCOMPARE(helpfulTextOf(card), QStringLiteral("3 helpful"));
        QVERIFY(!card->property("liked").toBool());
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(requestedRoutes(), QStringList{QStringLiteral("globalSearchSnippet")});
        pressHelpful(card);
        QCOMPARE(helpfulTextOf(card), QStringLiteral("4 helpful"));
        QVERIFY(card->property("liked").toBool());
        QTRY_COMPARE_WITH_TIMEOUT(m_app.server.requestsTo(QStringLiteral("reviewSnippet")).size(), 1,
                                  replyTimeoutMs);
        const LoggedRequest mark = m_app.server.requestsTo(QStringLiteral("reviewSnippet")).first();
        QVERIFY2(mark.path.endsWith(QLatin1String("/learning-snippets/107/mark-as-helpful")),
                 qPrintable(mark.path));
        QCOMPARE(QJsonDocument::fromJson(mark.body.toUtf8()).object(), (QJsonObject{{"is_liked", true}}));
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(helpfulTextOf(card), QStringLiteral("4 helpful"));

        m_search->setGlobalSearchSelector(GlobalSearchSelector::all);
        QQuickItem *allCard = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (allCard = cardOf(QStringLiteral("globalSearchAllSnippetCard"), 107)) != nullptr, replyTimeoutMs);
        QVERIFY(allCard->property("liked").toBool());
        QCOMPARE(helpfulTextOf(allCard), QStringLiteral("4 helpful"));
        // And back again: the tab's new card shows it as well.
        m_search->setGlobalSearchSelector(GlobalSearchSelector::snippet);
        QTRY_VERIFY_WITH_TIMEOUT((card = cardOf(QStringLiteral("globalSearchSnippetCard"), 107)) != nullptr,
                                 replyTimeoutMs);
        QTRY_VERIFY(card->property("liked").toBool());
    }

    // A refused mark puts the mark and the count back and says so.
    void aRefusedMarkPutsTheCountBackWithAToast()
    {
        DemoFault fault = DemoFault::forcedStatus(QStringLiteral("reviewSnippet"), 500);
        fault.times = 1;
        QVERIFY(m_app.server.addFault(fault));
        QVERIFY(showAllPage());
        QQuickItem *card = nullptr;
        QTRY_VERIFY((card = cardOf(QStringLiteral("globalSearchAllSnippetCard"), 110)) != nullptr);
        QCOMPARE(helpfulTextOf(card), QStringLiteral("1 helpful"));
        pressHelpful(card);
        QCOMPARE(helpfulTextOf(card), QStringLiteral("2 helpful"));
        QQuickItem *toast = find(QStringLiteral("helpfulFailedToast"));
        QVERIFY(toast);
        QTRY_VERIFY_WITH_TIMEOUT(toast->property("isPresented").toBool(), replyTimeoutMs);
        QCOMPARE(helpfulTextOf(card), QStringLiteral("1 helpful"));
        QVERIFY(!card->property("liked").toBool());
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("reviewSnippet")).size(), 1);
    }

    // The text shows without its script; a script or file link does nothing, a web or mail link
    // reaches the browser opener.
    void onlyWebAndMailLinksLeaveTheApp()
    {
        RecordingBrowser browser;
        SharedOverride<BrowserOpener> installed(browser);
        m_search->setGlobalSearchSelector(GlobalSearchSelector::snippet);
        QVERIFY(showScreen());
        submit("lighthouse links");
        QQuickItem *card = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((card = cardOf(QStringLiteral("globalSearchSnippetCard"), 116)) != nullptr,
                                 replyTimeoutMs);
        QQuickItem *label = ShellScene::find(card, QStringLiteral("snippetText"));
        QVERIFY(label);
        QTRY_VERIFY(label->property("styledText").toString().contains(QLatin1String("example.org")));
        const QString styled = label->property("styledText").toString();
        QVERIFY2(!styled.contains(QLatin1String("<script"), Qt::CaseInsensitive), qPrintable(styled));
        QVERIFY(!styled.contains(QLatin1String("taken")));
        auto *text = label->property("textItem").value<QQuickItem *>();
        QVERIFY(text);
        for (const char *link : {"javascript:alert(1)", "file:///etc/passwd"})
            QMetaObject::invokeMethod(text, "linkActivated", Q_ARG(QString, QString::fromLatin1(link)));
        QCOMPARE(browser.opened, QList<QUrl>());
        for (const char *link : {"https://example.org/lighthouse", "mailto:keepers@example.org"})
            QMetaObject::invokeMethod(text, "linkActivated", Q_ARG(QString, QString::fromLatin1(link)));
        QCOMPARE(browser.opened, (QList<QUrl>{QUrl(QStringLiteral("https://example.org/lighthouse")),
                                              QUrl(QStringLiteral("mailto:keepers@example.org"))}));
    }

    void theCaptureGuardsAlertShowsWhileACaptureRuns()
    {
        SimulatedCaptureGuard guard;
        SharedOverride<CaptureGuard> installed(guard);
        SettingsStore::standard().setValue(StoredProtection::preventScreenshotScreenrecordKey(), true);
        QVERIFY(showAllPage());
        QQuickItem *wrapper = find(QStringLiteral("globalSearchCaptureGuard"));
        QVERIFY(wrapper->property("monitor").value<QObject *>() != nullptr);
        QVERIFY(ShellScene::holds(wrapper, find(QStringLiteral("globalSearchAllView"))));
        guard.takeScreenshot();
        QObject *alert = wrapper->property("alert").value<QObject *>();
        QVERIFY(alert);
        QTRY_VERIFY(alert->property("visible").toBool());
        m_scene.reset();
        SettingsStore::standard().setValue(StoredProtection::preventScreenshotScreenrecordKey(), false);
    }
};

VELMORA_TEST_WEB_MAIN(tst_GlobalSearchAllEndToEnd)
#include "tst_GlobalSearchAllEndToEnd.moc"
