#include "announcement/AnnouncementPreviewViewModel.h"
#include "announcement/AnnouncementRecords.h"
#include "announcement/AnnouncementViewModel.h"
#include "api/ServiceError.h"
#include "app/StandardTour.h"
#include "home/HomeFeedRecords.h"
#include "kit/HTTPError.h"
#include "media/FakeMediaPlayer.h"
#include "media/VimeoPageBridge.h"
#include "state/AppState.h"
#include "viewers/FakeYTPlayer.h"
#include "viewers/HomeVideoPlayerCustomViewModel.h"

#include <QUrl>

#include <QList>

#include <memory>

namespace {

// An address on the tour's demo server.
QString demoAddress(const QString &path)
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(AppState::shared().baseURL());
    if (const std::optional<int> port = AppState::shared().apiPort())
        url.setPort(*port);
    url.setPath(path);
    return url.toString();
}

AnnouncementData row(qint64 id, const char *name, const char *description, const char *day, bool viewed)
{
    AnnouncementData made;
    made.id = id;
    made.name = QString::fromUtf8(name);
    made.description = QString::fromUtf8(description);
    made.publishedDate = QString::fromUtf8(day);
    made.createdBy = QStringLiteral("Hanne Solberg");
    made.createdUserImageUrl = demoAddress(QStringLiteral("/storage/avatars/%1.png").arg(id % 4 + 1));
    made.viewed = viewed;
    return made;
}

QList<AnnouncementData> rows()
{
    return {
        row(40, "Depot closed on Friday", "The Oslo depot is closed on Friday for the inventory count.",
            "2026-03-21", false),
        row(39, "New safety vests for every driver this month, collect yours at the front desk",
            "Every driver gets a new high-visibility vest this month.", "2026-03-19", false),
        row(38, "Quarterly results", "We grew twelve per cent this quarter. Thank you all.", "2026-03-17",
            true),
        row(37, "Canteen menu", "The canteen now serves a vegetarian lunch every day.", "2026-03-15", true),
        row(36, "Winter tyres", "Winter tyres go on all vans from 1 November.", "2026-03-13", true)};
}

QStringList rowTexts()
{
    QStringList texts{QStringLiteral("Hanne Solberg")};
    for (const AnnouncementData &each : rows())
        texts << *each.name << *each.description;
    return texts;
}

ServiceError failed()
{
    return ServiceError::serverError(AnyError(HTTPError::invalidURL(std::make_shared<URLString>(QString()))),
                                     QString());
}

enum class Lists { rows, empty, failed };

// The announcements screen on `tab` (0 All, 1 Unread) with fixed lists.
TourStep::Prepare listScreen(Lists lists, int unseen)
{
    return [=](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *model = new AnnouncementViewModel(scene.owner());
        const QList<AnnouncementData> all = rows();
        QList<AnnouncementData> unread;
        for (const AnnouncementData &each : all)
            if (!each.viewed.value_or(false))
                unread.append(each);
        using State = ViewState<QList<AnnouncementData>>;
        switch (lists) {
        case Lists::rows:
            model->showForPreview(all, unread, unread.size());
            break;
        case Lists::empty:
            model->showForPreview({}, {}, 0);
            break;
        case Lists::failed:
            model->all().showForPreview({}, State::failure(failed()));
            model->unreadRows().showForPreview({}, State::failure(failed()));
            break;
        }
        scene.properties = {
            {QStringLiteral("announcementViewModel"), QVariant::fromValue(model)},
            {QStringLiteral("loadsOnAppearing"), false},
            {QStringLiteral("result"), QVariant::fromValue(AnnouncementResult{std::nullopt, unseen})}};
        ready(QString());
    };
}

PreviewResult announcement(std::optional<AnnouncementMaterialType> type,
                           std::optional<AnnouncementSource> source, const QString &url)
{
    PreviewResult made;
    made.id = 40;
    made.name = QStringLiteral("Depot closed on Friday");
    made.description = QStringLiteral("<p>The <b>Oslo depot</b> is closed on Friday for the inventory count. "
                                      "Please plan your pick-ups for Thursday.</p>");
    made.publishedOn = QStringLiteral("2026-03-21");
    made.createdBy = QStringLiteral("Hanne Solberg");
    made.createdUserImageUrl = demoAddress(QStringLiteral("/storage/avatars/2.png"));
    made.materialType = type;
    made.materialUrl = url;
    if (type) {
        AnnouncementMaterialDetails details;
        details.source = source;
        details.fileName = QStringLiteral("depot-closed.png");
        details.duration = AnnouncementDuration{0, 1, 5};
        made.materialDetails = details;
    }
    return made;
}

const QStringList detailTexts{
    QStringLiteral("Hanne Solberg"), QStringLiteral("Depot closed on Friday"),
    QStringLiteral("The Oslo depot is closed on Friday for the inventory count. Please "
                   "plan your pick-ups for Thursday.")};

enum class Details { loading, shown, failed, empty, deleted };

// `shown` is made when the step runs, once the tour's server is known.
TourStep::Prepare detailsScreen(
    Details state, std::function<PreviewResult()> shown = [] { return PreviewResult(); })
{
    return [=](TourScene &scene, std::function<void(const QString &)> ready) {
        auto *model = new AnnouncementPreviewViewModel(scene.owner());
        using State = AnnouncementPreviewViewModel::PreviewViewState;
        switch (state) {
        case Details::loading:
            break;
        case Details::shown:
            model->showForPreview(State::success(shown()));
            break;
        case Details::failed:
            model->showForPreview(State::failure(failed()));
            break;
        case Details::empty:
            model->showForPreview(State::noData(QStringLiteral("noAnnouncementFound")));
            break;
        case Details::deleted:
            model->showForPreview(State::failureWithStatusCode(404));
            break;
        }
        scene.properties = {{QStringLiteral("detailsVm"), QVariant::fromValue(model)},
                            {QStringLiteral("loadsOnAppearing"), false},
                            {QStringLiteral("announcementId"), 40}};
        ready(QString());
    };
}

TourStep::Prepare viewer()
{
    return [](TourScene &scene, std::function<void(const QString &)> ready) {
        scene.properties = {
            {QStringLiteral("material"),
             QVariant::fromValue(announcement(AnnouncementMaterialType::image, std::nullopt,
                                              demoAddress(QStringLiteral("/media/pictures/strip-1.png"))))},
            {QStringLiteral("zoomedAtStart"), true}};
        ready(QString());
    };
}

TourStep::Prepare homeCard()
{
    return [](TourScene &scene, std::function<void(const QString &)> ready) {
        auto data = std::make_shared<DataClass>();
        data->id = 40;
        data->name = QStringLiteral("Depot closed on Friday");
        data->createdUserName = QStringLiteral("Hanne Solberg");
        data->description =
            QStringLiteral("<p>The <b>Oslo depot</b> is closed on Friday for the inventory "
                           "count. Please plan your pick-ups for Thursday, or call the desk.</p>");
        FeedData item;
        item.data = data;
        item.updatedAt = QStringLiteral("2026-03-12T09:30:00.000Z");
        scene.properties = {{QStringLiteral("announcementData"), QVariant::fromValue(item)}};
        ready(QString());
    };
}

} // namespace

void addAnnouncementTourSteps(TourRegistry &registry)
{
    const QString lists = QStringLiteral("AnnouncementsMainView");
    registry.add({QStringLiteral("announcements-unread.png"), lists,
                  QStringLiteral("The announcements on the Unread tab, with its count"),
                  QStringLiteral("screens"), listScreen(Lists::rows, 2)},
                 rowTexts());
    registry.add({QStringLiteral("announcements-all.png"), lists,
                  QStringLiteral("The announcements on the All tab: read and unread cards"),
                  QStringLiteral("screens"), listScreen(Lists::rows, 0)},
                 rowTexts());
    registry.add({QStringLiteral("announcements-all-empty.png"), lists,
                  QStringLiteral("No announcements yet"), QStringLiteral("screens"),
                  listScreen(Lists::empty, 0)});
    registry.add({QStringLiteral("announcements-unread-empty.png"), lists,
                  QStringLiteral("No new announcements"), QStringLiteral("screens"),
                  listScreen(Lists::empty, 3)});
    registry.add({QStringLiteral("announcements-all-failed.png"), lists,
                  QStringLiteral("The All list after a failed load"), QStringLiteral("screens"),
                  listScreen(Lists::failed, 0)});
    registry.add({QStringLiteral("announcements-unread-failed.png"), lists,
                  QStringLiteral("The Unread list after a failed load"), QStringLiteral("screens"),
                  listScreen(Lists::failed, 3)});

    const QString details = QStringLiteral("AnnouncementsDatailsMainView");
    registry.add({QStringLiteral("announcement-loading.png"), details,
                  QStringLiteral("An announcement loading"), QStringLiteral("screens"),
                  detailsScreen(Details::loading)});
    registry.add(
        {QStringLiteral("announcement-text.png"), details, QStringLiteral("An announcement without a medium"),
         QStringLiteral("screens"),
         detailsScreen(Details::shown, [] { return announcement(std::nullopt, std::nullopt, QString()); })},
        detailTexts);
    registry.add({QStringLiteral("announcement-image.png"), details,
                  QStringLiteral("An announcement with a picture"), QStringLiteral("screens"),
                  detailsScreen(Details::shown,
                                [] {
                                    return announcement(
                                        AnnouncementMaterialType::image, std::nullopt,
                                        demoAddress(QStringLiteral("/media/pictures/strip-1.png")));
                                })},
                 detailTexts);
    registry.add(
        {QStringLiteral("announcement-video-youtube.png"), QStringLiteral("AnnouncementsDetailsView"),
         QStringLiteral("An announcement with a YouTube video, through the player's double"),
         QStringLiteral("screens"),
         [](TourScene &scene, std::function<void(const QString &)> ready) {
             auto *player = new FakeYTPlayer(scene.owner());
             player->setAutoDuration(65);
             scene.properties = {{QStringLiteral("youTubePlayer"), QVariant::fromValue(player)},
                                 {QStringLiteral("previewData"),
                                  QVariant::fromValue(announcement(
                                      AnnouncementMaterialType::video, AnnouncementSource::youtube,
                                      QStringLiteral("https://www.youtube.com/watch?v=dQw4w9WgXcQ")))}};
             ready(QString());
         }},
        detailTexts);
    const auto fileVideo = [](AnnouncementSource source) {
        return [source](TourScene &scene, std::function<void(const QString &)> ready) {
            MediaPlayer::setFactory([] { return std::make_unique<FakeMediaPlayer>(65000); });
            VideoPlayerCustomViewModel::setSignInCheck([] { return true; });
            QObject::connect(scene.owner(), &QObject::destroyed, [] {
                MediaPlayer::setFactory({});
                VideoPlayerCustomViewModel::setSignInCheck({});
            });
            PreviewResult shown =
                announcement(AnnouncementMaterialType::video, source,
                             demoAddress(QStringLiteral("/media/files/video/viewers-lesson.mp4")));
            if (source == AnnouncementSource::vimeo) {
                shown.materialUrl = QStringLiteral("https://vimeo.com/76979871");
                shown.materialDetails->vimeoFileLink =
                    demoAddress(QStringLiteral("/media/files/video/viewers-lesson.mp4"));
            }
            scene.properties = {{QStringLiteral("previewData"), QVariant::fromValue(shown)}};
            ready(QString());
        };
    };
    registry.add({QStringLiteral("announcement-video-upload.png"), QStringLiteral("AnnouncementsDetailsView"),
                  QStringLiteral("An announcement with an uploaded video in the own player"),
                  QStringLiteral("screens"), fileVideo(AnnouncementSource::upload)},
                 detailTexts);
    registry.add({QStringLiteral("announcement-video-file-link.png"),
                  QStringLiteral("AnnouncementsDetailsView"),
                  QStringLiteral("An announcement with a video-service file link in the own player"),
                  QStringLiteral("screens"), fileVideo(AnnouncementSource::vimeo)},
                 detailTexts);
    registry.add(
        {QStringLiteral("announcement-video-vimeo-page.png"), QStringLiteral("AnnouncementsDetailsView"),
         QStringLiteral("An announcement with only a video-service embed address: the public page"),
         QStringLiteral("screens"),
         [](TourScene &scene, std::function<void(const QString &)> ready) {
             PreviewResult shown = announcement(AnnouncementMaterialType::video, AnnouncementSource::vimeo,
                                                QStringLiteral("https://vimeo.com/22439234"));
             shown.materialDetails->embedUrl = demoAddress(QStringLiteral("/web/video/sample.ogv"));
             scene.properties = {
                 {QStringLiteral("vimeoPlayerAdapter"), int(VimeoPageBridge::PlayerAdapter::Html5Video)},
                 {QStringLiteral("previewData"), QVariant::fromValue(shown)}};
             ready(QString());
         },
         true},
        detailTexts);
    registry.add(
        {QStringLiteral("announcement-video-media-server.png"), QStringLiteral("AnnouncementsDetailsView"),
         QStringLiteral("An announcement with a media-server video in the plain web view"),
         QStringLiteral("screens"),
         [](TourScene &scene, std::function<void(const QString &)> ready) {
             scene.properties = {{QStringLiteral("previewData"),
                                  QVariant::fromValue(announcement(
                                      AnnouncementMaterialType::video, AnnouncementSource::mediaServer,
                                      demoAddress(QStringLiteral("/web/pages/viewers-media-server.html"))))}};
             ready(QString());
         },
         true},
        detailTexts);
    registry.add({QStringLiteral("announcement-video-unplayable.png"), details,
                  QStringLiteral("An announcement whose video cannot be played"), QStringLiteral("screens"),
                  detailsScreen(Details::shown,
                                [] {
                                    return announcement(AnnouncementMaterialType::video,
                                                        AnnouncementSource::upload, QString());
                                })},
                 detailTexts);
    registry.add({QStringLiteral("announcement-failed.png"), details,
                  QStringLiteral("An announcement after a failed load"), QStringLiteral("screens"),
                  detailsScreen(Details::failed)});
    registry.add({QStringLiteral("announcement-empty.png"), details,
                  QStringLiteral("An announcement not found"), QStringLiteral("screens"),
                  detailsScreen(Details::empty)});
    registry.add({QStringLiteral("announcement-deleted.png"), details,
                  QStringLiteral("A deleted announcement"), QStringLiteral("screens"),
                  detailsScreen(Details::deleted)});
    registry.add({QStringLiteral("announcement-viewer-zoomed.png"), QStringLiteral("AnnouncementImageViewer"),
                  QStringLiteral("An announcement's picture, zoomed in"), QStringLiteral("screens"),
                  viewer()},
                 {QStringLiteral("depot-closed.png")});
    registry.add(
        {QStringLiteral("announcement-home-card.png"), QStringLiteral("AnnouncementHomeCard"),
         QStringLiteral("The home feed's card of a new announcement"), QStringLiteral("screens"), homeCard()},
        {QStringLiteral("Hanne Solberg"), QStringLiteral("Depot closed on Friday"),
         QStringLiteral("The Oslo depot is closed on Friday for the inventory count."),
         // The second line, cut where the card's two lines end.
         QStringLiteral("Please plan your pick-ups for"),
         QStringLiteral("The Oslo depot is closed on Friday for the inventory count. Please plan your "
                        "pick-ups for Thursday, or call the desk.")});
}
