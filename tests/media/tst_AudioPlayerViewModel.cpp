#include "TestMain.h"
#include "base/Clock.h"
#include "media/AudioPlayerViewModel.h"
#include "media/FakeMediaPlayer.h"
#include "player/LearningActivity.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {
constexpr int threeMinutes = 180000;
const QString audioAddress = QStringLiteral("https://127.0.0.1:1/media/audio/lesson.wav");

// What the learning-time tracker heard, in order.
class RecordingActivity : public LearningActivity {
public:
    void setPlaying(QObject *source, bool playing) override { reports.append({source, playing}); }
    QList<QPair<QObject *, bool>> reports;
};
} // namespace

// The audio page's player with a player that plays on a hand-moved clock: the no-audioAddress message, the
// 1 s observer driving the progress, seeking, volume and mute, the recent and maximum listened time,
// and the learning-time tracker hearing of playback only while it plays.
class TestAudioPlayerViewModel : public QObject {
    Q_OBJECT

    ManualClock m_clock;
    RecordingActivity m_activity;
    bool m_streamsFail = false;
    bool m_durationLate = false;

    static FakeMediaPlayer *fake(const AudioPlayerViewModel &vm)
    {
        return qobject_cast<FakeMediaPlayer *>(vm.player());
    }

    // One second of the clock at a time, as the observer sees it.
    void advanceSeconds(int seconds)
    {
        for (int second = 0; second < seconds; ++second)
            m_clock.advance(1000);
    }

private slots:
    void initTestCase()
    {
        m_clock.setNow(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        Clock::setShared(&m_clock);
        LearningActivity::setShared(&m_activity);
        MediaPlayer::setFactory([this] {
            auto player = std::make_unique<FakeMediaPlayer>(threeMinutes);
            player->setStreamsFail(m_streamsFail);
            player->setDurationLate(m_durationLate);
            return player;
        });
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
        m_streamsFail = false;
        m_durationLate = false;
    }

    void startingValues()
    {
        AudioPlayerViewModel vm;
        QCOMPARE(vm.url(), QString());
        QCOMPARE(vm.material(), QVariant());
        QCOMPARE(vm.title(), QString());
        QVERIFY(!vm.hasAddress());
        QVERIFY(!vm.isPlaying());
        QCOMPARE(vm.position(), 0.0);
        QCOMPARE(vm.duration(), 0.0);
        QCOMPARE(vm.progress(), 0.0);
        QCOMPARE(vm.recentListenedTime(), 0.0);
        QCOMPARE(vm.maxListenedTime(), 0.0);
        QVERIFY(!vm.isMuted());
        QCOMPARE(vm.volume(), 1.0);
        QCOMPARE(vm.messageKey(), QStringLiteral("audioNoAddress"));
    }

    // Without a playable audioAddress the page says so, and nothing is loaded or played.
    void noAddressGivesAMessage_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("none") << QString();
        QTest::newRow("blank") << QStringLiteral("   ");
        QTest::newRow("no URL") << QStringLiteral("https://cdn exam.ple/a.wav");
        QTest::newRow("relative") << QStringLiteral("storage/a.wav");
        QTest::newRow("a local file") << QStringLiteral("file:///etc/hostname");
        QTest::newRow("another scheme") << QStringLiteral("ftp://127.0.0.1/a.wav");
    }
    void noAddressGivesAMessage()
    {
        QFETCH(QString, url);
        AudioPlayerViewModel vm;
        vm.setUrl(url);
        QVERIFY(!vm.hasAddress());
        QCOMPARE(vm.messageKey(), QStringLiteral("audioNoAddress"));
        vm.play();
        QVERIFY(!vm.isPlaying());
        QCOMPARE(vm.player(), nullptr);
        QVERIFY(m_activity.reports.isEmpty());
    }

    void anAddressLoadsAndAMissingOneAfterItUnloads()
    {
        AudioPlayerViewModel vm;
        QSignalSpy message(&vm, &AudioPlayerViewModel::messageKeyChanged);
        vm.setUrl(audioAddress);
        QVERIFY(vm.hasAddress());
        QCOMPARE(vm.messageKey(), QString());
        QVERIFY(fake(vm));
        QCOMPARE(vm.player()->source(), QUrl(audioAddress));
        // Handed to the player as the relay's loopback audioAddress, never as the audioAddress itself.
        QCOMPARE(fake(vm)->stream().host(), QStringLiteral("127.0.0.1"));
        QVERIFY(fake(vm)->stream() != QUrl(audioAddress));
        QCOMPARE(vm.duration(), 180.0);
        QCOMPARE(vm.durationText(), QStringLiteral("3:00"));

        vm.play();
        QVERIFY(vm.isPlaying());
        vm.setUrl(QString());
        QVERIFY(!vm.isPlaying());
        QCOMPARE(vm.messageKey(), QStringLiteral("audioNoAddress"));
        QCOMPARE(vm.player(), nullptr);
        QCOMPARE(vm.duration(), 0.0);
    }

    void aFileThatCannotPlayGivesAMessage()
    {
        m_streamsFail = true;
        AudioPlayerViewModel vm;
        vm.setUrl(audioAddress);
        vm.play();
        QTRY_COMPARE(vm.messageKey(), QStringLiteral("audioCannotPlay"));
        QVERIFY(!vm.isPlaying());
        QVERIFY(vm.hasAddress());
    }

    // The observer moves the progress once a second while playing, and not while paused.
    void theObserverMovesTheProgress()
    {
        AudioPlayerViewModel vm;
        vm.setUrl(audioAddress);
        QSignalSpy moved(&vm, &AudioPlayerViewModel::positionChanged);
        vm.play();
        advanceSeconds(3);
        QCOMPARE(vm.position(), 3.0);
        QCOMPARE(vm.positionText(), QStringLiteral("0:03"));
        QVERIFY(std::abs(vm.progress() - 3.0 / 180.0) < 1e-9);
        QCOMPARE(moved.count(), 3);

        // Between two observations the page shows the last one.
        m_clock.advance(500);
        QCOMPARE(vm.position(), 3.0);

        vm.pause();
        QCOMPARE(vm.position(), 3.5);
        advanceSeconds(5);
        QCOMPARE(vm.position(), 3.5);
        QVERIFY(!vm.isPlaying());

        vm.play();
        advanceSeconds(2);
        QCOMPARE(vm.position(), 5.5);
    }

    // A real player learns an MP3's length only as it reads it: the page shows it, and the progress
    // that depends on it, as soon as it comes, not at the next observation.
    void theLengthShowsOnceThePlayerKnowsIt()
    {
        m_durationLate = true;
        AudioPlayerViewModel vm;
        vm.setUrl(audioAddress);
        vm.play();
        advanceSeconds(3);
        QCOMPARE(vm.duration(), 0.0);
        QCOMPARE(vm.progress(), 0.0);
        QCOMPARE(vm.durationText(), QStringLiteral("--:--"));
        QSignalSpy length(&vm, &AudioPlayerViewModel::durationChanged);
        QSignalSpy progress(&vm, &AudioPlayerViewModel::positionChanged);
        fake(vm)->announceDuration();
        QCOMPARE(vm.duration(), 180.0);
        QCOMPARE(vm.durationText(), QStringLiteral("3:00"));
        QVERIFY(length.count() >= 1);
        QVERIFY(progress.count() >= 1);
        QVERIFY(std::abs(vm.progress() - 3.0 / 180.0) < 1e-9);
    }

    void playsToTheEndAndStartsAgain()
    {
        AudioPlayerViewModel vm;
        vm.setUrl(audioAddress);
        vm.seek(178);
        vm.play();
        advanceSeconds(3);
        QVERIFY(!vm.isPlaying());
        QCOMPARE(vm.position(), 180.0);
        QCOMPARE(vm.progress(), 1.0);
        vm.playPause();
        QVERIFY(vm.isPlaying());
        advanceSeconds(1);
        QCOMPARE(vm.position(), 1.0);
    }

    void seeking_data()
    {
        QTest::addColumn<double>("to");
        QTest::addColumn<double>("position");
        QTest::newRow("inside") << 42.0 << 42.0;
        QTest::newRow("a fraction") << 12.25 << 12.25;
        QTest::newRow("before the start") << -5.0 << 0.0;
        QTest::newRow("past the end") << 900.0 << 180.0;
        QTest::newRow("not a number") << double(NAN) << 0.0;
    }
    void seeking()
    {
        QFETCH(double, to);
        QFETCH(double, position);
        AudioPlayerViewModel vm;
        vm.setUrl(audioAddress);
        vm.seek(to);
        QCOMPARE(vm.position(), position);
        QCOMPARE(vm.player()->position(), qint64(position * 1000));
        // Playing on goes on from there.
        if (position < 180) {
            vm.play();
            advanceSeconds(1);
            QCOMPARE(vm.position(), position + 1);
        }
    }

    // Recent is where the learner is; maximum is how far listening got. A seek ahead is no listening.
    void recentAndMaximumListenedTime()
    {
        AudioPlayerViewModel vm;
        vm.setUrl(audioAddress);
        const auto times = [&] { return qMakePair(vm.recentListenedTime(), vm.maxListenedTime()); };
        QCOMPARE(times(), qMakePair(0.0, 0.0));

        vm.play();
        advanceSeconds(5);
        QCOMPARE(times(), qMakePair(5.0, 5.0));

        vm.seek(2);
        QCOMPARE(times(), qMakePair(2.0, 5.0));
        advanceSeconds(2);
        QCOMPARE(times(), qMakePair(4.0, 5.0));
        advanceSeconds(3);
        QCOMPARE(times(), qMakePair(7.0, 7.0));

        vm.seek(100);
        QCOMPARE(times(), qMakePair(100.0, 7.0));
        advanceSeconds(2);
        QCOMPARE(times(), qMakePair(102.0, 102.0));

        // Paused, then a seek back: kept as they were, recent follows.
        vm.pause();
        vm.seek(50);
        QCOMPARE(times(), qMakePair(50.0, 102.0));

        // Another file starts again from nothing.
        vm.setUrl(QStringLiteral("https://127.0.0.1:1/media/audio/other.wav"));
        QCOMPARE(times(), qMakePair(0.0, 0.0));
    }

    void volumeAndMute()
    {
        AudioPlayerViewModel vm;
        vm.setUrl(audioAddress);
        QCOMPARE(vm.volume(), 1.0);
        QVERIFY(!vm.isMuted());
        QSignalSpy volume(&vm, &AudioPlayerViewModel::volumeChanged);
        QSignalSpy muted(&vm, &AudioPlayerViewModel::isMutedChanged);

        vm.setVolume(0.4);
        QCOMPARE(vm.player()->volume(), 0.4);
        QCOMPARE(volume.count(), 1);
        vm.setVolume(3);
        QCOMPARE(vm.volume(), 1.0);
        vm.setVolume(-1);
        QCOMPARE(vm.volume(), 0.0);
        vm.setVolume(0.4);

        vm.toggleMute();
        QVERIFY(vm.isMuted());
        QVERIFY(vm.player()->isMuted());
        QCOMPARE(vm.volume(), 0.4);
        QCOMPARE(muted.count(), 1);
        vm.toggleMute();
        QVERIFY(!vm.isMuted());
    }

    // The tracker hears "playing" exactly while the page plays, and "stopped" when it pauses, ends or
    // goes away playing.
    void theTrackerHearsOnlyWhilePlaying()
    {
        auto vm = std::make_unique<AudioPlayerViewModel>();
        QObject *source = vm.get();
        vm->setUrl(audioAddress);
        vm->seek(170);
        QVERIFY(m_activity.reports.isEmpty());

        vm->play();
        vm->play();
        vm->pause();
        vm->pause();
        vm->playPause();
        advanceSeconds(11);
        QVERIFY(!vm->isPlaying());
        vm->play();
        vm.reset();

        const QList<QPair<QObject *, bool>> expected = {{source, true},  {source, false}, {source, true},
                                                        {source, false}, {source, true},  {source, false}};
        QCOMPARE(m_activity.reports, expected);
    }

    void theTitleComesFromTheMaterial_data()
    {
        QTest::addColumn<QVariant>("material");
        QTest::addColumn<QString>("title");
        QTest::newRow("name") << QVariant(QVariantMap{{QStringLiteral("name"), QStringLiteral("Briefing")}})
                              << QStringLiteral("Briefing");
        QTest::newRow("file name, server keys")
            << QVariant(QVariantMap{{QStringLiteral("details"),
                                     QVariantMap{{QStringLiteral("file_name"), QStringLiteral("b.mp3")}}}})
            << QStringLiteral("b.mp3");
        QTest::newRow("none") << QVariant() << QString();
    }
    void theTitleComesFromTheMaterial()
    {
        QFETCH(QVariant, material);
        QFETCH(QString, title);
        AudioPlayerViewModel vm;
        vm.setMaterial(material);
        QCOMPARE(vm.title(), title);
    }
};

VELMORA_TEST_MAIN(TestAudioPlayerViewModel)
#include "tst_AudioPlayerViewModel.moc"
