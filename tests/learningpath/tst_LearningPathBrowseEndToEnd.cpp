// The Browse tab's learning paths through the real QML against the demo server, opened as the
// registry's `learningPathMain` kind the way the Browse tab opens it: plain pages of 10 to the end (four
// pages, none after); a stored filter reloads 16 at a time with the stored choices; two quick load-mores
// while a reply is held send one request; the Browse entry picked again reloads filtered with the badge
// unchanged; a page failed by the server shows its retry, which loads it; an account switch reloads once
// a second later; a level the client does not know leaves its row without the level; a card tap (and Tab
// and Enter) opens the path page, a feed card tap the path by id.

#include "../shell/ShellScene.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "app/MainViewModel.h"
#include "auth/KeychainViewModel.h"
#include "base/Clock.h"
#include "base/SettingsStore.h"
#include "filter/FilterKeys.h"
#include "home/HomeFeedRecords.h"
#include "kit/Console.h"
#include "kit/JSONCoding.h"
#include "learningpath/BrowseLearningPathViewModel.h"
#include "learningpath/LearningPathPages.h"
#include "media/WebEngineStart.h"
#include "shell/ScreenRegistry.h"
#include "state/AppState.h"

#include <QQuickItem>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

namespace LearningPathBrowseEndToEndTest {

const QString browseRoute = QStringLiteral("browseLearningPath");
// The seed's browse list (server/seed/learningpath.json).
constexpr int seededPaths = 34;

QString queryValue(const LoggedRequest &request, const QString &name)
{
    return QUrlQuery(request.query).queryItemValue(name, QUrl::FullyDecoded);
}

} // namespace LearningPathBrowseEndToEndTest

using namespace LearningPathBrowseEndToEndTest;

class tst_LearningPathBrowseEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;
    std::unique_ptr<ScreenRegistry> m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;
    std::unique_ptr<ShellScene> m_scene;
    std::unique_ptr<BrowseLearningPathViewModel> m_list;
    std::unique_ptr<MainViewModel> m_main;

    QQuickItem *openKind(ScreenKind kind, const QVariantMap &arguments)
    {
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *loader = m_scene->show(
            QStringLiteral("ScreenLoader"),
            {{QStringLiteral("kind"), int(kind)},
             {QStringLiteral("arguments"), arguments},
             {QStringLiteral("lent"),
              QVariantMap{{QStringLiteral("browseLearningPathVm"), QVariant::fromValue(m_list.get())},
                          {QStringLiteral("mainViewModel"), QVariant::fromValue(m_main.get())}}}});
        if (loader)
            loader->setHeight(844);
        return loader;
    }

    QQuickItem *openBrowse()
    {
        QQuickItem *loader = openKind(ScreenKind::learningPathMain, {});
        if (!loader || !loader->property("registered").toBool())
            return nullptr;
        return loader;
    }

    bool listSettled()
    {
        return waitUntil(
            [&] {
                return !m_list->isLoading() && m_list->viewStateCase() != ViewStateCase::loading &&
                       m_list->viewStateCase() != ViewStateCase::loadingMore;
            },
            replyTimeoutMs);
    }

    void click(QQuickItem *item)
    {
        QVERIFY(item && item->isVisible());
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, centre.toPoint());
    }

    QList<LoggedRequest> pages() { return m_server.requestsTo(browseRoute); }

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
        m_registry = std::make_unique<ScreenRegistry>();
        m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(*m_registry);
        LearningPathPages::registerPathScreens(*m_registry);
        m_list = std::make_unique<BrowseLearningPathViewModel>();
        m_main = std::make_unique<MainViewModel>();
    }

    void cleanup()
    {
        m_scene.reset();
        m_main.reset();
        m_list.reset();
        m_sharedRegistry.reset();
        m_registry.reset();
        SettingsStore::standard().remove(FilterKeys::isBrowseLearningPathFilterApplied());
        SettingsStore::standard().remove(FilterKeys::selectedLPCategory());
        m_server.clearFaults();
        m_app.endTest();
    }

    void plainPagesGoToTheEnd()
    {
        QVERIFY(openBrowse());
        QVERIFY(listSettled());
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("learningPathCard0")), replyTimeoutMs);
        QQuickItem *list = m_scene->find(QStringLiteral("learningPathRows"));
        QVERIFY(list);
        for (int round = 0; round < 8 && m_list->browseLearningPathData().size() < seededPaths; ++round) {
            QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtEnd"));
            QVERIFY(listSettled());
        }
        QCOMPARE(int(m_list->browseLearningPathData().size()), seededPaths);
        QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtEnd"));
        QTest::qWait(0);
        QVERIFY(listSettled());
        const QList<LoggedRequest> sent = pages();
        QCOMPARE(sent.size(), 4);
        for (int page = 1; page <= 4; ++page) {
            QCOMPARE(queryValue(sent.at(page - 1), QStringLiteral("page")), QString::number(page));
            QCOMPARE(queryValue(sent.at(page - 1), QStringLiteral("pageSize")), QStringLiteral("10"));
            QVERIFY(QUrlQuery(sent.at(page - 1).query).hasQueryItem(QStringLiteral("search")));
        }
    }

    // The stored filter: every category, sixteen a page, in three pages; picking the Browse entry again
    // reloads filtered and leaves the badge as it was.
    void aStoredFilterReloadsSixteenAtATime()
    {
        SettingsStore::standard().setValue(FilterKeys::isBrowseLearningPathFilterApplied(), true);
        FilterSelections::storeIds(FilterKeys::selectedLPCategory(), {1, 3, 4});
        m_list->setNoOfLearningPathFilters(3);
        QVERIFY(openBrowse());
        QVERIFY(listSettled());
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("learningPathCard0")), replyTimeoutMs);
        QVERIFY(m_list->isfilter());
        QCOMPARE(int(m_list->browseLearningPathData().size()), 16);
        const QList<LoggedRequest> first = pages();
        QCOMPARE(first.size(), 1);
        QCOMPARE(queryValue(first.at(0), QStringLiteral("pageSize")), QStringLiteral("16"));
        QCOMPARE(queryValue(first.at(0), QStringLiteral("filters%5Bcategory%5D%5B0%5D")),
                 QStringLiteral("1"));
        QCOMPARE(queryValue(first.at(0), QStringLiteral("filters%5Bcategory%5D%5B2%5D")),
                 QStringLiteral("4"));
        QQuickItem *list = m_scene->find(QStringLiteral("learningPathRows"));
        for (int round = 0; round < 6 && m_list->browseLearningPathData().size() < seededPaths; ++round) {
            QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtEnd"));
            QVERIFY(listSettled());
        }
        QCOMPARE(int(m_list->browseLearningPathData().size()), seededPaths);
        QCOMPARE(pages().size(), 3);

        QVERIFY(m_server.clearRequests());
        emit m_main->refreshPageAsAgainClicked();
        QTRY_VERIFY_WITH_TIMEOUT(pages().size() == 1, replyTimeoutMs);
        QVERIFY(listSettled());
        QVERIFY(m_list->isfilter());
        QCOMPARE(queryValue(pages().at(0), QStringLiteral("filters%5Bcategory%5D%5B1%5D")),
                 QStringLiteral("3"));
        QCOMPARE(m_list->noOfLearningPathFilters(), 3);
    }

    // Two load-mores while the page's reply is held ask the server once.
    void twoQuickLoadMoresSendOneRequest()
    {
        QVERIFY(openBrowse());
        QVERIFY(listSettled());
        QTRY_VERIFY_WITH_TIMEOUT(m_list->browseLearningPathData().size() == 10, replyTimeoutMs);
        // The list may have asked for page 2 already as its last card came into view.
        QVERIFY(listSettled());
        const int before = int(m_list->browseLearningPathData().size());
        QVERIFY(m_server.clearRequests());
        QVERIFY(m_server.addFault(DemoFault::holdUntilQuiet(browseRoute, 300)));
        m_list->fetchMoreData();
        m_list->fetchMoreData();
        QVERIFY(listSettled());
        QCOMPARE(pages().size(), 1);
        QCOMPARE(int(m_list->browseLearningPathData().size()), before + 10);
    }

    // A page the server fails keeps the cards with the page's retry below; the retry loads it.
    void aFailedPageShowsItsRetry()
    {
        DemoFault fault = DemoFault::forcedStatus(browseRoute, 500);
        fault.query = QStringLiteral("page=2");
        fault.times = 1;
        QVERIFY(m_server.addFault(fault));
        QVERIFY(openBrowse());
        QVERIFY(listSettled());
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("learningPathCard0")), replyTimeoutMs);
        QQuickItem *list = m_scene->find(QStringLiteral("learningPathRows"));
        QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtEnd"));
        QTRY_VERIFY_WITH_TIMEOUT(m_list->pageFailed(), replyTimeoutMs);
        QQuickItem *retry = nullptr;
        QTRY_VERIFY((retry = m_scene->find(QStringLiteral("pageRetry"))) && retry->isVisible());
        QVERIFY(m_scene->shown(QStringLiteral("learningPathCard0")));
        QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtEnd"));
        QTRY_VERIFY(!list->property("moving").toBool());
        click(retry);
        QTRY_VERIFY_WITH_TIMEOUT(m_list->browseLearningPathData().size() >= 20, replyTimeoutMs);
    }

    // An account switch reloads once, a second later by the clock.
    void anAccountSwitchReloadsOnceASecondLater()
    {
        ManualClock clock;
        SharedOverride<Clock> shared(clock);
        QVERIFY(openBrowse());
        QVERIFY(listSettled());
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("learningPathCard0")), replyTimeoutMs);
        QVERIFY(listSettled());
        QVERIFY(m_server.clearRequests());
        AppState::shared().toggleAccountSwitched();
        clock.advance(999);
        QTest::qWait(100);
        QCOMPARE(pages().size(), 0);
        clock.advance(1);
        QTRY_VERIFY_WITH_TIMEOUT(pages().size() == 1, replyTimeoutMs);
        QVERIFY(listSettled());
        QTest::qWait(100);
        QCOMPARE(pages().size(), 1);
        QCOMPARE(queryValue(pages().at(0), QStringLiteral("page")), QStringLiteral("1"));
    }

    // A level name this client does not know leaves the row without its level; the page is not a failure.
    void anUnknownLevelLeavesTheRowWithoutIt()
    {
        DemoFault fault;
        fault.route = browseRoute;
        fault.status = 200;
        fault.body = QStringLiteral("custom");
        fault.contentType = "application/json";
        fault.customBody = R"j({"success": true, "message": "ok", "result": {"current_page": 1, "total": 1,
            "data": [{"id": 61, "name": "Health + Safety basics", "is_enrolled": true, "progress": 0,
            "learning_path_level": {"id": 9, "name": "Expert"}, "access_right": "invited"}]}})j";
        QVERIFY(m_server.addFault(fault));
        QVERIFY(openBrowse());
        QVERIFY(listSettled());
        QCOMPARE(m_list->viewStateCase(), ViewStateCase::success);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("learningPathCard0")));
        QQuickItem *level = m_scene->find(QStringLiteral("levelChip"));
        QVERIFY(level);
        QCOMPARE(level->property("text").toString(), QString());
        QVERIFY(!m_list->browseLearningPathData().at(0).learningPathLevel->name);
    }

    // An envelope without payload is the empty page, never a sign-out.
    void anEmptyEnvelopeIsTheEmptyPage()
    {
        DemoFault fault;
        fault.route = browseRoute;
        fault.status = 200;
        fault.body = QStringLiteral("custom");
        fault.contentType = "application/json";
        fault.customBody = R"j({"success": true, "message": "ok"})j";
        QVERIFY(m_server.addFault(fault));
        QVERIFY(openBrowse());
        QVERIFY(listSettled());
        QCOMPARE(m_list->viewStateCase(), ViewStateCase::noData);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("learningPathsEmpty")));
        QVERIFY(!KeychainViewModel::sharedInstance().showAlert());
    }

    // A tap on a card asks for the path page.
    void aCardOpensThePathPage()
    {
        QVERIFY(openBrowse());
        QVERIFY(listSettled());
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("learningPathCard0")), replyTimeoutMs);
        click(m_scene->find(QStringLiteral("learningPathCard0")));
        QQuickItem *opened = nullptr;
        QTRY_VERIFY((opened = m_scene->find(QStringLiteral("pathScreen"))) != nullptr);
        QCOMPARE(opened->property("kind").toInt(), int(ScreenKind::learningPathEnrolledMain));
        QCOMPARE(opened->property("arguments").toMap().value(QStringLiteral("learningPathId")).toLongLong(),
                 m_list->browseLearningPathData().at(0).id.value_or(0));
        QVERIFY(opened->property("registered").toBool());
    }

    // Tab reaches the first card, Enter opens its path page.
    void tabAndEnterOpenACard()
    {
        QVERIFY(openBrowse());
        QVERIFY(listSettled());
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("learningPathCard0")), replyTimeoutMs);
        QQuickItem *first = m_scene->find(QStringLiteral("learningPathCard0"));
        QQuickItem *opened = nullptr;
        for (int tab = 0; tab < 12 && m_scene->window().activeFocusItem() != first; ++tab)
            QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
        QCOMPARE(m_scene->window().activeFocusItem(), first);
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QTRY_VERIFY((opened = m_scene->find(QStringLiteral("pathScreen"))) != nullptr);
        QCOMPARE(opened->property("kind").toInt(), int(ScreenKind::learningPathEnrolledMain));
    }

    // The feed's learning-path card opens the path by id.
    void aFeedCardOpensThePathById()
    {
        JSONDecoder decoder;
        decoder.keyDecodingStrategy = KeyDecodingStrategy::convertFromSnakeCase;
        const Result<FeedData, AnyError> item = decoder.decode<FeedData>(QByteArray(
            R"j({"type": "new_learning_path_publish", "data": {"learning_path_id": 51,
                "learning_path_name": "New starter path", "course_count": 3}})j"));
        QVERIFY(item.isSuccess());
        QQuickItem *card =
            openKind(ScreenKind::learningPathFeedCard,
                     {{QStringLiteral("feedLearningPath"), QVariant::fromValue(item.value())}});
        QVERIFY(card);
        QQuickItem *view = card->property("screen").value<QQuickItem *>();
        QVERIFY(view);
        QTRY_VERIFY(view->isVisible() && view->height() > 0);
        click(m_scene->find(QStringLiteral("cardBody")));
        QQuickItem *opened = nullptr;
        QTRY_VERIFY((opened = m_scene->find(QStringLiteral("pathScreen"))) != nullptr);
        QCOMPARE(opened->property("kind").toInt(), int(ScreenKind::learningPathData));
        QCOMPARE(opened->property("arguments").toMap().value(QStringLiteral("learningPathId")).toLongLong(),
                 51);
    }
};

VELMORA_TEST_WEB_MAIN(tst_LearningPathBrowseEndToEnd)
#include "tst_LearningPathBrowseEndToEnd.moc"
