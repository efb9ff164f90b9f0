#include "SharedOverride.h"
#include "TestMain.h"

#include "base/Auth.h"
#include "base/Clock.h"
#include "base/MemorySecureStore.h"
#include "base/SecureStore.h"
#include "base/SettingsStore.h"
#include "media/FakeMediaPlayer.h"
#include "viewers/SnippetVideoPreviewModel.h"
#include "viewers/VideoPlayerCustomViewModel.h"

#include <QGuiApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {
QVariantMap customViewLockedMaterial(bool locked)
{
    return {{QStringLiteral("isScrubbingLocked"), locked}};
}
} // namespace

// The uploaded-file player over the fake player on a hand-moved clock: who gets a player at all, the
// start without a tap through the relay, the uploaded file's lock behind the slider, the application
// leaving the active state, and the panel the snippet preview keeps shown. What both file players
// share (the observers, the end, the rate menu, the learning time) is tested with their common model.
class TestVideoPlayerCustomView : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;
    std::unique_ptr<MemorySecureStore> m_secrets;
    std::unique_ptr<SharedOverride<SecureStore>> m_sharedSecrets;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<SharedOverride<Clock>> m_sharedClock;
    QPointer<FakeMediaPlayer> m_fake;
    int m_durationMs = 180000;

    static QString lessonUrl()
    {
        return QStringLiteral("https://learn.example/media/files/video/viewers-lesson.mp4");
    }

    void signIn(const std::optional<QString> &token)
    {
        User user;
        user.firstName = QStringLiteral("Ana");
        user.token = token;
        Auth::setUser(user);
    }

    // A player of the three-minute lesson, shown, with the panel as given.
    std::unique_ptr<VideoPlayerCustomViewModel> shownPlayer(bool panel, const QVariant &material = {},
                                                            int startAt = 0)
    {
        auto vm = std::make_unique<VideoPlayerCustomViewModel>();
        vm->setStartAt(startAt);
        vm->setMaterial(material);
        vm->setShowcontrols(panel);
        vm->setUrl(lessonUrl());
        vm->appear();
        return vm;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        SettingsStore::standard().setFolder(m_settings.path());
        MediaPlayer::setFactory([this] {
            auto fake = std::make_unique<FakeMediaPlayer>(m_durationMs);
            m_fake = fake.get();
            return fake;
        });
    }

    void cleanupTestCase() { MediaPlayer::setFactory({}); }

    void init()
    {
        m_secrets = std::make_unique<MemorySecureStore>();
        m_sharedSecrets = std::make_unique<SharedOverride<SecureStore>>(*m_secrets);
        m_clock = std::make_unique<ManualClock>();
        m_clock->setNow(QDateTime(QDate(2026, 12, 18), QTime(9, 0), Qt::UTC));
        m_sharedClock = std::make_unique<SharedOverride<Clock>>(*m_clock);
        signIn(QStringLiteral("demo-token"));
        m_fake.clear();
        m_durationMs = 180000;
    }

    void cleanup()
    {
        Auth::setUser(std::nullopt);
        m_sharedClock.reset();
        m_clock.reset();
        m_sharedSecrets.reset();
        m_secrets.reset();
    }

    // No player is made without a signed-in user with a token, nor for an address that is not http
    // or https: the surface stays empty, the labels read 00:00, the controls do nothing and the lent
    // values are never written.
    void noPlayer_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("url");
        QTest::newRow("no stored user") << false << QString() << lessonUrl();
        QTest::newRow("user without a token") << true << QString() << lessonUrl();
        QTest::newRow("a file on disk") << true << "demo-token"
                                        << "file:///tmp/viewers-lesson.ogv";
        QTest::newRow("another scheme") << true << "demo-token"
                                        << "ftp://learn.example/lesson.ogv";
        QTest::newRow("no address") << true << "demo-token"
                                    << "not an address";
    }

    void noPlayer()
    {
        QFETCH(bool, signedIn);
        QFETCH(QString, token);
        QFETCH(QString, url);
        if (!signedIn)
            Auth::setUser(std::nullopt);
        else
            signIn(token.isEmpty() ? std::nullopt : std::optional<QString>(token));
        VideoPlayerCustomViewModel vm;
        QSignalSpy elapsed(&vm, &VideoPlayerCustomViewModel::elapsedVideoTimeChanged);
        QSignalSpy recent(&vm, &VideoPlayerCustomViewModel::recentWatchedTimeChanged);
        vm.setShowcontrols(true);
        vm.setUrl(url);
        vm.appear();
        QVERIFY(!vm.player());
        QVERIFY(m_fake.isNull());
        QCOMPARE(vm.currentTimeText(), QStringLiteral("00:00"));
        QCOMPARE(vm.durationText(), QStringLiteral("00:00"));
        QCOMPARE(vm.sliderObserverCount(), 0);
        vm.playPause();
        vm.forward();
        vm.sliderChanged(0.5, false);
        vm.rateMenu()->choose(5);
        m_clock->advance(5000);
        QVERIFY(!vm.isplaying());
        QCOMPARE(elapsed.count(), 0);
        QCOMPARE(recent.count(), 0);
    }

    // Shown, it plays from `startAt` without a tap, and the file goes to the player as the relay's
    // loopback address, never as its own.
    void startsAtStartAtThroughTheRelay()
    {
        auto vm = shownPlayer(true, {}, 88);
        QVERIFY(vm->player());
        QVERIFY(m_fake);
        QVERIFY(vm->isplaying());
        QVERIFY(m_fake->isPlaying());
        QCOMPARE(m_fake->position(), 88000);
        QCOMPARE(m_fake->source(), QUrl(lessonUrl()));
        QCOMPARE(m_fake->stream().host(), QStringLiteral("127.0.0.1"));
        QVERIFY(!m_fake->stream().toString().contains(QStringLiteral("learn.example")));
        m_clock->advance(2000);
        QCOMPARE(vm->recentWatchedTime(), 90.0);
        QCOMPARE(vm->elapsedVideoTime(), 90.0);
        QCOMPARE(vm->currentTimeText(), QStringLiteral("1:30"));
        QCOMPARE(vm->durationText(), QStringLiteral("3:00"));
        QCOMPARE(vm->timeLabelWidth(), 45);

        // Going off screen pauses; the player and the values stay.
        vm->disappear();
        QVERIFY(!vm->isplaying());
        QVERIFY(!m_fake->isPlaying());
        QCOMPARE(vm->elapsedVideoTime(), 90.0);
    }

    // The panel's slider goes through the uploaded file's lock: on a locked material a release past
    // the furthest point lands there and playback resumes; a free one lands where it is released.
    // A refused seek raises the scrubbing explanation, so the learner reads why the picture went back.
    void theSliderGoesThroughTheLock_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<double>("sliderSeconds");
        QTest::addColumn<qint64>("landsAt");
        QTest::addColumn<bool>("explained");
        QTest::newRow("locked, past the furthest point") << true << 150.0 << qint64(120000) << true;
        QTest::newRow("locked, before it") << true << 90.0 << qint64(90000) << false;
        QTest::newRow("free, past it") << false << 150.5 << qint64(150500) << false;
    }

    void theSliderGoesThroughTheLock()
    {
        QFETCH(bool, locked);
        QFETCH(double, sliderSeconds);
        QFETCH(qint64, landsAt);
        QFETCH(bool, explained);
        auto vm = shownPlayer(true, customViewLockedMaterial(locked), 100);
        QSignalSpy alert(vm.get(), &FileVideoPlayerModel::showScrubbingAlertChanged);
        vm->setElapsedVideoTime(120);
        vm->sliderChanged(sliderSeconds / 180, true);
        QVERIFY(!m_fake->isPlaying());
        vm->sliderChanged(sliderSeconds / 180, false);
        QCOMPARE(m_fake->position(), landsAt);
        QVERIFY(m_fake->isPlaying());
        QCOMPARE(vm->showScrubbingAlert(), explained);
        QCOMPARE(alert.count(), explained ? 1 : 0);
    }

    // The forward button on a locked material: 10 s on past the furthest point stays where it was and
    // says why; within it, it skips in silence. Closed, the explanation comes back at the next refusal.
    void aRefusedSkipRaisesTheExplanation()
    {
        auto vm = shownPlayer(true, customViewLockedMaterial(true), 100);
        vm->setElapsedVideoTime(120);
        vm->forward();
        QCOMPARE(m_fake->position(), 110000);
        QVERIFY(!vm->showScrubbingAlert());
        m_clock->advance(5000);
        vm->forward();
        QCOMPARE(vm->recentWatchedTime(), 115.0);
        QCOMPARE(m_fake->position(), 115000);
        QVERIFY(vm->showScrubbingAlert());
        vm->setShowScrubbingAlert(false);
        vm->forward();
        QVERIFY(vm->showScrubbingAlert());
    }

    // A real player's first source of a run may say only late that it can seek, and drops a position
    // asked for before: the resume is asked again once it can, and playback goes on from there.
    void resumesOnceThePlayerCanSeek()
    {
        MediaPlayer::setFactory([this] {
            auto fake = std::make_unique<FakeMediaPlayer>(m_durationMs);
            fake->setSeekableLate(true);
            m_fake = fake.get();
            return fake;
        });
        auto vm = shownPlayer(true, {}, 12);
        QVERIFY(m_fake);
        QVERIFY(m_fake->isPlaying());
        QVERIFY(!m_fake->isSeekable());
        m_clock->advance(1000);
        QCOMPARE(m_fake->position(), 1000);
        m_fake->makeSeekable();
        QCOMPARE(m_fake->position(), 12000);
        m_clock->advance(2000);
        QCOMPARE(vm->recentWatchedTime(), 14.0);
        QCOMPARE(m_fake->seekRequests(), (QList<qint64>{12000, 12000}));
        // Once playback has gone on from there, a jump of the player's own is left alone.
        m_fake->seek(3000);
        QCOMPARE(m_fake->position(), 3000);

        // A player that goes back to 0:00 by itself just after landing (a real one may, while it sets
        // up its picture) is sent to the start position again.
        {
            auto again = shownPlayer(true, {}, 12);
            m_fake->makeSeekable();
            QCOMPARE(m_fake->position(), 12000);
            m_fake->seek(0);
            QCOMPARE(m_fake->position(), 12000);
            m_clock->advance(2000);
            QCOMPARE(again->recentWatchedTime(), 14.0);
        }

        // Once seekable, a seek of the learner's own is not undone by a late resume; from a start of 0
        // there is nothing to resume.
        for (int startAt : {0, 12}) {
            auto again = shownPlayer(true, {}, startAt);
            again->sliderChanged(0.5, false);
            m_fake->makeSeekable();
            QCOMPARE(m_fake->seekRequests().count(12000), startAt == 12 ? 1 : 0);
            QCOMPARE(m_fake->seekRequests().last(), 90000);
        }
        MediaPlayer::setFactory([this] {
            auto fake = std::make_unique<FakeMediaPlayer>(m_durationMs);
            m_fake = fake.get();
            return fake;
        });
    }

    // Leaving the active state pauses (whichever state it goes to); coming back does not resume.
    void leavingTheActiveStatePauses_data()
    {
        QTest::addColumn<Qt::ApplicationState>("state");
        QTest::newRow("inactive") << Qt::ApplicationInactive;
        QTest::newRow("hidden") << Qt::ApplicationHidden;
        QTest::newRow("suspended") << Qt::ApplicationSuspended;
    }

    void leavingTheActiveStatePauses()
    {
        QFETCH(Qt::ApplicationState, state);
        auto vm = shownPlayer(true);
        m_clock->advance(2000);
        emit qGuiApp->applicationStateChanged(state);
        QVERIFY(!vm->isplaying());
        QVERIFY(!m_fake->isPlaying());
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        m_clock->advance(2000);
        QVERIFY(!vm->isplaying());
        QVERIFY(!m_fake->isPlaying());
        QCOMPARE(m_fake->position(), 2000);
    }

    // Taps: the picture toggles the panel, the panel hides itself; a panel the opener keeps shown
    // stays, and so does its slider observer.
    void tapsShowAndHideThePanel()
    {
        auto vm = shownPlayer(true);
        vm->tapPanel();
        QVERIFY(!vm->showcontrols());
        QCOMPARE(vm->sliderObserverCount(), 0);
        vm->tapPicture();
        QVERIFY(vm->showcontrols());

        vm->setControlsAlwaysShown(true);
        QSignalSpy changed(vm.get(), &VideoPlayerCustomViewModel::showcontrolsChanged);
        vm->tapPicture();
        vm->tapPanel();
        // Through QML's lookup too, which finds this player's taps before the shared ones.
        QVERIFY(QMetaObject::invokeMethod(vm.get(), "tapPicture"));
        QVERIFY(vm->showcontrols());
        QCOMPARE(vm->sliderObserverCount(), 1);
        QCOMPARE(changed.count(), 0);
    }

    // The preview hands the player only text that reads as an address, and always the unlocked
    // placeholder material.
    void thePreviewsAddressRule_data()
    {
        QTest::addColumn<QString>("uurl");
        QTest::addColumn<bool>("showsPlayer");
        QTest::newRow("address") << lessonUrl() << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("spaces") << "not an address" << false;
    }

    void thePreviewsAddressRule()
    {
        QFETCH(QString, uurl);
        QFETCH(bool, showsPlayer);
        SnippetVideoPreviewModel preview;
        preview.setUurl(uurl);
        QCOMPARE(preview.showsPlayer(), showsPlayer);
        VideoPlayerCustomViewModel vm;
        vm.setMaterial(preview.material());
        QVERIFY(!vm.isScrubbingLocked());
    }
};

VELMORA_TEST_MAIN(TestVideoPlayerCustomView)
#include "tst_VideoPlayerCustomView.moc"
