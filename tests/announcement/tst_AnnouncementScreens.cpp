// The announcement screens through the real QML against the demo server: the bell's count and the
// list opening on Unread, which pages to its end; a card opens the details, after which both lists
// show it read and the count is one lower; a failed list shows its error and its retry loads; the
// deleted page's button opens the list; a pushed announcement's back rebuilds the root and clears the
// targets; a picture opens its viewer, Escape closes it and the details ask again; each video source's
// player; the token goes with an uploaded video's requests to the API host and never with a file link's
// to the media host; and the home card opens its announcement. The keys: Tab reaches the tabs, cards and
// "view", Enter opens, Escape goes back.

#include "../shell/ShellScene.h"
#include "CountingRebuilder.h"
#include "DemoAppFixture.h"
#include "ImportVelmoraPlugin.h"
#include "SceneInput.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "announcement/AnnouncementPages.h"
#include "announcement/AnnouncementPreviewViewModel.h"
#include "announcement/AnnouncementRoutes.h"
#include "announcement/AnnouncementViewModel.h"
#include "auth/KeychainViewModel.h"
#include "base/Analytics.h"
#include "base/AnnouncementsOpener.h"
#include "base/LocalizationManager.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "base/UnseenAnnouncementCount.h"
#include "browse/LearningPathCategorySelecterModel.h"
#include "kit/Console.h"
#include "media/WebEngineStart.h"
#include "shell/CourseListNavigationBarModel.h"
#include "shell/ScreenRegistry.h"
#include "state/AppState.h"
#include "viewers/HomeVideoPlayerCustomViewModel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QtTest>

#include <memory>

namespace {

constexpr int timeoutMs = 20000;

class RecordingOpener : public AnnouncementsOpener {
public:
    int opened = 0;
    void openAnnouncements(std::function<void()>) override { ++opened; }
};

class RecordingAnalytics : public Analytics {
public:
    QStringList events;
    void logEvent(const QString &name, const QVariantMap &) override { events.append(name); }
};

} // namespace

class tst_AnnouncementScreens : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    std::unique_ptr<ScreenRegistry> m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;
    std::unique_ptr<ShellScene> m_scene;

    QQuickItem *find(const QString &name) const { return m_scene->find(name); }
    QQuickItem *findIn(const QString &under, const QString &name) const
    {
        return ShellScene::find(find(under), name);
    }
    bool visible(const QString &name) const
    {
        QQuickItem *item = find(name);
        return item && item->isVisible();
    }
    void press(Qt::Key key) { QTest::keyClick(&m_scene->window(), key); }
    void tap(QQuickItem *item) { SceneInput::tapCentre(&m_scene->window(), item); }

    // A kind opened the way the host opens it.
    QQuickItem *open(ScreenKind kind, const QVariantMap &arguments = {})
    {
        QQuickItem *loader =
            m_scene->show(QStringLiteral("ScreenLoader"),
                          {{QStringLiteral("kind"), int(kind)}, {QStringLiteral("arguments"), arguments}});
        if (!loader)
            return nullptr;
        loader->setHeight(844);
        m_scene->window().requestActivate();
        if (!QTest::qWaitForWindowActive(&m_scene->window()))
            return nullptr;
        return loader->property("screen").value<QQuickItem *>();
    }
    AnnouncementViewModel *listsOf(QQuickItem *screen) const
    {
        return screen->property("announcementViewModel").value<AnnouncementViewModel *>();
    }
    static bool listed(AnnouncementViewModel *model)
    {
        return QTest::qWaitFor(
            [model] {
                return model->all().viewStateCase() == ViewStateCase::success &&
                       model->unreadRows().viewStateCase() == ViewStateCase::success && !model->isLoading() &&
                       !model->unReadisLoading();
            },
            timeoutMs);
    }
    bool detailsShown(const QString &name = QStringLiteral("announcementDetails"))
    {
        return QTest::qWaitFor([&] { return visible(name); }, timeoutMs);
    }
    // The media host's log: each request's path and whether a token came with it.
    QJsonArray mediaHostRequests()
    {
        return m_app.server.send("GET", QStringLiteral("/__test/media-host"))
            .json()
            .value("result")
            .toArray();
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
        QVERIFY(m_app.signInByLogin());
        m_registry = std::make_unique<ScreenRegistry>();
        m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(*m_registry);
        AnnouncementPages::registerAnnouncementScreens(*m_registry);
        m_scene = std::make_unique<ShellScene>();
        QVERIFY(m_app.server.clearRequests());
    }
    void cleanup()
    {
        m_scene.reset();
        m_sharedRegistry.reset();
        m_registry.reset();
        m_app.server.clearFaults();
        AppState::shared().setFromPush(std::nullopt);
        AppState::shared().setAnnouncementId(std::nullopt);
        m_app.endTest();
    }

    // The root's lists give the bell its count; the bell's bare open shows Unread, which pages to its end.
    void theBellShowsTheCountAndTheListOpensOnUnread()
    {
        AnnouncementViewModel root;
        root.installAsUnseenCount();
        CourseListNavigationBarModel bar(AppType::velmoraRelease);
        QCOMPARE(bar.badgeText(), QString());
        UnseenAnnouncementCount::shared().reload();
        QTRY_COMPARE_WITH_TIMEOUT(bar.badgeText(), QStringLiteral("12"), timeoutMs);

        QQuickItem *screen = open(ScreenKind::announcementsMain);
        QVERIFY(screen);
        QCOMPARE(screen->property("selectedTab").toInt(), 1);
        AnnouncementViewModel *model = listsOf(screen);
        QVERIFY(listed(model));
        // The Unread tab carries this screen's own count.
        auto *tabs = screen->property("tabs").value<LearningPathCategorySelecterModel *>();
        QCOMPARE(tabs->unreadCount(), 12);
        QTRY_VERIFY_WITH_TIMEOUT(visible(QStringLiteral("unreadCard0")), timeoutMs);
        QVERIFY(!visible(QStringLiteral("allCard0")));
        // Scrolling to the last card asks for the rest.
        QQuickItem *rows = find(QStringLiteral("unreadRows"));
        QVERIFY(rows);
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                QMetaObject::invokeMethod(rows, "positionViewAtEnd");
                return model->unreadAnnouncementData().size() == 12;
            }(),
            timeoutMs);
        // All shows every announcement once, tapping its tab.
        tabs->select(0);
        QTRY_VERIFY(visible(QStringLiteral("allCard0")));
    }

    void aCardOpensTheDetailsAndTheListsFollow()
    {
        QQuickItem *screen =
            open(ScreenKind::announcementsMain,
                 AnnouncementRoutes::openMain(AnnouncementResult{std::nullopt, 12}).arguments);
        QVERIFY(screen);
        AnnouncementViewModel *model = listsOf(screen);
        QVERIFY(listed(model));
        QCOMPARE(model->unreadAnnouncementData().first().id, qint64(40));
        // The keys: Tab reaches the first card, Enter opens it.
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("unreadCard0")), timeoutMs);
        QQuickItem *card = find(QStringLiteral("unreadCard0"));
        card->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(ShellScene::ringShown(card));
        press(Qt::Key_Return);
        QVERIFY(detailsShown());
        QCOMPARE(findIn(QStringLiteral("announcementDetails"), QStringLiteral("announcementTitle"))
                     ->property("text")
                     .toString(),
                 model->unreadAnnouncementData().first().name.value_or(QString()));
        QCOMPARE(findIn(QStringLiteral("announcementDetails"), QStringLiteral("publisherName"))
                     ->property("text")
                     .toString(),
                 QStringLiteral("Erik Dahl"));
        // Escape goes back; both lists load again, the announcement read and the count one lower.
        press(Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!visible(QStringLiteral("announcementDetails")), timeoutMs);
        QVERIFY(listed(model));
        QCOMPARE(model->unreadCount(), 11);
        QCOMPARE(model->announcementData().first().viewed, true);
        QVERIFY(model->unreadAnnouncementData().first().id != qint64(40));
        QCOMPARE(screen->property("selectedTab").toInt(), 1);
        // The card's "view" link opens the details too.
        QTRY_VERIFY_WITH_TIMEOUT(findIn(QStringLiteral("unreadCard0"), QStringLiteral("viewLink")),
                                 timeoutMs);
        QQuickItem *view = findIn(QStringLiteral("unreadCard0"), QStringLiteral("viewLink"));
        QObject *stack = screen->property("stack").value<QObject *>();
        QTRY_COMPARE(stack->property("busy").toBool(), false);
        QCOMPARE(stack->property("depth").toInt(), 1);
        tap(view);
        QTRY_COMPARE_WITH_TIMEOUT(stack->property("depth").toInt(), 2, timeoutMs);
    }

    void aFailedListShowsItsErrorAndRetryLoads()
    {
        QVERIFY(m_app.server.addFault(DemoFault::forcedStatus(QStringLiteral("getAnnouncement"), 500)));
        QQuickItem *screen =
            open(ScreenKind::announcementsMain,
                 AnnouncementRoutes::openMain(AnnouncementResult{std::nullopt, 0}).arguments);
        QVERIFY(screen);
        QCOMPARE(screen->property("selectedTab").toInt(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(visible(QStringLiteral("allError")), timeoutMs);
        QVERIFY(m_app.server.clearFaults());
        QQuickItem *retry = findIn(QStringLiteral("allError"), QStringLiteral("retryButton"));
        QVERIFY(retry);
        tap(retry);
        QTRY_VERIFY_WITH_TIMEOUT(visible(QStringLiteral("allCard0")), timeoutMs);
    }

    void aDeletedAnnouncementShowsTheDeletedPage()
    {
        RecordingOpener opener;
        SharedOverride<AnnouncementsOpener> installed(opener);
        QVERIFY(open(ScreenKind::announcementsDatailsMain, AnnouncementRoutes::openDetails(9404).arguments));
        QVERIFY(detailsShown(QStringLiteral("announcementDeleted")));
        // Its button opens the announcement list.
        QQuickItem *link = findIn(QStringLiteral("announcementDeleted"), QStringLiteral("browseLink"));
        QVERIFY(link);
        tap(link);
        QTRY_COMPARE(opener.opened, 1);
    }

    void aPushedAnnouncementsBackRebuildsTheRoot()
    {
        InstalledCountingRebuilder rebuilder;
        AppState::shared().setFromPush(QStringLiteral("announcement_published"));
        AppState::shared().setAnnouncementId(35);
        QVERIFY(open(ScreenKind::announcementsDatailsMain, AnnouncementRoutes::openDetails(35).arguments));
        QVERIFY(detailsShown());
        press(Qt::Key_Escape);
        QCOMPARE(rebuilder.rebuilds, 1);
        QVERIFY(!AppState::shared().fromPush());
        QVERIFY(!AppState::shared().announcementId());
        QCOMPARE(SettingsStore::standard().value(StoredKeys::disableSplash()).toBool(), true);
        QCOMPARE(SettingsStore::standard().value(StoredKeys::disableCourseListReload()).toBool(), true);
    }

    void aPictureOpensItsViewer()
    {
        RecordingAnalytics analytics;
        SharedOverride<Analytics> installed(analytics);
        QVERIFY(open(ScreenKind::announcementsDatailsMain, AnnouncementRoutes::openDetails(40).arguments));
        QVERIFY(detailsShown());
        QTRY_VERIFY_WITH_TIMEOUT(visible(QStringLiteral("announcementImage")), timeoutMs);
        QCOMPARE(analytics.events.count(QStringLiteral("CPICVIEW")), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!visible(QStringLiteral("imageShimmer")), timeoutMs);
        const int asked = m_app.server.requestsTo(QStringLiteral("announcementPreview")).size();
        tap(find(QStringLiteral("announcementImage")));
        QTRY_VERIFY(visible(QStringLiteral("announcementImageViewer")));
        QQuickItem *zoom = find(QStringLiteral("zoomView"));
        QCOMPARE(zoom->property("controller").value<QObject *>()->property("doubleTapScale").toReal(), 2.0);
        press(Qt::Key_Escape);
        QTRY_VERIFY(!visible(QStringLiteral("announcementImageViewer")));
        // Showing again asks again, the announcement staying on screen.
        QTRY_COMPARE_WITH_TIMEOUT(m_app.server.requestsTo(QStringLiteral("announcementPreview")).size(),
                                  asked + 1, timeoutMs);
        QVERIFY(visible(QStringLiteral("announcementDetails")));
    }

    void eachVideoSourceGetsItsPlayer_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("player");
        QTest::newRow("YouTube") << qint64(38) << "snippetYouTubePlayer";
        QTest::newRow("an upload") << qint64(37) << "snippetFilePlayer";
        QTest::newRow("a file link") << qint64(36) << "snippetFilePlayer";
        QTest::newRow("an embed address") << qint64(35) << "snippetVimeoPage";
        QTest::newRow("a media-server page") << qint64(34) << "snippetMediaServerPage";
        QTest::newRow("neither link") << qint64(33) << "snippetVideoError";
    }
    void eachVideoSourceGetsItsPlayer()
    {
        QFETCH(qint64, id);
        QFETCH(QString, player);
        QVERIFY(open(ScreenKind::announcementsDatailsMain, AnnouncementRoutes::openDetails(id).arguments));
        QVERIFY(detailsShown());
        QTRY_VERIFY_WITH_TIMEOUT(find(player) != nullptr, timeoutMs);
    }

    // The learner presses play on the details' own player. The uploaded file, on the API host, is
    // fetched through the relay with the token on every request; the video service's file link, on the
    // media host, is fetched with none, and nothing of it goes to the API host.
    void theTokenGoesOnlyWithTheUploadedVideo_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<bool>("onTheApiHost");
        QTest::newRow("an upload") << qint64(37) << true;
        QTest::newRow("a file link on the media host") << qint64(36) << false;
    }
    void theTokenGoesOnlyWithTheUploadedVideo()
    {
        QFETCH(qint64, id);
        QFETCH(bool, onTheApiHost);
        const qsizetype mediaHostBefore = mediaHostRequests().size();
        QVERIFY(open(ScreenKind::announcementsDatailsMain, AnnouncementRoutes::openDetails(id).arguments));
        QVERIFY(detailsShown());
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("snippetFilePlayer")), timeoutMs);
        QQuickItem *player = find(QStringLiteral("snippetFilePlayer"));
        auto *vm = player->property("vm").value<HomeVideoPlayerCustomViewModel *>();
        QVERIFY(vm && vm->player());
        QCOMPARE(vm->player()->relayUrl().host(), QStringLiteral("127.0.0.1"));
        QVERIFY(!vm->isplaying());
        QTRY_VERIFY_WITH_TIMEOUT(ShellScene::find(player, QStringLiteral("barPlayPauseButton")), timeoutMs);
        tap(ShellScene::find(player, QStringLiteral("barPlayPauseButton")));
        QTRY_VERIFY_WITH_TIMEOUT(vm->isplaying(), timeoutMs);
        // The file comes through the relay: its host's log shows the player's requests (waited for
        // below), however slowly the machine plays it.

        if (onTheApiHost) {
            // The server's log may write a request a moment after its reply.
            QTRY_VERIFY_WITH_TIMEOUT(!m_app.server.requestsTo(QStringLiteral("courseMedia")).isEmpty(),
                                     timeoutMs);
            const QList<LoggedRequest> uploaded = m_app.server.requestsTo(QStringLiteral("courseMedia"));
            for (const LoggedRequest &request : uploaded)
                QVERIFY2(request.hasHeader(QStringLiteral("Authorization")), qPrintable(request.path));
            QCOMPARE(mediaHostRequests().size(), mediaHostBefore);
            QVERIFY(!vm->loadFailed());
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(mediaHostRequests().size() > mediaHostBefore, timeoutMs);
        const QJsonArray requests = mediaHostRequests();
        for (qsizetype i = mediaHostBefore; i < requests.size(); ++i) {
            const QJsonObject request = requests.at(i).toObject();
            QCOMPARE(request.value("path").toString(),
                     QStringLiteral("/media/files/video/viewers-lesson.mp4"));
            QCOMPARE(request.value("authorization").toBool(), false);
        }
        QVERIFY(m_app.server.requestsTo(QStringLiteral("courseMedia")).isEmpty());
        QVERIFY(m_app.server.requestsTo(QStringLiteral("mediaFile")).isEmpty());
        QVERIFY(!vm->loadFailed());
    }

    void theHomeCardOpensItsAnnouncement()
    {
        auto data = std::make_shared<DataClass>();
        data->id = 40;
        data->name = QStringLiteral("Depot closed on Friday");
        data->createdUserName = QStringLiteral("Hanne Solberg");
        data->description = QStringLiteral("<p>The <b>Oslo depot</b> is closed.</p>");
        FeedData item;
        item.data = data;
        item.updatedAt = QStringLiteral("2026-03-12T09:30:00.000Z");
        QQuickItem *card =
            open(ScreenKind::announcementHomeCard, AnnouncementRoutes::openHomeCard(item).arguments);
        QVERIFY(card);
        QCOMPARE(findIn(QStringLiteral("announcementHomeCard"), QStringLiteral("publisherName"))
                     ->property("text")
                     .toString(),
                 QStringLiteral("Hanne Solberg"));
        QVERIFY(!findIn(QStringLiteral("announcementHomeCard"), QStringLiteral("itemDay"))
                     ->property("text")
                     .toString()
                     .isEmpty());
        card->forceActiveFocus(Qt::TabFocusReason);
        press(Qt::Key_Return);
        QVERIFY(detailsShown());
        QTRY_COMPARE_WITH_TIMEOUT(m_app.server.requestsTo(QStringLiteral("announcementPreview")).size(), 1,
                                  timeoutMs);
        press(Qt::Key_Escape);
        QTRY_VERIFY(!visible(QStringLiteral("announcementCover")));
    }
};

VELMORA_TEST_WEB_MAIN(tst_AnnouncementScreens)
#include "tst_AnnouncementScreens.moc"
