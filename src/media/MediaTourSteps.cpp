#include "auth/ArchiveObserver.h"
#include "base/TourRegistry.h"
#include "home/Materials.h"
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
} // namespace

// The picture viewer of a post, its indicators and the content toasts.
void addMediaTourSteps(TourRegistry &registry)
{
    registry.add(
        {QStringLiteral("snippet-image-viewer.png"), QStringLiteral("SnippetImageView"),
         QStringLiteral("A post's pictures, on the second of three"), QStringLiteral("screens"),
         [](TourScene &scene, std::function<void(const QString &)> ready) {
             const QList<Materials> materials = {{demoPicture(1)}, {demoPicture(2)}, {demoPicture(3)}};
             scene.properties.insert(QStringLiteral("materials"), MediaRules::pages(materials));
             scene.properties.insert(QStringLiteral("currentPage"), 1);
             ready(QString());
         }});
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
    addGalleryPages(registry,
                    {{"GalleryMedia", "media-indicators", "Picture counter, paging dots and toasts"}});
}
