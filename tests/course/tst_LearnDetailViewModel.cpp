#include "DemoAppFixture.h"
#include "ScratchFolders.h"
#include "TestMain.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "base/Auth.h"
#include "base/Clock.h"
#include "base/LocalizationManager.h"
#include "course/DownloadService.h"
#include "course/LearnDetailViewModel.h"
#include "course/Secondary.h"
#include "kit/Console.h"
#include "media/FakeMediaPlayer.h"
#include "ui/PictureCache.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// The unit of the demo course that holds one material of every kind.
constexpr qint64 learnCourseId = 101;
constexpr qint64 unitId = 3001;
constexpr qint64 videoMaterialId = 5004;

} // namespace

// A learn item's materials against the demo server: the watched-time report, document downloads,
// audio through the fake player, thumbnails.
class tst_LearnDetailViewModel : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;
    std::unique_ptr<ScratchFolders> m_folders;
    std::unique_ptr<ManualClock> m_clock;
    QList<QPointer<FakeMediaPlayer>> m_players;

    QString media(const QString &name) const
    {
        return m_server.baseUrl() + QStringLiteral("/storage/course-media/") + name;
    }

    Material materialAt(const QString &url, std::optional<QString> fileName = std::nullopt)
    {
        Material material;
        material.url = url;
        material.type = MaterialType::document;
        if (fileName) {
            material.details = MaterialDetails{};
            material.details->fileName = fileName;
        }
        return material;
    }

    // The video material of the demo unit, as the server now serves it.
    std::optional<Material> servedVideo()
    {
        std::optional<PrimaryDetail> unit;
        bool answered = false;
        Service::urlResult<PrimaryDetail>(
            API::getCoursePrimary(learnCourseId, unitId), false,
            [&](Result<PrimaryDetail, ServiceError> result, std::optional<int>) {
                answered = true;
                if (result.isSuccess())
                    unit = result.value();
            });
        if (!QTest::qWaitFor([&] { return answered; }, 20000) || !unit)
            return std::nullopt;
        for (const Secondary &item : unit->secondaries)
            if (item.content)
                for (const Material &material : item.content->materials)
                    if (material.contentMaterialId == videoMaterialId)
                        return material;
        return std::nullopt;
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }

    void init()
    {
        QString error;
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        m_folders = std::make_unique<ScratchFolders>();
        QVERIFY(m_app.signInLearner());
        QVERIFY(m_server.clearRequests());
        m_clock = std::make_unique<ManualClock>();
        m_clock->setNow(QDateTime(QDate(2026, 3, 1), QTime(9, 0), QTimeZone::utc()));
        Clock::setShared(m_clock.get());
        m_players.clear();
        MediaPlayer::setFactory([this]() {
            auto player = std::make_unique<FakeMediaPlayer>(3000);
            m_players.append(player.get());
            return player;
        });
    }

    void cleanup()
    {
        MediaPlayer::setFactory({});
        Clock::setShared(nullptr);
        m_clock.reset();
        m_server.clearFaults();
        m_app.endTest();
        m_folders.reset();
    }

    // The times reach the server as "H:MM:SS" query items of a body-less POST, and later details
    // carry them back; a time that is not finite or negative goes as 0:00:00.
    void watchedTimeReachesTheServer_data()
    {
        QTest::addColumn<double>("furthest");
        QTest::addColumn<double>("latest");
        QTest::addColumn<QString>("furthestText");
        QTest::addColumn<QString>("latestText");
        QTest::newRow("plain") << 3725.0 << 75.0 << "1:02:05"
                               << "0:01:15";
        QTest::newRow("infinite and negative") << std::numeric_limits<double>::infinity() << -4.0 << "0:00:00"
                                               << "0:00:00";
        QTest::newRow("not a number, fraction") << std::nan("") << 59.7 << "0:00:00"
                                                << "0:00:59";
    }
    void watchedTimeReachesTheServer()
    {
        QFETCH(double, furthest);
        QFETCH(double, latest);
        QFETCH(QString, furthestText);
        QFETCH(QString, latestText);
        LearnDetailViewModel model;
        QSignalSpy changed(&model, &LearnDetailViewModel::viewStateChanged);
        model.videoSeekToTime(videoMaterialId, furthest, latest);
        QVERIFY(changed.wait(20000));
        QCOMPARE(model.viewStateCase(), ViewStateCase::success);

        const QList<LoggedRequest> sent = m_server.requestsTo(QStringLiteral("videoSeekTime"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QStringLiteral("POST"));
        QCOMPARE(sent.first().path, QStringLiteral("/api/mobile/content-material/5004/visit"));
        QVERIFY(sent.first().body.isEmpty());
        const QUrlQuery query(sent.first().query);
        QCOMPARE(query.queryItemValue(QStringLiteral("max_watched_time"), QUrl::FullyDecoded), furthestText);
        QCOMPARE(query.queryItemValue(QStringLiteral("recent_watched_time"), QUrl::FullyDecoded), latestText);

        const std::optional<Material> video = servedVideo();
        QVERIFY(video);
        QCOMPARE(video->maxWatchedTime, std::optional<QString>(furthestText));
        QCOMPARE(video->recentWatchedTime, std::optional<QString>(latestText));
    }

    void watchedTimeFailureIsAFailureNotASignOut_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("500") << 500;
        QTest::newRow("real 402") << 402;
    }
    void watchedTimeFailureIsAFailureNotASignOut()
    {
        QFETCH(int, status);
        QVERIFY(m_server.addFault(DemoFault::forcedStatus(QStringLiteral("videoSeekTime"), status)));
        LearnDetailViewModel model;
        QSignalSpy changed(&model, &LearnDetailViewModel::viewStateChanged);
        model.videoSeekToTime(videoMaterialId, 10, 5);
        QVERIFY(changed.wait(20000));
        QCOMPARE(model.viewStateCase(), ViewStateCase::failure);
        QVERIFY(Auth::user().has_value());
    }

    void surviving401SignsOutAndKeepsTheState()
    {
        QVERIFY(m_server.addFault(DemoFault::forcedStatus(QStringLiteral("videoSeekTime"), 401)));
        LearnDetailViewModel model;
        QSignalSpy changed(&model, &LearnDetailViewModel::viewStateChanged);
        model.videoSeekToTime(videoMaterialId, 10, 5);
        QTRY_VERIFY_WITH_TIMEOUT(!Auth::user().has_value(), 20000);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(model.viewStateCase(), ViewStateCase::loading);
    }

    void downloadedDocumentKeepsItsName()
    {
        LearnDetailViewModel model(std::nullopt, materialAt(media(QStringLiteral("handbook.pdf")),
                                                            QStringLiteral("service-handbook.pdf")));
        QSignalSpy alert(&model, &LearnDetailViewModel::alertChanged);
        model.downloadDocument();
        QVERIFY(model.isLoading());
        QTRY_VERIFY_WITH_TIMEOUT(model.isAlertPresented(), 20000);
        QVERIFY(!model.isLoading());
        QCOMPARE(model.alertTitle(), localized(QStringLiteral("success")));
        QCOMPARE(model.alertMessage(), localized(QStringLiteral("downloadSuccess")));
        const QString documents = DownloadService::folder(DownloadService::Target::documents);
        QVERIFY(QFile::exists(QDir(documents).filePath(QStringLiteral("service-handbook.pdf"))));
        QVERIFY(!m_server.requestsTo(QStringLiteral("courseMedia"))
                     .first()
                     .hasHeader(QStringLiteral("Authorization")));
    }

    // A 404 page is an error: no file and the error alert, never "downloadSuccess".
    void errorPageIsNoDownload()
    {
        DemoFault fault = DemoFault::forcedStatus(QStringLiteral("courseMedia"), 404);
        fault.body = QStringLiteral("html");
        QVERIFY(m_server.addFault(fault));
        LearnDetailViewModel model(std::nullopt, materialAt(media(QStringLiteral("handbook.pdf"))));
        model.downloadDocument();
        QTRY_VERIFY_WITH_TIMEOUT(model.isAlertPresented(), 20000);
        QVERIFY(!model.isLoading());
        QCOMPARE(model.alertTitle(), localized(QStringLiteral("error")));
        QVERIFY(model.alertMessage().contains(QStringLiteral("404")));
        const QString documents = DownloadService::folder(DownloadService::Target::documents);
        QVERIFY(QDir(documents).entryList(QDir::Files).isEmpty());
    }

    void unusableDocumentAddressDoesNothing_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("empty") << QString();
        QTest::newRow("not http") << QStringLiteral("file:///etc/hostname");
        QTest::newRow("malformed") << QStringLiteral("http://exa mple.com/%zz");
    }
    void unusableDocumentAddressDoesNothing()
    {
        QFETCH(QString, url);
        LearnDetailViewModel model(std::nullopt, materialAt(url));
        QSignalSpy loading(&model, &LearnDetailViewModel::isLoadingChanged);
        QSignalSpy alert(&model, &LearnDetailViewModel::alertChanged);
        bool completed = false;
        model.downloadDocument(*model.material(), [&completed](Result<bool, AnyError>) { completed = true; });
        QTest::qWait(50);
        QVERIFY(!completed);
        QCOMPARE(loading.count(), 0);
        QCOMPARE(alert.count(), 0);
    }

    // The sound is downloaded once, played through the player, paused and played again; the flag
    // follows the player and drops at the end of the sound.
    void audioPlaysThroughThePlayer()
    {
        Material sound = materialAt(media(QStringLiteral("tone.wav")));
        sound.type = MaterialType::audio;
        LearnDetailViewModel model(std::nullopt, sound);
        model.playOrPauseAudio(sound);
        QVERIFY(model.isLoading());
        // A second tap while the sound downloads is ignored.
        model.playOrPauseAudio(sound);
        QTRY_VERIFY_WITH_TIMEOUT(model.isAudioPlaying(), 20000);
        QVERIFY(!model.isLoading());
        QCOMPARE(m_server.requestsTo(QStringLiteral("courseMedia")).size(), 1);
        QCOMPARE(m_players.size(), 1);
        FakeMediaPlayer *player = m_players.first();
        QVERIFY(player->file().startsWith(m_folders->filePath("cache")));

        m_clock->advance(1000);
        model.playOrPauseAudio(sound);
        QVERIFY(!model.isAudioPlaying());
        QCOMPARE(player->position(), 1000);
        model.playOrPauseAudio(sound);
        QVERIFY(model.isAudioPlaying());
        m_clock->advance(2000);
        QVERIFY(!model.isAudioPlaying());
        // Again from the start, with the same player and no new download.
        model.playOrPauseAudio(sound);
        QVERIFY(model.isAudioPlaying());
        QCOMPARE(player->playCount(), 3);
        QCOMPARE(m_players.size(), 1);
        QCOMPARE(m_server.requestsTo(QStringLiteral("courseMedia")).size(), 1);
    }

    void unplayableAudioAlertsAndDownloadsAgain()
    {
        Material notSound = materialAt(media(QStringLiteral("handbook.pdf")));
        LearnDetailViewModel model;
        model.playOrPauseAudio(notSound);
        QTRY_VERIFY_WITH_TIMEOUT(model.isAlertPresented(), 20000);
        QCOMPARE(model.alertTitle(), localized(QStringLiteral("error")));
        QVERIFY(!model.isAudioPlaying());
        QVERIFY(!model.audioPlayer());
        model.setIsAlertPresented(false);
        model.playOrPauseAudio(notSound);
        QTRY_VERIFY_WITH_TIMEOUT(model.isAlertPresented(), 20000);
        QCOMPARE(m_players.size(), 2);
    }

    void audioWithoutAUsableAddressAlerts()
    {
        LearnDetailViewModel model;
        model.playOrPauseAudio(materialAt(QStringLiteral("not a url at all %")));
        QVERIFY(model.isAlertPresented());
        QCOMPARE(model.alertMessage(), localized(QStringLiteral("invalidUrl")));
        QVERIFY(!model.isLoading());
        QCOMPARE(m_server.requestsTo(QStringLiteral("courseMedia")).size(), 0);
    }

    void audioFailingDownloadAlerts()
    {
        QVERIFY(m_server.addFault(DemoFault::forcedStatus(QStringLiteral("courseMedia"), 500)));
        LearnDetailViewModel model;
        model.playOrPauseAudio(materialAt(media(QStringLiteral("tone.wav"))));
        QTRY_VERIFY_WITH_TIMEOUT(model.isAlertPresented(), 20000);
        QVERIFY(!model.isLoading());
        QCOMPARE(m_players.size(), 0);
    }

    // Pictures by their address, videos by their thumbnail, keyed by material id; materials of other
    // kinds and without a usable address are skipped.
    void thumbnailsLoadByMaterialId()
    {
        auto item = [this](qint64 id, MaterialType type, std::optional<QString> url,
                           std::optional<QString> thumb) {
            Material material;
            material.contentMaterialId = id;
            material.type = type;
            material.url = std::move(url);
            if (thumb) {
                material.details = MaterialDetails{};
                material.details->thumbnail = thumb;
            }
            return material;
        };
        Secondary secondary;
        secondary.content = SecondaryContent{};
        secondary.content->materials = {
            item(1, MaterialType::image, media(QStringLiteral("picture-desk.png")), std::nullopt),
            item(2, MaterialType::video, media(QStringLiteral("clip.mp4")),
                 media(QStringLiteral("picture-clip.png"))),
            item(3, MaterialType::video, media(QStringLiteral("clip.mp4")), std::nullopt),
            item(4, MaterialType::document, media(QStringLiteral("picture-desk.png")), std::nullopt),
            item(5, MaterialType::image, media(QStringLiteral("missing.png")), std::nullopt),
        };
        auto model = std::make_unique<LearnDetailViewModel>(secondary);
        model->viewAppeared();
        QTRY_COMPARE_WITH_TIMEOUT(model->imagesDictionary().size(), 2, 20000);
        QVERIFY(!model->thumbnail(1).isNull());
        QVERIFY(!model->thumbnail(2).isNull());
        QTest::qWait(100);
        QCOMPARE(model->imagesDictionary().size(), 2);

        // The screens reach them by their address through the picture road: the process's picture
        // cache holds them, so a remote picture view shows them without a request.
        const QString source = model->thumbnailSource(2);
        QCOMPARE(source, media(QStringLiteral("picture-clip.png")));
        QVERIFY(model->thumbnailSource(3).isEmpty());
        QVERIFY(model->thumbnailSource(5).isEmpty());
        const std::optional<QImage> cached = PictureCache::shared()->image(QUrl(source));
        QVERIFY(cached);
        QCOMPARE(*cached, model->thumbnail(2));
        QVERIFY(PictureCache::shared()->image(QUrl(model->thumbnailSource(1))));
    }

    void viewAppearedResetsThePageState()
    {
        Material material = materialAt(media(QStringLiteral("handbook.pdf")));
        LearnDetailViewModel model(std::nullopt, material);
        bool ran = false;
        model.saveDocument([&ran]() { ran = true; });
        QVERIFY(ran);
        QCOMPARE(model.documentUrl(), QUrl(media(QStringLiteral("handbook.pdf"))));
        model.setProperty("showDetail", true);
        model.setProperty("detailUrl", QStringLiteral("https://example.com"));
        model.viewAppeared();
        QCOMPARE(model.documentUrl(), QUrl());
        QVERIFY(!model.showDetail());
        QVERIFY(model.detailUrl().isEmpty());
    }
};

VELMORA_TEST_MAIN(tst_LearnDetailViewModel)
#include "tst_LearnDetailViewModel.moc"
