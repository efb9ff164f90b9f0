#include "EventWait.h"
#include "TestHttpsServer.h"
#include "TestMain.h"
#include "TestPictures.h"
#include "kit/Console.h"
#include "media/SnippetPicture.h"

#include <QtTest>

// The picture of a viewer page: a plain picture request through the shared cache; a failure leaves the
// page blank and writes one console line.
class TestSnippetPicture : public QObject {
    Q_OBJECT

    TestHttpsServer server;
    QStringList console;
    bool healed = false;

    QUrl url(const QString &path) const { return QUrl(server.baseUrl() + path); }

private slots:
    void initTestCase()
    {
        QVERIFY(TestHttpsServer::trustTestCa());
        QVERIFY(server.start());
        Console::setSink([this](const QString &line) { console.append(line); });
        server.setResponder([this](const RecordedRequest &request) {
            const QByteArray path = request.path();
            if (path.startsWith("/wide"))
                return TestResponse::text(200, pngBytes(Qt::red, QSize(30, 20)), "image/png");
            if (path == "/flaky.png" && healed)
                return TestResponse::text(200, pngBytes(Qt::red, QSize(30, 20)), "image/png");
            if (path == "/flaky.png")
                return TestResponse::text(503, "<html>busy</html>", "text/html");
            if (path == "/missing.png")
                return TestResponse::text(404, "<html><body>Not found</body></html>", "text/html");
            if (path == "/page.png")
                return TestResponse::text(200, "<html>not a picture</html>", "image/png");
            return TestResponse::empty(404);
        });
    }
    void cleanupTestCase() { Console::setSink({}); }
    void init()
    {
        server.clearRequests();
        console.clear();
    }

    void showsThePictureWithoutAToken()
    {
        SnippetPicture picture;
        QSignalSpy changed(&picture, &SnippetPicture::imageChanged);
        picture.setSource(url(QStringLiteral("/wide-1.png")));
        QVERIFY(waitUntil([&] { return picture.hasImage(); }, 10000));
        QCOMPARE(picture.imageSize(), QSize(30, 20));
        QCOMPARE(picture.image().pixelColor(0, 0), QColor(Qt::red));
        QVERIFY(!picture.failed());
        QVERIFY(console.isEmpty());
        QCOMPARE(server.requests().size(), 1);
        QVERIFY(!server.requests().first().hasHeader("Authorization"));
    }

    // A page seen before shows at once when the viewer opens again, with no new request.
    void aPictureSeenBeforeComesFromTheCache()
    {
        {
            SnippetPicture first;
            first.setSource(url(QStringLiteral("/wide-2.png")));
            QVERIFY(waitUntil([&] { return first.hasImage(); }, 10000));
        }
        SnippetPicture again;
        again.setSource(url(QStringLiteral("/wide-2.png")));
        QVERIFY(again.hasImage());
        QCOMPARE(server.requestsFor("/wide-2.png"), 1);
    }

    void failuresLeaveThePageBlankAndSaySo_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("requested");
        QTest::addColumn<QString>("line");

        QTest::newRow("not found") << QStringLiteral("/missing.png") << true
                                   << QStringLiteral("Image loading failed with error: bad server response");
        QTest::newRow("not a picture")
            << QStringLiteral("/page.png") << true
            << QStringLiteral("Image loading failed with error: bad server response");
        QTest::newRow("a local file is never read")
            << QStringLiteral("file:///etc/hostname") << false
            << QStringLiteral("Image loading failed with error: unsupported URL");
        QTest::newRow("relative address")
            << QStringLiteral("storage/1.png") << false
            << QStringLiteral("Image loading failed with error: unsupported URL");
    }
    void failuresLeaveThePageBlankAndSaySo()
    {
        QFETCH(QString, address);
        QFETCH(bool, requested);
        QFETCH(QString, line);

        SnippetPicture picture;
        picture.setSource(address.startsWith('/') ? url(address) : QUrl(address));
        QVERIFY(waitUntil([&] { return picture.failed(); }, 10000));
        QVERIFY(!picture.hasImage());
        QCOMPARE(console, QStringList{line});
        QCOMPARE(!server.requests().isEmpty(), requested);
    }

    // The page's placeholder retries: the failure clears, the picture is fetched again and shows.
    void retryLoadsTheFailedPictureAgain()
    {
        healed = false;
        SnippetPicture picture;
        picture.setSource(url(QStringLiteral("/flaky.png")));
        QVERIFY(waitUntil([&] { return picture.failed(); }, 10000));
        QSignalSpy failedChanged(&picture, &SnippetPicture::failedChanged);
        healed = true;
        picture.retry();
        QVERIFY(!picture.failed());
        QCOMPARE(failedChanged.size(), 1);
        QVERIFY(waitUntil([&] { return picture.hasImage(); }, 10000));
        QVERIFY(!picture.failed());
        QCOMPARE(server.requestsFor("/flaky.png"), 2);
        // Nothing to retry once the picture is there.
        picture.retry();
        QTest::qWait(100);
        QCOMPARE(server.requestsFor("/flaky.png"), 2);
        QVERIFY(picture.hasImage());
    }

    void noAddressMeansNoRequest()
    {
        SnippetPicture picture;
        picture.setSource(QUrl());
        QTest::qWait(100);
        QVERIFY(!picture.hasImage());
        QVERIFY(!picture.failed());
        QVERIFY(console.isEmpty());
        QVERIFY(server.requests().isEmpty());
    }
};

VELMORA_TEST_GUILESS_MAIN(TestSnippetPicture)
#include "tst_SnippetPicture.moc"
