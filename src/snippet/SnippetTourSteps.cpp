#include "base/TourRegistry.h"
#include "media/FakeMediaPlayer.h"
#include "media/VimeoPageBridge.h"
#include "state/AppState.h"
#include "viewers/FakeYTPlayer.h"
#include "viewers/HomeVideoPlayerCustomViewModel.h"

#include <QGuiApplication>
#include <QJsonObject>
#include <QTimer>
#include <QUrl>
#include <QWindow>

namespace {
// An address on the demo server's API host.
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

// A snippet's media item as the server sends it.
QVariantMap item(const QString &source, const QString &url, const QJsonObject &details = {})
{
    QJsonObject material{{QStringLiteral("order"), 1},
                         {QStringLiteral("material_type"), QStringLiteral("video")}};
    if (!url.isEmpty())
        material.insert(QStringLiteral("material_url"), url);
    QJsonObject withSource = details;
    if (!source.isEmpty())
        withSource.insert(QStringLiteral("source"), source);
    material.insert(QStringLiteral("material_details"), withSource);
    return material.toVariantMap();
}

QJsonObject duration(int hours, int minutes, int seconds)
{
    return {{QStringLiteral("hours"), hours},
            {QStringLiteral("minutes"), minutes},
            {QStringLiteral("seconds"), seconds}};
}

// The file player's picture plays nothing: a fake player of `durationMs`, shown as if a learner were
// signed in (the stored session is not touched); `failing` makes its stream fail. The app's player and
// the stored session's answer come back with the picture.
void standIn(TourScene &scene, int durationMs, bool failing = false)
{
    MediaPlayer::setFactory([durationMs, failing] {
        auto fake = std::make_unique<FakeMediaPlayer>(durationMs);
        fake->setStreamsFail(failing);
        return fake;
    });
    VideoPlayerCustomViewModel::setSignInCheck([] { return true; });
    QObject::connect(scene.owner(), &QObject::destroyed, [] {
        MediaPlayer::setFactory({});
        VideoPlayerCustomViewModel::setSignInCheck({});
    });
}

// The learner pressed play once the screen is up (the player never starts by itself).
void pressPlay(TourScene &scene)
{
    QTimer::singleShot(0, scene.owner(), [] {
        // The screen's items hang below its window; the player's model is one of their objects.
        for (QWindow *window : QGuiApplication::topLevelWindows())
            for (auto *vm : window->findChildren<HomeVideoPlayerCustomViewModel *>())
                if (!vm->isplaying())
                    vm->playPause();
    });
}

TourStep::Prepare chooser(QVariantMap material)
{
    return [material](TourScene &scene, std::function<void(const QString &)> ready) {
        scene.properties.insert(QStringLiteral("material"), material);
        ready(QString());
    };
}

// The file player alone at `startAt` of `durationSeconds` (declared), its bar as given.
TourStep::Prepare filePlayer(int startAt, int durationSeconds, bool bar, bool playing)
{
    return [=](TourScene &scene, std::function<void(const QString &)> ready) {
        standIn(scene, durationSeconds * 1000);
        const QString lesson = demoAddress(QStringLiteral("/media/files/video/viewers-lesson.mp4"));
        scene.properties.insert(QStringLiteral("url"), lesson);
        scene.properties.insert(QStringLiteral("videoURL"), lesson);
        scene.properties.insert(QStringLiteral("startAt"), startAt);
        scene.properties.insert(QStringLiteral("totalDuration"), durationSeconds);
        scene.properties.insert(QStringLiteral("showControlsBar"), bar);
        if (playing)
            pressPlay(scene);
        ready(QString());
    };
}
} // namespace

// The snippet video players: the area each source gets (the players on their doubles), the message,
// the empty area, and the snippet's file player with its bar.
void addSnippetTourSteps(TourRegistry &registry)
{
    registry.add(
        {QStringLiteral("snippet-video-youtube.png"), QStringLiteral("SnippetVideoPlayerView"),
         QStringLiteral("A snippet's YouTube video, through the player's double"), QStringLiteral("screens"),
         [](TourScene &scene, std::function<void(const QString &)> ready) {
             auto *player = new FakeYTPlayer(scene.owner());
             player->setAutoDuration(125);
             scene.properties.insert(QStringLiteral("youTubePlayer"), QVariant::fromValue(player));
             scene.properties.insert(QStringLiteral("material"),
                                     item(QStringLiteral("youtube"),
                                          QStringLiteral("https://www.youtube.com/watch?v=dQw4w9WgXcQ")));
             ready(QString());
         }});
    registry.add({QStringLiteral("snippet-video-file-link.png"), QStringLiteral("SnippetVideoPlayerView"),
                  QStringLiteral("A video-service file link in the snippet's file player, its bar shown"),
                  QStringLiteral("screens"),
                  [](TourScene &scene, std::function<void(const QString &)> ready) {
                      standIn(scene, 125000);
                      scene.properties.insert(QStringLiteral("showControlsBar"), true);
                      scene.properties.insert(
                          QStringLiteral("material"),
                          item(QStringLiteral("vimeo"), QStringLiteral("https://vimeo.com/76979871"),
                               {{QStringLiteral("vimeo_file_link"),
                                 demoAddress(QStringLiteral("/media/files/video/viewers-lesson.mp4"))},
                                {QStringLiteral("duration"), duration(0, 2, 5)}}));
                      ready(QString());
                  }});
    registry.add({QStringLiteral("snippet-video-upload.png"), QStringLiteral("SnippetVideoPlayerView"),
                  QStringLiteral("An uploaded snippet video in the file player, paused at the start"),
                  QStringLiteral("screens"),
                  [](TourScene &scene, std::function<void(const QString &)> ready) {
                      standIn(scene, 180000);
                      scene.properties.insert(QStringLiteral("showControlsBar"), true);
                      scene.properties.insert(
                          QStringLiteral("material"),
                          item(QStringLiteral("upload"),
                               demoAddress(QStringLiteral("/media/files/video/viewers-lesson.mp4")),
                               {{QStringLiteral("duration"), duration(0, 3, 0)}}));
                      ready(QString());
                  }});
    registry.add(
        {QStringLiteral("snippet-video-vimeo-page.png"), QStringLiteral("SnippetVideoPlayerView"),
         QStringLiteral("A video-service item with only its embed address: the public page"),
         QStringLiteral("screens"),
         [](TourScene &scene, std::function<void(const QString &)> ready) {
             scene.properties.insert(QStringLiteral("vimeoPlayerAdapter"),
                                     int(VimeoPageBridge::PlayerAdapter::Html5Video));
             scene.properties.insert(
                 QStringLiteral("material"),
                 item(QStringLiteral("vimeo"), QStringLiteral("https://vimeo.com/22439234"),
                      {{QStringLiteral("embed_url"), demoAddress(QStringLiteral("/web/video/sample.ogv"))}}));
             ready(QString());
         },
         true});
    registry.add({QStringLiteral("snippet-video-media-server.png"), QStringLiteral("SnippetVideoPlayerView"),
                  QStringLiteral("A media-server snippet video in the plain web view"),
                  QStringLiteral("screens"),
                  chooser(item(QStringLiteral("mediaserver"),
                               demoAddress(QStringLiteral("/web/pages/viewers-media-server.html")))),
                  true});
    registry.add({QStringLiteral("snippet-video-cannot-play.png"), QStringLiteral("SnippetVideoPlayerView"),
                  QStringLiteral("An uploaded snippet video without an address: the message on black"),
                  QStringLiteral("screens"), chooser(item(QStringLiteral("upload"), QString()))});
    registry.add({QStringLiteral("snippet-file-player-paused.png"),
                  QStringLiteral("HomeVideoPlayerCustomView"),
                  QStringLiteral("The snippet's file player paused at 0:59 of 59:59, its bar shown"),
                  QStringLiteral("screens"), filePlayer(59, 3599, true, false)});
    registry.add({QStringLiteral("snippet-file-player-playing-hour.png"),
                  QStringLiteral("HomeVideoPlayerCustomView"),
                  QStringLiteral("The snippet's file player playing at 0:59 of 1:00:00, its bar shown"),
                  QStringLiteral("screens"), filePlayer(59, 3600, true, true)});
    registry.add(
        {QStringLiteral("snippet-file-player-failed.png"), QStringLiteral("HomeVideoPlayerCustomView"),
         QStringLiteral("The snippet's file player whose source cannot be played"), QStringLiteral("screens"),
         [](TourScene &scene, std::function<void(const QString &)> ready) {
             standIn(scene, 180000, true);
             const QString lesson = demoAddress(QStringLiteral("/media/files/video/viewers-lesson.mp4"));
             scene.properties.insert(QStringLiteral("url"), lesson);
             scene.properties.insert(QStringLiteral("videoURL"), lesson);
             scene.properties.insert(QStringLiteral("totalDuration"), 180);
             scene.properties.insert(QStringLiteral("showControlsBar"), true);
             ready(QString());
         }});
}
