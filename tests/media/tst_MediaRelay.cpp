#include "DemoAppFixture.h"
#include "TestMain.h"
#include "api/ApiEndpoint.h"
#include "base/Auth.h"
#include "kit/Console.h"
#include "media/MediaRelay.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QtTest>
#include <TestPaths.h>

// The media relay against the demo server: what a player asks of the loopback address reaches the
// source with its range, comes back with the source's status and range, and carries the learner's
// token only to the API host and port. The relay refuses what is not a registered source's GET or HEAD.
class tst_MediaRelay : public QObject {
    Q_OBJECT

    struct Answer {
        int status = 0;
        QByteArray body;
        QNetworkReply::NetworkError error = QNetworkReply::NoError;
        QHash<QByteArray, QByteArray> headers;
    };

    DemoAppFixture m_demo;
    QNetworkAccessManager m_player;
    QByteArray m_tone;

    // A request as a player sends it to the loopback address.
    Answer ask(const QUrl &url, const QByteArray &method = "GET", const QByteArray &range = QByteArray())
    {
        QNetworkRequest request(url);
        if (!range.isEmpty())
            request.setRawHeader("Range", range);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        QNetworkReply *reply =
            method == "HEAD" ? m_player.head(request) : m_player.sendCustomRequest(request, method);
        QSignalSpy finished(reply, &QNetworkReply::finished);
        if (!reply->isFinished())
            finished.wait(30000);
        Answer answer;
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.body = reply->readAll();
        answer.error = reply->error();
        for (const auto &pair : reply->rawHeaderPairs())
            answer.headers.insert(pair.first.toLower(), pair.second);
        reply->deleteLater();
        return answer;
    }

    QJsonArray mediaHostRequests()
    {
        return m_demo.server.send("GET", QStringLiteral("/__test/media-host"))
            .json()
            .value("result")
            .toArray();
    }

    // What the API host's log says of the requests of one route.
    QList<LoggedRequest> logged(const QString &route)
    {
        QList<LoggedRequest> found;
        for (const LoggedRequest &request : m_demo.server.requests()) {
            if (request.route == route)
                found.append(request);
        }
        return found;
    }

    static QByteArray generated(qint64 offset, qint64 size)
    {
        QByteArray bytes(size, Qt::Uninitialized);
        for (qint64 i = 0; i < size; ++i) {
            const qint64 at = offset + i;
            bytes[i] = char((at + (at >> 10)) & 0xFF);
        }
        return bytes;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_demo.start(&error), qPrintable(error));
        QFile tone(VELMORA_TEST_DATA("/../../../server/media/web/audio/lesson-tone.wav"));
        QVERIFY(tone.open(QIODevice::ReadOnly));
        m_tone = tone.readAll();
        QVERIFY(m_tone.size() > 100000);
        QVERIFY(ApiEndpoint::shared().isApiHost(QUrl(m_demo.server.baseUrl() + QStringLiteral("/"))));
    }

    void init()
    {
        QString error;
        QVERIFY2(m_demo.beginTest(&error), qPrintable(error));
        QVERIFY(m_demo.signInLearner());
        QVERIFY(m_demo.server.clearRequests());
    }

    void cleanup() { m_demo.endTest(); }

    void passesRangesThrough_data()
    {
        QTest::addColumn<QByteArray>("range");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("contentRange");
        QTest::addColumn<qint64>("first");
        QTest::addColumn<qint64>("size");

        const qint64 whole = 176444;
        QTest::newRow("no range") << QByteArray() << 200 << QByteArray() << qint64(0) << whole;
        QTest::newRow("first hundred")
            << QByteArray("bytes=0-99") << 206 << QByteArray("bytes 0-99/176444") << qint64(0) << qint64(100);
        QTest::newRow("to the end") << QByteArray("bytes=170000-") << 206
                                    << QByteArray("bytes 170000-176443/176444") << qint64(170000)
                                    << whole - 170000;
        QTest::newRow("past the end")
            << QByteArray("bytes=200000-") << 416 << QByteArray("bytes */176444") << qint64(0) << qint64(0);
    }

    void passesRangesThrough()
    {
        QFETCH(QByteArray, range);
        QFETCH(int, status);
        QFETCH(QByteArray, contentRange);
        QFETCH(qint64, first);
        QFETCH(qint64, size);

        MediaRelay relay;
        const RelayedSource source =
            relay.add(QUrl(m_demo.server.baseUrl() + QStringLiteral("/media/files/audio/lesson-tone.wav")),
                      QStringLiteral("tone.wav"));
        QVERIFY(source.isValid());
        QCOMPARE(source.url().host(), QStringLiteral("127.0.0.1"));
        QVERIFY(source.url().path().endsWith(QLatin1String("/tone.wav")));

        const Answer answer = ask(source.url(), "GET", range);
        QCOMPARE(answer.status, status);
        QCOMPARE(answer.headers.value("content-range"), contentRange);
        if (status / 100 == 2) {
            QCOMPARE(answer.body.size(), size);
            QVERIFY(answer.body == m_tone.mid(first, size));
            QCOMPARE(answer.headers.value("content-type"), QByteArray("audio/wav"));
            QCOMPARE(answer.headers.value("content-length"), QByteArray::number(size));
        }
        // The source saw the player's range as the player sent it.
        const QList<LoggedRequest> asked = logged(QStringLiteral("mediaFile"));
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().header(QStringLiteral("Range")).toLatin1(), range);
    }

    void answersHeadWithoutBody()
    {
        MediaRelay relay;
        const RelayedSource source =
            relay.add(QUrl(m_demo.server.baseUrl() + QStringLiteral("/media/files/audio/lesson-tone.wav")));
        const Answer answer = ask(source.url(), "HEAD");
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.headers.value("content-length"), QByteArray::number(m_tone.size()));
        QVERIFY(answer.body.isEmpty());
    }

    // Where the token goes: to the API host over TLS only, never to another port of the same machine,
    // never without a signed-in learner.
    void carriesTheTokenOnlyToTheApiHost()
    {
        QStringList lines;
        Console::setSink([&lines](const QString &line) { lines.append(line); });
        const QString token = *ApiEndpoint::shared().bearerToken();

        MediaRelay relay;
        const RelayedSource onApi =
            relay.add(QUrl(m_demo.server.baseUrl() + QStringLiteral("/media/files/audio/lesson-tone.wav")));
        const RelayedSource onMediaHost = relay.add(
            QUrl(m_demo.server.mediaHostUrl() + QStringLiteral("/media/files/audio/lesson-tone.wav")));
        const int hostRequestsBefore = int(mediaHostRequests().size());

        const Answer fromApi = ask(onApi.url(), "GET", "bytes=0-9");
        QCOMPARE(fromApi.status, 206);
        const QList<LoggedRequest> asked = logged(QStringLiteral("mediaFile"));
        QCOMPARE(asked.size(), 1);
        QVERIFY(asked.first().hasHeader(QStringLiteral("Authorization")));

        const Answer fromHost = ask(onMediaHost.url(), "GET", "bytes=0-9");
        QCOMPARE(fromHost.status, 206);
        QVERIFY(fromHost.body == m_tone.left(10));
        const QJsonArray hostRequests = mediaHostRequests();
        QCOMPARE(hostRequests.size(), hostRequestsBefore + 1);
        QCOMPARE(hostRequests.last().toObject().value("authorization").toBool(), false);

        // Signed out: the same source gets no token, and the API host's refusal reaches the player.
        Auth::setUser(std::nullopt);
        const RelayedSource signedOut =
            relay.add(QUrl(m_demo.server.baseUrl() + QStringLiteral("/media/files/audio/lesson-tone.wav")));
        QCOMPARE(ask(signedOut.url()).status, 401);
        QVERIFY(!logged(QStringLiteral("mediaFile")).last().hasHeader(QStringLiteral("Authorization")));

        Console::setSink({});
        for (const QString &line : std::as_const(lines))
            QVERIFY2(!line.contains(token), qPrintable(line));
    }

    // A token renewed while the source is loaded: the API host's refusal of the old one is not the
    // player's answer; the relay asks once more with the present token, and keeps it.
    void asksAgainWithARenewedToken()
    {
        MediaRelay relay;
        const RelayedSource source =
            relay.add(QUrl(m_demo.server.baseUrl() + QStringLiteral("/media/files/audio/lesson-tone.wav")));
        QVERIFY(m_demo.server.expireTokens() > 0);
        QVERIFY(m_demo.signInLearner());

        const Answer answer = ask(source.url(), "GET", "bytes=0-9");
        QCOMPARE(answer.status, 206);
        QVERIFY(answer.body == m_tone.left(10));
        QCOMPARE(logged(QStringLiteral("mediaFile")).size(), 2);

        QVERIFY(m_demo.server.clearRequests());
        QCOMPARE(ask(source.url(), "GET", "bytes=10-19").status, 206);
        QCOMPARE(logged(QStringLiteral("mediaFile")).size(), 1);
    }

    void passesARefusalOfThePresentTokenThrough()
    {
        MediaRelay relay;
        const RelayedSource source =
            relay.add(QUrl(m_demo.server.baseUrl() + QStringLiteral("/media/files/audio/lesson-tone.wav")));
        QVERIFY(m_demo.server.expireTokens() > 0);
        QCOMPARE(ask(source.url()).status, 401);
        QCOMPARE(logged(QStringLiteral("mediaFile")).size(), 2);
    }

    void followsARedirectWithoutTheToken()
    {
        MediaRelay relay;
        const RelayedSource source =
            relay.add(QUrl(m_demo.server.baseUrl() + QStringLiteral("/media/moved/audio/lesson-tone.wav")));
        const int hostRequestsBefore = int(mediaHostRequests().size());

        const Answer answer = ask(source.url(), "GET", "bytes=100-199");
        QCOMPARE(answer.status, 206);
        QVERIFY(answer.body == m_tone.mid(100, 100));

        // The API host was asked with the token, and sent the relay on.
        const QList<LoggedRequest> moved = logged(QStringLiteral("mediaMoved"));
        QCOMPARE(moved.size(), 1);
        QVERIFY(moved.first().hasHeader(QStringLiteral("Authorization")));
        // The media host got the range, and no token.
        const QJsonArray hostRequests = mediaHostRequests();
        QCOMPARE(hostRequests.size(), hostRequestsBefore + 1);
        const QJsonObject last = hostRequests.last().toObject();
        QCOMPARE(last.value("path").toString(), QStringLiteral("/media/files/audio/lesson-tone.wav"));
        QCOMPARE(last.value("range").toString(), QStringLiteral("bytes=100-199"));
        QCOMPARE(last.value("authorization").toBool(), false);
    }

    void streamsASourceOfSeveralMegabytes()
    {
        MediaRelay relay;
        const RelayedSource source =
            relay.add(QUrl(m_demo.server.baseUrl() + QStringLiteral("/media/generated/12mb.bin")));
        const Answer answer = ask(source.url());
        QCOMPARE(answer.status, 200);
        const qint64 size = 12 * 1024 * 1024;
        QCOMPARE(answer.body.size(), size);
        QVERIFY(answer.body == generated(0, size));

        const Answer tail = ask(source.url(), "GET", "bytes=10485760-");
        QCOMPARE(tail.status, 206);
        QVERIFY(tail.body == generated(10485760, size - 10485760));
    }

    void passesAnErrorStatusThrough()
    {
        MediaRelay relay;
        const RelayedSource missing =
            relay.add(QUrl(m_demo.server.baseUrl() + QStringLiteral("/media/files/audio/missing.wav")));
        const Answer answer = ask(missing.url());
        QCOMPARE(answer.status, 404);
        QVERIFY(!answer.body.isEmpty());
    }

    // A source the relay cannot reach at all: the player gets a gateway error, not a hang.
    void answersAnUnreachableSourceWithBadGateway()
    {
        MediaRelay relay;
        // Port 1 of the loopback: nothing listens there.
        const RelayedSource unreachable = relay.add(QUrl(QStringLiteral("https://127.0.0.1:1/lesson.wav")));
        QCOMPARE(ask(unreachable.url()).status, 502);
    }

    void refusesWhatIsNoSource_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("unknown id") << QStringLiteral("/0123456789abcdef0123456789abcdef");
        QTest::newRow("not an id") << QStringLiteral("/lesson-tone.wav");
        QTest::newRow("root") << QStringLiteral("/");
        QTest::newRow("id with a way out") << QStringLiteral("/0123456789abcdef0123456789abcdef/../x");
    }

    void refusesWhatIsNoSource()
    {
        QFETCH(QString, path);
        MediaRelay relay;
        QUrl url;
        url.setScheme(QStringLiteral("http"));
        url.setHost(QStringLiteral("127.0.0.1"));
        url.setPort(relay.port());
        url.setPath(path);
        QCOMPARE(ask(url).status, 404);
        QCOMPARE(m_demo.server.requests().size(), 0);
    }

    void forgetsASourceWhenItsHandleGoes()
    {
        MediaRelay relay;
        RelayedSource source =
            relay.add(QUrl(m_demo.server.baseUrl() + QStringLiteral("/media/files/audio/lesson-tone.wav")));
        const QUrl url = source.url();
        QCOMPARE(relay.sourceCount(), 1);
        QCOMPARE(ask(url, "GET", "bytes=0-0").status, 206);

        RelayedSource moved = std::move(source);
        QCOMPARE(ask(url, "GET", "bytes=0-0").status, 206);
        moved.release();
        QCOMPARE(relay.sourceCount(), 0);
        QCOMPARE(ask(url, "GET", "bytes=0-0").status, 404);
    }

    void refusesOtherMethods_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::newRow("POST") << QByteArray("POST");
        QTest::newRow("PUT") << QByteArray("PUT");
        QTest::newRow("DELETE") << QByteArray("DELETE");
        QTest::newRow("OPTIONS") << QByteArray("OPTIONS");
    }

    void refusesOtherMethods()
    {
        QFETCH(QByteArray, method);
        MediaRelay relay;
        const RelayedSource source =
            relay.add(QUrl(m_demo.server.baseUrl() + QStringLiteral("/media/files/audio/lesson-tone.wav")));
        const Answer answer = ask(source.url(), method);
        QCOMPARE(answer.status, 405);
        QCOMPARE(answer.headers.value("allow"), QByteArray("GET, HEAD"));
        QCOMPARE(m_demo.server.requests().size(), 0);
    }

    void takesHttpAndHttpsSourcesOnly_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("file") << QStringLiteral("file:///etc/hostname");
        QTest::newRow("ftp") << QStringLiteral("ftp://127.0.0.1/lesson.wav");
        QTest::newRow("data") << QStringLiteral("data:audio/wav;base64,UklGRg==");
        QTest::newRow("no host") << QStringLiteral("https:///lesson.wav");
        QTest::newRow("empty") << QString();
    }

    void takesHttpAndHttpsSourcesOnly()
    {
        QFETCH(QString, address);
        MediaRelay relay;
        QVERIFY(!relay.add(QUrl(address)).isValid());
        QCOMPARE(relay.sourceCount(), 0);
    }

    // A player that goes away mid-stream ends the relay's fetch too; the relay serves on.
    void letsAPlayerGoMidStream()
    {
        MediaRelay relay;
        const RelayedSource source =
            relay.add(QUrl(m_demo.server.baseUrl() + QStringLiteral("/media/generated/256mb.bin")));
        QTcpSocket player;
        player.connectToHost(QHostAddress::LocalHost, relay.port());
        QVERIFY(player.waitForConnected(10000));
        player.write("GET " + source.url().path().toLatin1() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        QByteArray received;
        while (received.size() < 2 * 1024 * 1024 && player.waitForReadyRead(30000))
            received += player.readAll();
        QVERIFY(received.startsWith("HTTP/1.1 200"));
        QCOMPARE(relay.connectionCount(), 1);
        player.abort();
        QTRY_COMPARE_WITH_TIMEOUT(relay.connectionCount(), 0, 15000);

        QCOMPARE(ask(source.url(), "GET", "bytes=0-15").body, generated(0, 16));
    }

    void boundsItsConnections()
    {
        MediaRelay relay;
        MediaRelay::Limits limits;
        limits.maxConnections = 2;
        relay.setLimits(limits);
        const RelayedSource source =
            relay.add(QUrl(m_demo.server.baseUrl() + QStringLiteral("/media/files/audio/lesson-tone.wav")));
        QTcpSocket first;
        QTcpSocket second;
        for (QTcpSocket *idle : {&first, &second}) {
            idle->connectToHost(QHostAddress::LocalHost, relay.port());
            QVERIFY(idle->waitForConnected(10000));
        }
        QTRY_COMPARE(relay.connectionCount(), 2);
        QCOMPARE(ask(source.url()).status, 503);
        first.abort();
        QTRY_COMPARE(relay.connectionCount(), 1);
        QCOMPARE(ask(source.url(), "GET", "bytes=0-0").status, 206);
    }

    void closesAPlayerThatSendsNoRequest()
    {
        MediaRelay relay;
        MediaRelay::Limits limits;
        limits.requestTimeoutMs = 300;
        relay.setLimits(limits);
        QTcpSocket silent;
        silent.connectToHost(QHostAddress::LocalHost, relay.port());
        QVERIFY(silent.waitForConnected(10000));
        silent.write("GET /0123");
        QTRY_COMPARE_WITH_TIMEOUT(silent.state(), QAbstractSocket::UnconnectedState, 10000);
        QVERIFY(silent.readAll().startsWith("HTTP/1.1 408"));
    }
};

VELMORA_TEST_MAIN(tst_MediaRelay)
#include "tst_MediaRelay.moc"
