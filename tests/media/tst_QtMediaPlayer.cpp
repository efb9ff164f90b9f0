#include "DemoAppFixture.h"
#include "TestMain.h"
#include "media/CachingPlayerItem.h"
#include "media/QtMediaPlayer.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVideoFrame>
#include <QVideoSink>
#include <QtTest>
#include <TestPaths.h>

// The Qt Multimedia player with a real file, offscreen and without a sound device: it plays a short
// committed tone to its end, and refuses a file that is no sound. A network source plays from the
// demo server through the media relay (the token going to the API host), and so does a caching item.
class tst_QtMediaPlayer : public QObject {
    Q_OBJECT

    DemoAppFixture m_demo;

    QByteArray lessonTone() const
    {
        QFile tone(VELMORA_TEST_DATA("/../../../server/media/web/audio/lesson-tone.wav"));
        return tone.open(QIODevice::ReadOnly) ? tone.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_demo.start(&error), qPrintable(error));
    }

    void init()
    {
        QString error;
        QVERIFY2(m_demo.beginTest(&error), qPrintable(error));
        QVERIFY(m_demo.signInLearner());
    }

    void cleanup() { m_demo.endTest(); }

    // The demo server's short video, from disk, shows its pictures on the sink handed over, at the
    // rate asked for.
    void showsItsPicturesOnItsVideoOutput()
    {
        QtMediaPlayer player;
        QVideoSink sink;
        QSignalSpy frames(&sink, &QVideoSink::videoFrameChanged);
        QSignalSpy failed(&player, &MediaPlayer::failed);
        player.setMuted(true);
        player.setVideoOutput(&sink);
        QCOMPARE(player.videoOutput(), &sink);
        player.load(VELMORA_TEST_DATA("/../../../server/media/web/video/sample.ogv"));
        player.setRate(2.0);
        QCOMPARE(player.rate(), 2.0);
        player.setRate(0);
        QCOMPARE(player.rate(), 2.0);
        // A start position asked for before the file has loaded holds once it has.
        player.seek(6000);
        QCOMPARE(player.position(), 6000);
        QSignalSpy ticks(&player, &MediaPlayer::timeObserved);
        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(!frames.isEmpty(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 3, 15000);
        // Playback went on from 6 s, not from the start.
        for (const QList<QVariant> &tick : ticks)
            QVERIFY2(tick.at(0).toLongLong() >= 6000, qPrintable(tick.at(0).toString()));
        QVERIFY(sink.videoSize().width() > 0);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(player.rate(), 2.0);
    }

    // The tone lasts four seconds: a seek near its end, then the end, with the player muted.
    void playsANetworkSourceThroughTheRelay()
    {
        QtMediaPlayer player;
        QSignalSpy ended(&player, &MediaPlayer::endOfMedia);
        QSignalSpy failed(&player, &MediaPlayer::failed);
        player.setMuted(true);
        player.loadUrl(QUrl(QStringLiteral("https://%1:%2/media/files/audio/lesson-tone.wav")
                                .arg(m_demo.server.host())
                                .arg(m_demo.server.port())));
        QCOMPARE(player.relayUrl().host(), QStringLiteral("127.0.0.1"));
        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(player.isPlaying(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(player.duration() - 4000) < 100, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(player.position() > 200, 15000);
        player.seek(3300);
        QTRY_VERIFY_WITH_TIMEOUT(player.position() >= 3300 || !ended.isEmpty(), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 15000);
        QVERIFY(player.isMuted());
        QCOMPARE(failed.count(), 0);

        bool withToken = false;
        for (const LoggedRequest &request : m_demo.server.requests()) {
            if (request.route == QLatin1String("mediaFile"))
                withToken = withToken || request.hasHeader(QStringLiteral("Authorization"));
        }
        QVERIFY(withToken);
    }

    void playsACachingItemFromMemory()
    {
        const QByteArray tone = lessonTone();
        QVERIFY(!tone.isEmpty());
        CachingPlayerItem item(tone, "audio/wav", QStringLiteral("wav"));
        QtMediaPlayer player;
        QSignalSpy ended(&player, &MediaPlayer::endOfMedia);
        player.setVolume(0.2);
        player.loadItem(&item);
        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(player.duration() - 4000) < 100, 15000);
        player.seek(3500);
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 15000);
        QCOMPARE(item.status(), CachingPlayerItem::Status::readyToPlay);
        QVERIFY(qAbs(player.volume() - 0.2) < 0.01);
    }
    void playsAFileToItsEnd()
    {
        QtMediaPlayer player;
        QSignalSpy ended(&player, &MediaPlayer::endOfMedia);
        QSignalSpy failed(&player, &MediaPlayer::failed);
        player.load(VELMORA_TEST_DATA("/short-tone.wav"));
        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(player.isPlaying() || !ended.isEmpty(), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 15000);
        QCOMPARE(player.state(), MediaPlayer::State::stopped);
        QCOMPARE(failed.count(), 0);
    }

    void pausesAndPlaysOn()
    {
        QtMediaPlayer player;
        player.load(VELMORA_TEST_DATA("/short-tone.wav"));
        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(player.isPlaying(), 15000);
        player.pause();
        QTRY_COMPARE_WITH_TIMEOUT(player.state(), MediaPlayer::State::paused, 15000);
    }

    void refusesAFileThatIsNoSound()
    {
        QTemporaryDir folder;
        QFile text(folder.filePath(QStringLiteral("notes.wav")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("These are notes, not a sound.");
        text.close();
        QtMediaPlayer player;
        QSignalSpy failed(&player, &MediaPlayer::failed);
        player.load(text.fileName());
        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(!failed.isEmpty(), 15000);
        QVERIFY(!player.isPlaying());
    }

    // Qt Multimedia comes from a library loaded with the first player: without it, or with a library
    // that is not the player's, the player stays stopped and each source fails with the reason.
    void failsEachSourceWithoutItsLibrary_data()
    {
        QTest::addColumn<QString>("library");
        QTest::newRow("no such file") << QStringLiteral("/nonexistent/libvelmora-mediabackend.so");
        QTest::newRow("not the player's library") << QStringLiteral("libz.so.1");
    }

    void failsEachSourceWithoutItsLibrary()
    {
        QFETCH(QString, library);
        QtMediaPlayer player(library);
        QVERIFY(!player.hasBackend());
        QVERIFY(player.backendError().startsWith(QStringLiteral("Qt Multimedia cannot be loaded: ")));
        QSignalSpy failed(&player, &MediaPlayer::failed);
        QVideoSink sink;
        player.setVideoOutput(&sink);
        player.setMuted(true);
        player.setRate(2.0);
        player.load(VELMORA_TEST_DATA("/short-tone.wav"));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), player.backendError());
        player.seek(1000);
        player.play();
        QCOMPARE(player.state(), MediaPlayer::State::stopped);
        QCOMPARE(player.position(), 0);
        QCOMPARE(player.duration(), 0);
        CachingPlayerItem item(lessonTone(), "audio/wav", QStringLiteral("wav"));
        player.loadItem(&item);
        QCOMPARE(failed.count(), 2);
        QCOMPARE(player.state(), MediaPlayer::State::stopped);
    }
};

VELMORA_TEST_MAIN(tst_QtMediaPlayer)
#include "tst_QtMediaPlayer.moc"
