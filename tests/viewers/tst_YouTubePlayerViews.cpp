// The YouTube players' screens, offscreen: through the double of the embedded player (what shows,
// what reaches the player, what the opener is told), and the bundled page in a real web engine on
// loopback only: offline it ends in its error state, and with a stand-in for YouTube's API script
// served on loopback its reports and commands cross the WebChannel.
#include "ImportVelmoraPlugin.h"
#include "PageProbe.h"
#include "TestMain.h"
#include "auth/BrowserOpener.h"
#include "base/Clock.h"
#include "base/LocalizationManager.h"
#include "base/SettingsStore.h"
#include "media/WebEngineStart.h"
#include "viewers/FakeYTPlayer.h"
#include "viewers/YTPageBridge.h"
#include "viewers/YTPlayerCoordinators.h"
#include "viewers/YouTubeEmbedSettings.h"

#include "RecordingBrowser.h"
#include "SharedOverride.h"
#include "ShownView.h"
#include "TestHttpsServer.h"

#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickView>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

#include <memory>

namespace {
// What YouTube's IFrame API script does, as far as the page uses it: a player that starts at its
// "start" variable, answers its duration, moves on seekTo and says when it plays. The test reaches it
// as window.standIn.
const QByteArray standInApi = R"(
window.YT = {
    PlayerState: { ENDED: 0, PLAYING: 1, PAUSED: 2 },
    Player: function (element, options) {
        var time = options.playerVars.start || 0;
        this.getCurrentTime = function () { return time; };
        this.getDuration = function () { return 212.5; };
        this.seekTo = function (seconds, allowSeekAhead) { time = seconds; window.standIn.seeks.push([seconds, allowSeekAhead]); };
        window.standIn = {
            videoId: options.videoId,
            playerVars: Object.keys(options.playerVars).map(function (name) { return [name, options.playerVars[name]]; }),
            seeks: [],
            play: function (at) { time = at; options.events.onStateChange({ data: 1 }); },
            pause: function () { options.events.onStateChange({ data: 2 }); },
            fail: function (code) { options.events.onError({ data: code }); }
        };
        setTimeout(function () { options.events.onReady({}); }, 0);
    }
};
window.onYouTubeIframeAPIReady();
)";
} // namespace

class YouTubePlayerViewsTest : public QObject {
    Q_OBJECT

    // One screen of the Velmora module in a window of its own.
    std::unique_ptr<QQuickView> show(const QString &component, const QVariantMap &properties)
    {
        return shownView(m_engine, QUrl(QStringLiteral("qrc:/Velmora/%1.qml").arg(component)), properties,
                         QSize(390, 260));
    }

    static QQuickItem *item(const QQuickView &view, const char *name)
    {
        return view.rootObject()->findChild<QQuickItem *>(QString::fromLatin1(name));
    }

    // The page's web view, once the page's loader has made it.
    static QObject *webViewOf(const QQuickView &view)
    {
        QQuickItem *page = item(view, "youTubePage");
        return page ? page->property("item").value<QObject *>() : nullptr;
    }

    static YTPageBridge *pageBridgeOf(const QQuickView &view)
    {
        return view.rootObject()->property("coordinator").value<YTPlayerCoordinator *>()
                   ? qobject_cast<YTPageBridge *>(
                         view.rootObject()->property("coordinator").value<YTPlayerCoordinator *>()->player())
                   : nullptr;
    }

    // A picture of the item as drawn.
    static QImage grab(QQuickItem *item)
    {
        const QSharedPointer<QQuickItemGrabResult> result = item->grabToImage();
        if (!result)
            return {};
        QSignalSpy ready(result.data(), &QQuickItemGrabResult::ready);
        if (!ready.wait(5000))
            return {};
        return result->image();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        SettingsStore::standard().setFolder(m_settings.path());
        LocalizationManager::shared();
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        QString error;
        QVERIFY2(m_server.start(&error), qPrintable(error));
        QVERIFY2(TestHttpsServer::trustTestCa(&error), qPrintable(error));
        // The page stands on loopback here, and nothing of it is fetched from there.
        SettingsStore::standard().setValue(YouTubeEmbedSettings::pageBaseUrlKey(),
                                           QStringLiteral("https://127.0.0.1/"));
    }
    void init()
    {
        m_clock = std::make_unique<ManualClock>();
        m_clock->setNow(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        m_clockOverride = std::make_unique<SharedOverride<Clock>>(*m_clock);
        m_browser = std::make_unique<RecordingBrowser>();
        m_browserOverride = std::make_unique<SharedOverride<BrowserOpener>>(*m_browser);
        m_server.clearRequests();
    }
    void cleanup()
    {
        m_browserOverride.reset();
        m_clockOverride.reset();
    }

    // Through the double: the video loads once with its variables, no web page is made, the stand-in
    // shows, and the player's writes reach the opener.
    void lockedPlayerThroughTheDouble()
    {
        FakeYTPlayer player;
        player.setAutoDuration(600);
        const std::unique_ptr<QQuickView> view =
            show(QStringLiteral("YTVideoPlayerScrubbingBlocker"),
                 {{QStringLiteral("player"), QVariant::fromValue(&player)},
                  {QStringLiteral("videoId"), QStringLiteral("M7lc1UVf-VE")},
                  {QStringLiteral("startAt"), 200},
                  {QStringLiteral("elapsedVideoTime"), 100.0},
                  {QStringLiteral("recentWatchTime"), 200.0},
                  {QStringLiteral("isScrubbingLocked"), true}});
        QVERIFY(view);
        QObject *root = view->rootObject();
        QCOMPARE(player.loadCount(), 1);
        QCOMPARE(player.loadedVideoId(), QStringLiteral("M7lc1UVf-VE"));
        QCOMPARE(player.loadedPlayerVars().last(), YTPlayerVar(QStringLiteral("start"), 200));
        QVERIFY(!webViewOf(*view));
        QVERIFY(item(*view, "doublePlayMark")->isVisible());
        QVERIFY(!item(*view, "youTubeError")->isVisible());
        QVERIFY(!root->property("showsError").toBool());

        QSignalSpy recentWrites(root, SIGNAL(recentWatchTimeWritten(double)));
        QSignalSpy elapsedWrites(root, SIGNAL(elapsedVideoTimeWritten(double)));
        QSignalSpy controlWrites(root, SIGNAL(isControllEnabledWritten(bool)));
        player.simulateReady();
        auto *coordinator = root->property("coordinator").value<YTVideoPlayerScrubbingBlockerCoordinator *>();
        QVERIFY(coordinator);
        QTRY_COMPARE(coordinator->totalVideoDuration(), 600.0f);
        // The start beyond the furthest point goes back to it.
        player.simulatePlayedTime(200);
        QCOMPARE(player.seeks().size(), 1);
        QCOMPARE(player.seeks().first().seconds, 100.0f);
        player.simulatePlayedTime(100);
        player.simulatePlayedTime(102);
        QCOMPARE(root->property("recentWatchTime").toDouble(), 102.0);
        QCOMPARE(root->property("elapsedVideoTime").toDouble(), 102.0);
        QCOMPARE(recentWrites.last().at(0).toDouble(), 102.0);
        QCOMPARE(elapsedWrites.count(), 1);
        QVERIFY(controlWrites.isEmpty());

        // The opener seeds a higher furthest point later: the lock uses it.
        root->setProperty("elapsedVideoTime", 599.0);
        player.simulatePlayedTime(598);
        player.simulatePlayedTime(599.5);
        QCOMPARE(controlWrites.count(), 1);
        QCOMPARE(root->property("isControllEnabled").toBool(), true);
        QCOMPARE(root->property("recentWatchTime").toDouble(), 0.0);
    }

    // An id that is not a video id shows the message and loads nothing: for both players.
    void noVideoIdShowsTheMessage_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("videoId");
        QTest::newRow("plain, the id rules' failure") << "YTVideoPlayerView"
                                                      << "invalid url";
        QTest::newRow("plain, empty") << "YTVideoPlayerView"
                                      << "";
        QTest::newRow("locked, the id rules' failure") << "YTVideoPlayerScrubbingBlocker"
                                                       << "invalid url";
    }
    void noVideoIdShowsTheMessage()
    {
        QFETCH(QString, component);
        QFETCH(QString, videoId);
        FakeYTPlayer player;
        const std::unique_ptr<QQuickView> view =
            show(component, {{QStringLiteral("player"), QVariant::fromValue(&player)},
                             {QStringLiteral("videoId"), videoId}});
        QVERIFY(view);
        QCOMPARE(player.loadCount(), 0);
        QVERIFY(view->rootObject()->property("showsError").toBool());
        QQuickItem *error = item(*view, "youTubeError");
        QVERIFY(error->isVisible());
        QCOMPARE(error->findChild<QQuickItem *>(QStringLiteral("message"))->property("text").toString(),
                 QStringLiteral("Sorry, this video cannot be played."));
        QVERIFY(!item(*view, "doublePlayMark")->isVisible());
        QVERIFY(!webViewOf(*view));
    }

    // The plain player writes the position, also back down, and is drawn: the stand-in on black.
    void plainPlayerThroughTheDouble()
    {
        FakeYTPlayer player;
        const std::unique_ptr<QQuickView> view = show(
            QStringLiteral("YTVideoPlayerView"), {{QStringLiteral("player"), QVariant::fromValue(&player)},
                                                  {QStringLiteral("videoId"), QStringLiteral("M7lc1UVf-VE")},
                                                  {QStringLiteral("startAt"), 2}});
        QVERIFY(view);
        QObject *root = view->rootObject();
        QCOMPARE(player.loadedPlayerVars(), (QList<YTPlayerVar>{{QStringLiteral("playsinline"), 1},
                                                                {QStringLiteral("rel"), 0},
                                                                {QStringLiteral("start"), 2}}));
        QSignalSpy writes(root, SIGNAL(elapsedVideoTimeWritten(double)));
        player.simulatePlayedTime(40);
        player.simulatePlayedTime(10);
        QCOMPARE(writes.count(), 2);
        QCOMPARE(root->property("elapsedVideoTime").toDouble(), 10.0);
        QVERIFY(player.seeks().isEmpty());

        const QImage image = grab(view->rootObject());
        QVERIFY(!image.isNull());
        QCOMPARE(image.pixelColor(5, 5), QColor(Qt::black));
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), QColor(Qt::white));
    }

    // Offline (the API script's host refuses the connection) the bundled page ends in its error
    // state by itself, without the watchdog: the injectable clock never moves here.
    void offlinePageEndsInItsErrorState()
    {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        SettingsStore::standard().setValue(YouTubeEmbedSettings::iframeApiUrlKey(),
                                           QStringLiteral("https://127.0.0.1:%1/iframe_api").arg(port));
        const std::unique_ptr<QQuickView> view =
            show(QStringLiteral("YTVideoPlayerScrubbingBlocker"),
                 {{QStringLiteral("videoId"), QStringLiteral("M7lc1UVf-VE")},
                  {QStringLiteral("isScrubbingLocked"), true}});
        QVERIFY(view);
        QVERIFY(webViewOf(*view));
        YTPageBridge *bridge = pageBridgeOf(*view);
        QVERIFY(bridge);
        QSignalSpy errors(bridge, &YTPlayerBridge::errorReported);
        QTRY_VERIFY_WITH_TIMEOUT(view->rootObject()->property("showsError").toBool(), 20000);
        QVERIFY(bridge->failed());
        QVERIFY(!bridge->isReady());
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().at(0).toString(), QStringLiteral("api-unavailable"));
        QVERIFY(item(*view, "youTubeError")->isVisible());
        QVERIFY(m_browser->opened.isEmpty());
    }

    // With a stand-in for the API script on loopback: the page gets the id and the variables in order,
    // reports ready, answers the duration, reports the played time while playing, and seeks when the
    // lock says so (with seek-ahead).
    void pageBridgesThePlayer()
    {
        m_server.setResponder(
            [](const RecordedRequest &) { return TestResponse::text(200, standInApi, "text/javascript"); });
        SettingsStore::standard().setValue(YouTubeEmbedSettings::iframeApiUrlKey(),
                                           m_server.baseUrl() + QStringLiteral("/iframe_api"));
        const std::unique_ptr<QQuickView> view =
            show(QStringLiteral("YTVideoPlayerScrubbingBlocker"),
                 {{QStringLiteral("videoId"), QStringLiteral("M7lc1UVf-VE")},
                  {QStringLiteral("startAt"), 200},
                  {QStringLiteral("elapsedVideoTime"), 100.0},
                  {QStringLiteral("isScrubbingLocked"), true}});
        QVERIFY(view);
        QObject *root = view->rootObject();
        auto *coordinator = root->property("coordinator").value<YTVideoPlayerScrubbingBlockerCoordinator *>();
        YTPageBridge *bridge = pageBridgeOf(*view);
        QVERIFY(coordinator && bridge);
        QTRY_VERIFY_WITH_TIMEOUT(bridge->isReady(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(coordinator->totalVideoDuration(), 212.5f, 10000);
        QCOMPARE(m_server.requestsFor("/iframe_api"), 1);

        QObject *webView = webViewOf(*view);
        QCOMPARE(evaluateInPage(webView, QStringLiteral("window.standIn.videoId")).toString(),
                 QStringLiteral("M7lc1UVf-VE"));
        QCOMPARE(
            evaluateInPage(webView, QStringLiteral("JSON.stringify(window.standIn.playerVars)")).toString(),
            QStringLiteral(R"([["playsinline",1],["rel",0],["start",200]])"));

        // Playing at 200 with the furthest point at 100: the lock sends the player back to 100.
        QSignalSpy played(bridge, &YTPlayerBridge::playedTime);
        evaluateInPage(webView, QStringLiteral("window.standIn.play(200), true"));
        QTRY_VERIFY_WITH_TIMEOUT(!played.isEmpty(), 10000);
        QCOMPARE(played.first().at(0).toFloat(), 200.0f);
        // The seek's own report is then a jump within the watched part, which the lock accepts with a
        // seek to where the player already is.
        QTRY_COMPARE_WITH_TIMEOUT(coordinator->videoTimer(), 100.0f, 10000);
        QTRY_COMPARE(root->property("recentWatchTime").toDouble(), 100.0);
        // The page hands the second seek on when it comes to it: waited for, not read at once.
        QTRY_COMPARE_WITH_TIMEOUT(
            evaluateInPage(webView, QStringLiteral("JSON.stringify(window.standIn.seeks)")).toString(),
            QStringLiteral("[[100,true],[100,true]]"), 10000);
        evaluateInPage(webView, QStringLiteral("window.standIn.pause(), true"));

        // YouTube's script runs in the page's own world, which reaches neither the channel nor the app's
        // script; those live in the app's world.
        QCOMPARE(evaluateInPage(webView, QStringLiteral("typeof window.qt")).toString(),
                 QStringLiteral("undefined"));
        QCOMPARE(evaluateInPage(webView, QStringLiteral("typeof window.QWebChannel")).toString(),
                 QStringLiteral("undefined"));
        QCOMPARE(evaluateInPage(webView, QStringLiteral("typeof window.qt"), appScriptWorld).toString(),
                 QStringLiteral("object"));
        // What it can still say through the relay's messages is judged again: a time past the video's
        // end (the length the page answered) counts as the end.
        played.clear();
        evaluateInPage(
            webView,
            QStringLiteral("window.postMessage({velmoraYouTube: 'playedTime', seconds: 1e9}, '*'), true"));
        QTRY_VERIFY_WITH_TIMEOUT(!played.isEmpty(), 10000);
        QCOMPARE(played.first().at(0).toFloat(), 212.5f);

        // A player error is traced only.
        QSignalSpy errors(bridge, &YTPlayerBridge::errorReported);
        evaluateInPage(webView, QStringLiteral("window.standIn.fail(150), true"));
        QTRY_COMPARE(errors.count(), 1);
        QCOMPARE(errors.first().at(0).toString(), QStringLiteral("150"));
        QVERIFY(!root->property("showsError").toBool());
        QVERIFY(m_browser->opened.isEmpty());
    }

private:
    QTemporaryDir m_settings;
    TestHttpsServer m_server;
    QQmlEngine m_engine;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<SharedOverride<Clock>> m_clockOverride;
    std::unique_ptr<RecordingBrowser> m_browser;
    std::unique_ptr<SharedOverride<BrowserOpener>> m_browserOverride;
};

VELMORA_TEST_WEB_MAIN(YouTubePlayerViewsTest)

#include "tst_YouTubePlayerViews.moc"
