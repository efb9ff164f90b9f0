#include "SharedOverride.h"
#include "TestMain.h"

#include "base/Auth.h"
#include "base/Clock.h"
#include "base/MemorySecureStore.h"
#include "base/SecureStore.h"
#include "base/SettingsStore.h"
#include "kit/Console.h"
#include "media/FakeMediaPlayer.h"
#include "viewers/HomeVideoPlayerCustomViewModel.h"
#include "viewers/PlaybackActivityFeed.h"
#include "viewers/SnippetVideoPlayerChoice.h"
#include "viewers/VideoRules.h"

#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {
// A text field of the table: "-" stands for an absent one.
std::optional<QString> tableField(const QString &text)
{
    return text == QLatin1String("-") ? std::nullopt : std::optional<QString>(text);
}

std::optional<VideoSource> tableSource(const QString &name)
{
    if (name == QLatin1String("youtube"))
        return VideoSource::youtube;
    if (name == QLatin1String("vimeo"))
        return VideoSource::vimeo;
    if (name == QLatin1String("upload"))
        return VideoSource::upload;
    if (name == QLatin1String("mediaserver"))
        return VideoSource::mediaServer;
    if (name == QLatin1String("url"))
        return VideoSource::url;
    return std::nullopt;
}
} // namespace

// The snippet video players' rules and the snippet's file player over the fake player on a hand-moved
// clock: the player each media item gets and what it is given, the bar's times, the position's
// fraction and the end, the slider's seeks, the pauses (never an autoplay), the expand button, the one
// observer, a failing source and its retry, and the player that no signed-in token gets.
class TestSnippetVideoPlayer : public QObject {
    Q_OBJECT

    QTemporaryDir m_settings;
    std::unique_ptr<MemorySecureStore> m_secrets;
    std::unique_ptr<SharedOverride<SecureStore>> m_sharedSecrets;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<SharedOverride<Clock>> m_sharedClock;
    QPointer<FakeMediaPlayer> m_fake;
    int m_durationMs = 180000;
    bool m_durationLate = false;
    bool m_streamsFail = false;

    static QString lessonUrl()
    {
        return QStringLiteral("https://learn.example/media/files/video/viewers-lesson.mp4");
    }

    void signIn(const std::optional<QString> &token)
    {
        User user;
        user.firstName = QStringLiteral("Ana");
        user.token = token;
        Auth::setUser(user);
    }

    // The snippet's file player of the lesson, made and shown as the card makes it.
    std::unique_ptr<HomeVideoPlayerCustomViewModel> shownPlayer(int totalDuration = 180, int startAt = 0,
                                                                bool bar = true)
    {
        auto vm = std::make_unique<HomeVideoPlayerCustomViewModel>();
        vm->setStartAt(startAt);
        vm->setTotalDuration(totalDuration);
        vm->setShowcontrols(bar);
        vm->setUrl(lessonUrl());
        vm->appear();
        return vm;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        SettingsStore::standard().setFolder(m_settings.path());
        MediaPlayer::setFactory([this] {
            auto fake = std::make_unique<FakeMediaPlayer>(m_durationMs);
            fake->setDurationLate(m_durationLate);
            fake->setStreamsFail(m_streamsFail);
            m_fake = fake.get();
            return fake;
        });
    }

    void cleanupTestCase() { MediaPlayer::setFactory({}); }

    void init()
    {
        m_secrets = std::make_unique<MemorySecureStore>();
        m_sharedSecrets = std::make_unique<SharedOverride<SecureStore>>(*m_secrets);
        m_clock = std::make_unique<ManualClock>();
        m_clock->setNow(QDateTime(QDate(2026, 12, 18), QTime(9, 0), Qt::UTC));
        m_sharedClock = std::make_unique<SharedOverride<Clock>>(*m_clock);
        signIn(QStringLiteral("demo-token"));
        m_fake.clear();
        m_durationMs = 180000;
        m_durationLate = false;
        m_streamsFail = false;
    }

    void cleanup()
    {
        Console::setSink({});
        Auth::setUser(std::nullopt);
        m_sharedClock.reset();
        m_clock.reset();
        m_sharedSecrets.reset();
        m_secrets.reset();
    }

    // The player of a media item by its source, the first match winning, with what it is given. "-"
    // is an absent field; a duration column of -1 is an absent duration.
    void theChoiceTable_data()
    {
        QTest::addColumn<bool>("hasItem");
        QTest::addColumn<bool>("hasDetails");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("materialUrl");
        QTest::addColumn<QString>("vimeoFileLink");
        QTest::addColumn<QString>("embedUrl");
        QTest::addColumn<int>("durationSeconds");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("address");
        QTest::addColumn<qint64>("totalDuration");

        const QString file = QStringLiteral("https://media.example/clip.mp4");
        const QString embed = QStringLiteral("https://player.vimeo.com/video/22439234");
        const QString page = QStringLiteral("https://learn.example/web/pages/viewers-media-server.html");
        const int nothing = int(VideoRules::PlayerChoice::none);
        const int youTube = int(VideoRules::PlayerChoice::youTube);
        const int vimeoFile = int(VideoRules::PlayerChoice::vimeoFile);
        const int vimeoPage = int(VideoRules::PlayerChoice::publicVimeoPage);
        const int uploaded = int(VideoRules::PlayerChoice::uploadedFile);
        const int mediaServer = int(VideoRules::PlayerChoice::mediaServerPage);
        const int cannot = int(VideoRules::PlayerChoice::cannotPlay);
        const QString no = QStringLiteral("-");

        QTest::newRow("no item") << false << false << no << no << no << no << -1 << nothing << ""
                                 << qint64(0);
        QTest::newRow("no details") << true << false << no << file << no << no << -1 << nothing << ""
                                    << qint64(0);
        QTest::newRow("no source") << true << true << no << file << file << embed << 3723 << nothing << ""
                                   << qint64(0);
        QTest::newRow("the source url")
            << true << true << "url" << file << file << embed << 3723 << nothing << "" << qint64(0);
        QTest::newRow("youtube, starting at 0 whatever the duration")
            << true << true << "youtube"
            << "https://www.youtube.com/watch?v=dQw4w9WgXcQ" << no << no << 7384 << youTube << "dQw4w9WgXcQ"
            << qint64(0);
        QTest::newRow("youtube without an id")
            << true << true << "youtube"
            << "https://example.com/x" << no << no << -1 << youTube << "" << qint64(0);
        QTest::newRow("youtube without a link")
            << true << true << "youtube" << no << no << no << -1 << youTube << "" << qint64(0);
        QTest::newRow("vimeo: the file link wins over the embed")
            << true << true << "vimeo" << no << file << embed << 3723 << vimeoFile << file << qint64(3723);
        QTest::newRow("vimeo file link without a duration")
            << true << true << "vimeo" << no << file << no << -1 << vimeoFile << file << qint64(0);
        QTest::newRow("vimeo: an empty file link, the embed")
            << true << true << "vimeo" << no << "" << embed << 3723 << vimeoPage << embed << qint64(0);
        QTest::newRow("vimeo: no file link, the embed")
            << true << true << "vimeo" << no << no << embed << -1 << vimeoPage << embed << qint64(0);
        QTest::newRow("vimeo: an ftp file link, the embed")
            << true << true << "vimeo" << no << "ftp://media.example/clip.mp4" << embed << -1 << vimeoPage
            << embed << qint64(0);
        QTest::newRow("vimeo: a malformed file link, no embed")
            << true << true << "vimeo" << no << "not a link" << no << -1 << cannot << "" << qint64(0);
        QTest::newRow("vimeo: neither link")
            << true << true << "vimeo" << no << no << no << -1 << cannot << "" << qint64(0);
        QTest::newRow("vimeo: an empty embed stays the page")
            << true << true << "vimeo" << no << no << "" << -1 << vimeoPage << "" << qint64(0);
        QTest::newRow("vimeo: a script embed is never handed over")
            << true << true << "vimeo" << no << no << "javascript:alert(1)" << -1 << vimeoPage << ""
            << qint64(0);
        QTest::newRow("upload with 1 h 2 min 3 s")
            << true << true << "upload" << file << no << no << 3723 << uploaded << file << qint64(3723);
        QTest::newRow("upload without a duration")
            << true << true << "upload" << file << no << no << -1 << uploaded << file << qint64(0);
        QTest::newRow("upload, empty link") << true << true << "upload"
                                            << "" << no << no << 60 << cannot << "" << qint64(0);
        QTest::newRow("upload, no link")
            << true << true << "upload" << no << no << no << 60 << cannot << "" << qint64(0);
        QTest::newRow("upload, an ftp link")
            << true << true << "upload"
            << "ftp://media.example/clip.mp4" << no << no << 60 << cannot << "" << qint64(0);
        QTest::newRow("upload, a file on disk")
            << true << true << "upload"
            << "file:///etc/passwd" << no << no << 60 << cannot << "" << qint64(0);
        QTest::newRow("media server")
            << true << true << "mediaserver" << page << no << no << -1 << mediaServer << page << qint64(0);
        QTest::newRow("media server without a link")
            << true << true << "mediaserver" << no << no << no << -1 << mediaServer << "" << qint64(0);
        QTest::newRow("media server, a script address loads nothing")
            << true << true << "mediaserver"
            << "javascript:alert(1)" << no << no << -1 << mediaServer << "" << qint64(0);
    }

    void theChoiceTable()
    {
        QFETCH(bool, hasItem);
        QFETCH(bool, hasDetails);
        QFETCH(QString, source);
        QFETCH(QString, materialUrl);
        QFETCH(QString, vimeoFileLink);
        QFETCH(QString, embedUrl);
        QFETCH(int, durationSeconds);
        QFETCH(int, choice);
        QFETCH(QString, address);
        QFETCH(qint64, totalDuration);

        std::optional<Materials> item;
        if (hasItem) {
            Materials material;
            material.materialUrl = tableField(materialUrl);
            material.materialType = QStringLiteral("video");
            if (hasDetails) {
                MaterialDetails details;
                details.source = tableSource(source);
                details.vimeoFileLink = tableField(vimeoFileLink);
                details.embedUrl = tableField(embedUrl);
                if (durationSeconds >= 0)
                    details.duration =
                        Duration{durationSeconds / 3600, (durationSeconds % 3600) / 60, durationSeconds % 60};
                material.materialDetails = details;
            }
            item = material;
        }
        for (const bool isPublic : {false, true}) {
            if (item && item->materialDetails)
                item->materialDetails->isPublic = isPublic;
            const VideoRules::SnippetPlayer player = VideoRules::snippetPlayer(item);
            QCOMPARE(int(player.choice), choice);
            QCOMPARE(player.totalDuration, totalDuration);
            QCOMPARE(player.startAt, 0);
            switch (player.choice) {
            case VideoRules::PlayerChoice::youTube:
                QCOMPARE(player.videoId, address);
                break;
            case VideoRules::PlayerChoice::vimeoFile:
            case VideoRules::PlayerChoice::uploadedFile:
                QCOMPARE(player.videoURL, address);
                QCOMPARE(player.fileUrl, QUrl(address));
                break;
            case VideoRules::PlayerChoice::publicVimeoPage:
                QCOMPARE(player.embedUrl, address);
                break;
            case VideoRules::PlayerChoice::mediaServerPage:
                QCOMPARE(player.webUrl, address);
                break;
            default:
                QVERIFY(player.videoURL.isEmpty() && player.embedUrl.isEmpty() && player.webUrl.isEmpty());
            }
        }
    }

    // The screen's choice takes the item as the server sends it (snake-case keys) and follows each new
    // item; something that is no item is no item.
    void theScreensChoiceReadsTheServersItem()
    {
        SnippetVideoPlayerChoice choice;
        QSignalSpy changed(&choice, &SnippetVideoPlayerChoice::choiceChanged);
        choice.setMaterial(QJsonObject{
            {QStringLiteral("material_url"), lessonUrl()},
            {QStringLiteral("material_details"),
             QJsonObject{{QStringLiteral("source"), QStringLiteral("upload")},
                         {QStringLiteral("duration"), QJsonObject{{QStringLiteral("hours"), 1},
                                                                  {QStringLiteral("minutes"), 2},
                                                                  {QStringLiteral("seconds"), 3}}}}}}
                               .toVariantMap());
        QCOMPARE(choice.choice(), VideoRules::PlayerChoice::uploadedFile);
        QCOMPARE(choice.videoURL(), lessonUrl());
        QCOMPARE(choice.totalDuration(), 3723);
        choice.setMaterial(QVariant());
        QCOMPARE(choice.choice(), VideoRules::PlayerChoice::none);
        choice.setMaterial(QStringLiteral("not an item"));
        QCOMPARE(choice.choice(), VideoRules::PlayerChoice::none);
        QCOMPARE(changed.count(), 3);
    }

    // The bar's times: the duration chooses the units, for the elapsed and the total text alike.
    void theTimeTexts_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("duration");
        QTest::addColumn<QString>("text");
        QTest::newRow("0 of a minute") << 0.0 << 60.0 << "0:00";
        QTest::newRow("59 s") << 59.0 << 3599.0 << "0:59";
        QTest::newRow("3599 s") << 3599.0 << 3599.0 << "59:59";
        QTest::newRow("3600 s") << 3600.0 << 3600.0 << "1:00:00";
        QTest::newRow("59 s of an hour") << 59.0 << 3600.0 << "0:00:59";
        QTest::newRow("3723 s") << 3723.0 << 3723.0 << "1:02:03";
        QTest::newRow("0 of an hour") << 0.0 << 3723.0 << "0:00:00";
    }

    void theTimeTexts()
    {
        QFETCH(double, seconds);
        QFETCH(double, duration);
        QFETCH(QString, text);
        QCOMPARE(HomeVideoRules::timeText(seconds, duration), text);
        // The bar's elapsed text comes from the position's fraction, which must not lose the second.
        const float fraction = HomeVideoRules::fraction(seconds, duration);
        QCOMPARE(HomeVideoRules::timeText(HomeVideoRules::secondsAt(fraction, duration), duration), text);
    }

    // The fraction of the duration the slider shows, and the end rule: the declared duration counts,
    // else the player's own; never a division by zero.
    void theFractionAndTheEnd_data()
    {
        QTest::addColumn<qint64>("declared");
        QTest::addColumn<double>("playerSeconds");
        QTest::addColumn<double>("position");
        QTest::addColumn<double>("counted");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<bool>("pastEnd");
        const double nan = std::nan("");
        QTest::newRow("declared 0, no player duration") << qint64(0) << 0.0 << 12.0 << 0.0 << 0.0 << false;
        QTest::newRow("declared 0, player not a number") << qint64(0) << nan << 12.0 << 0.0 << 0.0 << false;
        QTest::newRow("declared 0, player 80") << qint64(0) << 80.0 << 40.0 << 80.0 << 0.5 << false;
        QTest::newRow("declared 100") << qint64(100) << 0.0 << 25.0 << 100.0 << 0.25 << false;
        QTest::newRow("declared 100 wins over 80") << qint64(100) << 80.0 << 40.0 << 100.0 << 0.4 << false;
        QTest::newRow("99 % of 100") << qint64(100) << 100.0 << 99.0 << 100.0 << 0.99 << false;
        QTest::newRow("99.5 % of 100") << qint64(100) << 100.0 << 99.5 << 100.0 << 0.995 << true;
        QTest::newRow("past the declared end") << qint64(100) << 120.0 << 110.0 << 100.0 << 1.0 << true;
    }

    void theFractionAndTheEnd()
    {
        QFETCH(qint64, declared);
        QFETCH(double, playerSeconds);
        QFETCH(double, position);
        QFETCH(double, counted);
        QFETCH(double, fraction);
        QFETCH(bool, pastEnd);
        const double duration = HomeVideoRules::durationFor(declared, playerSeconds);
        QCOMPARE(duration, counted);
        const float value = HomeVideoRules::fraction(position, duration);
        QVERIFY(std::isfinite(value));
        QCOMPARE(value, float(fraction));
        QCOMPARE(HomeVideoRules::isPastEnd(value), pastEnd);
    }

    // A declared duration of 0 with a player of 80 s: the bar counts in the player's duration once
    // it is known, and shows 0 (never "nan") until then.
    void aDeclaredZeroUsesThePlayersDuration()
    {
        m_durationMs = 80000;
        m_durationLate = true;
        auto vm = shownPlayer(0);
        QVERIFY(m_fake);
        QCOMPARE(vm->countedDuration(), 0.0);
        QCOMPARE(vm->elapsedText(), QStringLiteral("0:00"));
        QCOMPARE(vm->totalText(), QStringLiteral("0:00"));
        m_fake->announceDuration();
        QCOMPARE(vm->countedDuration(), 80.0);
        QCOMPARE(vm->totalText(), QStringLiteral("1:20"));
        vm->playPause();
        m_clock->advance(40000);
        QCOMPARE(vm->value(), 0.5);
        QCOMPARE(vm->elapsedText(), QStringLiteral("0:40"));
    }

    // Slider input is ignored while the player knows no duration: no seek, no play.
    void seeksAreIgnoredBeforeTheDurationIsKnown()
    {
        m_durationLate = true;
        auto vm = shownPlayer();
        QVERIFY(m_fake);
        m_fake->clearSeekRequests();
        vm->sliderChanged(0.5, true);
        vm->sliderChanged(0.5, false);
        QVERIFY(m_fake->seekRequests().isEmpty());
        QVERIFY(!m_fake->isPlaying());
        m_fake->announceDuration();
        vm->sliderChanged(0.5, false);
        QCOMPARE(m_fake->seekRequests(), QList<qint64>{90000});
    }

    // Nothing plays by itself: each appearance, each disappearance and leaving the active state pause,
    // and the symbol then shows play. The picture goes to `startAt` once.
    void pausedOnAppearanceDisappearanceAndLeavingTheActiveState()
    {
        auto vm = shownPlayer(180, 30);
        QVERIFY(m_fake);
        QVERIFY(!vm->isplaying());
        QVERIFY(!m_fake->isPlaying());
        QCOMPARE(m_fake->playCount(), 0);
        QCOMPARE(m_fake->position(), 30000);

        vm->playPause();
        QVERIFY(vm->isplaying() && m_fake->isPlaying());
        m_clock->advance(10000);
        vm->disappear();
        QVERIFY(!vm->isplaying() && !m_fake->isPlaying());

        vm->playPause();
        vm->appear();
        QVERIFY(!vm->isplaying() && !m_fake->isPlaying());
        // Once at the start: coming back keeps the place.
        QCOMPARE(m_fake->position(), 40000);

        vm->playPause();
        vm->applicationStateChanged(Qt::ApplicationInactive);
        QVERIFY(!vm->isplaying() && !m_fake->isPlaying());
        vm->applicationStateChanged(Qt::ApplicationActive);
        QVERIFY(!vm->isplaying() && !m_fake->isPlaying());
    }

    // Expand pauses and opens the preview on the video's address; the symbol keeps showing pause.
    void expandPausesAndOpensThePreview()
    {
        auto vm = shownPlayer();
        QSignalSpy opened(vm.get(), &VideoPlayerCustomViewModel::navigateFromFeedChanged);
        vm->playPause();
        vm->expand();
        QVERIFY(!m_fake->isPlaying());
        QVERIFY(vm->isplaying());
        QVERIFY(vm->navigateFromFeed());
        QCOMPARE(opened.count(), 1);
        QCOMPARE(vm->url(), lessonUrl());
    }

    // Dragging while paused seeks where the thumb is let go without playing; dragging while playing
    // pauses, and the release seeks and goes on.
    void theSliderPausesWhileDraggedAndResumesOnlyWhenPlaying()
    {
        auto vm = shownPlayer();
        vm->sliderChanged(0.5, true);
        QVERIFY(!m_fake->isPlaying());
        vm->sliderChanged(0.5, false);
        QCOMPARE(m_fake->position(), 90000);
        QVERIFY(!m_fake->isPlaying());
        QVERIFY(!vm->isplaying());

        vm->playPause();
        vm->sliderChanged(0.25, true);
        QVERIFY(!m_fake->isPlaying());
        vm->sliderChanged(0.25, false);
        QCOMPARE(m_fake->position(), 45000);
        QVERIFY(m_fake->isPlaying());
        QVERIFY(vm->isplaying());
    }

    // The one 1 s observer writes the fraction and the seconds played, 0 past 99 %, whether the bar
    // shows or not; showing and hiding the bar never adds one.
    void oneObserverForThePlayersLife()
    {
        // The file runs longer than declared: past 99 % of the declared duration it still plays.
        m_durationMs = 200000;
        auto vm = shownPlayer(100, 0, false);
        vm->playPause();
        m_clock->advance(1000);
        QCOMPARE(vm->value(), double(0.01F));
        QCOMPARE(vm->elapsedVideoTime(), 1.0);
        for (int i = 0; i < 5; ++i) {
            vm->setShowcontrols(true);
            vm->setShowcontrols(false);
        }
        vm->setShowcontrols(true);
        QCOMPARE(vm->sliderObserverCount(), 0);
        const int before = vm->observations();
        m_clock->advance(1000);
        QCOMPARE(vm->observations(), before + 1);
        m_clock->advance(38000);
        QCOMPARE(vm->value(), double(0.4F));
        QCOMPARE(vm->elapsedVideoTime(), 40.0);
        QCOMPARE(vm->elapsedText(), QStringLiteral("0:40"));
        QCOMPARE(vm->totalText(), QStringLiteral("1:40"));
        // The slider seeks in the file's own duration: 99.5 s, 99.5 % of the declared 100.
        vm->sliderChanged(0.4975, false);
        QCOMPARE(m_fake->position(), 99500);
        QCOMPARE(vm->value(), double(0.995F));
        QCOMPARE(vm->elapsedVideoTime(), 0.0);
    }

    // The end of the media shows the play symbol and puts the position back to 0.
    void theEndShowsThePlaySymbol()
    {
        m_durationMs = 100000;
        auto vm = shownPlayer(100);
        vm->playPause();
        m_clock->advance(101000);
        QVERIFY(!m_fake->isPlaying());
        QVERIFY(!vm->isplaying());
        QCOMPARE(vm->value(), 0.0);
        QCOMPARE(vm->elapsedVideoTime(), 0.0);
        // Play again starts from the beginning.
        vm->playPause();
        QVERIFY(m_fake->isPlaying());
        m_clock->advance(2000);
        QCOMPARE(vm->elapsedVideoTime(), 2.0);
    }

    // No stored user, or one without a token: no player; the bar still reacts (the symbol, expand)
    // and the times stay at zero.
    void noSignedInTokenGivesNoPlayer_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::newRow("no stored user") << false;
        QTest::newRow("a user without a token") << true;
    }

    void noSignedInTokenGivesNoPlayer()
    {
        QFETCH(bool, signedIn);
        if (signedIn)
            signIn(std::nullopt);
        else
            Auth::setUser(std::nullopt);
        auto vm = shownPlayer(3723);
        QVERIFY(!vm->player());
        QVERIFY(m_fake.isNull());
        vm->playPause();
        QVERIFY(vm->isplaying());
        vm->expand();
        QVERIFY(vm->navigateFromFeed());
        m_clock->advance(5000);
        QCOMPARE(vm->value(), 0.0);
        QCOMPARE(vm->elapsedText(), QStringLiteral("0:00:00"));
        QCOMPARE(vm->totalText(), QStringLiteral("1:02:03"));
        vm->playPause();
        QVERIFY(!vm->isplaying());
    }

    // A source that cannot be played shows the message (with a log line) until a retry loads it again.
    void aFailingSourceShowsTheMessageUntilARetry()
    {
        m_streamsFail = true;
        QStringList traces;
        Console::setSink([&traces](const QString &line) { traces.append(line); });
        auto vm = shownPlayer();
        QVERIFY(m_fake);
        QVERIFY(vm->loadFailed());
        QVERIFY(!traces.filter(QStringLiteral("cannot be played")).isEmpty());
        vm->retry();
        QVERIFY(vm->loadFailed());
        m_fake->setStreamsFail(false);
        QSignalSpy failed(vm.get(), &HomeVideoPlayerCustomViewModel::loadFailedChanged);
        vm->retry();
        QVERIFY(!vm->loadFailed());
        vm->playPause();
        QVERIFY(m_fake->isPlaying());
        QCOMPARE(failed.count(), 1);
    }

    // Outside the course player: playback feeds no learning time, and the traces carry positions,
    // never the token.
    void noLearningTimeAndNoTokenInTraces()
    {
        QStringList traces;
        Console::setSink([&traces](const QString &line) { traces.append(line); });
        auto vm = shownPlayer();
        vm->playPause();
        m_clock->advance(3000);
        auto *feed = vm->findChild<PlaybackActivityFeed *>();
        QVERIFY(feed);
        QVERIFY(!feed->reportsPlaying());
        QVERIFY(!traces.filter(QStringLiteral("snippet video at 3")).isEmpty());
        QCOMPARE(traces.filter(QStringLiteral("demo-token")).size(), 0);
    }
};

VELMORA_TEST_MAIN(TestSnippetVideoPlayer)
#include "tst_SnippetVideoPlayer.moc"
