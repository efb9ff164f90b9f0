#include "base/TourRegistry.h"
#include "media/FakeMediaPlayer.h"
#include "state/AppState.h"
#include "viewers/FakeYTPlayer.h"
#include "viewers/VideoPlayerCustomViewModel.h"

#include <QUrl>

namespace {

// An address on the demo server's API host (the tour's server, or 127.0.0.1 without one).
QString onApiHost(const QString &path)
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(AppState::shared().baseURL());
    if (const std::optional<int> port = AppState::shared().apiPort())
        url.setPort(*port);
    url.setPath(path);
    return url.toString();
}

// A video material as the server sends it (JSON keys), locked or not, with or without a duration.
QVariantMap videoMaterial(const QString &source, bool locked, bool withDuration)
{
    QVariantMap details{
        {QStringLiteral("thumbnail"), onApiHost(QStringLiteral("/storage/course-media/picture-clip.png"))},
        {QStringLiteral("source"), source}};
    if (withDuration)
        details.insert(QStringLiteral("duration"), QVariantMap{{QStringLiteral("hours"), 0},
                                                               {QStringLiteral("minutes"), 3},
                                                               {QStringLiteral("seconds"), 0}});
    return {{QStringLiteral("content_material_id"), 5201},
            {QStringLiteral("name"), QStringLiteral("Taking a call from start to end")},
            {QStringLiteral("description"),
             QStringLiteral("The whole call, step by step. Watch it through before you skip ahead.")},
            {QStringLiteral("type"), QStringLiteral("video")},
            {QStringLiteral("url"), onApiHost(QStringLiteral("/media/files/video/viewers-lesson.mp4"))},
            {QStringLiteral("is_scrubbing_locked"), locked},
            {QStringLiteral("max_watched_time"), QStringLiteral("0:01:10")},
            {QStringLiteral("recent_watched_time"), QStringLiteral("0:00:42")},
            {QStringLiteral("details"), details}};
}

// The file players play nothing in the tour: a three-minute player of the step's own, as if a learner
// were signed in; the app's player comes back with the picture.
void filePlayerStandIn(TourScene &scene)
{
    MediaPlayer::setFactory([] { return std::make_unique<FakeMediaPlayer>(180000); });
    VideoPlayerCustomViewModel::setSignInCheck([] { return true; });
    QObject::connect(scene.owner(), &QObject::destroyed, [] {
        MediaPlayer::setFactory({});
        VideoPlayerCustomViewModel::setSignInCheck({});
    });
}

// The sample video's name and description, which its card and page show as they come.
QStringList videoNames()
{
    return {QStringLiteral("Taking a call from start to end"),
            QStringLiteral("The whole call, step by step. Watch it through before you skip ahead.")};
}

void addCard(TourRegistry &registry, const QString &file, const QString &title, bool locked,
             bool withDuration)
{
    registry.add({file, QStringLiteral("VideoType"), title, QStringLiteral("screens"),
                  [locked, withDuration](TourScene &scene, std::function<void(const QString &)> ready) {
                      QVariantMap material = videoMaterial(QStringLiteral("upload"), locked, withDuration);
                      if (!locked)
                          material.insert(QStringLiteral("max_watched_time"), QStringLiteral("0:03:00"));
                      scene.properties.insert(QStringLiteral("material"), material);
                      ready(QString());
                  }},
                 videoNames());
}

// A page whose web view shows a page of the demo server needs the server (a tour without one skips it).
enum class PageSource { app, demoServer };

void addPage(TourRegistry &registry, const QString &file, const QString &title,
             std::function<void(TourScene &)> setUp, PageSource source = PageSource::app)
{
    registry.add({file, QStringLiteral("VideoWrapper"), title, QStringLiteral("screens"),
                  [setUp](TourScene &scene, std::function<void(const QString &)> ready) {
                      setUp(scene);
                      ready(QString());
                  },
                  source == PageSource::demoServer},
                 videoNames());
}

} // namespace

// The video card (locked with its duration, free without one) and the video page with each player,
// and with the message of a video that cannot be played.
void addVideoPageTourSteps(TourRegistry &registry)
{
    addCard(registry, QStringLiteral("video-card-locked.png"),
            QStringLiteral("A locked video's card with its duration and restriction badge"), true, true);
    addCard(registry, QStringLiteral("video-card-free.png"),
            QStringLiteral("A free video's card without a duration"), false, false);

    addPage(registry, QStringLiteral("video-page-uploaded.png"),
            QStringLiteral("The video page playing an uploaded file, resumed at 0:42"), [](TourScene &scene) {
                filePlayerStandIn(scene);
                scene.properties.insert(QStringLiteral("material"),
                                        videoMaterial(QStringLiteral("upload"), true, true));
            });
    addPage(registry, QStringLiteral("video-page-vimeo-file.png"),
            QStringLiteral("The video page playing a video service's file link"), [](TourScene &scene) {
                filePlayerStandIn(scene);
                scene.properties.insert(QStringLiteral("material"),
                                        videoMaterial(QStringLiteral("vimeo"), false, true));
                scene.properties.insert(
                    QStringLiteral("vimeoUrl"),
                    QUrl(onApiHost(QStringLiteral("/media/files/video/viewers-lesson.mp4"))));
            });
    addPage(registry, QStringLiteral("video-page-youtube.png"),
            QStringLiteral("The video page with the YouTube player, through the player's double"),
            [](TourScene &scene) {
                auto *player = new FakeYTPlayer(scene.owner());
                player->setAutoDuration(634);
                QVariantMap material = videoMaterial(QStringLiteral("youtube"), true, true);
                material.insert(QStringLiteral("url"),
                                QStringLiteral("https://www.youtube.com/watch?v=aqz-KE-bpKQ"));
                scene.properties.insert(QStringLiteral("material"), material);
                scene.properties.insert(QStringLiteral("youTubePlayer"), QVariant::fromValue(player));
            });
    addPage(
        registry, QStringLiteral("video-page-vimeo-page.png"),
        QStringLiteral("The video page with the video service's page, on its HTML5 test adapter"),
        [](TourScene &scene) {
            scene.properties.insert(QStringLiteral("material"),
                                    videoMaterial(QStringLiteral("vimeo"), true, false));
            scene.properties.insert(QStringLiteral("webViewUrl"),
                                    onApiHost(QStringLiteral("/web/video/sample.ogv")));
        },
        PageSource::demoServer);
    addPage(
        registry, QStringLiteral("video-page-public-vimeo-page.png"),
        QStringLiteral("The video page from the book reader: the video service's public page"),
        [](TourScene &scene) {
            scene.properties.insert(QStringLiteral("material"),
                                    videoMaterial(QStringLiteral("vimeo"), false, false));
            scene.properties.insert(QStringLiteral("webViewUrl"),
                                    onApiHost(QStringLiteral("/web/video/sample.ogv")));
            scene.properties.insert(QStringLiteral("isBookVideoPlayer"), true);
        },
        PageSource::demoServer);
    addPage(
        registry, QStringLiteral("video-page-media-server.png"),
        QStringLiteral("The video page with a media-server page"),
        [](TourScene &scene) {
            QVariantMap material = videoMaterial(QStringLiteral("mediaserver"), false, false);
            material.insert(QStringLiteral("url"),
                            onApiHost(QStringLiteral("/web/pages/viewers-media-server.html")));
            scene.properties.insert(QStringLiteral("material"), material);
        },
        PageSource::demoServer);
    addPage(registry, QStringLiteral("video-page-cannot-play.png"),
            QStringLiteral("The video page of a video service's video without a link"), [](TourScene &scene) {
                QVariantMap material = videoMaterial(QStringLiteral("vimeo"), false, true);
                material.remove(QStringLiteral("url"));
                scene.properties.insert(QStringLiteral("material"), material);
            });
}
