#include "auth/BrowserOpener.h"
#include "base/TourRegistry.h"
#include "kit/Console.h"
#include "media/ScormWebviewModel.h"
#include "media/VimeoPageBridge.h"
#include "state/AppState.h"

#include <QUrl>

namespace {
// A page of the demo server's web content.
QString demoWebPage(const QString &path)
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(AppState::shared().baseURL());
    if (const std::optional<int> port = AppState::shared().apiPort())
        url.setPort(*port);
    url.setPath(path);
    return url.toString();
}

// While a tour screen is up, what a page sends outside is only logged: the tour opens no browser.
class LoggingBrowser : public BrowserOpener {
public:
    bool openUrl(const QUrl &url) override
    {
        Console::print(lcMedia,
                       QStringLiteral("Tour: not opened outside: %1").arg(url.toString(QUrl::RemoveQuery)));
        return true;
    }
};

void keepBrowserClosed(TourScene &scene)
{
    static LoggingBrowser logging;
    BrowserOpener *previous = &BrowserOpener::shared();
    BrowserOpener::setShared(&logging);
    QObject::connect(scene.owner(), &QObject::destroyed, [previous] { BrowserOpener::setShared(previous); });
}
} // namespace

// The web pages shown by address and the video page on its test adapter, each after its load (pages of
// the demo server: a tour without one skips them).
void addWebPageTourSteps(TourRegistry &registry)
{
    registry.add({QStringLiteral("web-view.png"), QStringLiteral("WebView"),
                  QStringLiteral("The plain web view with a page of the demo server"),
                  QStringLiteral("screens"),
                  [](TourScene &scene, std::function<void(const QString &)> ready) {
                      keepBrowserClosed(scene);
                      scene.properties.insert(QStringLiteral("url"),
                                              demoWebPage(QStringLiteral("/web/pages/plain.html")));
                      ready(QString());
                  },
                  true});
    registry.add({QStringLiteral("scorm-package.png"), QStringLiteral("ScormWebview"),
                  QStringLiteral("A SCORM package: no run-time interface, its new window sent outside"),
                  QStringLiteral("screens"),
                  [](TourScene &scene, std::function<void(const QString &)> ready) {
                      keepBrowserClosed(scene);
                      auto *model = new ScormWebviewModel(scene.owner());
                      model->setUrl(demoWebPage(QStringLiteral("/web/scorm/index.html")));
                      scene.properties.insert(QStringLiteral("viewModel"), QVariant::fromValue(model));
                      ready(QString());
                  },
                  true});
    registry.add({QStringLiteral("landscape-web-page.png"), QStringLiteral("LandscapeWebView"),
                  QStringLiteral("The landscape slides page under its top bar"), QStringLiteral("screens"),
                  [](TourScene &scene, std::function<void(const QString &)> ready) {
                      keepBrowserClosed(scene);
                      scene.properties.insert(QStringLiteral("urlString"),
                                              demoWebPage(QStringLiteral("/web/pages/slides.html")));
                      ready(QString());
                  },
                  true});
    registry.add({QStringLiteral("vimeo-test-adapter.png"), QStringLiteral("VimeoWebView"),
                  QStringLiteral("The video page on its HTML5 test adapter, locked at 4 s"),
                  QStringLiteral("screens"),
                  [](TourScene &scene, std::function<void(const QString &)> ready) {
                      keepBrowserClosed(scene);
                      scene.properties.insert(QStringLiteral("videoURL"),
                                              demoWebPage(QStringLiteral("/web/video/sample.ogv")));
                      scene.properties.insert(QStringLiteral("startTime"), 3.0);
                      scene.properties.insert(QStringLiteral("elapsedTime"), 4.0);
                      scene.properties.insert(QStringLiteral("isScrubbingLocked"), true);
                      scene.properties.insert(QStringLiteral("playerAdapter"),
                                              int(VimeoPageBridge::PlayerAdapter::Html5Video));
                      ready(QString());
                  },
                  true});
}
