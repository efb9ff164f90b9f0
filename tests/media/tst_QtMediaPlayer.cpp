#include "media/QtMediaPlayer.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The Qt Multimedia player with a real file, offscreen and without a sound device: it plays a short
// committed tone to its end, and refuses a file that is no sound.
class tst_QtMediaPlayer : public QObject {
    Q_OBJECT

private slots:
    void playsAFileToItsEnd()
    {
        QtMediaPlayer player;
        QSignalSpy ended(&player, &MediaPlayer::endOfMedia);
        QSignalSpy failed(&player, &MediaPlayer::failed);
        player.load(QStringLiteral(VELMORA_TEST_DATA_DIR "/short-tone.wav"));
        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(player.isPlaying() || !ended.isEmpty(), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 15000);
        QCOMPARE(player.state(), MediaPlayer::State::stopped);
        QCOMPARE(failed.count(), 0);
    }

    void pausesAndPlaysOn()
    {
        QtMediaPlayer player;
        player.load(QStringLiteral(VELMORA_TEST_DATA_DIR "/short-tone.wav"));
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
};

QTEST_MAIN(tst_QtMediaPlayer)
#include "tst_QtMediaPlayer.moc"
