// The announcement records as the server sends them: the list reply with its count, the page whose
// address fields never match, rows without an id, the strict medium kinds and sources of the preview
// (an unknown one fails it whole), the duration's seconds and the publication day; the tabs; the
// YouTube id of a video's address; which player each video gets; the tab the list opens on; and the
// picture viewer's zoom: a double tap doubles, the zoom never goes below 1×, a drag never passes the
// picture's edges.

#include "../course/RecordFixture.h"
#include "AnnouncementReplies.h"
#include "TestMain.h"

#include "announcement/AnnouncementPages.h"
#include "announcement/AnnouncementPreviewViewModel.h"
#include "announcement/AnnouncementRecords.h"
#include "announcement/AnnouncementViewModel.h"
#include "announcement/AnnouncementsCatagories.h"
#include "base/LocalizationManager.h"
#include "browse/Categorizable.h"
#include "kit/Console.h"
#include "media/ZoomableScrollController.h"
#include "viewers/VideoRules.h"

#include <QtTest>

#include <time.h>

using namespace RecordFixture;

namespace {

template <class T> std::optional<T> decoded(const QByteArray &json)
{
    Result<T, AnyError> result = replyDecoder().decode<T>(json);
    if (result.isFailure())
        return std::nullopt;
    return result.value();
}

PreviewResult video(const char *source, std::optional<QString> url, std::optional<QString> fileLink = {},
                    std::optional<QString> embed = {})
{
    PreviewResult announcement;
    announcement.materialType = AnnouncementMaterialType::video;
    announcement.materialUrl = std::move(url);
    AnnouncementMaterialDetails details;
    const QString name = QString::fromLatin1(source);
    if (name == QLatin1String("youtube"))
        details.source = AnnouncementSource::youtube;
    else if (name == QLatin1String("vimeo"))
        details.source = AnnouncementSource::vimeo;
    else if (name == QLatin1String("upload"))
        details.source = AnnouncementSource::upload;
    else if (name == QLatin1String("mediaserver"))
        details.source = AnnouncementSource::mediaServer;
    details.vimeoFileLink = std::move(fileLink);
    details.embedUrl = std::move(embed);
    details.duration = AnnouncementDuration{2, 0, 30};
    announcement.materialDetails = details;
    return announcement;
}

} // namespace

class tst_AnnouncementRecords : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        qputenv("TZ", "Pacific/Honolulu");
        tzset();
    }

    // The list card shows a description's text on one line: markup, tags and line breaks never show.
    void theCardShowsTheDescriptionsTextAlone_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "Follow the green signs."
                               << "Follow the green signs.";
        QTest::newRow("markup") << "<p>We grew <i>twelve per cent</i>.</p><ul><li>Freight up</li></ul>"
                                << "We grew twelve per cent. Freight up";
        QTest::newRow("entities") << "Fish &amp; chips &lt;today&gt;"
                                  << "Fish & chips <today>";
        QTest::newRow("script") << "<script>alert(1)</script>Hello"
                                << "Hello";
        QTest::newRow("absent") << QString() << QString();
    }
    void theCardShowsTheDescriptionsTextAlone()
    {
        QFETCH(QString, description);
        QFETCH(QString, shown);
        AnnouncementData row;
        if (!description.isNull())
            row.description = description;
        for (const RowRole<AnnouncementData> &role : AnnouncementListKind::roles()) {
            if (role.name == "plainDescription") {
                QCOMPARE(role.value(row).toString(), shown);
                return;
            }
        }
        QFAIL("no plainDescription role");
    }

    void theListReplyDecodes()
    {
        const std::optional<AnnouncementResult> reply = decoded<AnnouncementResult>(listReply);
        QVERIFY(reply);
        QCOMPARE(reply->unseenCount, qint64(3));
        const Announcement &page = *reply->announcement;
        QCOMPARE(page.currentPage, qint64(2));
        QCOMPARE(page.lastPage, qint64(4));
        QCOMPARE(page.perPage, qint64(10));
        QCOMPARE(page.total, qint64(32));
        // The page links' names end in "URL": the converted snake-case keys never match them.
        QVERIFY(!page.firstPageURL && !page.lastPageURL && !page.nextPageURL && !page.prevPageURL);
        QCOMPARE(page.data->size(), 2);
        QCOMPARE(page.data->at(0).createdUserImageUrl, QStringLiteral("https://localhost/a.png"));
        QCOMPARE(page.data->at(0).viewed, true);
        QVERIFY(!page.data->at(1).id);
    }

    void aListReplyDecodesAllOrNothing_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("decodes");
        QTest::newRow("no page") << "announcement" << QByteArray("null") << true;
        QTest::newRow("no count") << "unseen_count" << absent << true;
        QTest::newRow("a count as text") << "unseen_count" << QByteArray(R"("3")") << false;
        QTest::newRow("an id as text") << "announcement/data/0/id" << QByteArray(R"("7")") << false;
        QTest::newRow("viewed as a number") << "announcement/data/0/viewed" << QByteArray("1") << false;
        QTest::newRow("a null name") << "announcement/data/0/name" << QByteArray("null") << true;
        QTest::newRow("the rows as an object") << "announcement/data" << QByteArray("{}") << false;
    }
    void aListReplyDecodesAllOrNothing()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, value);
        QFETCH(bool, decodes);
        const std::optional<AnnouncementResult> reply =
            decoded<AnnouncementResult>(withChange(listReply, path, value));
        QCOMPARE(reply.has_value(), decodes);
        if (reply && path == QLatin1String("announcement")) {
            QVERIFY(!reply->announcement);
            QCOMPARE(reply->unseenCount, qint64(3));
        }
    }

    void thePreviewDecodesStrictly_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("decodes");
        QTest::newRow("as sent") << QString() << QByteArray() << true;
        QTest::newRow("no medium") << "material_type" << absent << true;
        QTest::newRow("a media-server video")
            << "material_details/source" << QByteArray(R"("mediaserver")") << true;
        QTest::newRow("mediaServer in camel case")
            << "material_details/source" << QByteArray(R"("mediaServer")") << false;
        QTest::newRow("Vimeo with a capital")
            << "material_details/source" << QByteArray(R"("Vimeo")") << false;
        QTest::newRow("a document") << "material_type" << QByteArray(R"("document")") << false;
        QTest::newRow("an id as text") << "id" << QByteArray(R"("12")") << false;
        QTest::newRow("a null id") << "id" << QByteArray("null") << true;
        QTest::newRow("no tags") << "tags" << QByteArray("null") << true;
        QTest::newRow("empty tags") << "tags" << QByteArray("[]") << true;
        QTest::newRow("is_public as 1") << "material_details/is_public" << QByteArray("1") << false;
    }
    void thePreviewDecodesStrictly()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, value);
        QFETCH(bool, decodes);
        const std::optional<PreviewResult> preview =
            decoded<PreviewResult>(withChange(previewReply, path, value));
        QCOMPARE(preview.has_value(), decodes);
        if (!preview)
            return;
        if (path == QLatin1String("id") && value == "null")
            QVERIFY(!preview->id);
        if (path == QLatin1String("tags"))
            QCOMPARE(preview->tags.has_value(), value == "[]");
        if (path.isEmpty()) {
            QCOMPARE(preview->materialType, AnnouncementMaterialType::video);
            QCOMPARE(preview->materialDetails->source, AnnouncementSource::upload);
            QCOMPARE(preview->materialDetails->isPublic, true);
        }
    }

    void totalSecondsAddsThePartsPresent_data()
    {
        QTest::addColumn<std::optional<AnnouncementDuration>>("duration");
        QTest::addColumn<qint64>("seconds");
        QTest::newRow("none") << std::optional<AnnouncementDuration>() << qint64(0);
        QTest::newRow("hours and seconds")
            << std::optional(AnnouncementDuration{1, std::nullopt, 5}) << qint64(3605);
        QTest::newRow("minutes only")
            << std::optional(AnnouncementDuration{std::nullopt, 2, std::nullopt}) << qint64(120);
    }
    void totalSecondsAddsThePartsPresent()
    {
        QFETCH(std::optional<AnnouncementDuration>, duration);
        QFETCH(qint64, seconds);
        AnnouncementMaterialDetails details;
        details.duration = duration;
        QCOMPARE(details.totalSeconds(), seconds);
    }

    // A publication day is a calendar day in the app's language, the same west of UTC.
    void thePublicationDayIsACalendarDay_data()
    {
        QTest::addColumn<SelectedLanguage>("language");
        QTest::addColumn<std::optional<QString>>("published");
        QTest::addColumn<QString>("shown");
        QTest::newRow("English") << SelectedLanguage::english
                                 << std::optional<QString>(QStringLiteral("2024-03-05")) << "05 Mar 2024";
        QTest::newRow("Spanish") << SelectedLanguage::spanish
                                 << std::optional<QString>(QStringLiteral("2024-03-05"))
                                 << "the language's own";
        QTest::newRow("absent") << SelectedLanguage::english << std::optional<QString>() << "";
        QTest::newRow("not a day") << SelectedLanguage::english
                                   << std::optional<QString>(QStringLiteral("05/03/2024")) << "";
    }
    void thePublicationDayIsACalendarDay()
    {
        QFETCH(SelectedLanguage, language);
        QFETCH(std::optional<QString>, published);
        QFETCH(QString, shown);
        LocalizationManager::shared().setLanguage(language);
        if (shown == QLatin1String("the language's own"))
            shown = LocalizationManager::shared().locale().toString(QDate(2024, 3, 5),
                                                                    QStringLiteral("dd MMM yyyy"));
        AnnouncementData row;
        row.publishedDate = published;
        QCOMPARE(row.announcementDate(), shown);
        PreviewResult preview;
        preview.publishedOn = published;
        QCOMPARE(preview.announcementDate(), shown);
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }

    void theTabs()
    {
        QCOMPARE(
            allCases(AnnouncementsCatagories::all),
            (QList<AnnouncementsCatagories>{AnnouncementsCatagories::all, AnnouncementsCatagories::unread}));
        QVERIFY(!isUnreadCategory(AnnouncementsCatagories::all));
        QVERIFY(isUnreadCategory(AnnouncementsCatagories::unread));
        QVERIFY(!shouldShow(AnnouncementsCatagories::unread));
        QCOMPARE(announcementsCatagoriesFromRaw(QStringLiteral("unread")), AnnouncementsCatagories::unread);
        QVERIFY(!announcementsCatagoriesFromRaw(QStringLiteral("Unread")));
        QVERIFY(id(AnnouncementsCatagories::all) != id(AnnouncementsCatagories::all));
    }

    void theYouTubeIdOfAnAddress_data()
    {
        QTest::addColumn<std::optional<QString>>("url");
        QTest::addColumn<std::optional<QString>>("id");
        const std::optional<QString> none;
        QTest::newRow("none") << none << none;
        QTest::newRow("watch page") << std::optional<QString>(
                                           QStringLiteral("https://www.youtube.com/watch?v=dQw4w9WgXcQ&t=3"))
                                    << std::optional<QString>(QStringLiteral("dQw4w9WgXcQ"));
        QTest::newRow("short link") << std::optional<QString>(QStringLiteral("https://youtu.be/9bZkp7q19f0"))
                                    << std::optional<QString>(QStringLiteral("9bZkp7q19f0"));
        QTest::newRow("host in capitals")
            << std::optional<QString>(QStringLiteral("https://WWW.YOUTUBE.COM/watch?v=dQw4w9WgXcQ")) << none;
        QTest::newRow("too short before &")
            << std::optional<QString>(QStringLiteral("https://youtube.com/watch?v=abc&x=1")) << none;
    }
    void theYouTubeIdOfAnAddress()
    {
        QFETCH(std::optional<QString>, url);
        QFETCH(std::optional<QString>, id);
        QCOMPARE(AnnouncementPreviewViewModel::getVideoId(url), id);
    }

    void eachVideoGetsItsPlayer_data()
    {
        using C = VideoRules::PlayerChoice;
        QTest::addColumn<PreviewResult>("announcement");
        QTest::addColumn<C>("choice");
        QTest::addColumn<QString>("address");
        QTest::newRow("YouTube starts at 0")
            << video("youtube", QStringLiteral("https://youtu.be/9bZkp7q19f0")) << C::youTube
            << "9bZkp7q19f0";
        QTest::newRow("a video-service file link") << video("vimeo", QStringLiteral("https://vimeo.com/1"),
                                                            QStringLiteral("https://player.vimeo.com/1.mp4"))
                                                   << C::vimeoFile << "https://player.vimeo.com/1.mp4";
        QTest::newRow("an embed address")
            << video("vimeo", QStringLiteral("https://vimeo.com/1"), std::nullopt,
                     QStringLiteral("https://player.vimeo.com/video/1"))
            << C::publicVimeoPage << "https://player.vimeo.com/video/1";
        QTest::newRow("an empty embed address")
            << video("vimeo", QStringLiteral("https://vimeo.com/1"), std::nullopt, QString())
            << C::publicVimeoPage << "";
        QTest::newRow("a file link that is no address")
            << video("vimeo", QStringLiteral("https://vimeo.com/1"), QStringLiteral("not a link"))
            << C::cannotPlay << "";
        QTest::newRow("an upload") << video("upload", QStringLiteral("https://localhost/clip.mp4"))
                                   << C::uploadedFile << "https://localhost/clip.mp4";
        QTest::newRow("an upload without an address") << video("upload", std::nullopt) << C::cannotPlay << "";
        QTest::newRow("a media-server page")
            << video("mediaserver", QStringLiteral("https://localhost/p.html")) << C::mediaServerPage
            << "https://localhost/p.html";
        QTest::newRow("a media-server page over file:")
            << video("mediaserver", QStringLiteral("file:///etc/passwd")) << C::mediaServerPage << "";
        QTest::newRow("no source") << video("", QStringLiteral("https://localhost/clip.mp4")) << C::none
                                   << "";
        QTest::newRow("no details") << PreviewResult() << C::none << "";
    }
    void eachVideoGetsItsPlayer()
    {
        QFETCH(PreviewResult, announcement);
        QFETCH(VideoRules::PlayerChoice, choice);
        QFETCH(QString, address);
        const VideoRules::SnippetPlayer player = VideoRules::announcementPlayer(announcement);
        QCOMPARE(player.choice, choice);
        QCOMPARE(player.startAt, 0);
        switch (choice) {
        case VideoRules::PlayerChoice::youTube:
            QCOMPARE(player.videoId, address);
            break;
        case VideoRules::PlayerChoice::vimeoFile:
        case VideoRules::PlayerChoice::uploadedFile:
            QCOMPARE(player.videoURL, address);
            QCOMPARE(player.totalDuration, qint64(2 * 3600 + 30));
            break;
        case VideoRules::PlayerChoice::publicVimeoPage:
            QCOMPARE(player.embedUrl, address);
            break;
        case VideoRules::PlayerChoice::mediaServerPage:
            QCOMPARE(player.webUrl, address);
            break;
        default:
            break;
        }
    }

    void theListOpensOnTheTabTheCountChooses_data()
    {
        QTest::addColumn<std::optional<qint64>>("given");
        QTest::addColumn<bool>("hasResult");
        QTest::addColumn<std::optional<qint64>>("shared");
        QTest::addColumn<int>("tab");
        const std::optional<qint64> none;
        QTest::newRow("absent") << none << true << std::optional<qint64>(0) << 1;
        QTest::newRow("0") << std::optional<qint64>(0) << true << none << 0;
        QTest::newRow("3") << std::optional<qint64>(3) << true << std::optional<qint64>(0) << 1;
        QTest::newRow("a bare open, the shared count 0") << none << false << std::optional<qint64>(0) << 0;
        QTest::newRow("a bare open, no shared count") << none << false << none << 1;
    }
    void theListOpensOnTheTabTheCountChooses()
    {
        QFETCH(std::optional<qint64>, given);
        QFETCH(bool, hasResult);
        QFETCH(std::optional<qint64>, shared);
        QFETCH(int, tab);
        std::optional<AnnouncementResult> result;
        if (hasResult)
            result = AnnouncementResult{std::nullopt, given};
        QCOMPARE(AnnouncementScreens::openingTab(result, shared), tab);
        QCOMPARE(AnnouncementViewModel::openingTab(given),
                 given == qint64(0) ? AnnouncementsCatagories::all : AnnouncementsCatagories::unread);
    }

    void thePagesSlideByTheirPlace()
    {
        QCOMPARE(AnnouncementScreens::offsetMultiplier(0, 1), -1);
        QCOMPARE(AnnouncementScreens::offsetMultiplier(1, 1), 0);
        QCOMPARE(AnnouncementScreens::offsetMultiplier(1, 0), 1);
        QCOMPARE(AnnouncementScreens::offsetMultiplier(2, 0), 0);
    }

    // The viewer's zoom: a double tap doubles around the tapped point and a second one goes back; the
    // zoom never stays below 1×; the picture moves at most to its edges (±L about the centre).
    void theViewerZoomKeepsItsBounds()
    {
        ZoomableScrollController zoom;
        QCOMPARE(zoom.doubleTapScale(), 3.0);
        zoom.setDoubleTapScale(2);
        zoom.setViewportSize(QSizeF(400, 600));
        zoom.doubleTap(QPointF(100, 300));
        QCOMPARE(zoom.zoomScale(), 2.0);
        // The tapped point stays under the finger.
        QCOMPARE(zoom.contentOffset(), QPointF(100, 300));
        // L = (400 × 2 − 400) / 2 = 200 about the centre: offsets 0 … 400.
        zoom.pan(QPointF(1000, 0));
        QCOMPARE(zoom.contentOffset().x(), 0.0);
        zoom.pan(QPointF(-1000, 0));
        QCOMPARE(zoom.contentOffset().x(), 400.0);
        zoom.doubleTap(QPointF(100, 300));
        QCOMPARE(zoom.zoomScale(), 1.0);
        // At 1× nothing moves.
        zoom.pan(QPointF(150, 0));
        QCOMPARE(zoom.contentOffset(), QPointF(0, 0));
        // A pinch below 1× settles back to 1×.
        zoom.beginZoom(QPointF(200, 300));
        zoom.updateZoom(0.5, QPointF(200, 300));
        zoom.endZoom();
        QCOMPARE(zoom.zoomScale(), 1.0);
        QCOMPARE(zoom.contentOffset(), QPointF(0, 0));
        // Other viewers keep their 3.
        ZoomableScrollController other;
        other.setViewportSize(QSizeF(400, 600));
        other.doubleTap(QPointF(200, 300));
        QCOMPARE(other.zoomScale(), 3.0);
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_AnnouncementRecords)
#include "tst_AnnouncementRecords.moc"
