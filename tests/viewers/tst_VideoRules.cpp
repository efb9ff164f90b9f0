// The video card's and the video page's rules: which player each source and link gets, what the
// card's tap picks, the duration label, when seeking is already free, and the stored watched-time
// texts.
#include "TestMain.h"
#include "base/LocalizationManager.h"
#include "viewers/Utility.h"
#include "viewers/VideoRules.h"

#include <QtTest>

#include <cmath>
#include <limits>

using Choice = VideoRules::PlayerChoice;

namespace {

std::optional<QString> text(const char *value)
{
    return value ? std::optional<QString>(QString::fromUtf8(value)) : std::nullopt;
}

Material video(std::optional<VideoSource> source, const char *url = nullptr, const char *fileLink = nullptr,
               const char *embed = nullptr, std::optional<bool> isPublic = std::nullopt)
{
    Material material;
    material.type = MaterialType::video;
    material.url = text(url);
    MaterialDetails details;
    details.source = source;
    details.vimeoFileLink = text(fileLink);
    details.embedUrl = text(embed);
    details.isPublic = isPublic;
    material.details = details;
    return material;
}

} // namespace

class VideoRulesTest : public QObject {
    Q_OBJECT

private slots:
    // The player for every source with every combination of links the card's tap can pick.
    void playerChoice_data()
    {
        QTest::addColumn<Material>("material");
        QTest::addColumn<QString>("vimeoUrl");
        QTest::addColumn<QString>("webViewUrl");
        QTest::addColumn<bool>("book");
        QTest::addColumn<Choice>("expected");

        const char *file = "https://player.example/v/1.mp4";
        const char *embed = "https://player.example/video/1";
        Material noDetails;
        noDetails.type = MaterialType::video;
        QTest::newRow("no details") << noDetails << ""
                                    << "" << false << Choice::none;
        QTest::newRow("no source") << video(std::nullopt) << ""
                                   << "" << false << Choice::none;
        QTest::newRow("source url") << video(VideoSource::url, file) << ""
                                    << "" << false << Choice::none;

        QTest::newRow("youtube") << video(VideoSource::youtube, "https://youtu.be/abcdefghijk") << ""
                                 << "" << false << Choice::youTube;
        QTest::newRow("youtube, links ignored")
            << video(VideoSource::youtube) << file << embed << true << Choice::youTube;

        const Material vimeo = video(VideoSource::vimeo);
        QTest::newRow("vimeo file link") << vimeo << file << "" << false << Choice::vimeoFile;
        QTest::newRow("vimeo file link beats the page")
            << vimeo << file << embed << false << Choice::vimeoFile;
        QTest::newRow("vimeo file link, book") << vimeo << file << embed << true << Choice::vimeoFile;
        QTest::newRow("vimeo page") << vimeo << "" << embed << false << Choice::vimeoPage;
        QTest::newRow("vimeo page, book") << vimeo << "" << embed << true << Choice::publicVimeoPage;
        QTest::newRow("vimeo neither") << vimeo << ""
                                       << "" << false << Choice::cannotPlay;
        QTest::newRow("vimeo neither, book") << vimeo << ""
                                             << "" << true << Choice::cannotPlay;
        QTest::newRow("vimeo file link not http") << vimeo << "ftp://player.example/1.mp4"
                                                  << "" << false << Choice::cannotPlay;
        QTest::newRow("vimeo page not http") << vimeo << ""
                                             << "javascript:alert(1)" << false << Choice::cannotPlay;

        QTest::newRow("upload") << video(VideoSource::upload, file) << ""
                                << "" << false << Choice::uploadedFile;
        QTest::newRow("upload, book")
            << video(VideoSource::upload, file) << "" << embed << true << Choice::uploadedFile;
        QTest::newRow("upload without url") << video(VideoSource::upload) << ""
                                            << "" << false << Choice::cannotPlay;
        QTest::newRow("upload, no URL") << video(VideoSource::upload, "not a url") << ""
                                        << "" << false << Choice::cannotPlay;
        QTest::newRow("upload, local file") << video(VideoSource::upload, "file:///etc/passwd") << ""
                                            << "" << false << Choice::cannotPlay;

        QTest::newRow("media server") << video(VideoSource::mediaServer, "https://media.example/page") << ""
                                      << "" << false << Choice::mediaServerPage;
        QTest::newRow("media server without url") << video(VideoSource::mediaServer) << ""
                                                  << "" << false << Choice::cannotPlay;
    }
    void playerChoice()
    {
        QFETCH(Material, material);
        QFETCH(QString, vimeoUrl);
        QFETCH(QString, webViewUrl);
        QFETCH(bool, book);
        QFETCH(Choice, expected);
        const std::optional<QUrl> file =
            vimeoUrl.isEmpty() ? std::nullopt : std::optional<QUrl>(QUrl(vimeoUrl));
        const std::optional<QString> page =
            webViewUrl.isEmpty() ? std::nullopt : std::optional<QString>(webViewUrl);
        QCOMPARE(VideoRules::choosePlayer(material, file, page, book), expected);
    }

    // The tap picks the file link first, then the embed address; every source opens its page,
    // public or not, and an address that is not http or https is never picked.
    void tapPicksTheLinks_data()
    {
        QTest::addColumn<Material>("material");
        QTest::addColumn<QString>("vimeoUrl");
        QTest::addColumn<QString>("webViewUrl");

        const char *file = "https://player.example/v/1.mp4";
        const char *embed = "https://player.example/video/1";
        QTest::newRow("no details") << Material() << ""
                                    << "";
        QTest::newRow("file link and page") << video(VideoSource::vimeo, nullptr, file, embed) << file << "";
        QTest::newRow("page only") << video(VideoSource::vimeo, nullptr, nullptr, embed) << "" << embed;
        QTest::newRow("file link no URL") << video(VideoSource::vimeo, nullptr, "::", embed) << "" << embed;
        QTest::newRow("public vimeo, neither")
            << video(VideoSource::vimeo, nullptr, nullptr, nullptr, true) << ""
            << "";
        QTest::newRow("public youtube")
            << video(VideoSource::youtube, "https://youtu.be/abcdefghijk", nullptr, nullptr, true) << ""
            << "";
        QTest::newRow("embed not http")
            << video(VideoSource::vimeo, nullptr, nullptr, "data:text/html,x") << ""
            << "";
    }
    void tapPicksTheLinks()
    {
        QFETCH(Material, material);
        QFETCH(QString, vimeoUrl);
        QFETCH(QString, webViewUrl);
        const VideoRules::TapOutcome outcome = VideoRules::tap(material);
        QCOMPARE(outcome.vimeoUrl.value_or(QUrl()).toString(), vimeoUrl);
        QCOMPARE(outcome.webViewUrl.value_or(QString()), webViewUrl);
    }

    // Fault 5 end to end in the rules: a public video of any source opens, and a video of the video
    // service without links opens on the message.
    void publicVideosOpen_data()
    {
        QTest::addColumn<Material>("material");
        QTest::addColumn<Choice>("expected");
        QTest::newRow("youtube") << video(VideoSource::youtube, "https://youtu.be/abcdefghijk", nullptr,
                                          nullptr, true)
                                 << Choice::youTube;
        QTest::newRow("upload") << video(VideoSource::upload, "https://api.example/v.mp4", nullptr, nullptr,
                                         true)
                                << Choice::uploadedFile;
        QTest::newRow("media server")
            << video(VideoSource::mediaServer, "https://media.example/p", nullptr, nullptr, true)
            << Choice::mediaServerPage;
        QTest::newRow("vimeo, no links")
            << video(VideoSource::vimeo, nullptr, nullptr, nullptr, true) << Choice::cannotPlay;
    }
    void publicVideosOpen()
    {
        QFETCH(Material, material);
        QFETCH(Choice, expected);
        const VideoRules::TapOutcome outcome = VideoRules::tap(material);
        QCOMPARE(VideoRules::choosePlayer(material, outcome.vimeoUrl, outcome.webViewUrl, false), expected);
    }

    void durationLabel_data()
    {
        QTest::addColumn<SelectedLanguage>("language");
        QTest::addColumn<qint64>("hours");
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("expected");
        const auto en = SelectedLanguage::english;
        QTest::newRow("nothing") << en << qint64(0) << qint64(0) << qint64(0) << "0sec";
        QTest::newRow("minutes") << en << qint64(0) << qint64(2) << qint64(0) << "2min 0sec";
        QTest::newRow("hours and seconds") << en << qint64(1) << qint64(0) << qint64(5) << "1h 5sec";
        QTest::newRow("no minutes") << en << qint64(2) << qint64(0) << qint64(30) << "2h 30sec";
        QTest::newRow("all three") << en << qint64(1) << qint64(2) << qint64(3) << "1h 2min 3sec";
        QTest::newRow("es, all three")
            << SelectedLanguage::spanish << qint64(1) << qint64(2) << qint64(3) << "1 h 2 min 3 s";
        QTest::newRow("hi, minutes") << SelectedLanguage::hindi << qint64(0) << qint64(3) << qint64(0)
                                     << "3 मिनट 0 सेकंड";
    }
    void durationLabel()
    {
        QFETCH(SelectedLanguage, language);
        QFETCH(qint64, hours);
        QFETCH(qint64, minutes);
        QFETCH(qint64, seconds);
        QFETCH(QString, expected);
        // One whole text of the language, the numbers in their places.
        LocalizationManager::shared().setLanguage(language);
        const QString label = VideoRules::durationLabel(Duration{hours, minutes, seconds});
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
        QCOMPARE(label, expected);
    }

    // Seeking is free once the stored maximum covers the duration; without either nothing is decided.
    void seekingFree_data()
    {
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<bool>("hasDuration");
        QTest::addColumn<int>("expected"); // -1: undecided

        QTest::newRow("0:10:00 over 10 min") << "0:10:00" << true << 1;
        QTest::newRow("0:09:59 over 10 min") << "0:09:59" << true << 0;
        QTest::newRow("past the end") << "1:00:00" << true << 1;
        QTest::newRow("no duration") << "0:10:00" << false << -1;
        QTest::newRow("no maximum") << QString() << true << -1;
        QTest::newRow("two parts") << "10:00" << true << -1;
        QTest::newRow("not a number") << "0:1O:00" << true << -1;
    }
    void seekingFree()
    {
        QFETCH(QString, maximum);
        QFETCH(bool, hasDuration);
        QFETCH(int, expected);
        Material material = video(VideoSource::upload);
        if (!maximum.isNull())
            material.maxWatchedTime = maximum;
        if (hasDuration)
            material.details->duration = Duration{0, 10, 0};
        const std::optional<bool> free = VideoRules::isSeekingFree(material);
        QCOMPARE(free.has_value(), expected >= 0);
        if (free)
            QCOMPARE(*free, expected == 1);
    }

    // The maximum rounds half away from zero, the last position is truncated; both are "H:MM:SS".
    void storedTexts_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<QString>("recent");
        QTest::newRow("125") << 125.0 << "0:02:05"
                             << "0:02:05";
        QTest::newRow("125.5") << 125.5 << "0:02:06"
                               << "0:02:05";
        QTest::newRow("125.9") << 125.9 << "0:02:06"
                               << "0:02:05";
        QTest::newRow("125.4") << 125.4 << "0:02:05"
                               << "0:02:05";
        QTest::newRow("0") << 0.0 << "0:00:00"
                           << "0:00:00";
        QTest::newRow("3725") << 3725.0 << "1:02:05"
                              << "1:02:05";
        QTest::newRow("100 hours") << 360000.0 << "100:00:00"
                                   << "100:00:00";
        QTest::newRow("negative") << -3.0 << "0:00:00"
                                  << "0:00:00";
    }
    void storedTexts()
    {
        QFETCH(double, seconds);
        QFETCH(QString, maximum);
        QFETCH(QString, recent);
        QCOMPARE(VideoRules::storedMaximumText(seconds), std::optional<QString>(maximum));
        QCOMPARE(VideoRules::storedRecentText(seconds), std::optional<QString>(recent));
    }

    // What cannot be stored as whole seconds is not stored at all.
    void unstorableTimes_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
        QTest::newRow("past 64 bits") << 1e19;
    }
    void unstorableTimes()
    {
        QFETCH(double, seconds);
        QVERIFY(!VideoRules::storedMaximumText(seconds));
        QVERIFY(!VideoRules::storedRecentText(seconds));
    }

    void storedSecondsNeedThreeWholeParts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("expected"); // -1: none
        QTest::newRow("0:02:05") << "0:02:05" << qint64(125);
        QTest::newRow("01:02:03") << "01:02:03" << qint64(3723);
        QTest::newRow("two parts") << "02:05" << qint64(-1);
        QTest::newRow("four parts") << "0:0:2:5" << qint64(-1);
        QTest::newRow("blank") << "0: 2:05" << qint64(-1);
        QTest::newRow("fraction") << "0:02:05.5" << qint64(-1);
        QTest::newRow("empty") << "" << qint64(-1);
    }
    void storedSecondsNeedThreeWholeParts()
    {
        QFETCH(QString, text);
        QFETCH(qint64, expected);
        const std::optional<qint64> seconds = VideoRules::storedSeconds(text);
        QCOMPARE(seconds.value_or(-1), expected);
    }

    void formatSecondsToHMS_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("expected");
        QTest::newRow("3725") << 3725.0 << "62:05";
        QTest::newRow("65.7") << 65.7 << "1:05";
        QTest::newRow("0") << 0.0 << "0:00";
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << "00:00";
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "00:00";
    }
    void formatSecondsToHMS()
    {
        QFETCH(double, seconds);
        QFETCH(QString, expected);
        QCOMPARE(Utility::formatSecondsToHMS(seconds), expected);
    }
};

VELMORA_TEST_GUILESS_MAIN(VideoRulesTest)
#include "tst_VideoRules.moc"
