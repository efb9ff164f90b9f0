#include "base/TourRegistry.h"
#include "media/FakeMediaPlayer.h"
#include "state/AppState.h"
#include "viewers/VideoPlayerCustomViewModel.h"

#include <QUrl>

namespace {
// The lesson video on the demo server's API host. The steps' player plays nothing, so the picture
// shows the panel in a known state without waiting for the file.
QString lessonVideo()
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(AppState::shared().baseURL());
    if (const std::optional<int> port = AppState::shared().apiPort())
        url.setPort(*port);
    url.setPath(QStringLiteral("/media/files/video/viewers-lesson.mp4"));
    return url.toString();
}

// A three-minute player of the step's own, shown as if a learner were signed in (the learner's stored
// session is not touched); the app's player and the stored session's answer come back with the picture.
void standIn(TourScene &scene)
{
    MediaPlayer::setFactory([] { return std::make_unique<FakeMediaPlayer>(180000); });
    VideoPlayerCustomViewModel::setSignInCheck([] { return true; });
    QObject::connect(scene.owner(), &QObject::destroyed, [] {
        MediaPlayer::setFactory({});
        VideoPlayerCustomViewModel::setSignInCheck({});
    });
}
} // namespace

// The uploaded-file player with its panel, and the snippet's full-screen preview of an uploaded video.
void addUploadedVideoTourSteps(TourRegistry &registry)
{
    registry.add({QStringLiteral("uploaded-video-player.png"), QStringLiteral("VideoPlayerCustomView"),
                  QStringLiteral("An uploaded video of a locked material resumed at 1:15, with its panel"),
                  QStringLiteral("screens"),
                  [](TourScene &scene, std::function<void(const QString &)> ready) {
                      standIn(scene);
                      scene.properties.insert(QStringLiteral("url"), lessonVideo());
                      scene.properties.insert(QStringLiteral("startAt"), 75);
                      scene.properties.insert(
                          QStringLiteral("material"),
                          QVariantMap{{QStringLiteral("name"), QStringLiteral("Loading bay safety walk")},
                                      {QStringLiteral("isScrubbingLocked"), true}});
                      scene.properties.insert(QStringLiteral("elapsedVideoTime"), 110.0);
                      scene.properties.insert(QStringLiteral("recentWatchedTime"), 75.0);
                      scene.properties.insert(QStringLiteral("showControlsBar"), true);
                      ready(QString());
                  }});
    registry.add({QStringLiteral("snippet-video-preview.png"), QStringLiteral("SnippetVideoPreview"),
                  QStringLiteral("A snippet's uploaded video, full screen with its back bar"),
                  QStringLiteral("screens"),
                  [](TourScene &scene, std::function<void(const QString &)> ready) {
                      standIn(scene);
                      scene.properties.insert(QStringLiteral("uurl"), lessonVideo());
                      scene.properties.insert(QStringLiteral("navigateFromFeed"), true);
                      ready(QString());
                  }});
}
