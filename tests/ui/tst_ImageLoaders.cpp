#include "EventWait.h"
#include "TestHttpsServer.h"
#include "TestMain.h"
#include "TestPictures.h"
#include "kit/Console.h"
#include "kit/HTTPHeaders.h"
#include "kit/NetworkActivity.h"
#include "ui/ImageCache.h"
#include "ui/ImageLoader.h"
#include "ui/ImageShimmerViewModel.h"
#include "ui/PictureCache.h"
#include "ui/PictureSession.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

QColor colourOf(const QImage &image)
{
    return image.isNull() ? QColor() : image.pixelColor(0, 0);
}

// The headers the platform itself sends; anything else would be ours.
const QSet<QByteArray> platformHeaders{"host", "connection", "accept-encoding", "accept-language",
                                       "user-agent"};

} // namespace

class TestImageLoaders : public QObject {
    Q_OBJECT

public:
    TestHttpsServer server;
    QByteArray red = pngBytes(Qt::red);
    QByteArray blue = pngBytes(Qt::blue);
    // Paths that are held until the test answers them.
    QList<Responder> held;
    QStringList console;
    // What /changing.png answers.
    int changingStatus = 200;

    QUrl url(const QString &path) const { return QUrl(server.baseUrl() + path); }

private slots:
    void initTestCase()
    {
        QVERIFY(TestHttpsServer::trustTestCa());
        QVERIFY(server.start());
        Console::setSink([this](const QString &line) { console.append(line); });
        server.setHandler([this](const RecordedRequest &request, const Responder &responder) {
            const QByteArray path = request.path();
            if (path.startsWith("/held")) {
                held.append(responder);
                return;
            }
            if (path.startsWith("/pic") || path.startsWith("/dir"))
                responder.respond(TestResponse::text(200, red, "image/png"));
            else if (path == "/blue.png")
                responder.respond(TestResponse::text(200, blue, "image/png"));
            else if (path == "/missing.png")
                responder.respond(
                    TestResponse::text(404, "<html><body>Not found</body></html>", "text/html"));
            else if (path == "/error-picture.png")
                responder.respond(TestResponse::text(404, red, "image/png"));
            else if (path == "/page.html")
                responder.respond(TestResponse::text(200, "<html>not a picture</html>", "image/png"));
            else if (path == "/changing.png")
                responder.respond(changingStatus == 200
                                      ? TestResponse::text(200, blue, "image/png")
                                      : TestResponse::text(changingStatus, "gone", "text/plain"));
            else
                responder.respond(TestResponse::empty(404));
        });
    }
    void cleanupTestCase() { Console::setSink({}); }
    void init()
    {
        server.clearRequests();
        console.clear();
        held.clear();
        changingStatus = 200;
    }

    // A picture request is a plain GET: no token, no Accept, nothing of the API client's own.
    void picturesCarryNoHeaderOfOurs()
    {
        ImageLoader loader;
        QSignalSpy changed(&loader, &ImageLoader::imageChanged);
        loader.load(url(QStringLiteral("/pic-headers.png")));
        QVERIFY(changed.wait(10000));
        QCOMPARE(server.requests().size(), 1);
        const RecordedRequest &request = server.requests().first();
        QCOMPARE(request.method, QByteArray("GET"));
        QVERIFY(!request.hasHeader("Authorization"));
        QVERIFY(!request.hasHeader("Accept"));
        for (const auto &header : request.headers)
            QVERIFY2(platformHeaders.contains(header.first.toLower()), header.first.constData());
        QVERIFY(request.header("User-Agent") != HTTPHeader::defaultUserAgent().value.toUtf8());
    }

    void aLoaderAnswersASecondLoadFromItsCacheLater()
    {
        ImageLoader loader;
        std::optional<Result<QImage, AnyError>> first;
        loader.load(url(QStringLiteral("/pic-once.png")),
                    [&](Result<QImage, AnyError> result) { first = result; });
        QVERIFY(waitUntil([&] { return first.has_value(); }, 10000));
        QVERIFY(first->isSuccess());
        QCOMPARE(colourOf(loader.image()), QColor(Qt::red));

        bool delivered = false;
        loader.load(url(QStringLiteral("/pic-once.png")),
                    [&](Result<QImage, AnyError>) { delivered = true; });
        QVERIFY(!delivered);
        QVERIFY(waitUntil([&] { return delivered; }, 5000));
        QCOMPARE(server.requestsFor("/pic-once.png"), 1);
    }

    void loadersDoNotShareTheirCaches()
    {
        ImageLoader first;
        ImageLoader second;
        QSignalSpy firstChanged(&first, &ImageLoader::imageChanged);
        QSignalSpy secondChanged(&second, &ImageLoader::imageChanged);
        first.load(url(QStringLiteral("/pic-shared.png")));
        second.load(url(QStringLiteral("/pic-shared.png")));
        QVERIFY(waitUntil([&] { return firstChanged.size() == 1 && secondChanged.size() == 1; }, 10000));
        QCOMPARE(server.requestsFor("/pic-shared.png"), 2);
        QVERIFY(first.cache() != second.cache());
        QVERIFY(!first.cache()->countLimit() && !first.cache()->totalCostLimit());
    }

    // An error status or a body that is no picture fails, keeps the placeholder and is never cached.
    void failuresAreNeverCached_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("kind");
        QTest::newRow("404 page") << "/missing.png" << int(ImageLoadError::Kind::badServerResponse);
        QTest::newRow("404 with a picture body")
            << "/error-picture.png" << int(ImageLoadError::Kind::badServerResponse);
        QTest::newRow("200 that is no picture")
            << "/page.html" << int(ImageLoadError::Kind::badServerResponse);
    }
    void failuresAreNeverCached()
    {
        QFETCH(QString, path);
        QFETCH(int, kind);
        const QImage placeholder = QImage::fromData(blue);
        ImageLoader loader(placeholder);
        for (int attempt = 1; attempt <= 2; ++attempt) {
            std::optional<Result<QImage, AnyError>> outcome;
            loader.load(url(path), [&](Result<QImage, AnyError> result) { outcome = result; });
            QVERIFY(waitUntil([&] { return outcome.has_value(); }, 10000));
            QVERIFY(outcome->isFailure());
            const ImageLoadError *error = outcome->error().as<ImageLoadError>();
            QVERIFY(error);
            QCOMPARE(int(error->kind()), kind);
            QCOMPARE(error->failingURL(), url(path));
            QCOMPARE(colourOf(loader.image()), QColor(Qt::blue));
            QCOMPARE(server.requestsFor(path.toUtf8()), attempt);
        }
        QCOMPARE(console.first(),
                 QStringLiteral("URL: %1 \nError: bad server response").arg(url(path).toString()));
    }

    // A picture fetch counts as network activity until its completion has run, whether the picture
    // came or the fetch was refused, so that the tour never takes a screen before its pictures.
    void fetchesCountUntilTheirCompletionHasRun_data()
    {
        QTest::addColumn<QUrl>("address");
        QTest::newRow("picture") << url(QStringLiteral("/pic-activity.png"));
        QTest::newRow("refused address") << QUrl(QStringLiteral("file:///etc/hostname"));
    }
    void fetchesCountUntilTheirCompletionHasRun()
    {
        QFETCH(QUrl, address);
        // Fetches of earlier tests of this process may still be in flight; one that ended during this
        // test would change the count under it.
        QTRY_COMPARE_WITH_TIMEOUT(NetworkActivity::pending(), 0, 10000);
        const int before = NetworkActivity::pending();
        int pendingInCompletion = -1;
        const PictureFetch fetch = PictureSession::shared()->fetch(
            address, nullptr, [&pendingInCompletion](Result<Picture, AnyError>) {
                pendingInCompletion = NetworkActivity::pending();
            });
        QCOMPARE(NetworkActivity::pending(), before + 1);
        QTRY_COMPARE(pendingInCompletion, before + 1);
        QTRY_COMPARE(NetworkActivity::pending(), before);
    }

    void onlyWebAddressesAreFetched_data()
    {
        QTest::addColumn<QUrl>("address");
        QTest::newRow("file") << QUrl(QStringLiteral("file:///etc/hostname"));
        QTest::newRow("data") << QUrl(QStringLiteral("data:image/png;base64,AAAA"));
        QTest::newRow("no host") << QUrl(QStringLiteral("https:///pic.png"));
    }
    void onlyWebAddressesAreFetched()
    {
        QFETCH(QUrl, address);
        ImageLoader loader;
        std::optional<Result<QImage, AnyError>> outcome;
        loader.load(address, [&](Result<QImage, AnyError> result) { outcome = result; });
        QVERIFY(!outcome);
        QVERIFY(waitUntil([&] { return outcome.has_value(); }, 5000));
        QCOMPARE(int(outcome->error().as<ImageLoadError>()->kind()),
                 int(ImageLoadError::Kind::unsupportedURL));
        QVERIFY(!loader.cache()->image(address));
    }

    void decodingChecksSize()
    {
        QVERIFY(PictureDecoding::decode(red));
        QVERIFY(!PictureDecoding::decode(QByteArray("GIF89a but not really")));
        QVERIFY(!PictureDecoding::decode(QByteArray()));
        QVERIFY(!PictureDecoding::decode(pngBytes(Qt::red, QSize(PictureDecoding::maximumSide + 1, 1))));
        // The animated picture's frames go through the same checks, and a budget of pixels over all.
        const QList<PictureDecoding::Frame> still = PictureDecoding::decodeFrames(red, 10, 1000);
        QCOMPARE(still.size(), 1);
        QCOMPARE(still.first().delay, 100);
        QCOMPARE(colourOf(still.first().image), QColor(Qt::red));
        QVERIFY(PictureDecoding::decodeFrames(pngBytes(Qt::red, QSize(40, 40)), 10, 1000).isEmpty());
        QVERIFY(PictureDecoding::decodeFrames(QByteArray("GIF89a but not really"), 10, 1000).isEmpty());
    }

    void temporaryCacheIsBounded()
    {
        TemporaryImageCache cache;
        QCOMPARE(cache.cache()->countLimit(), std::optional<qsizetype>(100));
        QCOMPARE(cache.cache()->totalCostLimit(), std::optional<qint64>(104857600));
        const QImage picture = QImage::fromData(red);
        for (int i = 0; i <= 100; ++i)
            cache.setImage(url(QStringLiteral("/pic%1.png").arg(i)), picture);
        QCOMPARE(cache.cache()->count(), 100);
        QVERIFY(!cache.image(url(QStringLiteral("/pic0.png"))));
        QVERIFY(cache.image(url(QStringLiteral("/pic100.png"))));
        cache.setImage(url(QStringLiteral("/pic100.png")), std::nullopt);
        QVERIFY(!cache.image(url(QStringLiteral("/pic100.png"))));

        // Copies share one store; the environment default is one cache for the process.
        TemporaryImageCache copy = cache;
        QVERIFY(copy.image(url(QStringLiteral("/pic50.png"))));
        QCOMPARE(ImageCacheKey::defaultValue(), ImageCacheKey::defaultValue());
    }

    void costLimitEvictsTheLeastRecentlyUsed()
    {
        const QImage picture(10, 10, QImage::Format_ARGB32); // 400 bytes
        ImageMemoryCache cache(std::nullopt, 1000);
        cache.insert(QStringLiteral("a"), picture);
        cache.insert(QStringLiteral("b"), picture);
        QVERIFY(cache.image(QStringLiteral("a"))); // a is now more recent than b
        cache.insert(QStringLiteral("c"), picture);
        QVERIFY(cache.totalCost() <= 1000);
        QVERIFY(cache.image(QStringLiteral("a")));
        QVERIFY(!cache.image(QStringLiteral("b")));
        QVERIFY(cache.image(QStringLiteral("c")));
    }

    // A cancelled load never completes, also when its reply comes after all.
    void aCancelledLoadNeverCompletes()
    {
        const auto cache = std::make_shared<PictureCache>();
        const QUrl address = url(QStringLiteral("/held-2.png"));
        bool completed = false;
        PictureFetch fetch = PictureLoader::load(address, cache, nullptr,
                                                 [&](Result<Picture, AnyError>) { completed = true; });
        QTRY_COMPARE_WITH_TIMEOUT(held.size(), 1, 10000);
        fetch.cancel();
        QVERIFY(fetch.isCancelled());
        held.first().respond(TestResponse::text(200, red, "image/png"));
        QTest::qWait(200);
        QVERIFY(!completed);
    }

    void responseCacheLivesUnderTheCacheFolder()
    {
        const QString cacheHome = qEnvironmentVariable("XDG_CACHE_HOME");
        QVERIFY(!cacheHome.isEmpty());
        QVERIFY(ImageResponseCache::defaultDirectory().startsWith(cacheHome));
    }

    // The road: a picture fetched once is kept in memory and on disk by its address; a second cache
    // over the same disk answers without a request, and a reply that is no picture is kept nowhere.
    void theRoadKeepsWhatDecodedInMemoryAndOnDisk_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("kept");
        QTest::newRow("picture") << "/pic-road.png" << true;
        QTest::newRow("404 page") << "/missing.png" << false;
        QTest::newRow("404 with a picture body") << "/error-picture.png" << false;
        QTest::newRow("200 that is no picture") << "/page.html" << false;
    }
    void theRoadKeepsWhatDecodedInMemoryAndOnDisk()
    {
        QFETCH(QString, path);
        QFETCH(bool, kept);
        QTemporaryDir folder;
        const auto disk = std::make_shared<ImageResponseCache>(folder.path());
        const auto first = std::make_shared<PictureCache>(nullptr, disk);
        const QUrl address = url(path);
        std::optional<Result<Picture, AnyError>> outcome;
        PictureLoader::load(address, first, nullptr,
                            [&](Result<Picture, AnyError> result) { outcome = result; });
        QVERIFY(!outcome);
        QVERIFY(waitUntil([&] { return outcome.has_value(); }, 10000));
        QCOMPARE(outcome->isSuccess(), kept);
        QCOMPARE(first->image(address).has_value(), kept);
        QCOMPARE(disk->cachedBody(address).has_value(), kept);

        // A new process's memory over the same disk.
        const auto second = std::make_shared<PictureCache>(nullptr, disk);
        outcome.reset();
        PictureLoader::load(address, second, nullptr,
                            [&](Result<Picture, AnyError> result) { outcome = result; });
        QVERIFY(waitUntil([&] { return outcome.has_value(); }, 10000));
        QCOMPARE(outcome->isSuccess(), kept);
        QCOMPARE(server.requestsFor(path.toUtf8()), kept ? 1 : 2);
        if (kept) {
            QCOMPARE(colourOf(outcome->value().image), QColor(Qt::red));
            QVERIFY(second->image(address));
        }
    }

    // One bounded cache for the process: the screens' default and the remote picture views' are the
    // same, and the disk store has a ceiling.
    void theProcessHasOneBoundedPictureCache()
    {
        const std::shared_ptr<PictureCache> &shared = PictureCache::shared();
        QCOMPARE(shared->memory()->countLimit(), std::optional<qsizetype>(100));
        QCOMPARE(shared->memory()->totalCostLimit(), std::optional<qint64>(104857600));
        QCOMPARE(ImageCacheKey::defaultValue()->pictures(), shared);
        QCOMPARE(shared->disk(), ImageResponseCache::shared());
        QCOMPARE(shared->disk()->maximumCacheSize(), ImageResponseCache::maximumSize);
        QVERIFY(ImageResponseCache::maximumSize > 0);
    }

    void shimmer()
    {
        ImageShimmerViewModel model;
        QVERIFY(model.shouldShowShimmer(0));
        model.initializeShimmer(3);
        model.markLoaded(0);
        model.markLoaded(2);
        model.initializeShimmer(3);
        QCOMPARE(model.showShimmer(), QList<bool>({false, true, false}));
        model.markLoaded(3);
        model.markLoaded(-1);
        QCOMPARE(model.showShimmer(), QList<bool>({false, true, false}));
        QVERIFY(model.shouldShowShimmer(-1));
        QVERIFY(model.shouldShowShimmer(3));
        QVERIFY(!model.shouldShowShimmer(0));
        model.initializeShimmer(2);
        QCOMPARE(model.showShimmer(), QList<bool>({true, true}));
    }
};

VELMORA_TEST_MAIN(TestImageLoaders)
#include "tst_ImageLoaders.moc"
