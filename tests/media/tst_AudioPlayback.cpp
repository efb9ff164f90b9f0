#include "../auth/ScreenHarness.h"
#include "EventWait.h"
#include "ImportVelmoraPlugin.h"
#include "TestMain.h"

#include "TestHttpsServer.h"
#include "media/AudioPlayerViewModel.h"
#include "media/MediaPlayer.h"

#include <QFile>
#include <QHash>
#include <QLibrary>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <TestPaths.h>
#include <tuple>

namespace {
// Encodes `seconds` of a test tone into an MP3 at `path` with GStreamer's own LAME encoder
// (gstreamer1.0-plugins-good, which the player needs anyway), reached through the library itself: no
// MP3 is committed, and the file has no header that states its length, as many real ones do not.
// Empty when it worked, else why not.
QString makeMp3(const QString &path, int seconds)
{
    QLibrary gst(QStringLiteral("gstreamer-1.0"), 0);
    if (!gst.load())
        return QStringLiteral("GStreamer cannot be loaded: ") + gst.errorString();
    using Init = void (*)(int *, char ***);
    using ParseLaunch = void *(*)(const char *, void **);
    using SetState = int (*)(void *, int);
    using GetBus = void *(*)(void *);
    using TimedPopFiltered = void *(*)(void *, quint64, int);
    using Unref = void (*)(void *);
    const auto init = reinterpret_cast<Init>(gst.resolve("gst_init"));
    const auto parseLaunch = reinterpret_cast<ParseLaunch>(gst.resolve("gst_parse_launch"));
    const auto setState = reinterpret_cast<SetState>(gst.resolve("gst_element_set_state"));
    const auto getBus = reinterpret_cast<GetBus>(gst.resolve("gst_element_get_bus"));
    const auto pop = reinterpret_cast<TimedPopFiltered>(gst.resolve("gst_bus_timed_pop_filtered"));
    const auto unrefMessage = reinterpret_cast<Unref>(gst.resolve("gst_mini_object_unref"));
    const auto unrefObject = reinterpret_cast<Unref>(gst.resolve("gst_object_unref"));
    if (!init || !parseLaunch || !setState || !getBus || !pop || !unrefMessage || !unrefObject)
        return QStringLiteral("GStreamer lacks a function this test uses");
    init(nullptr, nullptr);
    // 1024 samples a buffer at 44.1 kHz.
    const QByteArray description =
        "audiotestsrc num-buffers=" + QByteArray::number(seconds * 44100 / 1024) +
        " ! audioconvert ! lamemp3enc target=bitrate bitrate=64 cbr=true ! filesink location=\"" +
        QFile::encodeName(path) + '"';
    void *pipeline = parseLaunch(description.constData(), nullptr);
    if (!pipeline)
        return QStringLiteral("No MP3 encoder (lamemp3enc) in GStreamer");
    constexpr int nullState = 1;
    constexpr int playingState = 4;
    constexpr int endOfStream = 1 << 0;
    constexpr int error = 1 << 1;
    setState(pipeline, playingState);
    void *bus = getBus(pipeline);
    void *message = pop(bus, 30ULL * 1000 * 1000 * 1000, endOfStream | error);
    // End or error: the file itself says which (an MP3 of about the expected size worked).
    if (message)
        unrefMessage(message);
    unrefObject(bus);
    setState(pipeline, nullState);
    unrefObject(pipeline);
    QFile made(path);
    const qint64 expected = qint64(seconds) * 64000 / 8;
    if (!made.exists() || made.size() < expected / 2)
        return QStringLiteral("The encoder made no MP3 (%1 bytes)").arg(made.size());
    return QString();
}
} // namespace

// The audio page with the real player: a committed four-second tone, served over HTTPS with byte
// ranges, plays through the media relay in Qt Multimedia (offscreen, no sound device), driven by the
// page's own controls: play, pause, seek and mute.
class TestAudioPlayback : public QObject {
    Q_OBJECT

    TestHttpsServer m_server;
    QByteArray m_tone;
    // Files served besides the tone: path, bytes and type.
    QHash<QByteArray, std::pair<QByteArray, QByteArray>> m_files;
    // Paths served whole whatever the request asks, without byte ranges, as the demo server's
    // storage serves its files.
    QSet<QByteArray> m_wholeOnly;

    // The tone, whole or the asked range (206 with Content-Range), as a file server answers.
    void answer(const RecordedRequest &request, const Responder &responder)
    {
        QByteArray body = m_tone;
        QByteArray type = "audio/wav";
        if (m_files.contains(request.path())) {
            std::tie(body, type) = m_files.value(request.path());
        } else if (request.path() != "/media/lesson-tone.wav") {
            responder.respond(TestResponse::text(404, "missing", "text/plain"));
            return;
        }
        const qint64 size = body.size();
        if (m_wholeOnly.contains(request.path())) {
            responder.respond(TestResponse::text(200, body, type));
            return;
        }
        const QByteArray range = request.header("Range");
        static const QRegularExpression bytes(QStringLiteral("^bytes=(\\d+)-(\\d*)$"));
        const QRegularExpressionMatch match = bytes.match(QString::fromLatin1(range));
        if (!match.hasMatch()) {
            TestResponse whole = TestResponse::text(200, body, type);
            whole.headers.append(qMakePair(QByteArrayLiteral("Accept-Ranges"), QByteArrayLiteral("bytes")));
            responder.respond(whole);
            return;
        }
        const qint64 first = match.captured(1).toLongLong();
        const qint64 last =
            match.captured(2).isEmpty() ? size - 1 : qMin(size - 1, match.captured(2).toLongLong());
        if (first >= size) {
            TestResponse refused = TestResponse::text(416, QByteArray(), type);
            refused.headers.append(
                qMakePair(QByteArrayLiteral("Content-Range"), "bytes */" + QByteArray::number(size)));
            responder.respond(refused);
            return;
        }
        TestResponse part = TestResponse::text(206, body.mid(first, last - first + 1), type);
        part.headers.append(qMakePair(QByteArrayLiteral("Accept-Ranges"), QByteArrayLiteral("bytes")));
        const QByteArray contentRange = "bytes " + QByteArray::number(first) + '-' +
                                        QByteArray::number(last) + '/' + QByteArray::number(size);
        part.headers.append(qMakePair(QByteArrayLiteral("Content-Range"), contentRange));
        responder.respond(part);
    }

private slots:
    void initTestCase()
    {
        QFile tone(VELMORA_TEST_DATA("/lesson-tone.wav"));
        QVERIFY(tone.open(QIODevice::ReadOnly));
        m_tone = tone.readAll();
        QString error;
        QVERIFY2(TestHttpsServer::trustTestCa(&error), qPrintable(error));
        QVERIFY2(m_server.start(&error), qPrintable(error));
        m_server.setHandler([this](const RecordedRequest &request, const Responder &responder) {
            answer(request, responder);
        });
    }

    void theControlsPlayPauseSeekAndMute()
    {
        ScreenHarness screen;
        QString error;
        QVERIFY2(
            screen.load(
                QStringLiteral("AudioPlayerPreview"),
                {{QStringLiteral("url"), m_server.baseUrl() + QStringLiteral("/media/lesson-tone.wav")},
                 {QStringLiteral("material"), QVariantMap{{QStringLiteral("name"), QStringLiteral("Tone")}}}},
                &error),
            qPrintable(error));
        auto *vm = screen.item(QStringLiteral("audioPlayer"))->property("vm").value<AudioPlayerViewModel *>();
        QVERIFY(vm);
        QVERIFY(screen.isShown(QStringLiteral("audioControls")));
        QVERIFY(!screen.isShown(QStringLiteral("audioMessage")));
        QCOMPARE(screen.text(QStringLiteral("audioTitle")), QStringLiteral("Tone"));
        // The player never sees the address itself: it plays the relay's loopback copy.
        QCOMPARE(vm->player()->relayUrl().host(), QStringLiteral("127.0.0.1"));
        QVERIFY(vm->player()->relayUrl().port() != m_server.port());

        QVERIFY(screen.click(QStringLiteral("playPauseButton")));
        QVERIFY2(waitUntil([&] { return vm->isPlaying() && vm->position() > 0.2; }, 20000),
                 qPrintable(vm->messageKey()));
        QVERIFY(waitUntil([&] { return vm->duration() > 3.5; }, 10000));
        QCOMPARE(vm->durationText(), QStringLiteral("0:04"));

        QVERIFY(screen.click(QStringLiteral("playPauseButton")));
        QVERIFY(waitUntil([&] { return !vm->isPlaying(); }, 10000));
        const double pausedAt = vm->position();

        // A click at three quarters of the progress bar seeks there.
        QQuickItem *bar = screen.item(QStringLiteral("progressSlider"));
        const QPointF at = bar->mapToScene(QPointF(bar->width() * 0.75, bar->height() / 2));
        QTest::mouseClick(screen.view(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
        QVERIFY2(waitUntil([&] { return vm->position() > 2.5 && vm->position() < 3.6; }, 10000),
                 qPrintable(QString::number(vm->position())));
        QVERIFY(vm->position() > pausedAt);
        // An arrow key moves a slider on from where it is, a tenth of its length: the key counts as a
        // press, and the volume went to nothing first (the slider took its value from before).
        const double clickedAt = vm->position();
        screen.view()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(screen.view()));
        bar->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(screen.view(), Qt::Key_Right);
        QVERIFY2(waitUntil([&] { return vm->position() > clickedAt + 0.2; }, 10000),
                 qPrintable(QString::number(vm->position())));
        QQuickItem *volume = screen.item(QStringLiteral("volumeSlider"));
        const double loud = vm->volume();
        volume->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(screen.view(), Qt::Key_Left);
        QVERIFY2(qAbs(vm->volume() - (loud - 0.1)) < 0.01, qPrintable(QString::number(vm->volume())));

        QVERIFY(screen.click(QStringLiteral("muteButton")));
        QVERIFY(vm->isMuted());
        QVERIFY(vm->player()->isMuted());
        QVERIFY(screen.click(QStringLiteral("playPauseButton")));
        QVERIFY(waitUntil([&] { return vm->isPlaying(); }, 10000));
        // It plays on to the end, muted, and the page says nothing went wrong.
        QVERIFY(waitUntil([&] { return !vm->isPlaying(); }, 20000));
        QCOMPARE(vm->messageKey(), QString());
        QVERIFY(vm->maxListenedTime() > 3.0);

        // Every request reached the file server without a token (it is no API host).
        QVERIFY(!m_server.requests().isEmpty());
        for (const RecordedRequest &request : m_server.requests())
            QVERIFY(!request.hasHeader("Authorization"));
    }

    // An MP3 whose length the player learns only once it plays, served with byte ranges or whole (as
    // the demo server's storage serves files). Without a length of its material the page shows none
    // until then (not 0:00), and that length once the player knows it; with one, the material's
    // length at once, and the player's once it knows it.
    void anMp3ShowsItsLength_data()
    {
        QTest::addColumn<bool>("ranges");
        QTest::addColumn<bool>("stated");
        QTest::newRow("ranges") << true << false;
        QTest::newRow("served whole") << false << false;
        QTest::newRow("ranges, length stated") << true << true;
        QTest::newRow("served whole, length stated") << false << true;
    }
    void anMp3ShowsItsLength()
    {
        QFETCH(bool, ranges);
        QFETCH(bool, stated);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("lesson.mp3"));
        const QString made = makeMp3(path, 5);
        if (!made.isEmpty())
            QSKIP(qPrintable(made));
        QFile mp3(path);
        QVERIFY(mp3.open(QIODevice::ReadOnly));
        const QByteArray file = ranges ? "/media/lesson.mp3" : "/media/whole/lesson.mp3";
        m_files.insert(file, {mp3.readAll(), "application/octet-stream"});
        if (!ranges)
            m_wholeOnly.insert(file);

        QVariantMap material{{QStringLiteral("name"), QStringLiteral("Lesson")}};
        if (stated)
            material.insert(
                QStringLiteral("details"),
                QVariantMap{{QStringLiteral("source"), QStringLiteral("upload")},
                            {QStringLiteral("duration"), QVariantMap{{QStringLiteral("hours"), 0},
                                                                     {QStringLiteral("minutes"), 0},
                                                                     {QStringLiteral("seconds"), 5}}}});
        ScreenHarness screen;
        QString error;
        QVERIFY2(screen.load(QStringLiteral("AudioPlayerPreview"),
                             {{QStringLiteral("url"), m_server.baseUrl() + QString::fromLatin1(file)},
                              {QStringLiteral("material"), material}},
                             &error),
                 qPrintable(error));
        auto *vm = screen.item(QStringLiteral("audioPlayer"))->property("vm").value<AudioPlayerViewModel *>();
        QVERIFY(vm);
        vm->setMuted(true);
        // Before it plays, GStreamer does not know the length: the page does not claim 0:00, and
        // shows the material's own length when it states one.
        QCOMPARE(screen.text(QStringLiteral("durationText")),
                 stated ? QStringLiteral("0:05") : QStringLiteral("--:--"));
        QVERIFY(screen.click(QStringLiteral("playPauseButton")));
        QVERIFY2(waitUntil([&] { return vm->isPlaying() && vm->position() > 0.2; }, 20000),
                 qPrintable(vm->messageKey()));
        QVERIFY2(waitUntil([&] { return vm->player()->duration() > 0; }, 10000),
                 qPrintable(screen.text(QStringLiteral("durationText"))));
        QCOMPARE(screen.text(QStringLiteral("durationText")), QStringLiteral("0:05"));
        QVERIFY(qAbs(vm->duration() - 5.0) < 0.5);
    }

    void withoutAnAddressThePageSaysSo()
    {
        ScreenHarness screen;
        QString error;
        QVERIFY2(
            screen.load(QStringLiteral("AudioPlayerPreview"), {{QStringLiteral("url"), QString()}}, &error),
            qPrintable(error));
        QVERIFY(screen.isShown(QStringLiteral("audioMessage")));
        QVERIFY(!screen.isShown(QStringLiteral("audioControls")));
        QVERIFY(!screen.text(QStringLiteral("audioMessage")).isEmpty());
    }
};

VELMORA_TEST_MAIN(TestAudioPlayback)
#include "tst_AudioPlayback.moc"
