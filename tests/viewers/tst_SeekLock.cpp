#include "TestMain.h"
#include "viewers/SeekLock.h"

#include <QtTest>

#include <limits>
#include <memory>

namespace {
constexpr qint64 noSeek = std::numeric_limits<qint64>::min();

std::unique_ptr<SeekLock> lockOf(const QString &player)
{
    if (player == QLatin1String("uploaded"))
        return std::make_unique<UploadedVideoSeekLock>();
    return std::make_unique<VimeoFileSeekLock>();
}
} // namespace

// The seek rules of both file players as tables: what a slider change (held or let go) and the skip
// buttons ask of the player, for locked and free materials, from the cases the players are known by.
// A ten-minute video unless a row says otherwise.
class TestSeekLock : public QObject {
    Q_OBJECT

private slots:
    void rules_data()
    {
        QTest::addColumn<QString>("player");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<double>("elapsed");
        QTest::addColumn<double>("recent");
        QTest::addColumn<double>("duration");
        // The player's position now, and the position the panel shows (its slider value).
        QTest::addColumn<double>("playing");
        QTest::addColumn<double>("shown");
        // The slider time a change moves to.
        QTest::addColumn<double>("slider");
        QTest::addColumn<bool>("pause");
        QTest::addColumn<qint64>("seekMs");
        QTest::addColumn<bool>("play");
        QTest::addColumn<bool>("refused");

        // The uploaded-file player: a locked slider snaps to the furthest point at whole seconds.
        QTest::newRow("uploaded: locked, released past the furthest point, snaps to it and plays on")
            << "uploaded"
            << "release" << true << 120.0 << 100.0 << 600.0 << 100.0 << 100.0 << 300.0 << false
            << qint64(120000) << true << true;
        QTest::newRow("uploaded: locked, released at 90, goes there")
            << "uploaded"
            << "release" << true << 120.0 << 100.0 << 600.0 << 100.0 << 100.0 << 90.0 << false
            << qint64(90000) << true << false;
        QTest::newRow("uploaded: locked, held past the furthest point, pauses at it")
            << "uploaded"
            << "hold" << true << 120.0 << 100.0 << 600.0 << 100.0 << 100.0 << 300.0 << true << qint64(120000)
            << false << true;
        QTest::newRow("uploaded: locked, dragged within, the picture follows the thumb")
            << "uploaded"
            << "hold" << true << 120.0 << 100.0 << 600.0 << 100.0 << 100.0 << 42.0 << true << qint64(42000)
            << false << false;
        QTest::newRow("uploaded: locked, exactly the furthest point is allowed")
            << "uploaded"
            << "release" << true << 120.0 << 100.0 << 600.0 << 100.0 << 100.0 << 120.0 << false
            << qint64(120000) << true << false;
        QTest::newRow("uploaded: locked, a fractional furthest point snaps to the whole second")
            << "uploaded"
            << "release" << true << 120.4 << 100.0 << 600.0 << 100.0 << 100.0 << 300.0 << false
            << qint64(120000) << true << true;
        QTest::newRow("uploaded: free, held, the picture stays where it plays")
            << "uploaded"
            << "hold" << false << 120.0 << 40.0 << 600.0 << 40.5 << 40.0 << 150.0 << true << qint64(40500)
            << false << false;
        QTest::newRow("uploaded: free, released, seeks exactly")
            << "uploaded"
            << "release" << false << 120.0 << 40.0 << 600.0 << 40.5 << 40.0 << 150.25 << false
            << qint64(150250) << true << false;

        // The video-service file player: a refused target goes back to the last observed position.
        QTest::newRow("vimeo: locked, held past the furthest point, back to the last position")
            << "vimeo"
            << "hold" << true << 120.0 << 100.0 << 600.0 << 100.0 << 100.0 << 150.0 << true << qint64(100000)
            << false << true;
        QTest::newRow("vimeo: locked, released past the furthest point, back to the last position")
            << "vimeo"
            << "release" << true << 120.0 << 100.0 << 600.0 << 100.0 << 100.0 << 300.0 << false
            << qint64(100000) << true << true;
        QTest::newRow("vimeo: locked, released at 90, goes there")
            << "vimeo"
            << "release" << true << 120.0 << 100.0 << 600.0 << 100.0 << 100.0 << 90.0 << false
            << qint64(90000) << true << false;
        QTest::newRow("vimeo: locked, exactly the furthest point is allowed")
            << "vimeo"
            << "release" << true << 120.0 << 100.0 << 600.0 << 100.0 << 100.0 << 120.0 << false
            << qint64(120000) << true << false;
        QTest::newRow("vimeo: free, held, follows the thumb at whole seconds")
            << "vimeo"
            << "hold" << false << 120.0 << 40.0 << 600.0 << 40.5 << 40.0 << 150.4 << true << qint64(150000)
            << false << false;
        QTest::newRow("vimeo: free, released, plays on from the whole second")
            << "vimeo"
            << "release" << false << 120.0 << 40.0 << 600.0 << 40.5 << 40.0 << 150.6 << false
            << qint64(151000) << true << false;

        // The skip buttons, the same in both players.
        for (const char *player : {"uploaded", "vimeo"}) {
            const QByteArray name(player);
            QTest::newRow(name + ": forward, locked, from 105 to 115")
                << player << "forward" << true << 120.0 << 105.0 << 600.0 << 105.0 << 105.0 << 0.0 << false
                << qint64(115000) << false << false;
            QTest::newRow(name + ": forward, locked, from 110 to exactly the furthest point")
                << player << "forward" << true << 120.0 << 110.0 << 600.0 << 110.0 << 110.0 << 0.0 << false
                << qint64(120000) << false << false;
            QTest::newRow(name + ": forward, locked, from 115 to the last position, not 125 nor 120")
                << player << "forward" << true << 120.0 << 116.0 << 600.0 << 116.0 << 115.0 << 0.0 << false
                << qint64(116000) << false << false;
            QTest::newRow(name + ": forward, free, always 10 s on")
                << player << "forward" << false << 120.0 << 115.0 << 600.0 << 115.0 << 115.0 << 0.0 << false
                << qint64(125000) << false << false;
            QTest::newRow(name + ": back, furthest 8, does nothing even at 8")
                << player << "back" << false << 8.0 << 8.0 << 600.0 << 8.0 << 8.0 << 0.0 << false << noSeek
                << false << false;
            QTest::newRow(name + ": back, furthest 9.5, does nothing")
                << player << "back" << true << 9.5 << 9.0 << 600.0 << 9.0 << 9.0 << 0.0 << false << noSeek
                << false << false;
            QTest::newRow(name + ": back, furthest 50 at 4, asks for -6")
                << player << "back" << false << 50.0 << 4.0 << 600.0 << 4.0 << 4.0 << 0.0 << false
                << qint64(-6000) << false << false;
            QTest::newRow(name + ": back, furthest 30 at 25, to 15")
                << player << "back" << true << 30.0 << 25.0 << 600.0 << 25.0 << 25.0 << 0.0 << false
                << qint64(15000) << false << false;
            // Nothing is known of the position while the duration is not.
            for (const char *control : {"hold", "release", "forward", "back"}) {
                QTest::newRow(name + ": duration 0, " + control + " does nothing")
                    << player << control << true << 120.0 << 100.0 << 0.0 << 100.0 << 100.0 << 50.0 << false
                    << noSeek << false << false;
            }
        }
    }

    void rules()
    {
        QFETCH(QString, player);
        QFETCH(QString, control);
        QFETCH(bool, locked);
        QFETCH(double, elapsed);
        QFETCH(double, recent);
        QFETCH(double, duration);
        QFETCH(double, playing);
        QFETCH(double, shown);
        QFETCH(double, slider);
        QFETCH(bool, pause);
        QFETCH(qint64, seekMs);
        QFETCH(bool, play);
        QFETCH(bool, refused);

        SeekContext context;
        context.locked = locked;
        context.elapsedVideoTime = elapsed;
        context.recentWatchedTime = recent;
        context.isplaying = true;
        context.duration = duration;
        context.currentTime = playing;
        context.value = duration > 0 ? float(shown / duration) : 0.0F;
        const float sliderValue = duration > 0 ? float(slider / duration) : 0.5F;

        const std::unique_ptr<SeekLock> lock = lockOf(player);
        SeekAction action;
        if (control == QLatin1String("hold"))
            action = lock->changed(context, sliderValue, true);
        else if (control == QLatin1String("release"))
            action = lock->changed(context, sliderValue, false);
        else if (control == QLatin1String("forward"))
            action = lock->forward(context);
        else
            action = lock->back(context);

        QCOMPARE(action.pause, pause);
        QCOMPARE(action.seekMilliseconds().value_or(noSeek), seekMs);
        QCOMPARE(action.play, play);
        QCOMPARE(action.traces.contains(SeekLock::refusalTrace()), refused);
    }

    // A release resumes playback only when the learner wants it to run.
    void releaseResumesOnlyWhatWasPlaying_data()
    {
        QTest::addColumn<QString>("player");
        QTest::addColumn<bool>("locked");
        QTest::newRow("uploaded, locked") << "uploaded" << true;
        QTest::newRow("uploaded, free") << "uploaded" << false;
        QTest::newRow("vimeo, locked") << "vimeo" << true;
        QTest::newRow("vimeo, free") << "vimeo" << false;
    }
    void releaseResumesOnlyWhatWasPlaying()
    {
        QFETCH(QString, player);
        QFETCH(bool, locked);
        SeekContext context;
        context.locked = locked;
        context.elapsedVideoTime = 120;
        context.recentWatchedTime = 100;
        context.duration = 600;
        context.isplaying = false;
        const SeekAction action = lockOf(player)->changed(context, 0.5F, false);
        QVERIFY(action.seekTo.has_value());
        QVERIFY(!action.play);
        QVERIFY(!action.pause);
    }
};

VELMORA_TEST_APPLESS_MAIN(TestSeekLock)
#include "tst_SeekLock.moc"
