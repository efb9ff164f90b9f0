#include "EventWait.h"
#include "TestHttpsServer.h"
#include "TestMain.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslSocket>
#include <QtTest>

// One real request over loopback TLS: the server's certificate is verified against the test CA, which
// the process must trust explicitly; verification is never switched off.
class TestTlsRoundTrip : public QObject {
    Q_OBJECT

    QNetworkReply *get(QNetworkAccessManager &manager, const QUrl &url)
    {
        QNetworkReply *reply = manager.get(QNetworkRequest(url));
        QSignalSpy finished(reply, &QNetworkReply::finished);
        if (!finished.wait(10000))
            qWarning("no reply");
        return reply;
    }

private slots:
    void untrustedCaIsRefusedThenTrustedCaWorks()
    {
        TestHttpsServer server;
        QString error;
        QVERIFY2(server.start(&error), qPrintable(error));
        server.setResponder([](const RecordedRequest &request) {
            return TestResponse::json(200, "{\"path\":\"" + request.path() + "\"}");
        });

        QNetworkAccessManager untrusted;
        std::unique_ptr<QNetworkReply> refused(get(untrusted, QUrl(server.baseUrl() + "/api/mobile/ping")));
        QCOMPARE(refused->error(), QNetworkReply::SslHandshakeFailedError);
        QVERIFY(server.requests().isEmpty());

        QVERIFY2(TestHttpsServer::trustTestCa(&error), qPrintable(error));
        QNetworkAccessManager trusted;
        std::unique_ptr<QNetworkReply> reply(get(trusted, QUrl(server.baseUrl() + "/api/mobile/ping?x=1")));
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        QCOMPARE(reply->readAll(), QByteArray(R"({"path":"/api/mobile/ping"})"));
        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(server.requests().constFirst().rawQuery(), QByteArray("x=1"));
    }

    void heldRepliesAnswerLaterAndDroppedConnectionsFail()
    {
        QString error;
        QVERIFY(TestHttpsServer::trustTestCa(&error));
        TestHttpsServer server;
        QVERIFY(server.start(&error));
        QList<Responder> held;
        server.setHandler([&](const RecordedRequest &request, const Responder &responder) {
            if (request.path() == "/drop")
                responder.drop();
            else
                held.append(responder);
        });

        QNetworkAccessManager manager;
        std::unique_ptr<QNetworkReply> dropped(get(manager, QUrl(server.baseUrl() + "/drop")));
        QVERIFY(dropped->isFinished());
        QCOMPARE(dropped->error(), QNetworkReply::RemoteHostClosedError);
        QVERIFY(!dropped->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid());

        QNetworkReply *later = manager.get(QNetworkRequest(QUrl(server.baseUrl() + "/hold")));
        QSignalSpy finished(later, &QNetworkReply::finished);
        QTRY_COMPARE(held.size(), 1);
        QVERIFY(!finished.wait(200));
        held.constFirst().respond(TestResponse::json(201, "{}"));
        QVERIFY(finished.wait(5000));
        QCOMPARE(later->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 201);
        delete later;
    }

    // On the wire: the target, header fields and body arrive as sent (a chunked body put together),
    // requests sent together are answered in order, and a reply carries only what it was given.
    void requestsArriveAsSentAndRepliesCarryWhatTheyAreGiven()
    {
        QString error;
        QVERIFY2(TestHttpsServer::trustTestCa(&error), qPrintable(error));
        TestHttpsServer server;
        QVERIFY2(server.start(&error), qPrintable(error));
        QList<Responder> held;
        server.setHandler(
            [&](const RecordedRequest &, const Responder &responder) { held.append(responder); });

        QSslSocket socket;
        QByteArray received;
        connect(&socket, &QSslSocket::readyRead, this, [&] { received += socket.readAll(); });
        socket.connectToHostEncrypted(server.host(), server.port());
        // The server runs in this thread: wait with the event loop running.
        QVERIFY(waitUntil([&] { return socket.isEncrypted(); }, 10000));
        socket.write("POST /a%2fb/%7E+c%20?x=%41&y=a+b&&z HTTP/1.1\r\n"
                     "Host: 127.0.0.1\r\n"
                     "x-Mixed-CASE:  two  spaces \r\n"
                     "X-Twice: 1\r\n"
                     "X-Twice: 2\r\n"
                     "Transfer-Encoding: chunked\r\n"
                     "\r\n"
                     "3\r\nab=\r\n4;note=x\r\n%41\n\r\n0\r\n\r\n"
                     "GET /second HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");

        // The second request waits until the first is answered.
        QTRY_COMPARE(held.size(), 1);
        QTest::qWait(100);
        QCOMPARE(held.size(), 1);
        const RecordedRequest &first = server.requests().constFirst();
        QCOMPARE(first.method, QByteArray("POST"));
        QCOMPARE(first.target, QByteArray("/a%2fb/%7E+c%20?x=%41&y=a+b&&z"));
        QCOMPARE(first.path(), QByteArray("/a%2fb/%7E+c%20"));
        QCOMPARE(first.rawQuery(), QByteArray("x=%41&y=a+b&&z"));
        const QList<QPair<QByteArray, QByteArray>> headers{{"Host", "127.0.0.1"},
                                                           {"x-Mixed-CASE", "two  spaces"},
                                                           {"X-Twice", "1"},
                                                           {"X-Twice", "2"},
                                                           {"Transfer-Encoding", "chunked"}};
        QCOMPARE(first.headers, headers);
        QCOMPARE(first.header("x-twice"), QByteArray("1"));
        QCOMPARE(first.body, QByteArray("ab=%41\n"));

        TestResponse bare;
        bare.omitContentType = true;
        bare.headers = {{"X-Reply", "yes"}};
        bare.body = "raw";
        held.constFirst().respond(bare);
        QTRY_COMPARE(held.size(), 2);
        QCOMPARE(server.requests().constLast().target, QByteArray("/second"));
        held.constLast().respond(TestResponse::json(201, "{}"));

        const QByteArray expected = "HTTP/1.1 200 OK\r\nX-Reply: yes\r\nContent-Length: 3\r\n\r\nraw"
                                    "HTTP/1.1 201 Created\r\nContent-Type: application/json\r\n"
                                    "Content-Length: 2\r\n\r\n{}";
        QTRY_COMPARE(received, expected);
    }
};

VELMORA_TEST_GUILESS_MAIN(TestTlsRoundTrip)
#include "tst_TlsRoundTrip.moc"
