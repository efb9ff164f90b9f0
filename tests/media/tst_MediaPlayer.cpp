#include "SharedOverride.h"
#include "TestMain.h"
#include "base/Clock.h"
#include "media/FakeMediaPlayer.h"
#include "media/MediaRelay.h"

#include <QSignalSpy>
#include <QtTest>
#include <TestPaths.h>

// The media-player interface, through its fake on a manual clock: the 1 s observer (each second
// while playing, and at once on start, pause, stop and seeks), position, seeks, volume and mute, and
// network sources handed over as the relay's loopback addresses for exactly as long as they are loaded.
class tst_MediaPlayer : public QObject {
    Q_OBJECT

    ManualClock m_clock;
    SharedOverride<Clock> m_sharedClock{m_clock};
    MediaRelay m_relay;
    SharedOverride<MediaRelay> m_sharedRelay{m_relay};

    static QString tone() { return VELMORA_TEST_DATA("/short-tone.wav"); }

    static QList<qint64> observed(const QSignalSpy &spy)
    {
        QList<qint64> positions;
        for (const QList<QVariant> &call : spy)
            positions.append(call.at(0).toLongLong());
        return positions;
    }

private slots:
    void init() { m_clock.setNow(QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC)); }

    void observesEachSecondAndEachChange()
    {
        FakeMediaPlayer player(3500);
        QSignalSpy ticks(&player, &MediaPlayer::timeObserved);
        player.load(tone());
        QCOMPARE(player.duration(), qint64(3500));

        player.play();
        m_clock.advance(1000);
        m_clock.advance(1000);
        m_clock.advance(500);
        player.pause();
        QCOMPARE(observed(ticks), (QList<qint64>{0, 1000, 2000, 2500}));

        // Paused: the clock moves on, the observer is quiet until a seek.
        m_clock.advance(5000);
        QCOMPARE(ticks.count(), 4);
        player.seek(1000);
        QCOMPARE(observed(ticks).last(), 1000);
        QCOMPARE(player.position(), qint64(1000));

        ticks.clear();
        player.play();
        m_clock.advance(1000);
        // The end: the stop is observed at the end, and nothing after.
        m_clock.advance(2000);
        m_clock.advance(3000);
        QCOMPARE(observed(ticks), (QList<qint64>{1000, 2000, 3000, 3500}));
        QCOMPARE(player.state(), MediaPlayer::State::stopped);
    }

    void observesAJumpWhilePlaying()
    {
        FakeMediaPlayer player(10000);
        player.load(tone());
        player.play();
        QSignalSpy ticks(&player, &MediaPlayer::timeObserved);
        m_clock.advance(400);
        player.seekToSecond(7);
        QCOMPARE(observed(ticks), (QList<qint64>{7000}));
        // The cadence stays that of the playback, not of the seek.
        m_clock.advance(600);
        QCOMPARE(observed(ticks), (QList<qint64>{7000, 7600}));
    }

    // At rate 2 each second of the clock plays two; the rate stays through pauses and seeks, the
    // observer keeps to the clock's seconds, and the end comes sooner. A rate not above 0 is ignored.
    void playsAtItsRate()
    {
        FakeMediaPlayer player(10000);
        QSignalSpy rates(&player, &MediaPlayer::rateChanged);
        QSignalSpy ended(&player, &MediaPlayer::endOfMedia);
        player.load(tone());
        QCOMPARE(player.rate(), 1.0);
        player.play();
        m_clock.advance(1000);
        player.setRate(2.0);
        QCOMPARE(rates.count(), 1);
        QSignalSpy ticks(&player, &MediaPlayer::timeObserved);
        m_clock.advance(1000);
        QCOMPARE(observed(ticks), (QList<qint64>{3000}));

        player.pause();
        player.seek(4000);
        player.play();
        player.setRate(0);
        player.setRate(-1);
        QCOMPARE(player.rate(), 2.0);
        QCOMPARE(rates.count(), 1);
        m_clock.advance(2999);
        QVERIFY(ended.isEmpty());
        m_clock.advance(1);
        QCOMPARE(ended.count(), 1);
        QCOMPARE(player.position(), qint64(10000));
    }

    // The pictures go to the output handed over, until it goes.
    void handsItsPicturesToAnOutputUntilItGoes()
    {
        FakeMediaPlayer player;
        auto output = std::make_unique<QObject>();
        player.setVideoOutput(output.get());
        QCOMPARE(player.videoOutput(), output.get());
        QCOMPARE(player.attachedVideoOutput(), output.get());
        output.reset();
        QCOMPARE(player.videoOutput(), nullptr);
        QCOMPARE(player.attachedVideoOutput(), nullptr);
    }

    void boundsItsSeeks_data()
    {
        QTest::addColumn<qint64>("target");
        QTest::addColumn<qint64>("position");
        QTest::newRow("before the start") << qint64(-500) << qint64(0);
        QTest::newRow("inside") << qint64(1234) << qint64(1234);
        QTest::newRow("past the end") << qint64(99000) << qint64(3000);
    }

    void boundsItsSeeks()
    {
        QFETCH(qint64, target);
        QFETCH(qint64, position);
        FakeMediaPlayer player(3000);
        player.load(tone());
        player.seek(target);
        QCOMPARE(player.position(), position);
    }

    void keepsVolumeAndMuteApart()
    {
        FakeMediaPlayer player;
        QSignalSpy volume(&player, &MediaPlayer::volumeChanged);
        QSignalSpy muted(&player, &MediaPlayer::mutedChanged);
        QCOMPARE(player.volume(), 1.0);
        QVERIFY(!player.isMuted());

        player.setVolume(0.4);
        player.setMuted(true);
        QCOMPARE(player.volume(), 0.4);
        QVERIFY(player.isMuted());
        player.setMuted(false);
        QCOMPARE(player.volume(), 0.4);

        player.setVolume(7);
        QCOMPARE(player.volume(), 1.0);
        player.setVolume(-1);
        QCOMPARE(player.volume(), 0.0);
        player.setVolume(0);
        QCOMPARE(volume.count(), 3);
        QCOMPARE(muted.count(), 2);
    }

    // A network source reaches the player only as the relay's loopback address, registered while it
    // is loaded.
    void playsNetworkSourcesThroughTheRelay()
    {
        const QUrl lesson(QStringLiteral("https://media.invalid/course/7/lesson.mp3"));
        auto player = std::make_unique<FakeMediaPlayer>();
        player->loadUrl(lesson);
        QCOMPARE(player->source(), lesson);
        QCOMPARE(player->stream(), player->relayUrl());
        QCOMPARE(player->stream().scheme(), QStringLiteral("http"));
        QCOMPARE(player->stream().host(), QStringLiteral("127.0.0.1"));
        QCOMPARE(player->stream().port(), int(m_relay.port()));
        QVERIFY(player->stream().path().endsWith(QLatin1String("/lesson.mp3")));
        QCOMPARE(m_relay.sourceCount(), 1);

        // Another source replaces it; a local file ends it.
        const QUrl first = player->stream();
        player->loadUrl(QUrl(QStringLiteral("http://media.invalid/other.wav")));
        QVERIFY(player->stream() != first);
        QCOMPARE(m_relay.sourceCount(), 1);
        player->load(tone());
        QCOMPARE(m_relay.sourceCount(), 0);
        QVERIFY(player->relayUrl().isEmpty());

        player->loadUrl(lesson);
        QCOMPARE(m_relay.sourceCount(), 1);
        player.reset();
        QCOMPARE(m_relay.sourceCount(), 0);
    }

    void takesLocalFilesByAddress()
    {
        FakeMediaPlayer player;
        player.loadUrl(QUrl::fromLocalFile(tone()));
        QCOMPARE(player.file(), tone());
        QVERIFY(player.relayUrl().isEmpty());
        QCOMPARE(m_relay.sourceCount(), 0);
    }

    void refusesOtherSchemes_data()
    {
        QTest::addColumn<QUrl>("source");
        QTest::newRow("ftp") << QUrl(QStringLiteral("ftp://media.invalid/lesson.mp3"));
        QTest::newRow("data") << QUrl(QStringLiteral("data:audio/wav;base64,UklGRg=="));
        QTest::newRow("custom") << QUrl(QStringLiteral("velmora://lesson"));
    }

    void refusesOtherSchemes()
    {
        QFETCH(QUrl, source);
        FakeMediaPlayer player;
        player.load(tone());
        QSignalSpy failed(&player, &MediaPlayer::failed);
        player.loadUrl(source);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(m_relay.sourceCount(), 0);
        // Nothing of the earlier source stays playable.
        QCOMPARE(player.duration(), qint64(0));
        player.play();
        QVERIFY(!player.isPlaying());
    }
};

VELMORA_TEST_MAIN(tst_MediaPlayer)
#include "tst_MediaPlayer.moc"
