#include "DemoAppFixture.h"
#include "TestMain.h"

#include "base/Auth.h"
#include "kit/Console.h"
#include "media/MediaPlayer.h"
#include "viewers/VMVideoPlayerViewModel.h"
#include "viewers/VideoPlayerCustomViewModel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QVideoFrame>
#include <QVideoSink>
#include <QtTest>

// The file players against the demo server with Qt Multimedia, offscreen and without a sound device:
// the uploaded lesson video plays through the media relay with the token on its requests to the API
// host and shows frames; the same file from the media host (the file link) plays with no token at
// all; and without a stored user no player is made and nothing is fetched.
class TestUploadedVideoEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_demo;

    QList<LoggedRequest> logged(const QString &route)
    {
        QList<LoggedRequest> found;
        for (const LoggedRequest &request : m_demo.server.requests()) {
            if (request.route == route)
                found.append(request);
        }
        return found;
    }

    // The lesson video, on the API host (where the relay fetches it with the token).
    QString lessonOnTheApiHost()
    {
        return m_demo.server.baseUrl() + QStringLiteral("/media/files/video/viewers-lesson.mp4");
    }

    // Shows the player's frames in `sink` and starts it, muted.
    template <typename Model> static void playInto(Model &vm, QVideoSink &sink)
    {
        vm.player()->setVideoOutput(&sink);
        vm.player()->setMuted(true);
        vm.appear();
    }

    QJsonArray mediaHostRequests()
    {
        return m_demo.server.send("GET", QStringLiteral("/__test/media-host"))
            .json()
            .value("result")
            .toArray();
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_demo.start(&error), qPrintable(error));
        MediaPlayer::setFactory({});
    }

    void init()
    {
        QString error;
        QVERIFY2(m_demo.beginTest(&error), qPrintable(error));
        QVERIFY(m_demo.server.clearRequests());
    }

    void cleanup()
    {
        Console::setSink({});
        m_demo.endTest();
    }

    // The first video of the run (the media library and GStreamer start with it) resumes at the stored
    // point, not at 0:00: playback that starts before the source can seek still lands there.
    void theFirstVideoOfARunResumesWhereTheLearnerStopped()
    {
        QVERIFY(m_demo.signInLearner());
        VideoPlayerCustomViewModel vm;
        vm.setShowcontrols(true);
        vm.setStartAt(12);
        vm.setUrl(lessonOnTheApiHost());
        QVERIFY(vm.player());
        QVideoSink sink;
        QSignalSpy frames(&sink, &QVideoSink::videoFrameChanged);
        playInto(vm, sink);
        QTRY_VERIFY_WITH_TIMEOUT(!frames.isEmpty(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(vm.player()->isSeekable(), 20000);
        // From 0:00 it could not be past 0:13 this soon.
        QTRY_VERIFY2_WITH_TIMEOUT(vm.player()->position() >= 13000,
                                  qPrintable(QString::number(vm.player()->position())), 6000);
        QVERIFY(vm.player()->position() < 60000);
        QTRY_VERIFY_WITH_TIMEOUT(vm.recentWatchedTime() >= 13, 5000);
    }

    // The uploaded video, on the API host: every request of the relay carries the token.
    void theUploadedVideoPlaysThroughTheRelayWithTheToken()
    {
        QVERIFY(m_demo.signInLearner());
        QStringList traces;
        Console::setSink([&traces](const QString &line) { traces.append(line); });
        VideoPlayerCustomViewModel vm;
        vm.setShowcontrols(true);
        vm.setStartAt(95);
        vm.setUrl(lessonOnTheApiHost());
        QVERIFY(vm.player());
        QVideoSink sink;
        QSignalSpy frames(&sink, &QVideoSink::videoFrameChanged);
        playInto(vm, sink);
        QCOMPARE(vm.player()->relayUrl().host(), QStringLiteral("127.0.0.1"));

        QTRY_VERIFY_WITH_TIMEOUT(!frames.isEmpty(), 20000);
        QTRY_VERIFY2_WITH_TIMEOUT(qAbs(vm.player()->duration() - 180000) < 1000,
                                  qPrintable(QString::number(vm.player()->duration())), 20000);
        QCOMPARE(vm.durationText(), QStringLiteral("3:00"));
        // It resumes where the learner stopped; the observer reports as it plays and the furthest point
        // follows.
        QTRY_VERIFY2_WITH_TIMEOUT(vm.recentWatchedTime() >= 96,
                                  qPrintable(QString::number(vm.recentWatchedTime())), 20000);
        QVERIFY(vm.recentWatchedTime() < 120);
        QVERIFY(vm.elapsedVideoTime() >= vm.recentWatchedTime());
        QVERIFY(vm.isplaying());

        const QList<LoggedRequest> requests = logged(QStringLiteral("mediaFile"));
        QVERIFY(!requests.isEmpty());
        for (const LoggedRequest &request : requests) {
            QCOMPARE(request.path, QStringLiteral("/media/files/video/viewers-lesson.mp4"));
            QVERIFY(request.hasHeader(QStringLiteral("Authorization")));
        }
        // Traces carry positions: never the token, nor the address.
        Console::setSink({});
        const QString token = Auth::token().value_or(QString());
        QVERIFY(!token.isEmpty());
        QVERIFY(traces.filter(QStringLiteral("recent video time")).size() >= 1);
        QCOMPARE(traces.filter(token).size(), 0);
        QCOMPARE(traces.filter(QStringLiteral("viewers-lesson")).size(), 0);
    }

    // The file link, on the media host (the second port): the file-link player sends no token, even
    // with a learner signed in.
    void theFileLinkPlaysFromTheMediaHostWithoutAToken()
    {
        QVERIFY(m_demo.signInLearner());
        const int before = int(mediaHostRequests().size());
        VMVideoPlayerViewModel vm;
        vm.setUrl(m_demo.server.mediaHostUrl() + QStringLiteral("/media/files/video/viewers-lesson.mp4"));
        QVERIFY(vm.player());
        QVideoSink sink;
        QSignalSpy frames(&sink, &QVideoSink::videoFrameChanged);
        playInto(vm, sink);
        QTRY_VERIFY_WITH_TIMEOUT(!frames.isEmpty(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(vm.recentWatchedTime() >= 1, 20000);
        QCOMPARE(vm.durationText(), QStringLiteral("3:00"));

        const QJsonArray requests = mediaHostRequests();
        QVERIFY(requests.size() > before);
        for (qsizetype i = before; i < requests.size(); ++i) {
            const QJsonObject request = requests.at(i).toObject();
            QCOMPARE(request.value("path").toString(),
                     QStringLiteral("/media/files/video/viewers-lesson.mp4"));
            QCOMPARE(request.value("authorization").toBool(), false);
        }
        QVERIFY(logged(QStringLiteral("mediaFile")).isEmpty());
    }

    // Without a stored user no player is made: nothing is fetched.
    void withoutAStoredUserThereIsNoPlayer()
    {
        Auth::setUser(std::nullopt);
        VideoPlayerCustomViewModel vm;
        vm.setUrl(lessonOnTheApiHost());
        vm.appear();
        QVERIFY(!vm.player());
        QVERIFY(!vm.isplaying());
        QCOMPARE(vm.durationText(), QStringLiteral("00:00"));
        QVERIFY(logged(QStringLiteral("mediaFile")).isEmpty());
    }
};

VELMORA_TEST_MAIN(TestUploadedVideoEndToEnd)
#include "tst_UploadedVideoEndToEnd.moc"
