#include "base/TourRegistry.h"
#include "viewers/FakeYTPlayer.h"

// The YouTube players through the double of the embedded player (the tour has no internet): the
// locked player of a video material, and the plain player given an address that holds no video id.
void addYouTubeTourSteps(TourRegistry &registry)
{
    registry.add(
        {QStringLiteral("youtube-locked-player.png"), QStringLiteral("YTVideoPlayerScrubbingBlocker"),
         QStringLiteral("The locked YouTube player of a video material, through the player's double"),
         QStringLiteral("screens"), [](TourScene &scene, std::function<void(const QString &)> ready) {
             auto *player = new FakeYTPlayer(scene.owner());
             player->setAutoDuration(600);
             scene.properties.insert(QStringLiteral("player"), QVariant::fromValue(player));
             scene.properties.insert(QStringLiteral("videoId"), QStringLiteral("M7lc1UVf-VE"));
             scene.properties.insert(QStringLiteral("startAt"), 42);
             scene.properties.insert(QStringLiteral("elapsedVideoTime"), 120.0);
             scene.properties.insert(QStringLiteral("recentWatchTime"), 42.0);
             scene.properties.insert(QStringLiteral("isScrubbingLocked"), true);
             ready(QString());
         }});
    registry.add({QStringLiteral("youtube-no-video-id.png"), QStringLiteral("YTVideoPlayerView"),
                  QStringLiteral("The plain YouTube player given an address without a video id"),
                  QStringLiteral("screens"),
                  [](TourScene &scene, std::function<void(const QString &)> ready) {
                      auto *player = new FakeYTPlayer(scene.owner());
                      scene.properties.insert(QStringLiteral("player"), QVariant::fromValue(player));
                      scene.properties.insert(QStringLiteral("videoId"), QStringLiteral("invalid url"));
                      ready(QString());
                  }});
}
