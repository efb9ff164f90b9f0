#include "EventWait.h"
#include "TestMain.h"
#include "server/kit/HttpsServer.h"

#include <QtTest>

#include <QElapsedTimer>
#include <QSslSocket>
#include <QTcpSocket>
#include <QThread>

#include <atomic>
#include <memory>
#include <vector>

namespace {

QString certificateFolder()
{
    return qEnvironmentVariable("VELMORA_TEST_CERT_DIR");
}

// The bodies of the whole replies in `received`, in order; what is left of a reply still coming stays.
QList<QByteArray> takeReplies(QByteArray *received)
{
    QList<QByteArray> bodies;
    for (;;) {
        const qsizetype headEnd = received->indexOf("\r\n\r\n");
        if (headEnd < 0)
            return bodies;
        const QByteArray head = received->left(headEnd).toLower();
        const qsizetype field = head.indexOf("\r\ncontent-length: ");
        if (field < 0)
            return bodies;
        const qsizetype lineEnd = head.indexOf("\r\n", field + 2);
        const qsizetype length = head.mid(field + 18, lineEnd < 0 ? -1 : lineEnd - field - 18).toLongLong();
        if (received->size() < headEnd + 4 + length)
            return bodies;
        bodies.append(received->mid(headEnd + 4, length));
        received->remove(0, headEnd + 4 + length);
    }
}

QByteArray get(const QByteArray &target)
{
    return "GET " + target + " HTTP/1.1\r\nHost: localhost\r\n\r\n";
}

// Threads to serve connections on, running until they go (after the server that uses them).
class ConnectionThreads {
public:
    explicit ConnectionThreads(int count)
    {
        for (int i = 0; i < count; ++i) {
            m_threads.push_back(std::make_unique<QThread>());
            m_threads.back()->start();
        }
    }
    ~ConnectionThreads()
    {
        for (const auto &thread : m_threads) {
            thread->quit();
            thread->wait();
        }
    }
    QList<QThread *> threads() const
    {
        QList<QThread *> list;
        for (const auto &thread : m_threads)
            list.append(thread.get());
        return list;
    }

private:
    std::vector<std::unique_ptr<QThread>> m_threads;
};

} // namespace

// How the kit's HTTPS server takes the requests of one keep-alive connection: one at a time and in
// order, whether each is answered inside its handler or later (from another thread too, where the
// connection is served on a thread of its own), and how long a connection may stay silent.
class TestHttpsConnections : public QObject {
    Q_OBJECT

    QSslConfiguration m_tls;

    std::unique_ptr<QSslSocket> connectTo(const HttpsServer &server)
    {
        auto socket = std::make_unique<QSslSocket>();
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(QSslCertificate::fromPath(certificateFolder() + QStringLiteral("/ca.crt")));
        socket->setSslConfiguration(tls);
        QSignalSpy encrypted(socket.get(), &QSslSocket::encrypted);
        socket->connectToHostEncrypted(QStringLiteral("127.0.0.1"), server.port(),
                                       QStringLiteral("localhost"));
        if (!encrypted.wait(10000))
            return nullptr;
        return socket;
    }

    // Reads replies until there are `count` or the connection ends.
    static QList<QByteArray> readReplies(QSslSocket &socket, qsizetype count)
    {
        QByteArray received;
        QList<QByteArray> bodies;
        // The caller compares what arrived.
        (void)waitUntil(
            [&] {
                received += socket.readAll();
                bodies += takeReplies(&received);
                return bodies.size() >= count || socket.state() == QAbstractSocket::UnconnectedState;
            },
            10000);
        return bodies;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(HttpsServer::loadTls(certificateFolder(), &m_tls, &error), qPrintable(error));
    }

    void pipelinedRequestsAreAnsweredInOrder_data()
    {
        QTest::addColumn<int>("count");
        // Every n-th request is answered on a later turn of the event loop instead of inside its
        // handler; 0 for none.
        QTest::addColumn<int>("laterEvery");
        // Threads the server serves its connections on (a later answer comes from the test's
        // thread, another one); 0 for none.
        QTest::addColumn<int>("threads");
        QTest::newRow("three, answered at once") << 3 << 0 << 0;
        QTest::newRow("more than one read takes, answered at once") << 50 << 0 << 0;
        QTest::newRow("some answered later") << 50 << 7 << 0;
        QTest::newRow("each answered later") << 12 << 1 << 0;
        QTest::newRow("on a thread, answered at once") << 50 << 0 << 3;
        QTest::newRow("on a thread, some answered from another") << 50 << 7 << 3;
        QTest::newRow("on a thread, each answered from another") << 12 << 1 << 3;
    }

    // Requests sent together on one connection each reach the handler only once the one before is
    // answered, and the replies come back in the order the requests were sent. Served on a thread,
    // every request of the connection reaches the handler on that one thread.
    void pipelinedRequestsAreAnsweredInOrder()
    {
        QFETCH(int, count);
        QFETCH(int, laterEvery);
        QFETCH(int, threads);

        const ConnectionThreads connectionThreads(threads);
        HttpsServer server;
        server.setConnectionThreads(connectionThreads.threads());
        std::atomic<int> handled = 0;
        std::atomic<bool> overlapped = false;
        std::atomic<bool> answering = false;
        std::atomic<QThread *> handlerThread = nullptr;
        std::atomic<bool> threadChanged = false;
        server.setHandler([&](const HttpRequest &request, const HttpResponder &responder) {
            QThread *expected = nullptr;
            if (!handlerThread.compare_exchange_strong(expected, QThread::currentThread()) &&
                expected != QThread::currentThread())
                threadChanged = true;
            overlapped = overlapped || answering;
            const int number = ++handled;
            const HttpResponse response{200, {{"Content-Type", "text/plain"}}, request.target};
            if (laterEvery > 0 && number % laterEvery == 0) {
                answering = true;
                // On the server's thread, the test's.
                QTimer::singleShot(0, &server, [&answering, responder, response] {
                    answering = false;
                    responder.respond(response);
                });
            } else {
                responder.respond(response);
            }
        });
        QString error;
        QVERIFY2(server.listen(m_tls, QHostAddress::LocalHost, 0, &error) != 0, qPrintable(error));
        auto socket = connectTo(server);
        QVERIFY(socket);

        QByteArray requests;
        QList<QByteArray> expected;
        for (int i = 0; i < count; ++i) {
            expected.append("/item/" + QByteArray::number(i));
            requests += get(expected.constLast());
        }
        socket->write(requests);
        QCOMPARE(readReplies(*socket, count), expected);
        QVERIFY(!overlapped);
        QCOMPARE(socket->state(), QAbstractSocket::ConnectedState);

        // The connection takes the next request after all that.
        socket->write(get("/after"));
        QCOMPARE(readReplies(*socket, 1), QList<QByteArray>{"/after"});
        QVERIFY(!threadChanged);
        if (threads > 0)
            QVERIFY(connectionThreads.threads().contains(handlerThread.load()));
        else
            QCOMPARE(handlerThread.load(), server.thread());
    }

    void aHandshakeClosedToMakeRoomLeavesItsPeersCount_data()
    {
        QTest::addColumn<int>("threads");
        QTest::newRow("on the server's thread") << 0;
        QTest::newRow("on threads of their own") << 3;
    }

    // Connections that never start TLS, each closed to make room for the next, count out of their
    // address's connections again: past the bound on connections from one address, it is still
    // served.
    void aHandshakeClosedToMakeRoomLeavesItsPeersCount()
    {
        QFETCH(int, threads);
        const ConnectionThreads connectionThreads(threads);
        HttpsServer server;
        server.setConnectionThreads(connectionThreads.threads());
        HttpsServer::Limits limits;
        limits.maxPendingHandshakes = 1;
        limits.maxConnectionsPerPeer = 3;
        server.setLimits(limits);
        server.setHandler([](const HttpRequest &request, const HttpResponder &responder) {
            responder.respond({200, {}, request.target});
        });
        QString error;
        QVERIFY2(server.listen(m_tls, QHostAddress::LocalHost, 0, &error) != 0, qPrintable(error));

        std::vector<std::unique_ptr<QTcpSocket>> silent;
        for (int i = 0; i < 8; ++i) {
            silent.push_back(std::make_unique<QTcpSocket>());
            silent.back()->connectToHost(QHostAddress::LocalHost, server.port());
            QVERIFY(silent.back()->waitForConnected(10000));
            // The one before makes room for this one.
            if (i > 0) {
                QTcpSocket &before = *silent.at(silent.size() - 2);
                QVERIFY(
                    waitUntil([&] { return before.state() == QAbstractSocket::UnconnectedState; }, 10000));
            }
        }
        auto socket = connectTo(server);
        QVERIFY(socket);
        socket->write(get("/served"));
        QCOMPARE(readReplies(*socket, 1), QList<QByteArray>{"/served"});
    }

    // Silence is counted from the last request or answer: a connection that keeps talking outlives
    // the idle time-out, and once silent it is closed after that time-out, not before.
    void aConnectionIsClosedAfterItsSilenceOnly()
    {
        constexpr int idleMs = 1000;
        HttpsServer server;
        HttpsServer::Limits limits;
        limits.idleTimeoutMs = idleMs;
        server.setLimits(limits);
        server.setHandler([](const HttpRequest &request, const HttpResponder &responder) {
            responder.respond({200, {}, request.target});
        });
        QString error;
        QVERIFY2(server.listen(m_tls, QHostAddress::LocalHost, 0, &error) != 0, qPrintable(error));
        auto socket = connectTo(server);
        QVERIFY(socket);
        QSignalSpy disconnected(socket.get(), &QSslSocket::disconnected);

        QElapsedTimer talking;
        talking.start();
        QElapsedTimer sinceAnswer;
        for (int i = 0; talking.elapsed() < 2 * idleMs; ++i) {
            // The pause between requests is what is tested here: well inside the time-out.
            if (i > 0)
                QTest::qWait(idleMs / 2);
            const QByteArray target = "/ping/" + QByteArray::number(i);
            socket->write(get(target));
            QCOMPARE(readReplies(*socket, 1), QList<QByteArray>{target});
            sinceAnswer.start();
        }
        QCOMPARE(disconnected.count(), 0);

        QVERIFY(disconnected.wait(10 * idleMs));
        // A coarse timer may fire a little early.
        QVERIFY2(sinceAnswer.elapsed() >= idleMs * 9 / 10,
                 qPrintable(QString::number(sinceAnswer.elapsed())));
    }
};

VELMORA_TEST_GUILESS_MAIN(TestHttpsConnections)
#include "tst_HttpsConnections.moc"
