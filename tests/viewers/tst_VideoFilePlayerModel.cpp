#include "TestMain.h"
#include "base/Clock.h"
#include "media/FakeMediaPlayer.h"
#include "player/LearningActivity.h"
#include "viewers/PlaybackActivityFeed.h"
#include "viewers/PlaybackRateMenu.h"
#include "viewers/VMVideoPlayerViewModel.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
const QString videoAddress = QStringLiteral("https://127.0.0.1:1/media/files/video/lesson.mp4");

// What the learning-time tracker heard, in order.
class RecordingActivity : public LearningActivity {
public:
    void setPlaying(QObject *source, bool playing) override { reports.append({source, playing}); }
    QList<QPair<QObject *, bool>> reports;
};

QVariantMap lockedMaterial(bool locked)
{
    return {{QStringLiteral("name"), QStringLiteral("Walk-around check")},
            {QStringLiteral("isScrubbingLocked"), locked}};
}
} // namespace

// The video-service file player's model with a player on a hand-moved clock: the start, the panel's
// two observers (the watched times for the player's whole life, the slider only while the panel
// shows), the end, the time labels, the rate menu, the lock through the real player and the
// learning-time feed.
class TestVideoFilePlayerModel : public QObject {
    Q_OBJECT

    ManualClock m_clock;
    RecordingActivity m_activity;
    int m_durationMs = 600000;

    static FakeMediaPlayer *fake(const FileVideoPlayerModel &vm)
    {
        return qobject_cast<FakeMediaPlayer *>(vm.player());
    }

    void advanceSeconds(int seconds)
    {
        for (int second = 0; second < seconds; ++second)
            m_clock.advance(1000);
    }

    // A player shown as the video page shows it: the panel up, started at `startAt`.
    static void open(VMVideoPlayerViewModel &vm, int startAt, bool locked = false, double elapsed = 0,
                     double recent = 0)
    {
        vm.setUrl(videoAddress);
        vm.setStartAt(startAt);
        vm.setMaterial(lockedMaterial(locked));
        vm.setElapsedVideoTime(elapsed);
        vm.setRecentWatchedTime(recent);
        vm.setShowcontrols(true);
        vm.appear();
    }

private slots:
    void initTestCase()
    {
        m_clock.setNow(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        Clock::setShared(&m_clock);
        LearningActivity::setShared(&m_activity);
        MediaPlayer::setFactory([this] { return std::make_unique<FakeMediaPlayer>(m_durationMs); });
    }
    void cleanupTestCase()
    {
        MediaPlayer::setFactory({});
        LearningActivity::setShared(nullptr);
        Clock::setShared(nullptr);
    }
    void init()
    {
        m_activity.reports.clear();
        m_durationMs = 600000;
    }

    void startingValues()
    {
        VMVideoPlayerViewModel vm;
        QVERIFY(!vm.player());
        QVERIFY(!vm.isplaying());
        QVERIFY(!vm.showcontrols());
        QVERIFY(!vm.showRateOptions());
        QCOMPARE(vm.value(), 0.0);
        QCOMPARE(vm.startAt(), 0);
        QCOMPARE(vm.elapsedVideoTime(), 0.0);
        QCOMPARE(vm.recentWatchedTime(), 0.0);
        QVERIFY(!vm.isControllEnabled());
        QVERIFY(!vm.isScrubbingLocked());
        QCOMPARE(vm.rateMenu()->selectedRate(), 1.0);
        QCOMPARE(vm.rateMenu()->rateValues(), (QList<double>{0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0}));
        QCOMPARE(vm.currentTimeText(), QStringLiteral("00:00"));
        QCOMPARE(vm.durationText(), QStringLiteral("00:00"));
    }

    // Start at `startAt` as soon as the view is shown, without a tap; one player for the view's life.
    void startsAtStartAtWithoutATap()
    {
        VMVideoPlayerViewModel vm;
        open(vm, 95);
        QVERIFY(fake(vm));
        QVERIFY(vm.player()->isPlaying());
        QVERIFY(vm.isplaying());
        QCOMPARE(vm.player()->position(), 95000);
        // The player gets a loopback videoAddress of the relay, never the videoAddress itself.
        QCOMPARE(fake(vm)->stream().host(), QStringLiteral("127.0.0.1"));
        QCOMPARE(vm.currentTimeText(), QStringLiteral("1:35"));
        QCOMPARE(vm.durationText(), QStringLiteral("10:00"));
        MediaPlayer *first = vm.player();
        vm.setUrl(QStringLiteral("https://127.0.0.1:1/media/files/video/other.mp4"));
        QCOMPARE(vm.player(), first);

        vm.disappear();
        QVERIFY(!vm.player()->isPlaying());
        QVERIFY(!vm.isplaying());
    }

    // Only the web's own schemes play.
    void onlyHttpAndHttpsArePlayed_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("played");
        QTest::newRow("https") << videoAddress << true;
        QTest::newRow("http") << "http://127.0.0.1:1/clip.mp4" << true;
        QTest::newRow("a local file") << "file:///etc/hostname" << false;
        QTest::newRow("ftp") << "ftp://127.0.0.1/clip.mp4" << false;
        QTest::newRow("no host") << "https:///clip.mp4" << false;
        QTest::newRow("empty") << "" << false;
    }
    void onlyHttpAndHttpsArePlayed()
    {
        QFETCH(QString, url);
        QFETCH(bool, played);
        VMVideoPlayerViewModel vm;
        vm.setUrl(url);
        QCOMPARE(vm.player() != nullptr, played);
        vm.appear();
        QCOMPARE(vm.isplaying(), played);
        if (!played) {
            // Without a player every control does nothing.
            vm.playPause();
            vm.forward();
            vm.sliderChanged(0.5, false);
            vm.rateMenu()->choose(5);
            QVERIFY(!vm.isplaying());
        }
    }

    // Hiding the panel stops only the slider's observer: the watched times go on counting, and each
    // showing runs exactly one slider observer.
    void thePanelTakesTheSliderObserverNotTheWatchedTimes()
    {
        VMVideoPlayerViewModel vm;
        open(vm, 0);
        QCOMPARE(vm.sliderObserverCount(), 1);
        for (int round = 1; round <= 3; ++round) {
            vm.tapPicture();
            QVERIFY(!vm.showcontrols());
            QCOMPARE(vm.sliderObserverCount(), 0);
            const int observed = vm.sliderObservations();
            const double valueWhenHidden = vm.value();
            advanceSeconds(10);
            QCOMPARE(vm.sliderObservations(), observed);
            QCOMPARE(vm.value(), valueWhenHidden);
            // Credit keeps flowing while the panel is hidden.
            QCOMPARE(vm.recentWatchedTime(), 20.0 * round - 10);
            QCOMPARE(vm.elapsedVideoTime(), 20.0 * round - 10);

            vm.tapPicture();
            QVERIFY(vm.showcontrols());
            QCOMPARE(vm.sliderObserverCount(), 1);
            // The panel shows the true position at once.
            QCOMPARE(vm.currentTimeText(),
                     QStringLiteral("0:%1").arg(20 * round - 10, 2, 10, QLatin1Char('0')));
            const int shownFrom = vm.sliderObservations();
            advanceSeconds(10);
            QCOMPARE(vm.sliderObservations(), shownFrom + 10);
            QCOMPARE(vm.elapsedVideoTime(), 20.0 * round);
        }
        // A tap on the panel hides it without animation.
        vm.tapPanel();
        QVERIFY(!vm.showcontrols());
        QVERIFY(!vm.controlsAnimated());
    }

    // The furthest point is raised, never lowered; the last position follows every tick.
    void watchedTimesFollowTheTicks()
    {
        VMVideoPlayerViewModel vm;
        open(vm, 30, true, 200, 30);
        QSignalSpy elapsed(&vm, &FileVideoPlayerModel::elapsedVideoTimeChanged);
        advanceSeconds(5);
        QCOMPARE(vm.recentWatchedTime(), 35.0);
        QCOMPARE(vm.elapsedVideoTime(), 200.0);
        QCOMPARE(elapsed.count(), 0);
    }

    // Played to the end: the last position is 0, the furthest point the end, the controls enabled; the
    // play/pause symbol still says playing.
    void theEndResetsTheLastPositionAndEnablesTheControls()
    {
        m_durationMs = 20000;
        VMVideoPlayerViewModel vm;
        open(vm, 15);
        QSignalSpy enabled(&vm, &FileVideoPlayerModel::isControllEnabledChanged);
        advanceSeconds(6);
        QVERIFY(!vm.player()->isPlaying());
        QCOMPARE(vm.recentWatchedTime(), 0.0);
        QCOMPARE(vm.elapsedVideoTime(), 20.0);
        QVERIFY(vm.isControllEnabled());
        QCOMPARE(enabled.count(), 1);
        QVERIFY(vm.isplaying());
    }

    // The end counts even when the panel is hidden.
    void theEndCountsWithThePanelHidden()
    {
        m_durationMs = 20000;
        VMVideoPlayerViewModel vm;
        open(vm, 0);
        vm.tapPanel();
        advanceSeconds(21);
        QVERIFY(vm.isControllEnabled());
        QCOMPARE(vm.recentWatchedTime(), 0.0);
        QCOMPARE(vm.elapsedVideoTime(), 20.0);
    }

    void timeLabels_data()
    {
        QTest::addColumn<int>("durationMs");
        QTest::addColumn<int>("positionMs");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("total");
        QTest::addColumn<int>("width");
        QTest::newRow("under an hour") << 3599000 << 65000 << "1:05"
                                       << "59:59" << 45;
        // The course services' clock text: hours without a leading zero.
        QTest::newRow("an hour") << 3600000 << 65000 << "0:01:05"
                                 << "1:00:00" << 100;
        QTest::newRow("at the start") << 600000 << 0 << "0:00"
                                      << "10:00" << 45;
    }
    void timeLabels()
    {
        QFETCH(int, durationMs);
        QFETCH(int, positionMs);
        QFETCH(QString, current);
        QFETCH(QString, total);
        QFETCH(int, width);
        m_durationMs = durationMs;
        VMVideoPlayerViewModel vm;
        vm.setUrl(videoAddress);
        vm.player()->seek(positionMs);
        vm.setShowcontrols(true);
        QCOMPARE(vm.currentTimeText(), current);
        QCOMPARE(vm.durationText(), total);
        QCOMPARE(vm.timeLabelWidth(), width);
    }

    // A source that cannot be played never gets a duration: both labels read "00:00" and the slider
    // does nothing.
    void anUnplayableSourceShowsNoTimes()
    {
        MediaPlayer::setFactory([] {
            auto player = std::make_unique<FakeMediaPlayer>(600000);
            player->setStreamsFail(true);
            return player;
        });
        VMVideoPlayerViewModel vm;
        open(vm, 10);
        MediaPlayer::setFactory([this] { return std::make_unique<FakeMediaPlayer>(m_durationMs); });
        QCOMPARE(vm.currentTimeText(), QStringLiteral("00:00"));
        QCOMPARE(vm.durationText(), QStringLiteral("00:00"));
        QCOMPARE(vm.timeLabelWidth(), 45);
        fake(vm)->clearSeekRequests();
        vm.sliderChanged(0.5, false);
        vm.forward();
        QVERIFY(fake(vm)->seekRequests().isEmpty());
    }

    // The lock through the real player: a refused target goes back to the last tick's position, and
    // an allowed one becomes the last position at the next tick.
    void theLockKeepsPlaybackWhereItWas()
    {
        VMVideoPlayerViewModel vm;
        open(vm, 100, true, 120, 100);
        advanceSeconds(1);
        QCOMPARE(vm.recentWatchedTime(), 101.0);
        vm.sliderChanged(150.0 / 600, true);
        QVERIFY(!vm.player()->isPlaying());
        QCOMPARE(vm.player()->position(), 101000);
        vm.sliderChanged(150.0 / 600, false);
        QVERIFY(vm.player()->isPlaying());
        QCOMPARE(vm.player()->position(), 101000);

        vm.sliderChanged(110.0 / 600, false);
        QCOMPARE(vm.player()->position(), 110000);
        QCOMPARE(vm.recentWatchedTime(), 110.0);
        vm.sliderChanged(300.0 / 600, false);
        QCOMPARE(vm.player()->position(), 110000);
        QCOMPARE(vm.elapsedVideoTime(), 120.0);
    }

    void playPauseToggles()
    {
        VMVideoPlayerViewModel vm;
        open(vm, 0);
        vm.playPause();
        QVERIFY(!vm.isplaying());
        QVERIFY(!vm.player()->isPlaying());
        vm.playPause();
        QVERIFY(vm.isplaying());
        QVERIFY(vm.player()->isPlaying());
    }

    void rateLabels_data()
    {
        QTest::addColumn<float>("rate");
        QTest::addColumn<QString>("label");
        QTest::newRow("a quarter") << 0.25F << "0.25x";
        QTest::newRow("a half") << 0.5F << "0.5x";
        QTest::newRow("normal") << 1.0F << qtTrId("playerNormal");
        QTest::newRow("one and three quarters") << 1.75F << "1.75x";
        QTest::newRow("a whole rate") << 2.0F << "2x";
        // The float's own shortest form, not that of the double it widens to.
        QTest::newRow("a float with no exact binary form") << 1.1F << "1.1x";
    }
    void rateLabels()
    {
        QFETCH(float, rate);
        QFETCH(QString, label);
        QCOMPARE(PlaybackRateMenu::label(rate), label);
    }

    // The menu: the labels, the highlight on the chosen rate, a choice that plays at once and closes
    // the menu without animation, and cancel that closes it with its animation.
    void theRateMenuChoosesAndCloses()
    {
        VMVideoPlayerViewModel vm;
        open(vm, 0);
        PlaybackRateMenu *menu = vm.rateMenu();
        QCOMPARE(menu->labels(),
                 (QStringList{QStringLiteral("0.25x"), QStringLiteral("0.5x"), QStringLiteral("0.75x"),
                              qtTrId("playerNormal"), QStringLiteral("1.25x"), QStringLiteral("1.5x"),
                              QStringLiteral("1.75x"), QStringLiteral("2x")}));
        QCOMPARE(menu->selectedIndex(), 3);
        menu->toggle();
        QVERIFY(vm.showRateOptions());
        menu->choose(5);
        QCOMPARE(vm.player()->rate(), 1.5);
        QCOMPARE(menu->selectedRate(), 1.5);
        QCOMPARE(menu->selectedIndex(), 5);
        QVERIFY(!vm.showRateOptions());
        QVERIFY(!menu->closesAnimated());
        // At 1.5 ten seconds of the clock play fifteen.
        advanceSeconds(10);
        QCOMPARE(vm.recentWatchedTime(), 15.0);

        menu->toggle();
        menu->cancel();
        QVERIFY(!vm.showRateOptions());
        QVERIFY(menu->closesAnimated());
        QCOMPARE(menu->selectedIndex(), 5);
        QCOMPARE(vm.player()->rate(), 1.5);
    }

    // A rate chosen while paused starts playback, and the play/pause symbol says so.
    void aRateChosenWhilePausedStartsPlayback()
    {
        VMVideoPlayerViewModel vm;
        open(vm, 0);
        vm.playPause();
        QVERIFY(!vm.isplaying());
        vm.rateMenu()->toggle();
        vm.rateMenu()->choose(0);
        QVERIFY(vm.player()->isPlaying());
        QCOMPARE(vm.player()->rate(), 0.25);
        QVERIFY(vm.isplaying());
    }

    // The tracker hears of playback only while the picture moves, and of the end of it when the
    // player goes while playing.
    void learningTimeIsFedOnlyWhilePlaying()
    {
        auto vm = std::make_unique<VMVideoPlayerViewModel>();
        vm->setUrl(videoAddress);
        QVERIFY(m_activity.reports.isEmpty());
        vm->setShowcontrols(true);
        vm->tapPicture();
        QVERIFY(m_activity.reports.isEmpty());
        vm->appear();
        QCOMPARE(m_activity.reports, (QList<QPair<QObject *, bool>>{{vm.get(), true}}));
        vm->playPause();
        QCOMPARE(m_activity.reports.last(), (QPair<QObject *, bool>{vm.get(), false}));
        // Seeking while paused is no playing.
        vm->player()->seek(5000);
        QCOMPARE(m_activity.reports.size(), 2);
        vm->playPause();
        QCOMPARE(m_activity.reports.last(), (QPair<QObject *, bool>{vm.get(), true}));
        QObject *source = vm.get();
        vm.reset();
        QCOMPARE(m_activity.reports.size(), 4);
        QCOMPARE(m_activity.reports.last(), (QPair<QObject *, bool>{source, false}));
    }

    void learningTimeStopsAtTheEnd()
    {
        m_durationMs = 5000;
        VMVideoPlayerViewModel vm;
        open(vm, 0);
        advanceSeconds(6);
        QCOMPARE(m_activity.reports, (QList<QPair<QObject *, bool>>{{&vm, true}, {&vm, false}}));
    }

    // The feed on its own: a player followed while it already plays counts at once, and a player that
    // goes while playing counts as stopped.
    void theFeedFollowsAPlayerThatGoes()
    {
        QObject owner;
        auto *feed = new PlaybackActivityFeed(&owner);
        auto player = std::make_unique<FakeMediaPlayer>(10000);
        player->loadUrl(QUrl(videoAddress));
        player->play();
        feed->follow(player.get());
        QVERIFY(feed->reportsPlaying());
        player.reset();
        QVERIFY(!feed->reportsPlaying());
        QCOMPARE(m_activity.reports, (QList<QPair<QObject *, bool>>{{&owner, true}, {&owner, false}}));
    }
};

VELMORA_TEST_GUILESS_MAIN(TestVideoFilePlayerModel)
#include "tst_VideoFilePlayerModel.moc"
