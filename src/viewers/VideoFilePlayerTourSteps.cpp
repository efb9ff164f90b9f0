#include "base/TourRegistry.h"
#include "media/FakeMediaPlayer.h"
#include "state/AppState.h"

#include <QUrl>

namespace {
// A video of the demo server's media routes on the API host. The steps' player plays nothing, so the
// picture shows the panel in a known state without waiting for the file.
QString demoVideo()
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(AppState::shared().baseURL());
    if (const std::optional<int> port = AppState::shared().apiPort())
        url.setPort(*port);
    url.setPath(QStringLiteral("/media/files/video/lesson.mp4"));
    return url.toString();
}

// The video-service file player, a locked material watched to 2:00 and resumed at 1:35, on a
// ten-minute player of the step's own; the app's player comes back with the picture.
TourStep::Prepare filePlayer(bool rateMenuOpen)
{
    return [rateMenuOpen](TourScene &scene, std::function<void(const QString &)> ready) {
        MediaPlayer::setFactory([] { return std::make_unique<FakeMediaPlayer>(600000); });
        QObject::connect(scene.owner(), &QObject::destroyed, [] { MediaPlayer::setFactory({}); });
        scene.properties.insert(QStringLiteral("url"), demoVideo());
        scene.properties.insert(QStringLiteral("startAt"), 95);
        scene.properties.insert(
            QStringLiteral("material"),
            QVariantMap{{QStringLiteral("name"), QStringLiteral("Forklift walk-around check")},
                        {QStringLiteral("isScrubbingLocked"), true}});
        scene.properties.insert(QStringLiteral("elapsedVideoTime"), 120.0);
        scene.properties.insert(QStringLiteral("recentWatchedTime"), 95.0);
        scene.properties.insert(QStringLiteral("showControlsBar"), true);
        scene.properties.insert(QStringLiteral("showRateOptions"), rateMenuOpen);
        ready(QString());
    };
}
} // namespace

// The file players: the video-service file player with its panel, and with its rate menu open.
void addVideoFilePlayerTourSteps(TourRegistry &registry)
{
    registry.add({QStringLiteral("vimeo-file-player.png"), QStringLiteral("VMVideoPlayerView"),
                  QStringLiteral("A video-service file video resumed at 1:35, with its panel"),
                  QStringLiteral("screens"), filePlayer(false)});
    registry.add({QStringLiteral("vimeo-file-player-rates.png"), QStringLiteral("VMVideoPlayerView"),
                  QStringLiteral("The video-service file player's rate menu, open"),
                  QStringLiteral("screens"), filePlayer(true)});
}
