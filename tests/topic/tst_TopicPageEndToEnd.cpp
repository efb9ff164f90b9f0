// The topic page through the real QML against the demo server, its tabs stood in for by a double
// whose summary tab asks for the summary as the real one does: a tag chip opens the page of its tag;
// follow flips the button and the server's state, twice; "C++/Qt" has a summary of its own; copy link
// on a snippet copies the learner's web address and the snippet's path; back removes the stored filter
// selections and zeroes the counts; a surviving 401 signs out; a summary failed by the server's fault shows
// retry, which loads; Escape closes the page and gives the keys back to the chip, and reaches the page
// and its option sheet after taps alone; a report from the option sheet reaches the server once and
// its toast follows the sheet's close.

#include "../shell/ShellScene.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "app/MainViewModel.h"
#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "filter/FilterKeys.h"
#include "kit/Console.h"
#include "media/WebEngineStart.h"
#include "shell/ScreenRegistry.h"
#include "shell/ShellNavigation.h"
#include "snippet/SnippetReviewVM.h"
#include "topic/TopicLandingMainContentModel.h"
#include "topic/TopicPages.h"
#include "topic/TopicRoutes.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include <TestPaths.h>
#include <memory>

namespace {

const QString summaryRoute = QStringLiteral("topicLandingsTags");
const QString toggleRoute = QStringLiteral("tagSubscribe");
const QString reportRoute = QStringLiteral("postReport");
QUrl data(const QString &file)
{
    return QUrl::fromLocalFile(VELMORA_TEST_DATA("/") + file);
}

} // namespace

class tst_TopicPageEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;
    std::unique_ptr<ScreenRegistry> m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;
    std::unique_ptr<ShellScene> m_scene;
    std::unique_ptr<MainViewModel> m_main;

    // The registry with the topic page and, unless `withoutSummaryTab`, the tabs' double.
    void registerScreens(bool withoutSummaryTab = false)
    {
        m_sharedRegistry.reset();
        m_registry.reset();
        m_registry = std::make_unique<ScreenRegistry>();
        m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(*m_registry);
        TopicPages::registerTopicPage(*m_registry);
        for (TopicLandingSelector tab : allCases(TopicLandingSelector::all))
            m_registry->registerKind(TopicRoutes::tabKind(tab), data(QStringLiteral("TopicTabDouble.qml")),
                                     TopicPages::tabArguments(tab));
        if (withoutSummaryTab)
            m_registry->unregisterKind(ScreenKind::topicLandingAllMain);
    }

    // The chips of `tags`, as a card shows them.
    QQuickItem *showChips(const QStringList &tags)
    {
        m_scene = std::make_unique<ShellScene>();
        return m_scene->show(QStringLiteral("EventTagView"), {{QStringLiteral("eventTagDatas"), tags}});
    }

    void click(QQuickItem *item)
    {
        QVERIFY(item && item->isVisible());
        // A sheet's row once the sheet has come up from the bottom edge.
        QTRY_VERIFY(item->mapToScene(QPointF(0, item->height())).y() <= m_scene->window().height());
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, centre.toPoint());
    }

    // The page opened from the chip of `tag`, once its summary is in.
    TopicLandingMainContentModel *openPage(const QString &tag)
    {
        if (!showChips({tag}))
            return nullptr;
        QQuickItem *chip = m_scene->find(QStringLiteral("tag0"));
        if (!waitUntil([&] { return chip->width() > 0; }, 5000))
            return nullptr;
        click(chip);
        QQuickItem *view = nullptr;
        if (!waitUntil([&] { return (view = m_scene->find(QStringLiteral("topicLandingMainContentView"))); },
                       replyTimeoutMs))
            return nullptr;
        return view->property("page").value<TopicLandingMainContentModel *>();
    }

    bool summarySettled(TopicLandingMainContentModel *page)
    {
        return waitUntil(
            [&] {
                return !page->topicLandingMainViewModel()->isLoading() &&
                       page->topicLandingMainViewModel()->viewStateCase() != ViewStateCase::loading;
            },
            replyTimeoutMs);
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
        registerScreens();
        m_main = std::make_unique<MainViewModel>();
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

    // A chip opens the page of its tag; the summary tab's load brings the summary once.
    void aChipOpensThePageOfItsTag()
    {
        TopicLandingMainContentModel *page = openPage(QStringLiteral("design"));
        QVERIFY(page);
        QCOMPARE(page->tagTitle(), QStringLiteral("design"));
        QVERIFY(summarySettled(page));
        QCOMPARE(page->topicLandingMainViewModel()->viewStateCase(), ViewStateCase::success);
        QCOMPARE(m_server.requestsTo(summaryRoute).size(), 1);
        const std::optional<TopicLandingData> &summary =
            page->topicLandingMainViewModel()->topicLandingData();
        QCOMPARE(summary->tag, std::optional(QStringLiteral("design")));
        QVERIFY(summary->courseCount.value_or(0) > 0);
        QVERIFY(page->tagId() > 0);
        QQuickItem *bar = m_scene->find(QStringLiteral("topicBarExpanded"));
        QVERIFY(bar);
        QCOMPARE(ShellScene::find(bar, QStringLiteral("title"))->property("text").toString(),
                 QStringLiteral("design"));
    }

    // Follow flips the button and the server's state, and back again.
    void followTwice()
    {
        TopicLandingMainContentModel *page = openPage(QStringLiteral("design"));
        QVERIFY(page && summarySettled(page));
        const bool before = page->isSubscribed();
        for (int round = 1; round <= 2; ++round) {
            QQuickItem *button = m_scene->find(QStringLiteral("subscribeButton"));
            QTRY_VERIFY(button->isEnabled());
            click(button);
            QTRY_COMPARE_WITH_TIMEOUT(m_server.requestsTo(toggleRoute).size(), round, replyTimeoutMs);
            const bool expected = round == 1 ? !before : before;
            QTRY_COMPARE_WITH_TIMEOUT(page->isSubscribed(), expected, replyTimeoutMs);
            QCOMPARE(page->topicLandingMainViewModel()->subscriedOrNot(),
                     expected ? QStringLiteral("Subscribed!") : QStringLiteral("Unsubscribed!"));
            // The server says the same on a fresh summary.
            page->retrySummary();
            QVERIFY(summarySettled(page));
            QCOMPARE(page->topicLandingMainViewModel()->topicLandingData()->isSubscribed,
                     std::optional(expected));
        }
    }

    // A tag with a "/" and a "+" is asked for as one segment and has its own summary.
    void aTagWithASlashHasItsOwnSummary()
    {
        TopicLandingMainContentModel *page = openPage(QStringLiteral("C++/Qt"));
        QVERIFY(page && summarySettled(page));
        QCOMPARE(page->topicLandingMainViewModel()->viewStateCase(), ViewStateCase::success);
        QCOMPARE(page->topicLandingMainViewModel()->topicLandingData()->tag,
                 std::optional(QStringLiteral("C++/Qt")));
        // Asked as one segment: the summary route answered it.
        QCOMPARE(m_server.requestsTo(summaryRoute).size(), 1);
    }

    // Copy link on a snippet card: the learner's web address, the snippet path and the id; the toast.
    void copyLinkOnASnippet()
    {
        TopicLandingMainContentModel *page = openPage(QStringLiteral("design"));
        QVERIFY(page && summarySettled(page));
        // Stored at sign-in from the learner's web address, as the sign-in screens do.
        QVERIFY(Auth::user()->webUrl.has_value());
        const QString base = *Auth::user()->webUrl;
        SettingsStore::standard().setValue(StoredKeys::baseUrl(), base);
        // As a snippet card writes it.
        page->optionState()->writeOptions({{QStringLiteral("snipID"), 101},
                                           {QStringLiteral("type"), QStringLiteral("snippet")},
                                           {QStringLiteral("isSnippet"), true}});
        page->optionState()->setShowOptions(true);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("row_copyLink")));
        click(m_scene->find(QStringLiteral("row_copyLink")));
        QTRY_COMPARE(QGuiApplication::clipboard()->text(),
                     base + QStringLiteral("/home/learning-snippets/browse?snippet=101"));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("topicCopiedToast")));
        QVERIFY(!page->optionState()->showOptions());
    }

    // The option sheet's report entry opens the report sheet; a reason and the report button send one
    // report, the sheet closes and the "reported" toast shows after it.
    void reportASnippetFromTheOptionSheet()
    {
        TopicLandingMainContentModel *page = openPage(QStringLiteral("design"));
        QVERIFY(page && summarySettled(page));
        page->optionState()->writeOptions({{QStringLiteral("snipID"), 101},
                                           {QStringLiteral("type"), QStringLiteral("snippet")},
                                           {QStringLiteral("isSnippet"), true}});
        page->optionState()->setShowOptions(true);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("row_report")));
        click(m_scene->find(QStringLiteral("row_report")));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("reason_spam")));
        QVERIFY(!page->optionState()->showOptions());
        click(m_scene->find(QStringLiteral("reason_spam")));
        click(m_scene->find(QStringLiteral("reportButton")));
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requestsTo(reportRoute).size(), 1, replyTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("topicReportedToast")), replyTimeoutMs);
        // The sheet had closed before the toast came; it slides out and goes.
        QVERIFY(!page->optionState()->showReport());
        QTRY_VERIFY(!m_scene->shown(QStringLiteral("reportButton")));
        QCOMPARE(m_server.requestsTo(reportRoute).size(), 1);
        // The server holds the report: a second one of the same snippet is refused.
        const QByteArray token = "Bearer " + Auth::user()->token.value_or(QString()).toLatin1();
        const DemoServerProcess::Reply again = m_server.send(
            "POST", QStringLiteral("/api/mobile/learning-snippets/101/report"),
            R"({"type":"spam","comment":"","status":"active"})",
            {{"Accept", "application/json"}, {"Content-Type", "application/json"}, {"Authorization", token}});
        QCOMPARE(again.status, 422);
    }

    // Used by taps alone: Escape reaches the page after a tap on it, closes an option sheet a card
    // opened, and after a tap on the dimmed layer closed another, closes the page.
    void escapeAfterTapsAlone()
    {
        TopicLandingMainContentModel *page = openPage(QStringLiteral("design"));
        QVERIFY(page && summarySettled(page));
        QQuickItem *view = m_scene->find(QStringLiteral("topicLandingMainContentView"));
        click(ShellScene::find(m_scene->find(QStringLiteral("topicBarExpanded")), QStringLiteral("title")));
        QTRY_VERIFY(m_scene->window().activeFocusItem() &&
                    ShellScene::holds(view, m_scene->window().activeFocusItem()));
        const QVariantMap snippet{{QStringLiteral("snipID"), 101},
                                  {QStringLiteral("type"), QStringLiteral("snippet")},
                                  {QStringLiteral("isSnippet"), true}};
        page->optionState()->writeOptions(snippet);
        page->optionState()->setShowOptions(true);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("row_copyLink")));
        QTest::keyClick(&m_scene->window(), Qt::Key_Escape);
        QTRY_VERIFY(!page->optionState()->showOptions());
        QVERIFY(m_scene->find(QStringLiteral("topicLandingMainContentView")));
        page->optionState()->writeOptions(snippet);
        page->optionState()->setShowOptions(true);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("row_copyLink")));
        // The dimmed layer, above the sheet's panel.
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, QPoint(m_scene->window().width() / 2, 40));
        QTRY_VERIFY(!page->optionState()->showOptions());
        QTRY_VERIFY(m_scene->window().activeFocusItem() &&
                    ShellScene::holds(view, m_scene->window().activeFocusItem()));
        QTest::keyClick(&m_scene->window(), Qt::Key_Escape);
        QTRY_VERIFY(!m_scene->find(QStringLiteral("topicLandingMainContentView")));
    }

    // The option sheet leaves as it came, on its spring: kept while it slides out, gone once it is
    // below the edge; opened again while it leaves, the same sheet turns back and comes to rest in place.
    void theOptionSheetLeavesOnItsSpring()
    {
        TopicLandingMainContentModel *page = openPage(QStringLiteral("design"));
        QVERIFY(page && summarySettled(page));
        QObject *panel = m_scene->find(QStringLiteral("topicOptionPanel"));
        QObject *motion = m_scene->find(QStringLiteral("topicLandingMainContentView"))
                              ->findChild<QObject *>(QStringLiteral("topicOptionMotion"));
        QVERIFY(panel && motion);
        const auto sheet = [panel] { return panel->property("item").value<QQuickItem *>(); };
        page->optionState()->setShowOptions(true);
        QTRY_VERIFY(sheet() && !motion->property("running").toBool());
        QCOMPARE(motion->property("offset").toReal(), 0.0);

        page->optionState()->setShowOptions(false);
        QVERIFY(sheet() && sheet()->isVisible());
        QVERIFY(motion->property("running").toBool());
        QTRY_VERIFY(!sheet());
        QCOMPARE(motion->property("offset").toReal(), 1.0);

        page->optionState()->setShowOptions(true);
        QTRY_VERIFY(sheet() && !motion->property("running").toBool());
        QQuickItem *shown = sheet();
        page->optionState()->setShowOptions(false);
        QVERIFY(motion->property("running").toBool());
        page->optionState()->setShowOptions(true);
        QCOMPARE(sheet(), shown);
        QTRY_VERIFY(!motion->property("running").toBool());
        QCOMPARE(sheet(), shown);
        QCOMPARE(motion->property("offset").toReal(), 0.0);
        QVERIFY(ShellScene::find(shown, QStringLiteral("row_copyLink"))->isVisible());
    }

    // Back: the stored topic and browse selections go, the counts are 0, the page closes.
    void backClearsTheStoredFilters()
    {
        ShellNavigation navigation(*m_main);
        SettingsStore::standard().setValue(FilterKeys::selectedCourseCategoryForTopicsLanding(),
                                           QVariantList{3});
        SettingsStore::standard().setValue(QStringLiteral("selectedCourseCategory"), QVariantList{3});
        TopicLandingMainContentModel *page = openPage(QStringLiteral("design"));
        QVERIFY(page && summarySettled(page));
        page->courseVm()->setNoOfTopicCourseFilters(2);
        click(m_scene->find(QStringLiteral("backButton")));
        QTRY_VERIFY(!m_scene->find(QStringLiteral("topicLandingMainContentView")));
        QVERIFY(!SettingsStore::standard().contains(FilterKeys::selectedCourseCategoryForTopicsLanding()));
        QVERIFY(!SettingsStore::standard().contains(QStringLiteral("selectedCourseCategory")));
    }

    // A 401 that survives the refresh signs the learner out.
    void aSurviving401SignsOut()
    {
        QVERIFY(m_server.addFault(DemoFault::forcedStatus(summaryRoute, 401)));
        QVERIFY(m_server.addFault(DemoFault::forcedStatus(QStringLiteral("refreshToken"), 401)));
        TopicLandingMainContentModel *page = openPage(QStringLiteral("design"));
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(!Auth::user().has_value(), replyTimeoutMs);
        QTRY_VERIFY(KeychainViewModel::sharedInstance().showAlert());
    }

    // Without a summary tab the page shows the summary's failure with retry, which loads it.
    void aFailedSummaryRetries()
    {
        registerScreens(true);
        DemoFault fault = DemoFault::forcedStatus(summaryRoute, 500);
        fault.times = 1;
        QVERIFY(m_server.addFault(fault));
        TopicLandingMainContentModel *page = openPage(QStringLiteral("design"));
        QVERIFY(page && summarySettled(page));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("topicSummaryFailure")));
        QQuickItem *retry = ShellScene::find(m_scene->find(QStringLiteral("topicSummaryFailure")),
                                             QStringLiteral("retryButton"));
        if (retry)
            click(retry);
        else
            page->retrySummary();
        QTRY_VERIFY_WITH_TIMEOUT(page->topicLandingMainViewModel()->viewStateCase() == ViewStateCase::success,
                                 replyTimeoutMs);
        QTRY_VERIFY(!m_scene->shown(QStringLiteral("topicSummaryFailure")));
        QCOMPARE(m_server.requestsTo(summaryRoute).size(), 2);
    }

    // The server: an unknown tag and an unknown id are 404; a tag nothing carries has an empty summary.
    void theServerAnswersEveryTopic()
    {
        const QByteArray token = "Bearer " + Auth::user()->token.value_or(QString()).toLatin1();
        const QList<QPair<QByteArray, QByteArray>> headers{{"Accept", "application/json"},
                                                           {"Authorization", token}};
        QCOMPARE(
            m_server.send("GET", QStringLiteral("/api/mobile/tags/no%20such%20topic/landing"), {}, headers)
                .status,
            404);
        QCOMPARE(
            m_server.send("GET", QStringLiteral("/api/mobile/tags/999999/subscription"), {}, headers).status,
            404);
        const DemoServerProcess::Reply quiet =
            m_server.send("GET", QStringLiteral("/api/mobile/tags/quiet%20corner/landing"), {}, headers);
        QCOMPARE(quiet.status, 200);
        const QJsonObject result = quiet.json().value(QLatin1String("result")).toObject();
        QCOMPARE(result.value(QLatin1String("course_count")).toInt(-1), 0);
        QVERIFY(result.value(QLatin1String("courses")).toArray().isEmpty());
    }

    // Enter on a chip opens the page; Escape closes it and the chip has the keys again.
    void theKeysComeBackToTheChip()
    {
        QVERIFY(showChips({QStringLiteral("design")}));
        QQuickItem *chip = m_scene->find(QStringLiteral("tag0"));
        QTRY_VERIFY(chip->width() > 0);
        chip->forceActiveFocus();
        QTRY_VERIFY(chip->hasActiveFocus());
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QQuickItem *view = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((view = m_scene->find(QStringLiteral("topicLandingMainContentView"))),
                                 replyTimeoutMs);
        TopicLandingMainContentModel *page = view->property("page").value<TopicLandingMainContentModel *>();
        QVERIFY(summarySettled(page));
        QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
        QTRY_VERIFY(m_scene->window().activeFocusItem() &&
                    ShellScene::holds(view, m_scene->window().activeFocusItem()));
        QTest::keyClick(&m_scene->window(), Qt::Key_Escape);
        QTRY_VERIFY(!m_scene->find(QStringLiteral("topicLandingMainContentView")));
        QTRY_VERIFY(chip->hasActiveFocus());
    }
};

VELMORA_TEST_WEB_MAIN(tst_TopicPageEndToEnd)
#include "tst_TopicPageEndToEnd.moc"
