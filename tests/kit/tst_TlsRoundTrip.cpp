#include "TestHttpsServer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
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
};

QTEST_GUILESS_MAIN(TestTlsRoundTrip)
#include "tst_TlsRoundTrip.moc"
