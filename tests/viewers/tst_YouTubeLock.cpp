// The YouTube players without a web engine: the forward-seek lock as a table, the coordinators driven
// through the double of the embedded player, and the bundled page's bridge fed the page's messages.
#include "TestMain.h"
#include "auth/BrowserOpener.h"
#include "base/Clock.h"
#include "base/SettingsStore.h"
#include "kit/Console.h"
#include "player/LearningActivity.h"
#include "viewers/FakeYTPlayer.h"
#include "viewers/YTPageBridge.h"
#include "viewers/YTPlayerCoordinators.h"
#include "viewers/YTScrubbingPolicy.h"
#include "viewers/YouTubeEmbedSettings.h"

#include "RecordingBrowser.h"
#include "SharedOverride.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// Who the learning-time tracker hears playing.
class LockRecordingActivity : public LearningActivity {
public:
    void setPlaying(QObject *source, bool playing) override { calls.append({source, playing}); }
    QList<std::pair<QObject *, bool>> calls;
};

// Collects the console lines while it lives.
class ConsoleLines {
public:
    ConsoleLines()
    {
        Console::setSink([this](const QString &line) { lines.append(line); });
    }
    ~ConsoleLines() { Console::setSink({}); }
    QStringList lines;
};

constexpr double none = -1;

} // namespace

class YouTubeLockTest : public QObject {
    Q_OBJECT

    QTemporaryDir settingsFolder;
    std::unique_ptr<ManualClock> clock;
    std::unique_ptr<SharedOverride<Clock>> clockOverride;
    std::unique_ptr<RecordingBrowser> browser;
    std::unique_ptr<SharedOverride<BrowserOpener>> browserOverride;
    std::unique_ptr<LockRecordingActivity> activity;
    std::unique_ptr<SharedOverride<LearningActivity>> activityOverride;

    // A locked player's coordinator set up on `player`, with the page's values.
    static std::unique_ptr<YTVideoPlayerScrubbingBlockerCoordinator>
    lockedCoordinator(FakeYTPlayer &player, double elapsed, int startAt = 0)
    {
        auto coordinator = std::make_unique<YTVideoPlayerScrubbingBlockerCoordinator>();
        coordinator->setVideoId(QStringLiteral("M7lc1UVf-VE"));
        coordinator->setStartAt(startAt);
        coordinator->setElapsedVideoTime(elapsed);
        coordinator->setIsScrubbingLocked(true);
        coordinator->setPlayer(&player);
        coordinator->setUp();
        return coordinator;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(settingsFolder.isValid());
        SettingsStore::standard().setFolder(settingsFolder.path());
    }
    void init()
    {
        clock = std::make_unique<ManualClock>();
        clock->setNow(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        clockOverride = std::make_unique<SharedOverride<Clock>>(*clock);
        browser = std::make_unique<RecordingBrowser>();
        browserOverride = std::make_unique<SharedOverride<BrowserOpener>>(*browser);
        activity = std::make_unique<LockRecordingActivity>();
        activityOverride = std::make_unique<SharedOverride<LearningActivity>>(*activity);
        SettingsStore::standard().remove(YouTubeEmbedSettings::pageBaseUrlKey());
        SettingsStore::standard().remove(YouTubeEmbedSettings::iframeApiUrlKey());
    }
    void cleanup()
    {
        activityOverride.reset();
        browserOverride.reset();
        clockOverride.reset();
    }

    // --- The lock, one report at a time

    void playedTime_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("controlEnabled");
        QTest::addColumn<double>("videoTimer");
        QTest::addColumn<double>("duration");
        QTest::addColumn<double>("elapsed");
        QTest::addColumn<double>("recent");
        QTest::addColumn<double>("reported");
        QTest::addColumn<double>("seekTo");
        QTest::addColumn<double>("nextVideoTimer");
        QTest::addColumn<double>("nextElapsed");
        QTest::addColumn<double>("nextRecent");
        QTest::addColumn<bool>("nextControlEnabled");

        // Locked: start 200 with the furthest point at 100 snaps back, and the report at 100 that
        // follows is a jump within the watched part.
        QTest::newRow("start at 200, furthest 100: back to 100")
            << true << false << 0.0 << 600.0 << 100.0 << 0.0 << 200.0 << 100.0 << 0.0 << 100.0 << 0.0
            << false;
        QTest::newRow("then the report at 100: a jump within")
            << true << false << 0.0 << 600.0 << 100.0 << 0.0 << 100.0 << 100.0 << 100.0 << 100.0 << 100.0
            << false;
        QTest::newRow("start above 3 s within the watched part")
            << true << false << 0.0 << 600.0 << 100.0 << 0.0 << 50.0 << 50.0 << 50.0 << 100.0 << 50.0
            << false;
        QTest::newRow("start at 3 s: regular progress")
            << true << false << 0.0 << 600.0 << 100.0 << 0.0 << 3.0 << none << 3.0 << 100.0 << 3.0 << false;
        QTest::newRow("exactly 3 s on: regular, raises the furthest point")
            << true << false << 100.0 << 600.0 << 100.0 << 100.0 << 103.0 << none << 103.0 << 103.0 << 103.0
            << false;
        QTest::newRow("a jump landing exactly 3 s past the furthest point: accepted, not raised")
            << true << false << 10.0 << 600.0 << 100.0 << 10.0 << 103.0 << 103.0 << 103.0 << 100.0 << 103.0
            << false;
        QTest::newRow("a jump just past furthest + 3: back to the furthest point")
            << true << false << 10.0 << 600.0 << 100.0 << 10.0 << 103.5 << 100.0 << 10.0 << 100.0 << 10.0
            << false;
        QTest::newRow("back to 98.5 from 102 with the furthest at 100: ignored")
            << true << false << 102.0 << 600.0 << 100.0 << 102.0 << 98.5 << none << 102.0 << 100.0 << 102.0
            << false;
        QTest::newRow("then 99.5: regular again, the furthest point stays")
            << true << false << 102.0 << 600.0 << 100.0 << 102.0 << 99.5 << none << 99.5 << 100.0 << 99.5
            << false;
        QTest::newRow("a jump well back: accepted") << true << false << 100.0 << 600.0 << 100.0 << 100.0
                                                    << 50.0 << 50.0 << 50.0 << 100.0 << 50.0 << false;
        QTest::newRow("the last second: recent to 0, the lock lifts")
            << true << false << 598.5 << 600.0 << 598.5 << 598.5 << 599.2 << none << 599.2 << 599.2 << 0.0
            << true;
        QTest::newRow("lifted: a locked material plays free")
            << true << true << 20.0 << 600.0 << 600.0 << 20.0 << 300.0 << none << 300.0 << 600.0 << 300.0
            << true;
        // Mend: no duration yet, no end.
        QTest::newRow("locked, duration 0: the lock stays")
            << true << false << 10.0 << 0.0 << 10.0 << 10.0 << 11.0 << none << 11.0 << 11.0 << 11.0 << false;
        QTest::newRow("free, duration 0: the recent position stays")
            << false << false << 39.0 << 0.0 << 50.0 << 39.0 << 40.0 << none << 40.0 << 50.0 << 40.0 << false;
        // Mend: free play raises the furthest point on regular progress, not on a jump.
        QTest::newRow("free, regular progress raises the furthest point")
            << false << false << 40.0 << 600.0 << 30.0 << 40.0 << 41.0 << none << 41.0 << 41.0 << 41.0
            << false;
        QTest::newRow("free, a jump does not raise it") << false << false << 40.0 << 600.0 << 50.0 << 40.0
                                                        << 300.0 << none << 300.0 << 50.0 << 300.0 << false;
        QTest::newRow("free, the end: recent to 0") << false << false << 599.5 << 600.0 << 599.5 << 599.5
                                                    << 600.0 << none << 600.0 << 600.0 << 0.0 << false;
        QTest::newRow("free, half a second before the end: kept")
            << false << false << 599.0 << 600.0 << 599.0 << 599.0 << 599.5 << none << 599.5 << 599.5 << 599.5
            << false;
    }
    void playedTime()
    {
        QFETCH(bool, locked);
        QFETCH(bool, controlEnabled);
        QFETCH(double, videoTimer);
        QFETCH(double, duration);
        QFETCH(double, elapsed);
        QFETCH(double, recent);
        QFETCH(double, reported);
        QFETCH(double, seekTo);
        QFETCH(double, nextVideoTimer);
        QFETCH(double, nextElapsed);
        QFETCH(double, nextRecent);
        QFETCH(bool, nextControlEnabled);

        const YTScrubbingPolicy::State state{float(videoTimer), float(duration), elapsed, recent,
                                             controlEnabled};
        const YTScrubbingPolicy::Outcome outcome =
            YTScrubbingPolicy::playedTime(state, locked, float(reported));
        if (seekTo == none) {
            QVERIFY(!outcome.seekTo);
        } else {
            QVERIFY(outcome.seekTo);
            QCOMPARE(*outcome.seekTo, float(seekTo));
        }
        QCOMPARE(outcome.state.videoTimer, float(nextVideoTimer));
        QCOMPARE(outcome.state.totalVideoDuration, float(duration));
        // Positions come as Floats, the watched times keep them as Doubles.
        QCOMPARE(outcome.state.elapsedVideoTime, double(float(nextElapsed)));
        QCOMPARE(outcome.state.recentWatchTime, double(float(nextRecent)));
        QCOMPARE(outcome.state.isControllEnabled, nextControlEnabled);
    }

    // The lock follows the material's flag as it is at each report.
    void lockFollowsTheFlagAtEachReport()
    {
        const YTScrubbingPolicy::State state{0, 600, 100, 0, false};
        QVERIFY(YTScrubbingPolicy::playedTime(state, true, 200).seekTo);
        QVERIFY(!YTScrubbingPolicy::playedTime(state, false, 200).seekTo);
        QCOMPARE(YTScrubbingPolicy::playedTime(state, false, 200).traces,
                 QStringList{QStringLiteral("Normal playerrrrr..........")});
        QCOMPARE(YTScrubbingPolicy::playedTime(state, true, 200).traces,
                 (QStringList{QStringLiteral("Scrubbing playerrrrr.........."),
                              QStringLiteral("Seeked forward more than last viewed")}));
    }

    // --- The coordinators through the double

    // The video loads once, with exactly the three player variables in order; later inputs do not
    // reload it.
    void setUpLoadsOnce()
    {
        FakeYTPlayer player;
        YTVideoPlayerScrubbingBlockerCoordinator coordinator;
        coordinator.setVideoId(QStringLiteral("abcDEF123_-"));
        coordinator.setStartAt(42);
        coordinator.setPlayer(&player);
        QVERIFY(coordinator.setUp());
        QCOMPARE(player.loadCount(), 1);
        QCOMPARE(player.loadedVideoId(), QStringLiteral("abcDEF123_-"));
        const QList<YTPlayerVar> expected{
            {QStringLiteral("playsinline"), 1}, {QStringLiteral("rel"), 0}, {QStringLiteral("start"), 42}};
        QCOMPARE(player.loadedPlayerVars(), expected);

        coordinator.setVideoId(QStringLiteral("otherVideo1"));
        coordinator.setStartAt(7);
        QVERIFY(!coordinator.setUp());
        FakeYTPlayer other;
        coordinator.setPlayer(&other);
        QCOMPARE(coordinator.player(), &player);
        QCOMPARE(player.loadCount(), 1);
        QCOMPARE(other.loadCount(), 0);
    }

    // Only a video id reaches the player; anything else loads nothing and the view shows the message.
    void onlyAVideoIdLoads_data()
    {
        QTest::addColumn<QString>("videoId");
        QTest::addColumn<bool>("loads");
        QTest::newRow("an id") << "M7lc1UVf-VE" << true;
        QTest::newRow("a short id of the id rules") << "abcdef" << true;
        QTest::newRow("the id rules' failure") << "invalid url" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("a quote") << "abc'+alert(1)+'" << false;
        QTest::newRow("a path") << "abc/def" << false;
        QTest::newRow("65 characters") << QString(65, QLatin1Char('a')) << false;
    }
    void onlyAVideoIdLoads()
    {
        QFETCH(QString, videoId);
        QFETCH(bool, loads);
        FakeYTPlayer player;
        YTVideoPlayerViewCoordinator coordinator;
        coordinator.setVideoId(videoId);
        coordinator.setPlayer(&player);
        QCOMPARE(coordinator.hasVideoId(), loads);
        QCOMPARE(coordinator.setUp(), loads);
        QCOMPARE(player.loadCount(), loads ? 1 : 0);
    }

    // Ready asks for the duration; the answer sets it. A failed or missing duration leaves 0, so a
    // locked video neither unlocks nor loses its resume position; a later report asks again.
    void durationAskedWhenReady()
    {
        ConsoleLines console;
        FakeYTPlayer player;
        auto coordinator = lockedCoordinator(player, 10);
        QSignalSpy controlWrites(coordinator.get(),
                                 &YTVideoPlayerScrubbingBlockerCoordinator::isControllEnabledWritten);
        QCOMPARE(player.durationRequests(), 0);
        player.simulateReady();
        QCOMPARE(player.durationRequests(), 1);
        player.failDuration(QStringLiteral("unavailable"));
        QCOMPARE(coordinator->totalVideoDuration(), 0.0f);
        QVERIFY(console.lines.contains(QStringLiteral("Error fetching duration: unavailable")));

        player.simulatePlayedTime(1);
        QCOMPARE(coordinator->recentWatchTime(), 1.0);
        // Asked again, one request at a time.
        QCOMPARE(player.durationRequests(), 2);
        // Without a duration, regular progress past any end neither unlocks nor resets.
        for (float seconds : {3.0f, 6.0f, 9.0f, 12.0f, 13.0f})
            player.simulatePlayedTime(seconds);
        QCOMPARE(player.durationRequests(), 2);
        QCOMPARE(coordinator->recentWatchTime(), 13.0);
        QCOMPARE(coordinator->elapsedVideoTime(), 13.0);
        QVERIFY(!coordinator->isControllEnabled());
        QVERIFY(controlWrites.isEmpty());

        player.answerDuration(14);
        QCOMPARE(coordinator->totalVideoDuration(), 14.0f);
        QVERIFY(console.lines.contains(QStringLiteral("Total video duration: 14")));
        player.simulatePlayedTime(13.5f);
        QCOMPARE(coordinator->recentWatchTime(), 0.0);
        QVERIFY(coordinator->isControllEnabled());
        QCOMPARE(controlWrites.count(), 1);
        QCOMPARE(player.durationRequests(), 2);
    }

    // A duration that arrives after the coordinator has gone is dropped.
    void lateDurationAfterTheViewIsGone()
    {
        FakeYTPlayer player;
        auto coordinator = lockedCoordinator(player, 0);
        player.simulateReady();
        coordinator.reset();
        player.answerDuration(30);
        QCOMPARE(player.pendingDurationRequests(), 0);
    }

    // The locked player's decisions reach the player and the page: the start-at-200 case, end to end.
    void lockedPlayerSeeksAndWrites()
    {
        FakeYTPlayer player;
        player.setAutoDuration(600);
        auto coordinator = lockedCoordinator(player, 100, 200);
        QSignalSpy recentWrites(coordinator.get(),
                                &YTVideoPlayerScrubbingBlockerCoordinator::recentWatchTimeWritten);
        QSignalSpy elapsedWrites(coordinator.get(),
                                 &YTVideoPlayerScrubbingBlockerCoordinator::elapsedVideoTimeWritten);
        player.simulateReady();
        QTRY_COMPARE(coordinator->totalVideoDuration(), 600.0f);

        player.simulatePlayedTime(200);
        QCOMPARE(player.seeks().size(), 1);
        QCOMPARE(player.seeks().last().seconds, 100.0f);
        QVERIFY(player.seeks().last().allowSeekAhead);
        QCOMPARE(coordinator->videoTimer(), 0.0f);
        QVERIFY(recentWrites.isEmpty());

        player.simulatePlayedTime(100);
        QCOMPARE(player.seeks().size(), 2);
        QCOMPARE(coordinator->videoTimer(), 100.0f);
        QCOMPARE(recentWrites.last().at(0).toDouble(), 100.0);
        player.simulatePlayedTime(101);
        QCOMPARE(elapsedWrites.count(), 1);
        QCOMPARE(elapsedWrites.last().at(0).toDouble(), 101.0);
        QCOMPARE(player.seeks().size(), 2);
    }

    // The page may seed the furthest point after the player was made; the lock reads it at each report.
    void inputsAreReadAtEachReport()
    {
        FakeYTPlayer player;
        auto coordinator = lockedCoordinator(player, 0);
        coordinator->setElapsedVideoTime(100);
        player.simulatePlayedTime(50);
        QCOMPARE(player.seeks().size(), 1);
        QCOMPARE(player.seeks().last().seconds, 50.0f);
        coordinator->setIsScrubbingLocked(false);
        player.simulatePlayedTime(400);
        QCOMPARE(player.seeks().size(), 1);
        QCOMPARE(coordinator->recentWatchTime(), 400.0);
    }

    // The plain player writes the position, down as well as up.
    void plainPlayerFollowsThePosition()
    {
        FakeYTPlayer player;
        YTVideoPlayerViewCoordinator coordinator;
        coordinator.setVideoId(QStringLiteral("M7lc1UVf-VE"));
        coordinator.setElapsedVideoTime(5);
        coordinator.setPlayer(&player);
        QVERIFY(coordinator.setUp());
        QSignalSpy writes(&coordinator, &YTVideoPlayerViewCoordinator::elapsedVideoTimeWritten);
        player.simulatePlayedTime(30);
        player.simulatePlayedTime(12);
        QCOMPARE(coordinator.elapsedVideoTime(), 12.0);
        QCOMPARE(writes.count(), 2);
        QCOMPARE(writes.last().at(0).toDouble(), 12.0);
        QVERIFY(player.seeks().isEmpty());
        // Not a time: dropped.
        player.simulatePlayedTime(std::numeric_limits<double>::quiet_NaN());
        player.simulatePlayedTime(-1);
        QCOMPARE(writes.count(), 2);
    }

    // An error report is a trace with the code, and nothing else.
    void errorIsOnlyTraced()
    {
        ConsoleLines console;
        FakeYTPlayer player;
        auto coordinator = lockedCoordinator(player, 10);
        QSignalSpy recentWrites(coordinator.get(),
                                &YTVideoPlayerScrubbingBlockerCoordinator::recentWatchTimeWritten);
        player.simulateError(QStringLiteral("150"));
        QVERIFY(console.lines.contains(QStringLiteral("error: 150")));
        QVERIFY(recentWrites.isEmpty());
        QCOMPARE(coordinator->elapsedVideoTime(), 10.0);
    }

    // Learning time: playing while reports arrive, stopped after a silence on the injectable clock
    // and when the player goes.
    void learningTimeWhileReportsArrive()
    {
        FakeYTPlayer player;
        auto coordinator = lockedCoordinator(player, 0);
        QObject *source = coordinator.get();
        player.simulatePlayedTime(0.5);
        QCOMPARE(activity->calls.size(), 1);
        QCOMPARE(activity->calls.last(), std::make_pair(source, true));
        for (int second = 1; second <= 4; ++second) {
            clock->advance(1000);
            player.simulatePlayedTime(0.5f + float(second));
        }
        QCOMPARE(activity->calls.size(), 1);
        clock->advance(YTPlayerCoordinator::playingSilenceMs - 1);
        QCOMPARE(activity->calls.size(), 1);
        clock->advance(1);
        QCOMPARE(activity->calls.size(), 2);
        QCOMPARE(activity->calls.last(), std::make_pair(source, false));

        player.simulatePlayedTime(5);
        QCOMPARE(activity->calls.last(), std::make_pair(source, true));
        coordinator.reset();
        QCOMPARE(activity->calls.last(), std::make_pair(source, false));
        QCOMPARE(activity->calls.size(), 4);
        // The silence check of the gone player does nothing.
        clock->advance(YTPlayerCoordinator::playingSilenceMs);
        QCOMPARE(activity->calls.size(), 4);
    }

    // --- The bundled page's bridge

    // The page gets its arguments once loaded, as JSON: the id, the player variables in order and
    // the API script's address; the page is loaded from its https base URL.
    void pageArguments()
    {
        SettingsStore::standard().setValue(YouTubeEmbedSettings::iframeApiUrlKey(),
                                           QStringLiteral("https://127.0.0.1:9/iframe_api"));
        SettingsStore::standard().setValue(YouTubeEmbedSettings::pageBaseUrlKey(),
                                           QStringLiteral("https://velmora.localhost/player/"));
        YTPageBridge bridge;
        QCOMPARE(bridge.page()->pageUrl(), QUrl(QStringLiteral("https://velmora.localhost/player/")));
        // The page holds no script of its own: the app's runs in a world of its own (pageScript).
        QVERIFY(bridge.pageHtml().contains(QLatin1String("id=\"player\"")));
        QVERIFY(!bridge.pageHtml().contains(QLatin1String("<script")));
        QSignalSpy argumentsChanged(bridge.page()->channel(), &BundledPageChannel::argumentsChanged);
        bridge.loadVideoById(
            QStringLiteral("M7lc1UVf-VE"),
            {{QStringLiteral("playsinline"), 1}, {QStringLiteral("rel"), 0}, {QStringLiteral("start"), 9}});
        QVERIFY(bridge.page()->channel()->arguments().isEmpty());
        bridge.pageLoaded();
        QCOMPARE(argumentsChanged.count(), 1);
        const QJsonObject arguments =
            QJsonDocument::fromJson(bridge.page()->channel()->arguments().toUtf8()).object();
        QCOMPARE(arguments.value(QLatin1String("videoId")).toString(), QStringLiteral("M7lc1UVf-VE"));
        QCOMPARE(arguments.value(QLatin1String("playerVars")).toArray(),
                 (QJsonArray{QJsonArray{QStringLiteral("playsinline"), 1},
                             QJsonArray{QStringLiteral("rel"), 0}, QJsonArray{QStringLiteral("start"), 9}}));
        QCOMPARE(arguments.value(QLatin1String("apiUrl")).toString(),
                 QStringLiteral("https://127.0.0.1:9/iframe_api"));
    }

    // Settings that are not https fall back to the defaults.
    void settingsStayHttps()
    {
        SettingsStore::standard().setValue(YouTubeEmbedSettings::pageBaseUrlKey(),
                                           QStringLiteral("file:///tmp/"));
        SettingsStore::standard().setValue(YouTubeEmbedSettings::iframeApiUrlKey(),
                                           QStringLiteral("http://www.youtube.com/iframe_api"));
        QCOMPARE(YouTubeEmbedSettings::pageBaseUrl().scheme(), QStringLiteral("https"));
        QCOMPARE(YouTubeEmbedSettings::iframeApiUrl(),
                 QUrl(QStringLiteral("https://www.youtube.com/iframe_api")));
    }

    // The page's reports: valid ones reach the players, anything else is dropped.
    void pageMessages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("played");
        QTest::addColumn<QString>("error");
        QTest::newRow("played time") << "playedTime"
                                     << R"({"seconds": 12.25})"
                                     << "12.25"
                                     << "";
        QTest::newRow("played time, negative") << "playedTime"
                                               << R"({"seconds": -1})"
                                               << ""
                                               << "";
        QTest::newRow("played time, text") << "playedTime"
                                           << R"({"seconds": "12"})"
                                           << ""
                                           << "";
        QTest::newRow("a player error") << "error"
                                        << R"({"code": 150})"
                                        << ""
                                        << "150";
        QTest::newRow("an error that is no code") << "error"
                                                  << R"({"code": "<b>token=abc</b>"})"
                                                  << ""
                                                  << "";
        QTest::newRow("a fractional code") << "error"
                                           << R"({"code": 1.5})"
                                           << ""
                                           << "";
        QTest::newRow("an unknown message") << "navigate"
                                            << R"({"url": "https://example.com"})"
                                            << ""
                                            << "";
    }
    void pageMessages()
    {
        QFETCH(QString, name);
        QFETCH(QString, body);
        QFETCH(QString, played);
        QFETCH(QString, error);
        YTPageBridge bridge;
        QSignalSpy playedTimes(&bridge, &YTPlayerBridge::playedTime);
        QSignalSpy errors(&bridge, &YTPlayerBridge::errorReported);
        bridge.page()->channel()->postMessage(name, QJsonDocument::fromJson(body.toUtf8()).object());
        QCOMPARE(playedTimes.count(), played.isEmpty() ? 0 : 1);
        if (!played.isEmpty())
            QCOMPARE(playedTimes.first().at(0).toFloat(), played.toFloat());
        QCOMPARE(errors.count(), error.isEmpty() ? 0 : 1);
        if (!error.isEmpty())
            QCOMPARE(errors.first().at(0).toString(), error);
        QVERIFY(!bridge.failed());
    }

    // The page runs YouTube's script, so a played time it reports is kept within the video: the
    // material's length where it is known, else the length the page itself last answered. A time
    // within the video passes as it is.
    void playedTimeStaysWithinTheVideo_data()
    {
        QTest::addColumn<double>("materialLength");
        QTest::addColumn<double>("pageLength");
        QTest::addColumn<double>("reported");
        QTest::addColumn<double>("played");
        QTest::newRow("within the material's length") << 300.0 << none << 120.5 << 120.5;
        QTest::newRow("past the material's length") << 300.0 << none << 86400.0 << 300.0;
        QTest::newRow("the material's length wins") << 300.0 << 9000.0 << 5000.0 << 300.0;
        QTest::newRow("past the page's length") << 0.0 << 212.5 << 1.0e9 << 212.5;
        QTest::newRow("at the page's length") << 0.0 << 212.5 << 212.5 << 212.5;
        QTest::newRow("no length known") << 0.0 << none << 5000.0 << 5000.0;
        QTest::newRow("a length that is no length") << -4.0 << none << 5000.0 << 5000.0;
    }
    void playedTimeStaysWithinTheVideo()
    {
        QFETCH(double, materialLength);
        QFETCH(double, pageLength);
        QFETCH(double, reported);
        QFETCH(double, played);
        YTPageBridge bridge;
        bridge.setDuration(materialLength);
        bridge.postMessage(QStringLiteral("connected"), QJsonObject());
        if (pageLength != none) {
            QSignalSpy commands(bridge.page()->channel(), &BundledPageChannel::command);
            QObject context;
            bridge.requestDuration(&context, [](const Result<double, QString> &) {});
            const int id = QJsonDocument::fromJson(commands.last().at(0).toString().toUtf8())
                               .object()
                               .value(QLatin1String("id"))
                               .toInt();
            bridge.postMessage(
                QStringLiteral("duration"),
                QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("seconds"), pageLength}});
        }
        QSignalSpy playedTimes(&bridge, &YTPlayerBridge::playedTime);
        bridge.postMessage(QStringLiteral("playedTime"), QJsonObject{{QStringLiteral("seconds"), reported}});
        QCOMPARE(playedTimes.count(), 1);
        QCOMPARE(playedTimes.first().at(0).toFloat(), float(played));
    }

    // Commands wait for the page's channel; durations are answered by request id.
    void commandsAndDurations()
    {
        YTPageBridge bridge;
        QSignalSpy commands(bridge.page()->channel(), &BundledPageChannel::command);
        QObject context;
        QList<Result<double, QString>> answers;
        bridge.requestDuration(&context,
                               [&](const Result<double, QString> &answer) { answers.append(answer); });
        bridge.seekTo(12.5f, true);
        QVERIFY(commands.isEmpty());
        bridge.postMessage(QStringLiteral("connected"), QJsonObject());
        QCOMPARE(commands.count(), 2);
        const QJsonObject duration =
            QJsonDocument::fromJson(commands.at(0).at(0).toString().toUtf8()).object();
        QCOMPARE(duration.value(QLatin1String("op")).toString(), QStringLiteral("duration"));
        const QJsonObject seek = QJsonDocument::fromJson(commands.at(1).at(0).toString().toUtf8()).object();
        QCOMPARE(seek.value(QLatin1String("op")).toString(), QStringLiteral("seek"));
        QCOMPARE(seek.value(QLatin1String("seconds")).toDouble(), 12.5);
        QCOMPARE(seek.value(QLatin1String("allowSeekAhead")).toBool(), true);

        const int id = duration.value(QLatin1String("id")).toInt();
        bridge.postMessage(QStringLiteral("duration"),
                           QJsonObject{{QStringLiteral("id"), id + 1}, {QStringLiteral("seconds"), 5}});
        QVERIFY(answers.isEmpty());
        bridge.postMessage(QStringLiteral("duration"),
                           QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("seconds"), 212.5}});
        QCOMPARE(answers.size(), 1);
        QVERIFY(answers.first().isSuccess());
        QCOMPARE(answers.first().value(), 212.5);
        // Answered once only.
        bridge.postMessage(QStringLiteral("duration"),
                           QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("seconds"), 1}});
        QCOMPARE(answers.size(), 1);

        bridge.requestDuration(&context,
                               [&](const Result<double, QString> &answer) { answers.append(answer); });
        const int failing = QJsonDocument::fromJson(commands.last().at(0).toString().toUtf8())
                                .object()
                                .value(QLatin1String("id"))
                                .toInt();
        bridge.postMessage(QStringLiteral("duration"),
                           QJsonObject{{QStringLiteral("id"), failing},
                                       {QStringLiteral("error"), QStringLiteral("unavailable")}});
        QCOMPARE(answers.size(), 2);
        QVERIFY(answers.last().isFailure());
        QCOMPARE(answers.last().error(), QStringLiteral("unavailable"));
    }

    // A page whose API script cannot load fails at once; one whose player never becomes ready fails
    // when its watchdog runs out on the injectable clock. A ready page has no watchdog left.
    void pageFailures()
    {
        YTPageBridge unavailable;
        QSignalSpy unavailableErrors(&unavailable, &YTPlayerBridge::errorReported);
        unavailable.pageLoaded();
        unavailable.postMessage(QStringLiteral("error"),
                                QJsonObject{{QStringLiteral("code"), QStringLiteral("api-unavailable")}});
        QVERIFY(unavailable.failed());
        QCOMPARE(unavailableErrors.count(), 1);
        clock->advance(YTPageBridge::readyTimeoutMs);
        QCOMPARE(unavailableErrors.count(), 1);

        YTPageBridge silent;
        QSignalSpy silentErrors(&silent, &YTPlayerBridge::errorReported);
        silent.pageLoaded();
        clock->advance(YTPageBridge::readyTimeoutMs - 1);
        QVERIFY(!silent.failed());
        clock->advance(1);
        QVERIFY(silent.failed());
        QCOMPARE(silentErrors.count(), 1);
        QCOMPARE(silentErrors.first().at(0).toString(), QStringLiteral("timeout"));

        YTPageBridge ready;
        QSignalSpy readies(&ready, &YTPlayerBridge::ready);
        QSignalSpy readyErrors(&ready, &YTPlayerBridge::errorReported);
        ready.pageLoaded();
        ready.postMessage(QStringLiteral("ready"), QJsonObject());
        clock->advance(YTPageBridge::readyTimeoutMs);
        QCOMPARE(readies.count(), 1);
        QVERIFY(readyErrors.isEmpty());
        QVERIFY(!ready.failed());
    }

    // A player that leaves the screen loses its view; the view made when it comes back loads the page
    // anew and is handed the same video, its commands wait for the new channel, and the gone page's
    // watchdog does not end the new one.
    void aPageMadeAgainIsHandedTheVideoAgain()
    {
        YTPageBridge bridge;
        QSignalSpy argumentsChanged(bridge.page()->channel(), &BundledPageChannel::argumentsChanged);
        QSignalSpy errors(&bridge, &YTPlayerBridge::errorReported);
        bridge.loadVideoById(QStringLiteral("M7lc1UVf-VE"), {{QStringLiteral("start"), 9}});
        bridge.pageLoaded();
        bridge.postMessage(QStringLiteral("connected"), QJsonObject());
        bridge.postMessage(QStringLiteral("ready"), QJsonObject());
        QVERIFY(bridge.isReady());
        const QString first = bridge.page()->channel()->arguments();

        bridge.pageGone();
        QVERIFY(!bridge.isReady());
        QSignalSpy commands(bridge.page()->channel(), &BundledPageChannel::command);
        bridge.seekTo(30, true);
        QVERIFY(commands.isEmpty());
        clock->advance(YTPageBridge::readyTimeoutMs / 2);
        bridge.pageLoaded();
        QCOMPARE(argumentsChanged.count(), 2);
        QCOMPARE(bridge.page()->channel()->arguments(), first);
        bridge.postMessage(QStringLiteral("connected"), QJsonObject());
        QCOMPARE(commands.count(), 1);
        clock->advance(YTPageBridge::readyTimeoutMs / 2 + 1);
        QVERIFY(!bridge.failed());
        bridge.postMessage(QStringLiteral("ready"), QJsonObject());
        QVERIFY(bridge.isReady());
        QVERIFY(errors.isEmpty());
    }

    // The page stays on its origin: the embed's frame navigates freely, the page itself only to its
    // own HTML; anything else goes outside under the scheme rule and the view stays.
    void pageStaysOnItsOrigin_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("mainFrame");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<bool>("openedOutside");
        QTest::newRow("the embed's frame")
            << "https://www.youtube.com/embed/M7lc1UVf-VE" << false << true << false;
        QTest::newRow("the page's own HTML") << "data:text/html;charset=UTF-8,x" << true << true << false;
        QTest::newRow("the base URL") << "https://velmora.localhost/player/" << true << true << false;
        QTest::newRow("YouTube's site")
            << "https://www.youtube.com/watch?v=M7lc1UVf-VE" << true << false << true;
        QTest::newRow("a script address") << "javascript:alert(1)" << true << false << false;
        QTest::newRow("a file") << "file:///etc/passwd" << true << false << false;
    }
    void pageStaysOnItsOrigin()
    {
        QFETCH(QString, url);
        QFETCH(bool, mainFrame);
        QFETCH(bool, allowed);
        QFETCH(bool, openedOutside);
        SettingsStore::standard().setValue(YouTubeEmbedSettings::pageBaseUrlKey(),
                                           QStringLiteral("https://velmora.localhost/player/"));
        YTPageBridge bridge;
        QCOMPARE(bridge.page()->navigationRequested(QUrl(url), mainFrame), allowed);
        QCOMPARE(browser->opened.size(), openedOutside ? 1 : 0);
        if (openedOutside)
            QCOMPARE(browser->opened.first(), QUrl(url));
    }
};

VELMORA_TEST_GUILESS_MAIN(YouTubeLockTest)
#include "tst_YouTubeLock.moc"
