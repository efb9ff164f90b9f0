#include "auth/ArchiveObserver.h"
#include "base/StoredProtection.h"
#include "base/TourRegistry.h"
#include "base/ZvUserDefault.h"
#include "home/Materials.h"
#include "media/FakeMediaPlayer.h"
#include "media/MediaRules.h"
#include "state/AppState.h"
#include "ui/GalleryPages.h"

#include <QUrl>

namespace {
// A picture the demo server hands out (a user's avatar), so that the viewer shows real pages.
QString demoPicture(int userId)
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(AppState::shared().baseURL());
    if (const std::optional<int> port = AppState::shared().apiPort())
        url.setPort(*port);
    url.setPath(QStringLiteral("/storage/avatars/%1.png").arg(userId));
    return url.toString();
}

// A media file of the demo server's media routes on the API host, by its path.
QString demoMedia(const QString &path)
{
    QUrl url(demoPicture(1));
    url.setPath(path);
    return url.toString();
}

// A picture of the demo server's strips (1 to 3).
QString stripPicture(int number)
{
    return demoMedia(QStringLiteral("/media/pictures/strip-%1.png").arg(number));
}

// The audio page with a player that plays on the step's own terms (three minutes long); the app's
// player comes back with the picture.
TourStep::Prepare audioPage(bool withAddress)
{
    return [withAddress](TourScene &scene, std::function<void(const QString &)> ready) {
        MediaPlayer::setFactory([] { return std::make_unique<FakeMediaPlayer>(180000); });
        QObject::connect(scene.owner(), &QObject::destroyed, [] { MediaPlayer::setFactory({}); });
        scene.properties.insert(
            QStringLiteral("material"),
            QVariantMap{{QStringLiteral("name"), QStringLiteral("Warehouse safety briefing")}});
        if (withAddress) {
            // The step's player plays nothing, so the picture shows the controls in a known state
            // without waiting for the real file.
            scene.properties.insert(QStringLiteral("url"),
                                    demoMedia(QStringLiteral("/media/files/audio/lesson-tone.wav")));
            scene.properties.insert(QStringLiteral("startAt"), 75);
            scene.properties.insert(QStringLiteral("autoPlay"), true);
        }
        ready(QString());
    };
}
// A post's media item of that address (and kind).
Materials picture(const QString &url, std::optional<QString> type = std::nullopt)
{
    return Materials::make(std::nullopt, std::nullopt, url, std::nullopt, std::move(type));
}
} // namespace

// The picture viewer of a post, its indicators and the content toasts.
void addMediaTourSteps(TourRegistry &registry)
{
    registry.add({QStringLiteral("snippet-image-viewer.png"), QStringLiteral("SnippetImageView"),
                  QStringLiteral("A post's pictures, on the second of three"), QStringLiteral("screens"),
                  [](TourScene &scene, std::function<void(const QString &)> ready) {
                      const QList<Materials> materials = {picture(demoPicture(1)), picture(demoPicture(2)),
                                                          picture(demoPicture(3))};
                      scene.properties.insert(QStringLiteral("materials"), MediaRules::pages(materials));
                      scene.properties.insert(QStringLiteral("currentPage"), 1);
                      ready(QString());
                  }});
    registry.add({QStringLiteral("image-strip-one.png"), QStringLiteral("ImageStripPreview"),
                  QStringLiteral("A post's picture strip with one picture"), QStringLiteral("screens"),
                  [](TourScene &scene, std::function<void(const QString &)> ready) {
                      scene.properties.insert(
                          QStringLiteral("materials"),
                          MediaRules::pages({picture(stripPicture(1), QStringLiteral("image"))}));
                      ready(QString());
                  }});
    registry.add({QStringLiteral("image-strip-three.png"), QStringLiteral("ImageStripPreview"),
                  QStringLiteral("A post's picture strip on the second of three pictures"),
                  QStringLiteral("screens"),
                  [](TourScene &scene, std::function<void(const QString &)> ready) {
                      const QList<Materials> materials = {picture(stripPicture(1), QStringLiteral("image")),
                                                          picture(stripPicture(2), QStringLiteral("image")),
                                                          picture(stripPicture(3), QStringLiteral("image"))};
                      scene.properties.insert(QStringLiteral("materials"), MediaRules::pages(materials));
                      scene.properties.insert(QStringLiteral("currentPage"), 1);
                      ready(QString());
                  }});
    registry.add({QStringLiteral("image-viewer.png"), QStringLiteral("ImageViewer"),
                  QStringLiteral("A picture material, full screen"), QStringLiteral("screens"),
                  [](TourScene &scene, std::function<void(const QString &)> ready) {
                      scene.properties.insert(
                          QStringLiteral("material"),
                          QVariantMap{{QStringLiteral("name"), QStringLiteral("Loading bay plan")},
                                      {QStringLiteral("url"), stripPicture(2)}});
                      ready(QString());
                  }},
                 {QStringLiteral("Loading bay plan")});
    registry.add({QStringLiteral("audio-player-playing.png"), QStringLiteral("AudioPlayerPreview"),
                  QStringLiteral("The audio player, playing"), QStringLiteral("screens"), audioPage(true)},
                 {QStringLiteral("Warehouse safety briefing")});
    registry.add({QStringLiteral("audio-player-no-address.png"), QStringLiteral("AudioPlayerPreview"),
                  QStringLiteral("The audio player without an address"), QStringLiteral("screens"),
                  audioPage(false)},
                 {QStringLiteral("Warehouse safety briefing")});
    registry.add({QStringLiteral("archived-content-toast.png"), QStringLiteral("ArchiveToastsPreview"),
                  QStringLiteral("The archived and completed content toasts"), QStringLiteral("screens"),
                  [](TourScene &scene, std::function<void(const QString &)> ready) {
                      ArchiveObserver &observer = ArchiveObserver::sharedInstance();
                      observer.setShowAlert(true);
                      observer.setShowIsCompleted(true);
                      // The flags go down with the picture, as the toasts' end would lower them.
                      QObject::connect(scene.owner(), &QObject::destroyed, [] {
                          ArchiveObserver::sharedInstance().setShowAlert(false);
                          ArchiveObserver::sharedInstance().setShowIsCompleted(false);
                      });
                      ready(QString());
                  }});
    // The fragment web views, after their pages have loaded and been measured.
    const auto fragmentViews = [](bool dark, bool copyBlocked) {
        return [dark, copyBlocked](TourScene &scene, std::function<void(const QString &)> ready) {
            scene.properties.insert(QStringLiteral("dark"), dark);
            ZvUserDefault<bool> prevent(false, StoredProtection::preventCopyPasteKey());
            const bool before = prevent.wrappedValue();
            prevent.setWrappedValue(copyBlocked);
            QObject::connect(scene.owner(), &QObject::destroyed, [before] {
                ZvUserDefault<bool>(false, StoredProtection::preventCopyPasteKey()).setWrappedValue(before);
            });
            ready(QString());
        };
    };
    registry.add({QStringLiteral("fragment-web-views-light.png"), QStringLiteral("FragmentViewsPreview"),
                  QStringLiteral("Server HTML in the fragment web views, light"), QStringLiteral("screens"),
                  fragmentViews(false, false)});
    registry.add({QStringLiteral("fragment-web-views-dark.png"), QStringLiteral("FragmentViewsPreview"),
                  QStringLiteral("Server HTML in the fragment web views, dark"), QStringLiteral("screens"),
                  fragmentViews(true, false)});
    registry.add({QStringLiteral("fragment-web-views-copy-blocked.png"),
                  QStringLiteral("FragmentViewsPreview"),
                  QStringLiteral("The fragment web views with copying blocked, light"),
                  QStringLiteral("screens"), fragmentViews(false, true)});
    registry.add({QStringLiteral("fragment-web-views-dark-copy-blocked.png"),
                  QStringLiteral("FragmentViewsPreview"),
                  QStringLiteral("The fragment web views with copying blocked, dark"),
                  QStringLiteral("screens"), fragmentViews(true, true)});
    addGalleryPages(registry,
                    {{"GalleryMedia", "media-indicators", "Picture counter, paging dots and toasts"}});
}
