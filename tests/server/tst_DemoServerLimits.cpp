#include "DemoServerProcess.h"
#include "EventWait.h"
#include "TestMain.h"

#include "kit/Console.h"

#include <QtTest>

#include <QSslSocket>
#include <QTcpSocket>

#include <memory>
#include <vector>

namespace {

// A TLS connection of our own to the server, trusting its CA, for what QNetworkAccessManager will not
// do: stay silent, send half a request, declare a body and never send it.
std::unique_ptr<QSslSocket> openTls(const DemoServerProcess &server)
{
    auto socket = std::make_unique<QSslSocket>();
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificates(QSslCertificate::fromPath(server.caFile()));
    socket->setSslConfiguration(tls);
    QSignalSpy encrypted(socket.get(), &QSslSocket::encrypted);
    socket->connectToHostEncrypted(server.host(), server.port(), QStringLiteral("localhost"));
    if (!encrypted.wait(10000))
        return nullptr;
    return socket;
}

// Reads what the socket gets until it holds `text` or the connection ends; what arrived.
QByteArray readUntil(QSslSocket &socket, const QByteArray &text, int timeoutMs = 10000)
{
    QByteArray received;
    // The caller checks what arrived.
    (void)waitUntil(
        [&] {
            received += socket.readAll();
            return received.contains(text) || socket.state() == QAbstractSocket::UnconnectedState;
        },
        timeoutMs);
    return received + socket.readAll();
}

// A TLS connection that the server may refuse: the socket once it is encrypted, null once it is closed
// (or after the time-out) without that.
std::unique_ptr<QSslSocket> tryTls(const DemoServerProcess &server, int timeoutMs = 10000)
{
    auto socket = std::make_unique<QSslSocket>();
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificates(QSslCertificate::fromPath(server.caFile()));
    socket->setSslConfiguration(tls);
    socket->connectToHostEncrypted(server.host(), server.port(), QStringLiteral("localhost"));
    const bool settled = waitUntil(
        [&] { return socket->isEncrypted() || socket->state() == QAbstractSocket::UnconnectedState; },
        timeoutMs);
    if (!settled || !socket->isEncrypted())
        return nullptr;
    return socket;
}

QByteArray jsonPost(const QByteArray &path, qint64 declaredLength, const QByteArray &extraFields = {})
{
    return "POST " + path + " HTTP/1.1\r\nHost: localhost\r\nContent-Type: application/json\r\n" +
           "Content-Length: " + QByteArray::number(declaredLength) + "\r\n" + extraFields + "\r\n";
}

} // namespace

// What one client may cost the demo server: connections that never start TLS or go silent, bodies
// past the limit, a request log that large requests would grow.
class TestDemoServerLimits : public QObject {
    Q_OBJECT

    // The time-outs short, so that the tests are quick; the cap on pending handshakes small.
    DemoServerProcess m_server;

    static DemoServerProcess::Options quickOptions(int handshakeMs, int pending, int idleMs)
    {
        DemoServerProcess::Options options;
        options.extraArguments = {QStringLiteral("--handshake-timeout"),
                                  QString::number(handshakeMs),
                                  QStringLiteral("--max-pending-handshakes"),
                                  QString::number(pending),
                                  QStringLiteral("--idle-timeout"),
                                  QString::number(idleMs),
                                  QStringLiteral("--request-log-limit"),
                                  QStringLiteral("65536"),
                                  QStringLiteral("--quiet")};
        return options;
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QString error;
        QVERIFY2(m_server.start(quickOptions(60000, 16, 500), &error), qPrintable(error));
    }

    void init()
    {
        QVERIFY(m_server.clearFaults());
        QVERIFY(m_server.clearRequests());
    }

    // Plain TCP connections that never start TLS hold no slot the next client needs; they are closed
    // by the cap on pending handshakes (oldest first) or by the handshake time-out.
    void idleConnectionsDoNotStallTheListener_data()
    {
        QTest::addColumn<int>("handshakeMs");
        QTest::addColumn<int>("pending");
        // How many of the idle connections the server closes.
        QTest::addColumn<int>("closed");
        QTest::newRow("closed by the cap") << 60000 << 16 << 100 - 16;
        QTest::newRow("closed by the time-out") << 300 << 1000 << 100;
    }

    void idleConnectionsDoNotStallTheListener()
    {
        QFETCH(int, handshakeMs);
        QFETCH(int, pending);
        QFETCH(int, closed);

        DemoServerProcess server;
        QString error;
        QVERIFY2(server.start(quickOptions(handshakeMs, pending, 60000), &error), qPrintable(error));
        std::vector<std::unique_ptr<QTcpSocket>> idle;
        for (int i = 0; i < 100; ++i) {
            idle.push_back(std::make_unique<QTcpSocket>());
            idle.back()->connectToHost(server.host(), server.port());
        }
        const auto count = [&idle](QAbstractSocket::SocketState state) {
            return int(std::count_if(idle.cbegin(), idle.cend(),
                                     [state](const auto &socket) { return socket->state() == state; }));
        };
        QTRY_COMPARE_WITH_TIMEOUT(
            count(QAbstractSocket::ConnectedState) + count(QAbstractSocket::UnconnectedState), 100, 10000);

        // A normal client is answered at once, well within the handshake time-out.
        QElapsedTimer clock;
        clock.start();
        const auto reply = server.send("GET", QStringLiteral("/__test/health"), {}, {}, 5000);
        QVERIFY2(reply.status == 200, qPrintable(reply.errorString));
        QVERIFY(clock.elapsed() < 5000);

        QVERIFY(waitUntil([&] { return count(QAbstractSocket::UnconnectedState) >= closed; }, 10000));
        // Past the cap only as many go as make room (one more for the normal client's handshake); the
        // rest still wait for theirs.
        if (closed < 100) {
            QVERIFY(count(QAbstractSocket::UnconnectedState) <= closed + 1);
            QVERIFY(count(QAbstractSocket::ConnectedState) >= pending - 1);
        }
        QCOMPARE(server.send("GET", QStringLiteral("/__test/health"), {}, {}, 5000).status, 200);
    }

    void silentConnectionsAfterTlsTimeOut_data()
    {
        QTest::addColumn<QByteArray>("sent");
        // What the server writes before it closes.
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("nothing sent") << QByteArray() << QByteArray();
        QTest::newRow("half a request line") << QByteArray("GET /__test/hea") << QByteArray("HTTP/1.1 408");
        QTest::newRow("header fields without their end")
            << QByteArray("GET /__test/health HTTP/1.1\r\nHost: localhost\r\n") << QByteArray("HTTP/1.1 408");
        QTest::newRow("half a body") << jsonPost("/api/mobile/login", 100) + "{\"email\":"
                                     << QByteArray("HTTP/1.1 408");
    }

    void silentConnectionsAfterTlsTimeOut()
    {
        QFETCH(QByteArray, sent);
        QFETCH(QByteArray, answer);

        auto socket = openTls(m_server);
        QVERIFY(socket);
        QSignalSpy disconnected(socket.get(), &QSslSocket::disconnected);
        if (!sent.isEmpty())
            socket->write(sent);
        // The idle time-out of this server is half a second.
        QVERIFY(disconnected.wait(10000));
        const QByteArray received = socket->readAll();
        if (answer.isEmpty())
            QVERIFY(received.isEmpty());
        else
            QVERIFY2(received.startsWith(answer), received.constData());
    }

    // A client that sends a header field now and then, never ending its head, is answered 408 and
    // closed once the head has taken longer than its limit, although it never falls silent; another
    // client is served meanwhile.
    void aTricklingHeadIsClosedAfterItsTime()
    {
        DemoServerProcess server;
        DemoServerProcess::Options options = quickOptions(60000, 64, 60000);
        options.extraArguments << QStringLiteral("--head-timeout") << QStringLiteral("1500");
        QString error;
        QVERIFY2(server.start(options, &error), qPrintable(error));
        auto slow = openTls(server);
        QVERIFY(slow);
        QElapsedTimer sinceFirstByte;
        sinceFirstByte.start();
        slow->write("GET /__test/health HTTP/1.1\r\nHost: localhost\r\n");
        int fields = 0;
        QTimer trickle;
        trickle.setInterval(100);
        connect(&trickle, &QTimer::timeout, slow.get(), [&] {
            if (slow->state() == QAbstractSocket::ConnectedState)
                slow->write("X-Field-" + QByteArray::number(++fields) + ": 1\r\n");
        });
        trickle.start();

        QCOMPARE(server.send("GET", QStringLiteral("/__test/health"), {}, {}, 5000).status, 200);
        QCOMPARE(slow->state(), QAbstractSocket::ConnectedState);
        const QByteArray received = readUntil(*slow, "408", 10000);
        QVERIFY2(received.startsWith("HTTP/1.1 408"), received.constData());
        QVERIFY2(sinceFirstByte.elapsed() >= 1500, qPrintable(QString::number(sinceFirstByte.elapsed())));
        // It was still sending when it was cut off: the idle time-out (a minute here) did not close it.
        QVERIFY(fields >= 5);
        QTRY_COMPARE_WITH_TIMEOUT(slow->state(), QAbstractSocket::UnconnectedState, 10000);
        QCOMPARE(server.send("GET", QStringLiteral("/__test/health"), {}, {}, 5000).status, 200);
    }

    // A client that sends its head and then its body a byte now and then, never ending it, is answered
    // 408 and closed once the body has taken longer than its limit, although it never falls silent;
    // another client is served meanwhile.
    void aTricklingBodyIsClosedAfterItsTime_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::newRow("by its length") << jsonPost("/api/mobile/login", 4096);
        QTest::newRow("chunked") << QByteArray("POST /api/mobile/login HTTP/1.1\r\nHost: localhost\r\n"
                                               "Content-Type: application/json\r\n"
                                               "Transfer-Encoding: chunked\r\n\r\n");
    }

    void aTricklingBodyIsClosedAfterItsTime()
    {
        QFETCH(QByteArray, head);
        const bool chunked = head.contains("chunked");
        DemoServerProcess server;
        DemoServerProcess::Options options = quickOptions(60000, 64, 60000);
        options.extraArguments << QStringLiteral("--body-timeout") << QStringLiteral("1500");
        QString error;
        QVERIFY2(server.start(options, &error), qPrintable(error));
        auto slow = openTls(server);
        QVERIFY(slow);
        QElapsedTimer sinceHead;
        sinceHead.start();
        slow->write(head);
        int bytes = 0;
        QTimer trickle;
        trickle.setInterval(100);
        connect(&trickle, &QTimer::timeout, slow.get(), [&] {
            if (slow->state() != QAbstractSocket::ConnectedState)
                return;
            ++bytes;
            slow->write(chunked ? QByteArray("1\r\n \r\n") : QByteArray(" "));
        });
        trickle.start();

        QCOMPARE(server.send("GET", QStringLiteral("/__test/health"), {}, {}, 5000).status, 200);
        QCOMPARE(slow->state(), QAbstractSocket::ConnectedState);
        const QByteArray received = readUntil(*slow, "408", 10000);
        QVERIFY2(received.startsWith("HTTP/1.1 408"), received.constData());
        QVERIFY2(sinceHead.elapsed() >= 1500, qPrintable(QString::number(sinceHead.elapsed())));
        // It was still sending when it was cut off: the idle time-out (a minute here) did not close it.
        QVERIFY(bytes >= 5);
        QTRY_COMPARE_WITH_TIMEOUT(slow->state(), QAbstractSocket::UnconnectedState, 10000);
        QCOMPARE(server.send("GET", QStringLiteral("/__test/health"), {}, {}, 5000).status, 200);
    }

    // A password's hash takes tens of milliseconds. 64 sign-ins sent at once beside idle peers are all
    // answered, and while they are being checked an idle peer's request is answered at once: the
    // hashes keep no connection waiting behind them.
    void signInsLeaveTheServerToTheOtherConnections()
    {
        DemoServerProcess server;
        QString error;
        QVERIFY2(server.start(quickOptions(60000, 64, 60000), &error), qPrintable(error));
        std::vector<std::unique_ptr<QSslSocket>> idle;
        for (int i = 0; i < 8; ++i) {
            idle.push_back(openTls(server));
            QVERIFY(idle.back());
        }
        constexpr int signIns = 64;
        std::vector<std::unique_ptr<QSslSocket>> signing;
        for (int i = 0; i < signIns; ++i) {
            signing.push_back(openTls(server));
            QVERIFY(signing.back());
        }
        const QByteArray form = "email=" + QUrl::toPercentEncoding(DemoServerProcess::demoEmail()) +
                                "&password=" + QUrl::toPercentEncoding(DemoServerProcess::demoPassword());
        const QByteArray login = "POST /api/mobile/login HTTP/1.1\r\nHost: localhost\r\n"
                                 "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                                 QByteArray::number(form.size()) + "\r\n\r\n" + form;
        std::vector<QByteArray> answers(signIns);
        const auto answered = [&] {
            int count = 0;
            for (int i = 0; i < signIns; ++i) {
                answers[i] += signing[i]->readAll();
                count += answers[i].contains("\r\n\r\n") ? 1 : 0;
            }
            return count;
        };
        for (const auto &socket : signing)
            socket->write(login);
        // Once the server is at work on them, an idle peer asks for something quick.
        QVERIFY(waitUntil([&] { return answered() > 0; }, 60000));
        idle.front()->write("GET /__test/health HTTP/1.1\r\nHost: localhost\r\n\r\n");
        const QByteArray health = readUntil(*idle.front(), "\r\n\r\n");
        QVERIFY2(health.startsWith("HTTP/1.1 200"), health.constData());
        const int answeredBeforeHealth = answered();
        // Checked one after another on the server's thread, nearly all would be answered by now.
        QVERIFY2(answeredBeforeHealth <= signIns - 16, qPrintable(QString::number(answeredBeforeHealth)));

        QVERIFY(waitUntil([&] { return answered() == signIns; }, 60000));
        for (const QByteArray &answer : answers)
            QVERIFY2(answer.startsWith("HTTP/1.1 200"), answer.left(200).constData());
        for (const auto &peer : idle)
            QCOMPARE(peer->state(), QAbstractSocket::ConnectedState);
    }

    // One address holds at most its bound of connections: one more is closed before its handshake,
    // the ones it holds are still served, and one of them gone makes room again.
    void aPeerPastItsBoundIsRefused()
    {
        DemoServerProcess server;
        DemoServerProcess::Options options = quickOptions(60000, 64, 60000);
        options.extraArguments << QStringLiteral("--max-connections-per-peer") << QStringLiteral("4");
        QString error;
        QVERIFY2(server.start(options, &error), qPrintable(error));
        std::vector<std::unique_ptr<QSslSocket>> held;
        for (int i = 0; i < 4; ++i) {
            held.push_back(tryTls(server));
            QVERIFY(held.back());
        }
        QVERIFY(!tryTls(server));

        held.front()->write("GET /__test/health HTTP/1.1\r\nHost: localhost\r\n\r\n");
        const QByteArray answer = readUntil(*held.front(), "\r\n\r\n");
        QVERIFY2(answer.startsWith("HTTP/1.1 200"), answer.constData());

        QSignalSpy gone(held.back().get(), &QSslSocket::disconnected);
        held.back()->disconnectFromHost();
        QVERIFY(gone.count() > 0 || gone.wait(10000));
        held.pop_back();
        // The server counts the connection out once it has seen it close.
        std::unique_ptr<QSslSocket> again;
        QVERIFY(waitUntil([&] { return (again = tryTls(server, 2000)) != nullptr; }, 10000));
    }

    // A reply that takes longer than the idle time-out is still delivered: only silence between
    // requests counts.
    void aSlowReplyIsNotAnIdleConnection()
    {
        QVERIFY(m_server.addFault(DemoFault::delay(QStringLiteral("getLanguageList"), 1500)));
        auto socket = openTls(m_server);
        QVERIFY(socket);
        socket->write("GET /api/mobile/languages HTTP/1.1\r\nHost: localhost\r\n\r\n");
        const QByteArray received = readUntil(*socket, "\r\n\r\n");
        QVERIFY2(received.startsWith("HTTP/1.1 401"), received.constData());
    }

    void bodiesPastTheLimitAreRefused_data()
    {
        QTest::addColumn<QByteArray>("head");
        // Bytes of a chunked body sent after the head, in chunks of 1 MiB.
        QTest::addColumn<int>("chunkedMiB");

        const qint64 declared = 400LL * 1024 * 1024;
        QTest::newRow("declared 400 MB") << jsonPost("/api/mobile/login", declared) << 0;
        QTest::newRow("declared 400 MB, expecting 100-continue")
            << jsonPost("/api/mobile/login", declared, "Expect: 100-continue\r\n") << 0;
        QTest::newRow("declared past the limit on a test endpoint")
            << jsonPost("/__test/faults", 16LL * 1024 * 1024 + 1) << 0;
        QTest::newRow("chunked, growing past the limit")
            << QByteArray("POST /api/mobile/login HTTP/1.1\r\nHost: localhost\r\n"
                          "Content-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n")
            << 20;
    }

    void bodiesPastTheLimitAreRefused()
    {
        QFETCH(QByteArray, head);
        QFETCH(int, chunkedMiB);

        auto socket = openTls(m_server);
        QVERIFY(socket);
        QElapsedTimer clock;
        clock.start();
        socket->write(head);
        const QByteArray chunk =
            QByteArray::number(1024 * 1024, 16) + "\r\n" + QByteArray(1024 * 1024, 'x') + "\r\n";
        for (int i = 0; i < chunkedMiB; ++i)
            socket->write(chunk);
        const QByteArray received = readUntil(*socket, "\r\n\r\n", 20000);
        QVERIFY2(received.startsWith("HTTP/1.1 413"), received.left(200).constData());
        if (chunkedMiB == 0)
            QVERIFY2(clock.elapsed() < 5000, "the refusal waited for the body");

        // No request ever held more body bytes than the limit, this one included.
        const auto usage = m_server.usage();
        QVERIFY(usage);
        QCOMPARE(usage->maxBodyBytes, 16LL * 1024 * 1024);
        QVERIFY2(usage->peakBodyBytes <= usage->maxBodyBytes,
                 qPrintable(QString::number(usage->peakBodyBytes)));
        if (chunkedMiB > 0)
            QVERIFY(usage->peakBodyBytes > usage->maxBodyBytes / 2);
        // The server goes on serving.
        QCOMPARE(m_server.send("GET", QStringLiteral("/__test/health")).status, 200);
    }

    void aBodyWithinTheLimitIsRead()
    {
        const QByteArray body = "{\"note\":\"" + QByteArray(2 * 1024 * 1024, 'n') + "\"}";
        const auto reply = m_server.send("POST", QStringLiteral("/api/mobile/login"), body);
        QVERIFY2(reply.status / 100 == 4 && reply.status != 413,
                 qPrintable(QStringLiteral("%1 %2").arg(reply.status).arg(reply.errorString)));
        const auto usage = m_server.usage();
        QVERIFY(usage);
        QVERIFY(usage->peakBodyBytes >= body.size());
        QVERIFY(usage->peakBodyBytes <= usage->maxBodyBytes);
    }

    // Each logged body is cut to a few kilobytes (after its secrets are replaced), and the log keeps
    // only the newest entries within its size, so its dump stays bounded too.
    void theRequestLogStaysWithinItsCaps()
    {
        const QByteArray secret = "hunter2-of-the-log-test";
        // Twice the cut of a logged body. A body past about 16 KiB leaves Qt in two TLS records, and the
        // second waits some 40 ms for the server's delayed acknowledgement, forty times over.
        const QByteArray body =
            "{\"password\":\"" + secret + "\",\"note\":\"" + QByteArray(8 * 1024, 'n') + "\"}";
        for (int i = 0; i < 40; ++i)
            QVERIFY(m_server.send("POST", QStringLiteral("/api/mobile/login?round=%1").arg(i), body).status !=
                    0);

        const QList<LoggedRequest> log = m_server.requests();
        QVERIFY(!log.isEmpty());
        QVERIFY2(log.size() < 40, qPrintable(QString::number(log.size())));
        QCOMPARE(log.constLast().query, QStringLiteral("round=39"));
        for (const LoggedRequest &entry : log) {
            QVERIFY2(entry.body.size() <= 4096 + 64, qPrintable(QString::number(entry.body.size())));
            QVERIFY(entry.body.contains(QStringLiteral("more characters")));
        }
        const QByteArray dump = m_server.requestLogText();
        QVERIFY2(dump.size() <= 65536 + 1024, qPrintable(QString::number(dump.size())));
        QVERIFY(!dump.contains(secret));
        const auto usage = m_server.usage();
        QVERIFY(usage);
        QCOMPARE(usage->requestLogLimit, 65536);
        QVERIFY(usage->requestLogBytes <= usage->requestLogLimit);
    }
};

VELMORA_TEST_GUILESS_MAIN(TestDemoServerLimits)
#include "tst_DemoServerLimits.moc"
