#include "../auth/ScreenHarness.h"
#include "EventWait.h"
#include "ImportVelmoraPlugin.h"
#include "TestMain.h"

#include "TestHttpsServer.h"
#include "media/AudioPlayerViewModel.h"
#include "media/MediaPlayer.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

// The audio page with the real player: a committed four-second tone, served over HTTPS with byte
// ranges, plays through the media relay in Qt Multimedia (offscreen, no sound device), driven by the
// page's own controls: play, pause, seek and mute.
class TestAudioPlayback : public QObject {
    Q_OBJECT

    TestHttpsServer m_server;
    QByteArray m_tone;

    // The tone, whole or the asked range (206 with Content-Range), as a file server answers.
    void answer(const RecordedRequest &request, const Responder &responder)
    {
        if (request.path() != "/media/lesson-tone.wav") {
            responder.respond(TestResponse::text(404, "missing", "text/plain"));
            return;
        }
        const qint64 size = m_tone.size();
        const QByteArray range = request.header("Range");
        static const QRegularExpression bytes(QStringLiteral("^bytes=(\\d+)-(\\d*)$"));
        const QRegularExpressionMatch match = bytes.match(QString::fromLatin1(range));
        if (!match.hasMatch()) {
            TestResponse whole = TestResponse::text(200, m_tone, "audio/wav");
            whole.headers.append(qMakePair(QByteArrayLiteral("Accept-Ranges"), QByteArrayLiteral("bytes")));
            responder.respond(whole);
            return;
        }
        const qint64 first = match.captured(1).toLongLong();
        const qint64 last =
            match.captured(2).isEmpty() ? size - 1 : qMin(size - 1, match.captured(2).toLongLong());
        if (first >= size) {
            TestResponse refused = TestResponse::text(416, QByteArray(), "audio/wav");
            refused.headers.append(
                qMakePair(QByteArrayLiteral("Content-Range"), "bytes */" + QByteArray::number(size)));
            responder.respond(refused);
            return;
        }
        TestResponse part = TestResponse::text(206, m_tone.mid(first, last - first + 1), "audio/wav");
        part.headers.append(qMakePair(QByteArrayLiteral("Accept-Ranges"), QByteArrayLiteral("bytes")));
        const QByteArray contentRange = "bytes " + QByteArray::number(first) + '-' +
                                        QByteArray::number(last) + '/' + QByteArray::number(size);
        part.headers.append(qMakePair(QByteArrayLiteral("Content-Range"), contentRange));
        responder.respond(part);
    }

private slots:
    void initTestCase()
    {
        QFile tone(QStringLiteral(VELMORA_TEST_DATA_DIR "/lesson-tone.wav"));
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
