#include "TestHttpsServer.h"
#include "TestMain.h"
#include "TestPictures.h"
#include "base/Auth.h"
#include "base/MemorySecureStore.h"
#include "base/SettingsStore.h"
#include "ui/PictureCache.h"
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
    // What /changing.png answers.
    int m_changingStatus = 200;
    // Paths under /held wait until the test answers them.
    QList<Responder> m_held;

    QUrl url(const QString &path) const { return QUrl(m_server.baseUrl() + path); }

private slots:
    void initTestCase()
    {
        QVERIFY(TestHttpsServer::trustTestCa());
        QVERIFY(m_server.start());
        SettingsStore::standard().setFolder(m_dir.path());
        SecureStore::setShared(&m_secrets);
        m_server.setHandler([this](const RecordedRequest &request, const Responder &responder) {
            if (request.path().startsWith("/held"))
                m_held.append(responder);
            else if (request.path() == "/user.png" || request.path().startsWith("/dir"))
                responder.respond(TestResponse::text(200, pngBytes(Qt::red), "image/png"));
            else if (request.path() == "/banner.png")
                responder.respond(TestResponse::text(200, pngBytes(Qt::blue), "image/png"));
            else if (request.path().startsWith("/wide"))
                responder.respond(TestResponse::text(200, pngBytes(Qt::blue, QSize(40, 20)), "image/png"));
            else if (request.path() == "/flaky.png" && m_healed)
                responder.respond(TestResponse::text(200, pngBytes(Qt::red), "image/png"));
            else if (request.path() == "/changing.png")
                responder.respond(m_changingStatus == 200
                                      ? TestResponse::text(200, pngBytes(Qt::blue), "image/png")
                                      : TestResponse::text(m_changingStatus, "gone", "text/plain"));
            else if (request.path() == "/error-picture.png")
                responder.respond(TestResponse::text(404, pngBytes(Qt::red), "image/png"));
            else if (request.path() == "/page.html")
                responder.respond(TestResponse::text(200, "<html>not a picture</html>", "image/png"));
            else
                responder.respond(TestResponse::text(404, "<html>Not found</html>", "text/html"));
        });
    }
    void cleanupTestCase() { SecureStore::setShared(nullptr); }
    void init()
    {
        m_server.clearRequests();
        Auth::setUser(std::nullopt);
        m_held.clear();
        m_changingStatus = 200;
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

    // A second load() of the address on its way joins it: one request, one completion; what came is
    // in the process's cache, so a view with the kit's rules shows it during load() with no request.
    void aLoadOnItsWayIsNotStartedAgain()
    {
        const QUrl address = url(QStringLiteral("/held-1.png"));
        RemotePicture picture;
        QSignalSpy completed(&picture, &RemotePicture::completed);
        picture.setUrl(address);
        picture.load();
        picture.load();
        QTRY_COMPARE_WITH_TIMEOUT(m_held.size(), 1, 10000);
        QTest::qWait(100);
        QCOMPARE(m_held.size(), 1);
        QCOMPARE(completed.size(), 0);

        m_held.first().respond(TestResponse::text(200, pngBytes(Qt::red), "image/png"));
        QTRY_VERIFY_WITH_TIMEOUT(picture.loaded(), 10000);
        QCOMPARE(completed.size(), 1);
        QVERIFY(PictureCache::shared()->image(address));

        RemotePicture again;
        again.setCachedAtOnce(true);
        QSignalSpy againCompleted(&again, &RemotePicture::completed);
        again.setUrl(address);
        again.load();
        QVERIFY(again.loaded());
        QCOMPARE(again.image().pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(againCompleted.size(), 1);
        QTest::qWait(100);
        QCOMPARE(m_held.size(), 1);
        QCOMPARE(m_server.requests().size(), 1);
    }

    // After a picture has shown, the next address fails or is none: what the policy says of the
    // picture shown before, and whether that is a failure. Each load completes once.
    void aFailureAfterAPicture_data()
    {
        QTest::addColumn<bool>("failureClears");
        QTest::addColumn<bool>("unfetchableFails");
        QTest::addColumn<QString>("next");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<bool>("kept");
        QTest::newRow("an error page, cleared") << true << false << "/missing.png" << true << false;
        QTest::newRow("an error page, kept") << false << false << "/missing.png" << true << true;
        QTest::newRow("a server fault, cleared") << true << false << "/changing.png" << true << false;
        QTest::newRow("a local file fails, cleared")
            << true << true << "file:///etc/hostname" << true << false;
        QTest::newRow("a local file is no address, kept")
            << false << false << "file:///etc/hostname" << false << true;
        QTest::newRow("no address, cleared") << true << false << "" << false << false;
        QTest::newRow("no address, kept") << false << false << "" << false << true;
    }
    void aFailureAfterAPicture()
    {
        QFETCH(bool, failureClears);
        QFETCH(bool, unfetchableFails);
        QFETCH(QString, next);
        QFETCH(bool, failed);
        QFETCH(bool, kept);
        RemotePicture picture;
        picture.setFailureClears(failureClears);
        picture.setUnfetchableFails(unfetchableFails);
        QSignalSpy completed(&picture, &RemotePicture::completed);
        picture.setUrl(url(QStringLiteral("/wide-before-%1.png").arg(QTest::currentDataTag())));
        picture.load();
        QTRY_VERIFY_WITH_TIMEOUT(picture.loaded(), 10000);
        QCOMPARE(completed.size(), 1);

        m_changingStatus = 500;
        picture.setUrl(next.startsWith(QLatin1Char('/')) ? url(next) : QUrl(next));
        picture.load();
        QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 2, 10000);
        QCOMPARE(picture.failed(), failed);
        QCOMPARE(picture.loaded(), kept);
        QCOMPARE(picture.image().isNull(), !kept);
        QTest::qWait(100);
        QCOMPARE(completed.size(), 2);
    }

    // Without an address there is nothing to wait for: the completion comes during load() itself.
    void noAddressCompletesAtOnce_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("empty") << QString();
        QTest::newRow("not a web address") << QStringLiteral("ftp://example.com/a.png");
    }
    void noAddressCompletesAtOnce()
    {
        QFETCH(QString, address);
        RemotePicture picture;
        QSignalSpy completed(&picture, &RemotePicture::completed);
        picture.setUrl(QUrl(address));
        picture.load();
        QCOMPARE(completed.size(), 1);
        QVERIFY(!picture.hasImage());
        QVERIFY(!picture.failed());
        QTest::qWait(100);
        QCOMPARE(completed.size(), 1);
        QCOMPARE(m_server.requests().size(), 0);
    }

    // The kit's rules: a picture in memory, by the address's full text, shows during load() and
    // completes there; another spelling or another query is another picture.
    void aPictureInMemoryShowsDuringLoad()
    {
        const QUrl address = url(QStringLiteral("/dir/kit.png"));
        RemotePicture first;
        first.setCachedAtOnce(true);
        QSignalSpy firstCompleted(&first, &RemotePicture::completed);
        first.setUrl(address);
        first.load();
        QCOMPARE(firstCompleted.size(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(firstCompleted.size(), 1, 10000);
        QCOMPARE(first.image().pixelColor(0, 0), QColor(Qt::red));

        RemotePicture second;
        second.setCachedAtOnce(true);
        QSignalSpy secondCompleted(&second, &RemotePicture::completed);
        second.setUrl(QUrl(address.toString()));
        second.load();
        QCOMPARE(secondCompleted.size(), 1);
        QCOMPARE(second.image().pixelColor(0, 0), QColor(Qt::red));
        QTest::qWait(100);
        QCOMPARE(secondCompleted.size(), 1);
        QCOMPARE(m_server.requestsFor("/dir/kit.png"), 1);

        const std::shared_ptr<PictureCache> &cache = PictureCache::shared();
        QVERIFY(!cache->image(url(QStringLiteral("/dir/kit.png/"))));
        QVERIFY(!cache->image(url(QStringLiteral("/dir/kit.png?v=2"))));
        QVERIFY(!cache->bytes(url(QStringLiteral("/dir/kit.png?v=2"))));
    }

    // Always fetched: the picture in memory shows at once, then the server is asked again (past the
    // disk); a refresh that fails keeps the good picture, on screen and in the cache.
    void aFailedRefreshKeepsTheGoodPicture()
    {
        const QUrl address = url(QStringLiteral("/changing.png"));
        RemotePicture first;
        first.setUrl(address);
        first.load();
        QTRY_VERIFY_WITH_TIMEOUT(first.loaded(), 10000);

        m_changingStatus = 503;
        RemotePicture refreshed;
        refreshed.setAlwaysFetch(true);
        refreshed.setFailureClears(true);
        QSignalSpy completed(&refreshed, &RemotePicture::completed);
        refreshed.setUrl(address);
        refreshed.load();
        QCOMPARE(completed.size(), 1);
        QCOMPARE(refreshed.image().pixelColor(0, 0), QColor(Qt::blue));
        QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 2, 10000);
        QCOMPARE(m_server.requestsFor("/changing.png"), 2);
        QVERIFY(refreshed.loaded());
        QCOMPARE(refreshed.image().pixelColor(0, 0), QColor(Qt::blue));
        QVERIFY(PictureCache::shared()->image(address));
    }

    // The picture that stretches (ImageWithURL): a reply that is no picture is kept nowhere and says
    // so, also when tried again; an empty address is no picture and no failure.
    void failuresAreKeptNowhereAndSaySo_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("requests");
        QTest::newRow("404 page") << "/missing.png" << 1;
        QTest::newRow("404 picture") << "/error-picture.png" << 1;
        QTest::newRow("no picture") << "/page.html" << 1;
        QTest::newRow("file") << "file:///etc/hostname" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("not a URL") << "https://x y/z.png" << 0;
    }
    void failuresAreKeptNowhereAndSaySo()
    {
        QFETCH(QString, address);
        QFETCH(int, requests);
        const QUrl source = address.startsWith(QLatin1Char('/')) ? url(address) : QUrl(address);
        RemotePicture picture;
        picture.setUnfetchableFails(true);
        picture.setFailureClears(true);
        QSignalSpy completed(&picture, &RemotePicture::completed);
        picture.setUrl(source);
        picture.load();
        QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, 10000);
        QCOMPARE(picture.failed(), !address.isEmpty());
        picture.retry();
        QTRY_COMPARE_WITH_TIMEOUT(completed.size(), address.isEmpty() ? 1 : 2, 10000);
        QTest::qWait(100);
        QCOMPARE(m_server.requests().size(), requests * 2);
        QCOMPARE(picture.failed(), !address.isEmpty());
        QVERIFY(!picture.hasImage());
        QVERIFY(!PictureCache::shared()->image(source));
        QVERIFY(!PictureCache::shared()->bytes(source));
    }
};

VELMORA_TEST_MAIN(TestRemotePicture)
#include "tst_RemotePicture.moc"
