#include "TestHttpsServer.h"
#include "TestMain.h"
#include "TestPictures.h"
#include "base/Auth.h"
#include "base/MemorySecureStore.h"
#include "base/SettingsStore.h"
#include "ui/RemotePicture.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestRemotePicture : public QObject {
    Q_OBJECT

    TestHttpsServer m_server;
    QTemporaryDir m_dir;
    MemorySecureStore m_secrets;
    bool m_healed = false;

    QUrl url(const QString &path) const { return QUrl(m_server.baseUrl() + path); }

private slots:
    void initTestCase()
    {
        QVERIFY(TestHttpsServer::trustTestCa());
        QVERIFY(m_server.start());
        SettingsStore::standard().setFolder(m_dir.path());
        SecureStore::setShared(&m_secrets);
        m_server.setHandler([this](const RecordedRequest &request, const Responder &responder) {
            if (request.path() == "/user.png")
                responder.respond(TestResponse::text(200, pngBytes(Qt::red), "image/png"));
            else if (request.path() == "/banner.png")
                responder.respond(TestResponse::text(200, pngBytes(Qt::blue), "image/png"));
            else if (request.path().startsWith("/wide"))
                responder.respond(TestResponse::text(200, pngBytes(Qt::blue, QSize(40, 20)), "image/png"));
            else if (request.path() == "/flaky.png" && m_healed)
                responder.respond(TestResponse::text(200, pngBytes(Qt::red), "image/png"));
            else
                responder.respond(TestResponse::text(404, "<html>Not found</html>", "text/html"));
        });
    }
    void cleanupTestCase() { SecureStore::setShared(nullptr); }
    void init()
    {
        m_server.clearRequests();
        Auth::setUser(std::nullopt);
    }

    void withoutAStoredUserTheAvatarStays()
    {
        RemotePicture picture;
        picture.setStoredUserPicture(true);
        picture.setUrl(url(QStringLiteral("/banner.png")));
        picture.load();
        QVERIFY(picture.address().isEmpty());
        QTest::qWait(100);
        QVERIFY(!picture.loaded());
        QCOMPARE(m_server.requests().size(), 0);
    }

    void theStoredUsersPictureLoads()
    {
        User user;
        user.email = QStringLiteral("ada@example.com");
        user.token = QStringLiteral("secret-token");
        user.image = url(QStringLiteral("/user.png"));
        Auth::setUser(user);
        RemotePicture picture;
        picture.setStoredUserPicture(true);
        picture.setUrl(url(QStringLiteral("/banner.png"))); // not used
        QSignalSpy loaded(&picture, &RemotePicture::imageChanged);
        picture.load();
        QCOMPARE(picture.address(), url(QStringLiteral("/user.png")));
        QVERIFY(loaded.wait(10000));
        QVERIFY(picture.loaded());
        QCOMPARE(picture.image().pixelColor(0, 0), QColor(Qt::red));
        // A picture request never carries the bearer token.
        QCOMPARE(m_server.requests().size(), 1);
        QVERIFY(m_server.requests().first().header("authorization").isEmpty());
    }

    void aPictureByAddress()
    {
        RemotePicture picture;
        picture.setUrl(url(QStringLiteral("/banner.png")));
        QSignalSpy loaded(&picture, &RemotePicture::imageChanged);
        picture.load();
        QVERIFY(loaded.wait(10000));
        QCOMPARE(picture.image().pixelColor(0, 0), QColor(Qt::blue));
    }

    void failuresKeepThePlaceholder_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("requests");
        QTest::newRow("an error page") << QStringLiteral("/missing.png") << 1;
        QTest::newRow("a local file") << QStringLiteral("file:///etc/hostname") << 0;
        QTest::newRow("no address") << QString() << 0;
    }

    void failuresKeepThePlaceholder()
    {
        QFETCH(QString, address);
        QFETCH(int, requests);
        RemotePicture picture;
        picture.setUrl(address.startsWith(QLatin1Char('/')) ? url(address) : QUrl(address));
        picture.load();
        QTest::qWait(300);
        QTRY_COMPARE(m_server.requests().size(), requests);
        QTest::qWait(100);
        QVERIFY(!picture.loaded());
        QVERIFY(picture.image().isNull());
    }

    // Views of one address share the process's picture cache: the second shows it without a request.
    void viewsOfOneAddressShareThePicture()
    {
        const QUrl address = url(QStringLiteral("/wide-shared.png"));
        RemotePicture first;
        first.setUrl(address);
        first.load();
        QTRY_VERIFY_WITH_TIMEOUT(first.loaded(), 10000);
        RemotePicture second;
        second.setUrl(address);
        second.load();
        QTRY_VERIFY_WITH_TIMEOUT(second.loaded(), 10000);
        QCOMPARE(second.imageSize(), QSize(40, 20));
        QCOMPARE(m_server.requestsFor("/wide-shared.png"), 1);
    }

    // A failure says so, and only then does retry() load the address again.
    void aFailureSaysSoAndRetryLoadsAgain()
    {
        m_healed = false;
        RemotePicture picture;
        picture.setUrl(url(QStringLiteral("/flaky.png")));
        picture.retry();
        QTest::qWait(100);
        QCOMPARE(m_server.requests().size(), 0);
        picture.load();
        QTRY_VERIFY_WITH_TIMEOUT(picture.failed(), 10000);
        QVERIFY(!picture.loaded());

        m_healed = true;
        picture.retry();
        QTRY_VERIFY_WITH_TIMEOUT(picture.loaded(), 10000);
        QVERIFY(!picture.failed());
        QCOMPARE(picture.image().pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(m_server.requestsFor("/flaky.png"), 2);
        picture.retry();
        QTest::qWait(100);
        QCOMPARE(m_server.requestsFor("/flaky.png"), 2);
    }

    // The source size bounds the picture kept for drawing, proportions kept; a smaller one stays.
    void theSourceSizeBoundsTheKeptPicture_data()
    {
        QTest::addColumn<QSize>("sourceSize");
        QTest::addColumn<QSize>("kept");
        QTest::newRow("none") << QSize() << QSize(40, 20);
        QTest::newRow("smaller") << QSize(10, 10) << QSize(10, 5);
        QTest::newRow("larger") << QSize(400, 400) << QSize(40, 20);
    }
    void theSourceSizeBoundsTheKeptPicture()
    {
        QFETCH(QSize, sourceSize);
        QFETCH(QSize, kept);
        RemotePicture picture;
        picture.setSourceSize(sourceSize);
        picture.setUrl(url(QStringLiteral("/wide-%1.png").arg(QTest::currentDataTag())));
        picture.load();
        QTRY_VERIFY_WITH_TIMEOUT(picture.loaded(), 10000);
        QCOMPARE(picture.imageSize(), kept);
    }
};

VELMORA_TEST_MAIN(TestRemotePicture)
#include "tst_RemotePicture.moc"
