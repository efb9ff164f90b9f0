#include "DemoAppFixture.h"
#include "TestMain.h"
#include "media/CachingPlayerItem.h"
#include "media/FakeMediaPlayer.h"
#include "media/MediaRelay.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QtTest>
#include <TestPaths.h>

namespace {

// A player's request, kept as the item answers it.
class RecordedLoadingRequest : public MediaLoadingRequest {
public:
    RecordedLoadingRequest(qint64 offset, qint64 length) : m_offset(offset), m_length(length) {}

    qint64 requestedOffset() const override { return m_offset; }
    qint64 requestedLength() const override { return m_length; }
    qint64 currentOffset() const override { return m_offset + received.size(); }
    bool wantsContentInformation() const override { return !contentType; }
    void fillContentInformation(const QByteArray &type, qint64 length, bool ranges) override
    {
        contentType = type;
        contentLength = length;
        byteRanges = ranges;
    }
    void respond(const QByteArray &bytes) override
    {
        QVERIFY2(!finished, "answered after it was finished");
        received += bytes;
        ++slices;
    }
    void finishLoading() override { finished = true; }
    void finishLoadingWithError(const QString &why) override
    {
        finished = true;
        error = why;
    }
    bool isFinished() const override { return finished; }
    bool isCancelled() const override { return false; }

    std::optional<QByteArray> contentType;
    qint64 contentLength = -2;
    bool byteRanges = false;
    QByteArray received;
    int slices = 0;
    bool finished = false;
    QString error;

private:
    qint64 m_offset;
    qint64 m_length;
};

// Stands in for the download, so that the test gives the bytes itself.
class HeldFetch : public MediaFetch {
public:
    void cancel() override { ++cancels; }
    int cancels = 0;
};

class RecordingDelegate : public CachingPlayerItemDelegate {
public:
    void playerItemDidFinishDownloadingData(CachingPlayerItem *, const QByteArray &data) override
    {
        finishedData = data;
        reports.append(QStringLiteral("finished"));
    }
    void playerItemDidDownloadBytesSoFar(CachingPlayerItem *, qint64 bytesSoFar, qint64 outOf) override
    {
        progress.append({bytesSoFar, outOf});
    }
    void playerItemReadyToPlay(CachingPlayerItem *) override { reports.append(QStringLiteral("ready")); }
    void playerItemPlaybackStalled(CachingPlayerItem *) override
    {
        reports.append(QStringLiteral("stalled"));
    }
    void playerItemDownloadingFailedWith(CachingPlayerItem *, const QString &error) override
    {
        reports.append(QStringLiteral("failed: ") + error);
    }

    QStringList reports;
    QList<QPair<qint64, qint64>> progress;
    std::optional<QByteArray> finishedData;
};

QByteArray pattern(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7 + i / 256);
    return bytes;
}

} // namespace

// The caching item: one fetch into memory, the player's ranges answered from the bytes at hand in
// as many slices as they arrive, in-memory bytes without any network, and a failed fetch that ends
// the player's waiting requests and leaves the item failed, not ready.
class tst_CachingPlayerItem : public QObject {
    Q_OBJECT

    DemoAppFixture m_demo;
    QNetworkAccessManager m_player;
    QByteArray m_tone;

    // An item whose download the test drives by hand.
    static std::unique_ptr<CachingPlayerItem> heldItem(std::shared_ptr<HeldFetch> *fetch = nullptr)
    {
        auto item =
            std::make_unique<CachingPlayerItem>(QUrl(QStringLiteral("https://media.invalid/talk.mp3")));
        auto held = std::make_shared<HeldFetch>();
        item->resourceLoaderDelegate()->session = held;
        if (fetch)
            *fetch = held;
        return item;
    }

    struct Answer {
        int status = 0;
        QByteArray body;
        QByteArray contentType;
    };
    Answer ask(const QUrl &url, const QByteArray &range = QByteArray())
    {
        QNetworkRequest request(url);
        if (!range.isEmpty())
            request.setRawHeader("Range", range);
        QNetworkReply *reply = m_player.get(request);
        QSignalSpy finished(reply, &QNetworkReply::finished);
        if (!reply->isFinished())
            finished.wait(30000);
        Answer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
                      reply->rawHeader("Content-Type")};
        reply->deleteLater();
        return answer;
    }

    QList<LoggedRequest> logged(const QString &route)
    {
        QList<LoggedRequest> found;
        for (const LoggedRequest &request : m_demo.server.requests()) {
            if (request.route == route)
                found.append(request);
        }
        return found;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_demo.start(&error), qPrintable(error));
        QFile tone(VELMORA_TEST_DATA("/../../../server/media/web/audio/lesson-tone.wav"));
        QVERIFY(tone.open(QIODevice::ReadOnly));
        m_tone = tone.readAll();
    }

    void init()
    {
        QString error;
        QVERIFY2(m_demo.beginTest(&error), qPrintable(error));
        QVERIFY(m_demo.signInLearner());
        QVERIFY(m_demo.server.clearRequests());
    }

    void cleanup() { m_demo.endTest(); }

    void startsAsItsMembersSay()
    {
        CachingPlayerItem item(QUrl(QStringLiteral("https://media.invalid/talk.mp3")));
        QCOMPARE(CachingPlayerItem::cachingPlayerItemScheme(), QStringLiteral("cachingPlayerItemScheme"));
        QVERIFY(item.resourceLoaderDelegate());
        QCOMPARE(item.resourceLoaderDelegate()->owner.data(), &item);
        QVERIFY(!item.resourceLoaderDelegate()->playingFromData);
        QVERIFY(!item.resourceLoaderDelegate()->session);
        QVERIFY(!item.resourceLoaderDelegate()->mediaData);
        QVERIFY(!item.delegate());
        QCOMPARE(item.status(), CachingPlayerItem::Status::unknown);
        QCOMPARE(item.url(), QUrl(QStringLiteral("https://media.invalid/talk.mp3")));
        QVERIFY(item.playbackUrl().isValid());
    }

    void makesItsAssetAddress_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("asset");
        // Schemes are case-insensitive, and QUrl keeps them in lower case.
        QTest::newRow("as it is") << "https://media.example/a/talk.mp3" << QString()
                                  << "cachingplayeritemscheme://media.example/a/talk.mp3";
        QTest::newRow("extension replaced") << "https://media.example/a/talk.bin"
                                            << "mp3"
                                            << "cachingplayeritemscheme://media.example/a/talk.mp3";
        QTest::newRow("extension added") << "http://media.example:8080/stream?x=1"
                                         << "wav"
                                         << "cachingplayeritemscheme://media.example:8080/stream.wav?x=1";
        QTest::newRow("no scheme") << "talk.mp3" << QString() << QString();
    }

    void makesItsAssetAddress()
    {
        QFETCH(QString, url);
        QFETCH(QString, extension);
        QFETCH(QString, asset);
        const CachingPlayerItem item{QUrl(url), extension};
        QCOMPARE(item.assetUrl().toString(), asset);
        QCOMPARE(item.url(), QUrl(url));
        // An address the item cannot take never plays and never fetches.
        QCOMPARE(item.status() == CachingPlayerItem::Status::failed, asset.isEmpty());
        QCOMPARE(item.playbackUrl().isValid(), !asset.isEmpty());
    }

    // A request is answered from the bytes at hand, slice by slice, and finished once its whole range
    // is there; one that starts past the bytes waits for them.
    void answersSlicesAsBytesArrive()
    {
        const std::unique_ptr<CachingPlayerItem> item = heldItem();
        auto delegate = std::make_shared<RecordingDelegate>();
        item->setDelegate(delegate);
        CachingPlayerItem::ResourceLoaderDelegate &loader = *item->resourceLoaderDelegate();
        auto early = std::make_shared<RecordedLoadingRequest>(0, 1000);
        auto later = std::make_shared<RecordedLoadingRequest>(700, 100);
        loader.shouldWaitForLoading(early);
        loader.shouldWaitForLoading(later);
        QVERIFY(!early->contentType);
        QCOMPARE(item->status(), CachingPlayerItem::Status::unknown);

        const QByteArray bytes = pattern(1000);
        loader.didReceiveResponse(200, "audio/mpeg; charset=binary", 1000);
        QCOMPARE(early->contentType, QByteArray("audio/mpeg"));
        QCOMPARE(early->contentLength, qint64(1000));
        QVERIFY(early->byteRanges);
        QCOMPARE(delegate->reports, QStringList{QStringLiteral("ready")});

        loader.didReceiveBytes(bytes.left(600));
        QCOMPARE(early->received, bytes.left(600));
        QVERIFY(!early->finished);
        QVERIFY(later->received.isEmpty());
        QCOMPARE(loader.pendingRequests.size(), 2);

        loader.didReceiveBytes(bytes.mid(600));
        QCOMPARE(early->received, bytes);
        QCOMPARE(early->slices, 2);
        QVERIFY(early->finished);
        QCOMPARE(later->received, bytes.mid(700, 100));
        QVERIFY(later->finished);
        QVERIFY(loader.pendingRequests.isEmpty());
        QCOMPARE(delegate->progress, (QList<QPair<qint64, qint64>>{{600, 1000}, {1000, 1000}}));
        // Ready once: later changes of what is at hand are no new readiness.
        QCOMPARE(delegate->reports, QStringList{QStringLiteral("ready")});
    }

    void restartsTheBufferWithEachResponse()
    {
        const std::unique_ptr<CachingPlayerItem> item = heldItem();
        CachingPlayerItem::ResourceLoaderDelegate &loader = *item->resourceLoaderDelegate();
        loader.didReceiveResponse(200, "audio/mpeg", 8);
        loader.didReceiveBytes("OLDOLD");
        loader.didReceiveResponse(200, "audio/mpeg", 8);
        QCOMPARE(loader.mediaData, QByteArray());
        loader.didReceiveBytes("newbytes");
        auto request = std::make_shared<RecordedLoadingRequest>(0, 8);
        loader.shouldWaitForLoading(request);
        QCOMPARE(request->received, QByteArray("newbytes"));
        QVERIFY(request->finished);
    }

    // Without an announced length, a range from the middle waits for the whole download.
    void answersALaterRangeOnceTheLengthIsKnown()
    {
        const std::unique_ptr<CachingPlayerItem> item = heldItem();
        CachingPlayerItem::ResourceLoaderDelegate &loader = *item->resourceLoaderDelegate();
        loader.didReceiveResponse(200, "audio/mpeg", -1);
        auto fromStart = std::make_shared<RecordedLoadingRequest>(0, -1);
        auto fromMiddle = std::make_shared<RecordedLoadingRequest>(4, -1);
        loader.shouldWaitForLoading(fromStart);
        loader.shouldWaitForLoading(fromMiddle);
        loader.didReceiveBytes("01234567");
        QCOMPARE(fromStart->contentLength, qint64(-1));
        QCOMPARE(fromStart->received, QByteArray("01234567"));
        QVERIFY(!fromMiddle->contentType);
        QVERIFY(fromMiddle->received.isEmpty());

        loader.didReceiveBytes("89");
        loader.didComplete(QString());
        QCOMPARE(fromMiddle->contentLength, qint64(10));
        QCOMPARE(fromMiddle->received, QByteArray("456789"));
        QVERIFY(fromMiddle->finished);
        QCOMPARE(fromStart->received, QByteArray("0123456789"));
        QVERIFY(fromStart->finished);
    }

    void dropsBytesWithoutAResponse()
    {
        const std::unique_ptr<CachingPlayerItem> item = heldItem();
        CachingPlayerItem::ResourceLoaderDelegate &loader = *item->resourceLoaderDelegate();
        loader.didReceiveBytes("stray");
        QVERIFY(!loader.mediaData);
    }

    void neverAnswersACancelledRequest()
    {
        const std::unique_ptr<CachingPlayerItem> item = heldItem();
        CachingPlayerItem::ResourceLoaderDelegate &loader = *item->resourceLoaderDelegate();
        auto request = std::make_shared<RecordedLoadingRequest>(0, 10);
        loader.shouldWaitForLoading(request);
        loader.didCancel(request);
        QVERIFY(loader.pendingRequests.isEmpty());
        loader.didReceiveResponse(200, "audio/mpeg", 10);
        loader.didReceiveBytes("0123456789");
        loader.didComplete(QString());
        QVERIFY(!request->contentType);
        QVERIFY(request->received.isEmpty());
        QVERIFY(!request->finished);
    }

    // A failed download does not leave the player waiting, and the item says it failed.
    void finishesWaitingRequestsWhenTheFetchFails()
    {
        const std::unique_ptr<CachingPlayerItem> item = heldItem();
        auto delegate = std::make_shared<RecordingDelegate>();
        item->setDelegate(delegate);
        QSignalSpy status(item.get(), &CachingPlayerItem::statusChanged);
        CachingPlayerItem::ResourceLoaderDelegate &loader = *item->resourceLoaderDelegate();
        auto waiting = std::make_shared<RecordedLoadingRequest>(0, 100);
        loader.shouldWaitForLoading(waiting);
        loader.didComplete(QStringLiteral("connection reset"));

        QVERIFY(waiting->finished);
        QCOMPARE(waiting->error, QStringLiteral("connection reset"));
        QVERIFY(loader.pendingRequests.isEmpty());
        QCOMPARE(item->status(), CachingPlayerItem::Status::failed);
        QCOMPARE(status.count(), 1);
        QCOMPARE(delegate->reports, QStringList{QStringLiteral("failed: connection reset")});

        // A request after the failure is refused at once, not kept.
        auto after = std::make_shared<RecordedLoadingRequest>(0, 100);
        loader.shouldWaitForLoading(after);
        QVERIFY(after->finished);
        QVERIFY(!after->error.isEmpty());
    }

    void playsBytesInMemoryWithoutNetwork()
    {
        const QByteArray bytes = m_tone.left(50000);
        CachingPlayerItem item(bytes, "audio/wav", QStringLiteral("wav"));
        auto delegate = std::make_shared<RecordingDelegate>();
        item.setDelegate(delegate);
        QCOMPARE(item.url(), item.assetUrl());
        QCOMPARE(
            item.url().scheme().compare(CachingPlayerItem::cachingPlayerItemScheme(), Qt::CaseInsensitive),
            0);
        QVERIFY(item.url().path().endsWith(QLatin1String("/file.wav")));
        QVERIFY(item.resourceLoaderDelegate()->playingFromData);

        const Answer whole = ask(item.playbackUrl());
        QCOMPARE(whole.status, 200);
        QCOMPARE(whole.contentType, QByteArray("audio/wav"));
        QVERIFY(whole.body == bytes);
        const Answer part = ask(item.playbackUrl(), "bytes=40000-");
        QCOMPARE(part.status, 206);
        QVERIFY(part.body == bytes.mid(40000));

        item.download();
        QVERIFY(!item.resourceLoaderDelegate()->session);
        QCOMPARE(m_demo.server.requests().size(), 0);
        QCOMPARE(delegate->reports, QStringList{QStringLiteral("ready")});
    }

    // download() and the player's own requests share one fetch, whatever ranges the player asks.
    void fetchesOnceForEveryRange()
    {
        CachingPlayerItem item(
            QUrl(m_demo.server.baseUrl() + QStringLiteral("/media/files/audio/lesson-tone.wav")));
        auto delegate = std::make_shared<RecordingDelegate>();
        item.setDelegate(delegate);
        item.download();
        const std::shared_ptr<MediaFetch> first = item.resourceLoaderDelegate()->session;
        QVERIFY(first);
        item.download();
        QCOMPARE(item.resourceLoaderDelegate()->session, first);

        const Answer head = ask(item.playbackUrl(), "bytes=0-43");
        QCOMPARE(head.status, 206);
        QVERIFY(head.body == m_tone.left(44));
        const Answer rest = ask(item.playbackUrl(), "bytes=100000-");
        QVERIFY(rest.body == m_tone.mid(100000));
        QTRY_VERIFY(delegate->finishedData.has_value());
        QVERIFY(*delegate->finishedData == m_tone);
        QCOMPARE(delegate->progress.last(), (QPair<qint64, qint64>(m_tone.size(), m_tone.size())));

        const QList<LoggedRequest> fetched = logged(QStringLiteral("mediaFile"));
        QCOMPARE(fetched.size(), 1);
        QVERIFY(!fetched.first().hasHeader(QStringLiteral("Range")));
        // The fetch is the relay's: the API host gets the learner's token.
        QVERIFY(fetched.first().hasHeader(QStringLiteral("Authorization")));
        QCOMPARE(item.status(), CachingPlayerItem::Status::readyToPlay);
    }

    void startsItsFetchWithThePlayersFirstRequest()
    {
        CachingPlayerItem item(
            QUrl(m_demo.server.baseUrl() + QStringLiteral("/media/files/audio/lesson-tone.wav")));
        QVERIFY(!item.resourceLoaderDelegate()->session);
        const Answer answer = ask(item.playbackUrl(), "bytes=0-99");
        QCOMPARE(answer.status, 206);
        QVERIFY(answer.body == m_tone.left(100));
        QVERIFY(item.resourceLoaderDelegate()->session);
        QCOMPARE(logged(QStringLiteral("mediaFile")).size(), 1);
    }

    // An error page is no media: the player's request ends with a gateway error instead of the page.
    void failsOnAnErrorStatus()
    {
        CachingPlayerItem item(
            QUrl(m_demo.server.baseUrl() + QStringLiteral("/media/files/audio/missing.wav")));
        auto delegate = std::make_shared<RecordingDelegate>();
        item.setDelegate(delegate);
        const Answer answer = ask(item.playbackUrl());
        QCOMPARE(answer.status, 502);
        QCOMPARE(item.status(), CachingPlayerItem::Status::failed);
        QCOMPARE(delegate->reports.size(), 1);
        QVERIFY(delegate->reports.first().startsWith(QLatin1String("failed: ")));
        QVERIFY(!delegate->finishedData);
    }

    void hearsOfItsPlayersStalls()
    {
        CachingPlayerItem item(QByteArray("RIFF----WAVE"), "audio/wav", QStringLiteral("wav"));
        auto delegate = std::make_shared<RecordingDelegate>();
        item.setDelegate(delegate);
        FakeMediaPlayer player;
        player.loadItem(&item);
        QCOMPARE(player.stream(), item.playbackUrl());
        QCOMPARE(player.source(), item.url());
        player.simulateStall();
        QCOMPARE(delegate->reports, QStringList{QStringLiteral("stalled")});

        // A gone delegate hears nothing, and nothing breaks.
        delegate.reset();
        player.simulateStall();
    }
};

VELMORA_TEST_MAIN(tst_CachingPlayerItem)
#include "tst_CachingPlayerItem.moc"
