#include "app/MainViewModel.h"
#include "app/SignedInHost.h"
#include "app/StandardTour.h"
#include "auth/AuthViewModel.h"
#include "shell/TourScreenDouble.h"

void addLinkLandingTourSteps(TourRegistry &registry)
{
    // The host landing on a link of each kind. A destination that has no screen yet shows the page
    // that names the kind and the id; one that has (the course entry, the book screen) shows a
    // stand-in naming it, as its own steps picture it with its data. The last link names nothing: the
    // tabs come back.
    struct Link {
        QString name;
        QString path;
        QString query;
    };
    const QList<Link> links{
        {QStringLiteral("event"), QStringLiteral("/home/events/browse"), QStringLiteral("event=12")},
        {QStringLiteral("snippet"), QStringLiteral("/home/learning-snippets/browse"),
         QStringLiteral("snippet=5")},
        {QStringLiteral("course"), QStringLiteral("/home/courses/course-preview"),
         QStringLiteral("preview=true&id=4")},
        {QStringLiteral("ilt-course"), QStringLiteral("/home/courses/ilt-course-preview"),
         QStringLiteral("preview=true&id=4")},
        {QStringLiteral("learning-path"),
         QStringLiteral("/home/learning-path/browse/learning-path-dashboard"),
         QStringLiteral("preview=true&id=7")},
        {QStringLiteral("books"), QStringLiteral("/home/books/browse/books-preview"),
         QStringLiteral("preview=true&id=8")},
        {QStringLiteral("attendance"), QStringLiteral("/session-attendance"), QStringLiteral("id=9")},
        {QStringLiteral("announcement"), QStringLiteral("/learning-home"), QStringLiteral("announcement=10")},
        {QStringLiteral("no-kind"), QStringLiteral("/home/profile/settings"), QStringLiteral("id=3")}};
    for (const Link &link : links) {
        registry.add({QStringLiteral("host-link-%1.png").arg(link.name), QStringLiteral("SignedInHostView"),
                      QStringLiteral("The host landing on a %1 link").arg(link.name),
                      QStringLiteral("screens"),
                      [link](TourScene &scene, std::function<void(const QString &)> ready) {
                          if (link.name == QLatin1String("course"))
                              new TourScreenDouble(ScreenKind::selfPacedMain, scene.owner());
                          if (link.name == QLatin1String("books"))
                              new TourScreenDouble(ScreenKind::booksDetailsMain, scene.owner());
                          auto *main = new MainViewModel(scene.owner());
                          auto *auth = new AuthViewModel(scene.owner());
                          auto *host = new SignedInHost(*main, *auth, scene.owner());
                          host->linkNavigation()->setQuery(link.query);
                          host->linkNavigation()->setPath(link.path);
                          scene.properties.insert(QStringLiteral("host"), QVariant::fromValue(host));
                          scene.properties.insert(QStringLiteral("runsStartUp"), false);
                          ready(QString());
                      }});
    }
}
