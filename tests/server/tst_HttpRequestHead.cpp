#include "EventWait.h"
#include "TestMain.h"

#include "common/HttpHead.h"
#include "media/MediaRelay.h"
#include "server/kit/HttpsServer.h"

#include <QtTest>

#include <QSslSocket>
#include <QTcpSocket>

#include <memory>

namespace {

// The demo server's bound on a request line and its header fields.
constexpr qsizetype headBound = 64 * 1024;
// A head still coming: nothing answers it yet.
constexpr int stillComing = -1;

QString headTestCertificates()
{
    return qEnvironmentVariable("VELMORA_TEST_CERT_DIR");
}

// The status of the first reply in what arrived; 0 without one.
int replyStatus(const QByteArray &received)
{
    if (!received.startsWith("HTTP/1.1 "))
        return 0;
    return received.mid(9, 3).toInt();
}

// Sends the bytes and reads until a whole reply head has come or the connection ends.
QByteArray sendHead(QAbstractSocket &socket, const QByteArray &bytes)
{
    socket.write(bytes);
    QByteArray received;
    // The caller checks what arrived.
    (void)waitUntil(
        [&] {
            received += socket.readAll();
            return received.contains("\r\n\r\n") || socket.state() == QAbstractSocket::UnconnectedState;
        },
        10000);
    return received;
}

} // namespace

// One reader of request heads serves the demo server and the media relay: the same bytes are taken
// or refused alike, with the same status, and the reader's own answer says why.
class TestHttpRequestHead : public QObject {
    Q_OBJECT

    QSslConfiguration m_tls;
    HttpsServer m_server;
    MediaRelay m_relay;

    // `refusal` is the status a refused head gets, 0 for one taken, stillComing for one not yet whole.
    static void heads()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("refusal");
        const QByteArray line = "GET /a HTTP/1.1\r\n";
        const QByteArray host = "Host: localhost\r\n";
        QTest::newRow("a request line and a field") << line + host + "\r\n" << 0;
        QTest::newRow("a request line alone") << line + "\r\n" << 0;
        QTest::newRow("empty lines before the request line") << "\r\n\r\n" + line + host + "\r\n" << 0;
        QTest::newRow("HTTP/1.0") << QByteArray("GET /a HTTP/1.0\r\n" + host + "\r\n") << 0;
        QTest::newRow("a field with an empty value") << line + "X-Empty:\r\n" + host + "\r\n" << 0;
        QTest::newRow("white space around a field") << line + "Host :  localhost \r\n\r\n" << 0;
        QTest::newRow("a line ended by LF alone") << QByteArray("GET /a HTTP/1.1\n" + host + "\r\n") << 0;
        QTest::newRow("a head of exactly the bound")
            << line + "X-Fill: " + QByteArray(headBound - line.size() - 8, 'x') + "\r\n\r\n"
            << 0;

        QTest::newRow("two parts in the request line") << QByteArray("GET /a\r\n" + host + "\r\n") << 400;
        QTest::newRow("four parts in the request line")
            << QByteArray("GET /a b HTTP/1.1\r\n" + host + "\r\n") << 400;
        QTest::newRow("two spaces in the request line")
            << QByteArray("GET  /a HTTP/1.1\r\n" + host + "\r\n") << 400;
        QTest::newRow("a space after the version")
            << QByteArray("GET /a HTTP/1.1 \r\n" + host + "\r\n") << 400;
        QTest::newRow("no method") << QByteArray(" /a HTTP/1.1\r\n" + host + "\r\n") << 400;
        QTest::newRow("no target") << QByteArray("GET  HTTP/1.1\r\n" + host + "\r\n") << 400;
        QTest::newRow("HTTP/2") << QByteArray("GET /a HTTP/2.0\r\n" + host + "\r\n") << 400;
        QTest::newRow("another protocol") << QByteArray("GET /a FTP/1.1\r\n" + host + "\r\n") << 400;
        QTest::newRow("the version in lower case")
            << QByteArray("GET /a http/1.1\r\n" + host + "\r\n") << 400;
        QTest::newRow("a field without a colon") << line + "Host localhost\r\n\r\n" << 400;
        QTest::newRow("a field without a name") << line + ": localhost\r\n\r\n" << 400;
        QTest::newRow("a folded field") << line + host + " continued\r\n\r\n" << 400;
        QTest::newRow("bytes that are no request") << QByteArray("\x16\x03\x01\x02\x00\r\n\r\n", 9) << 400;

        QTest::newRow("a head one byte past the bound")
            << line + "X-Fill: " + QByteArray(headBound - line.size() - 8 + 1, 'x') + "\r\n\r\n"
            << 431;
        QTest::newRow("a head past the bound without its end")
            << line + "X-Fill: " + QByteArray(headBound, 'x') << 431;

        QTest::newRow("a head without its end") << line + host << stillComing;
        QTest::newRow("empty lines alone") << QByteArray("\r\n\r\n") << stillComing;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(HttpsServer::loadTls(headTestCertificates(), &m_tls, &error), qPrintable(error));
        m_server.setHandler([](const HttpRequest &, const HttpResponder &responder) {
            responder.respond({200, {}, "taken"});
        });
        QVERIFY2(m_server.listen(m_tls, QHostAddress::LocalHost, 0, &error) != 0, qPrintable(error));
        MediaRelay::Limits limits;
        limits.maxHeaderBytes = int(headBound);
        m_relay.setLimits(limits);
        QVERIFY(m_relay.port() != 0);
    }

    void theReaderSaysWhy_data() { heads(); }

    void theReaderSaysWhy()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, refusal);
        const HttpHeadRead read = HttpHead::read(bytes + "body", headBound);
        QCOMPARE(read.refusal(), qMax(0, refusal));
        const HttpHeadRead::Outcome expected = refusal == 400   ? HttpHeadRead::Outcome::malformed
                                               : refusal == 431 ? HttpHeadRead::Outcome::tooLarge
                                               : refusal == 0   ? HttpHeadRead::Outcome::complete
                                                                : HttpHeadRead::Outcome::incomplete;
        QCOMPARE(read.outcome, expected);
        if (expected != HttpHeadRead::Outcome::complete)
            return;
        QCOMPARE(read.head.method, QByteArray("GET"));
        QCOMPARE(read.head.target, QByteArray("/a"));
        QVERIFY(read.head.version.startsWith("HTTP/1."));
        // The body starts just past the head's end.
        QCOMPARE(read.end, bytes.size());
        for (const auto &[name, value] : read.head.headers) {
            QVERIFY(!name.isEmpty());
            QCOMPARE(name, name.trimmed());
            QCOMPARE(value, value.trimmed());
        }
    }

    void theDemoServerAnswersAsTheReaderSays_data() { heads(); }

    void theDemoServerAnswersAsTheReaderSays()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, refusal);
        if (refusal == stillComing)
            QSKIP("a head still coming waits for its time-out");
        QSslSocket socket;
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(QSslCertificate::fromPath(headTestCertificates() + QStringLiteral("/ca.crt")));
        socket.setSslConfiguration(tls);
        QSignalSpy encrypted(&socket, &QSslSocket::encrypted);
        socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), m_server.port(),
                                      QStringLiteral("localhost"));
        QVERIFY(encrypted.wait(10000));
        const QByteArray received = sendHead(socket, bytes);
        QCOMPARE(replyStatus(received), refusal == 0 ? 200 : refusal);
    }

    void theMediaRelayAnswersAsTheReaderSays_data() { heads(); }

    void theMediaRelayAnswersAsTheReaderSays()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, refusal);
        if (refusal == stillComing)
            QSKIP("a head still coming waits for its time-out");
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, m_relay.port());
        QVERIFY(socket.waitForConnected(10000));
        const QByteArray received = sendHead(socket, bytes);
        // A head it takes asks for "/a", which is no source of the relay's.
        QCOMPARE(replyStatus(received), refusal == 0 ? 404 : refusal);
    }
};

VELMORA_TEST_GUILESS_MAIN(TestHttpRequestHead)
#include "tst_HttpRequestHead.moc"
