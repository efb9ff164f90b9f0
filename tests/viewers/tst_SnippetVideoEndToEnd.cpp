#include "../auth/ScreenHarness.h"
#include "DemoAppFixture.h"
#include "ImportVelmoraPlugin.h"
#include "TestMain.h"

#include "base/Auth.h"
#include "kit/Console.h"
#include "media/MediaPlayer.h"
#include "media/VimeoPageBridge.h"
#include "media/WebEngineStart.h"
#include "media/WebPageLoad.h"
#include "snippet/UniversalSnippetViewModel.h"
#include "viewers/HomeVideoPlayerCustomViewModel.h"
#include "viewers/VideoRules.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QVideoFrame>
#include <QVideoSink>
#include <QtTest>

namespace {
// The seeded snippets of each video source.
constexpr qint64 uploadedSnippet = 107;
constexpr qint64 mediaServerSnippet = 108;
constexpr qint64 fileLinkSnippet = 112;
constexpr qint64 embedSnippet = 113;
constexpr int snippetTimeoutMs = 20000;
} // namespace

// The snippet video players against the demo server, offscreen, with Qt Multimedia and the web engine:
// each seeded source as the snippet's details give it. The uploaded video plays through the relay
// with the token on its requests to the API host; the file link plays from the media host with none;
// a refused or dropped upload shows the message until a retry; the embed address loads the public
// video page, and the media-server page loads in the web view.
class TestSnippetVideoEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_demo;

    // The video item of a snippet as its details give it.
    std::optional<Materials> videoOf(qint64 id)
    {
        UniversalSnippetViewModel loader;
        loader.getSnippetDetails(id);
        if (!QTest::qWaitFor([&] { return !loader.isLoading() && loader.universalSnippetData(); },
                             snippetTimeoutMs))
            return std::nullopt;
        const auto &record = loader.universalSnippetData();
        if (!record || !record->materials)
            return std::nullopt;
        for (const Materials &material : *record->materials)
            if (material.materialType == QLatin1String("video"))
                return material;
        return std::nullopt;
    }

    QJsonArray mediaHostRequests()
    {
        return m_demo.server.send("GET", QStringLiteral("/__test/media-host"))
            .json()
            .value("result")
            .toArray();
    }

    // The snippet's file player on `url`, its pictures in `sink`, muted.
    static std::unique_ptr<HomeVideoPlayerCustomViewModel> filePlayer(const VideoRules::SnippetPlayer &chosen,
                                                                      QVideoSink &sink)
    {
        auto vm = std::make_unique<HomeVideoPlayerCustomViewModel>();
        vm->setTotalDuration(int(chosen.totalDuration));
        vm->setShowcontrols(true);
        vm->setUrl(chosen.videoURL);
        if (vm->player()) {
            vm->player()->setVideoOutput(&sink);
            vm->player()->setMuted(true);
        }
        vm->appear();
        return vm;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_demo.start(&error), qPrintable(error));
        MediaPlayer::setFactory({});
    }

    void init()
    {
        QString error;
        QVERIFY2(m_demo.beginTest(&error), qPrintable(error));
        QVERIFY(m_demo.signInLearner());
        QVERIFY(m_demo.server.clearRequests());
    }

    void cleanup()
    {
        Console::setSink({});
        m_demo.server.clearFaults();
        m_demo.endTest();
    }

    // The uploaded snippet video: nothing plays until play; then frames come through the relay, and
    // every request for the file carries the token.
    void theUploadedVideoPlaysThroughTheRelayWithTheToken()
    {
        const std::optional<Materials> video = videoOf(uploadedSnippet);
        QVERIFY(video);
        const VideoRules::SnippetPlayer chosen = VideoRules::snippetPlayer(video);
        QCOMPARE(chosen.choice, VideoRules::PlayerChoice::uploadedFile);
        QVERIFY(chosen.videoURL.startsWith(m_demo.server.baseUrl()));
        QStringList traces;
        Console::setSink([&traces](const QString &line) { traces.append(line); });
        QVideoSink sink;
        QSignalSpy frames(&sink, &QVideoSink::videoFrameChanged);
        auto vm = filePlayer(chosen, sink);
        QVERIFY(vm->player());
        QCOMPARE(vm->player()->relayUrl().host(), QStringLiteral("127.0.0.1"));
        QVERIFY(!vm->isplaying());
        vm->playPause();
        QTRY_VERIFY_WITH_TIMEOUT(!frames.isEmpty(), snippetTimeoutMs);
        QVERIFY(!vm->loadFailed());
        const QList<LoggedRequest> requests = m_demo.server.requestsTo(QStringLiteral("courseMedia"));
        QVERIFY(!requests.isEmpty());
        for (const LoggedRequest &request : requests)
            QVERIFY(request.hasHeader(QStringLiteral("Authorization")));
        Console::setSink({});
        const QString token = Auth::token().value_or(QString());
        QVERIFY(!token.isEmpty());
        QCOMPARE(traces.filter(token).size(), 0);
    }

    // The video service's file link, on the media host: it plays with no token at all.
    void theFileLinkPlaysFromTheMediaHostWithoutAToken()
    {
        const std::optional<Materials> video = videoOf(fileLinkSnippet);
        QVERIFY(video);
        const VideoRules::SnippetPlayer chosen = VideoRules::snippetPlayer(video);
        QCOMPARE(chosen.choice, VideoRules::PlayerChoice::vimeoFile);
        QVERIFY2(chosen.videoURL.startsWith(m_demo.server.mediaHostUrl()), qPrintable(chosen.videoURL));
        const qsizetype before = mediaHostRequests().size();
        QVideoSink sink;
        QSignalSpy frames(&sink, &QVideoSink::videoFrameChanged);
        auto vm = filePlayer(chosen, sink);
        QVERIFY(vm->player());
        vm->playPause();
        QTRY_VERIFY_WITH_TIMEOUT(!frames.isEmpty(), snippetTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(vm->elapsedVideoTime() >= 1, snippetTimeoutMs);
        const QJsonArray requests = mediaHostRequests();
        QVERIFY(requests.size() > before);
        for (qsizetype i = before; i < requests.size(); ++i)
            QCOMPARE(requests.at(i).toObject().value("authorization").toBool(), false);
        QVERIFY(m_demo.server.requestsTo(QStringLiteral("mediaFile")).isEmpty());
    }

    // A refused upload (404) or a dropped connection shows the message; a retry once the server
    // answers again plays the video.
    void aFailingUploadShowsTheMessageUntilARetry_data()
    {
        QTest::addColumn<bool>("drop");
        QTest::newRow("404") << false;
        QTest::newRow("dropped connection") << true;
    }

    void aFailingUploadShowsTheMessageUntilARetry()
    {
        QFETCH(bool, drop);
        const std::optional<Materials> video = videoOf(uploadedSnippet);
        QVERIFY(video);
        const VideoRules::SnippetPlayer chosen = VideoRules::snippetPlayer(video);
        const QString route = QStringLiteral("courseMedia");
        QVERIFY(m_demo.server.addFault(drop ? DemoFault::droppedConnection(route)
                                            : DemoFault::forcedStatus(route, 404)));
        QVideoSink sink;
        QSignalSpy frames(&sink, &QVideoSink::videoFrameChanged);
        auto vm = filePlayer(chosen, sink);
        QVERIFY(vm->player());
        vm->playPause();
        QTRY_VERIFY_WITH_TIMEOUT(vm->loadFailed(), snippetTimeoutMs);
        QVERIFY(!vm->isplaying());
        QVERIFY(m_demo.server.clearFaults());
        vm->retry();
        QVERIFY(!vm->loadFailed());
        vm->playPause();
        QTRY_VERIFY_WITH_TIMEOUT(!frames.isEmpty(), snippetTimeoutMs);
        QVERIFY(!vm->loadFailed());
    }

    // The embed address (no file link) loads the public video page, which is handed that address and
    // plays it.
    void theEmbedSourceLoadsThePublicVideoPage()
    {
        const std::optional<Materials> video = videoOf(embedSnippet);
        QVERIFY(video);
        ScreenHarness screen;
        QString error;
        QVERIFY2(screen.load(QStringLiteral("SnippetVideoPlayerView"),
                             {{QStringLiteral("material"), QVariant::fromValue(*video)},
                              {QStringLiteral("vimeoPlayerAdapter"),
                               int(VimeoPageBridge::PlayerAdapter::Html5Video)}},
                             &error),
                 qPrintable(error));
        auto *player = qobject_cast<QQuickItem *>(screen.root()->property("player").value<QObject *>());
        QVERIFY(player);
        QCOMPARE(player->objectName(), QStringLiteral("snippetVimeoPage"));
        auto *bridge = player->property("bridge").value<VimeoPageBridge *>();
        QVERIFY(bridge);
        QCOMPARE(bridge->videoURL(), m_demo.server.baseUrl() + QStringLiteral("/web/video/sample.ogv"));
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const LoggedRequest &request : m_demo.server.requestsTo(QStringLiteral("webFile")))
                    if (request.path == QLatin1String("/web/video/sample.ogv"))
                        return true;
                return false;
            }(),
            snippetTimeoutMs);
    }

    // The media-server source loads its page in the plain web view.
    void theMediaServerSourceLoadsItsPage()
    {
        const std::optional<Materials> video = videoOf(mediaServerSnippet);
        QVERIFY(video);
        ScreenHarness screen;
        QString error;
        QVERIFY2(screen.load(QStringLiteral("SnippetVideoPlayerView"),
                             {{QStringLiteral("material"), QVariant::fromValue(*video)}}, &error),
                 qPrintable(error));
        QSignalSpy loading(screen.root(), SIGNAL(isLoadingWritten(bool)));
        auto *player = qobject_cast<QQuickItem *>(screen.root()->property("player").value<QObject *>());
        QVERIFY(player);
        QCOMPARE(player->objectName(), QStringLiteral("snippetMediaServerPage"));
        auto *load = player->property("load").value<WebPageLoad *>();
        QVERIFY(load);
        const QString page = m_demo.server.baseUrl() + QStringLiteral("/web/pages/viewers-media-server.html");
        QCOMPARE(load->url(), page);
        QTRY_VERIFY_WITH_TIMEOUT(load->loadCount() >= 1 && !load->isLoading(), snippetTimeoutMs);
        QVERIFY(!load->failed());
        // The server's log may write the request a moment after the page has come.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const LoggedRequest &request : m_demo.server.requests())
                    if (request.path == QLatin1String("/web/pages/viewers-media-server.html"))
                        return true;
                return false;
            }(),
            snippetTimeoutMs);
    }
};

VELMORA_TEST_WEB_MAIN(TestSnippetVideoEndToEnd)
#include "tst_SnippetVideoEndToEnd.moc"
