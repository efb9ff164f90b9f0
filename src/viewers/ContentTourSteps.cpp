#include "app/StandardTour.h"
#include "auth/BrowserOpener.h"
#include "course/LearnDetailViewModel.h"
#include "kit/Console.h"
#include "player/ContainerViewModel.h"
#include "state/AppState.h"
#include "viewers/ContentSamples.h"
#include "viewers/SlidesPageModel.h"

#include <QUrl>

namespace {

// The demo server's origin, as the app was pointed at it.
QString demoOrigin()
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(AppState::shared().baseURL());
    if (const std::optional<int> port = AppState::shared().apiPort())
        url.setPort(*port);
    return url.toString();
}

// While a step is up, what a page sends outside is only logged: the tour opens no browser.
class LoggingBrowser : public BrowserOpener {
public:
    bool openUrl(const QUrl &url) override
    {
        Console::print(lcViewers,
                       QStringLiteral("Tour: not opened outside: %1").arg(url.toString(QUrl::RemoveQuery)));
        return true;
    }
};

// A device without a browser: nothing a page sends outside opens.
class RefusingBrowser : public BrowserOpener {
public:
    bool openUrl(const QUrl &url) override
    {
        Console::print(lcViewers,
                       QStringLiteral("Tour: no browser for %1").arg(url.toString(QUrl::RemoveQuery)));
        return false;
    }
};

void keepBrowserClosed(TourScene &scene, bool noBrowser = false)
{
    static LoggingBrowser logging;
    static RefusingBrowser refusing;
    BrowserOpener *previous = &BrowserOpener::shared();
    BrowserOpener::setShared(noBrowser ? static_cast<BrowserOpener *>(&refusing) : &logging);
    QObject::connect(scene.owner(), &QObject::destroyed, [previous] { BrowserOpener::setShared(previous); });
}

// An origin on this machine where nothing answers: the office viewer cannot be reached, and nothing
// is asked of a host outside.
QString unreachableOrigin()
{
    return QStringLiteral("https://127.0.0.1:1");
}

// The slides viewer is the demo server's stand-in for as long as the step lives.
void useDemoOfficeViewer(TourScene &scene)
{
    const QString previous = SlidesPageModel::officeViewerOrigin();
    SlidesPageModel::setOfficeViewerOrigin(demoOrigin());
    QObject::connect(scene.owner(), &QObject::destroyed,
                     [previous] { SlidesPageModel::setOfficeViewerOrigin(previous); });
}

// The material of the every-kind item with this id.
QVariant sampleMaterial(qint64 id)
{
    const Secondary item = ContentSamples::everyKind(demoOrigin());
    for (const Material &material : item.content->materials)
        if (material.contentMaterialId == id)
            return QVariant::fromValue(material);
    return {};
}

TourStep::Prepare contentPage(bool open)
{
    return [open](TourScene &scene, std::function<void(const QString &)> ready) {
        keepBrowserClosed(scene);
        const Secondary item = ContentSamples::everyKind(demoOrigin());
        ContainerViewModel *player = ContentSamples::player(scene.owner(), item, open);
        scene.properties.insert(QStringLiteral("vm"), QVariant::fromValue(player));
        scene.properties.insert(QStringLiteral("secondary"), player->secondaryValue());
        ready(QString());
    };
}

TourStep::Prepare withMaterial(qint64 id, QVariantMap more = {}, bool noBrowser = false)
{
    return [id, more, noBrowser](TourScene &scene, std::function<void(const QString &)> ready) {
        keepBrowserClosed(scene, noBrowser);
        useDemoOfficeViewer(scene);
        scene.properties = more;
        scene.properties.insert(QStringLiteral("material"), sampleMaterial(id));
        ready(QString());
    };
}

// The link material as the learner tapped it, with or without a browser.
TourStep::Prepare linkTapped(bool noBrowser)
{
    return [noBrowser](TourScene &scene, std::function<void(const QString &)> ready) {
        keepBrowserClosed(scene, noBrowser);
        auto *viewModel = new LearnDetailViewModel(std::nullopt, std::nullopt, scene.owner());
        scene.properties.insert(QStringLiteral("viewModel"), QVariant::fromValue(viewModel));
        scene.properties.insert(QStringLiteral("material"), sampleMaterial(5308));
        ready(QString());
    };
}

// The every-kind item's texts (ContentSamples::everyKind) that its cards and pages show as they come,
// and the names the audio card and page make of its files' addresses.
QStringList sampleNames()
{
    return {QStringLiteral("Every kind of material"),
            QStringLiteral("Opening words"),
            QStringLiteral(
                "<h3>Opening words</h3><p>Greet the caller by name and <strong>thank them</strong> for "
                "waiting.</p>"),
            QStringLiteral("Closing words"),
            QStringLiteral("<p>Summarise what you agreed and when the caller hears from you.</p>"),
            QStringLiteral("Harbour office"),
            QStringLiteral("Signal lamp"),
            QStringLiteral("Missing picture"),
            QStringLiteral("Hold tone"),
            QStringLiteral("Lecture one"),
            QStringLiteral("c5-lecture-01"),
            QStringLiteral("Complaint guide"),
            QStringLiteral("Escalation deck"),
            QStringLiteral("escalation-deck.pptx"),
            QStringLiteral("Calm under pressure"),
            QStringLiteral("A short package: practise staying calm with an upset caller.")};
}

} // namespace

// The audio, slides and SCORM pages play the demo server's files in their web views: a tour without
// the server skips them.
void addContentTourSteps(TourRegistry &registry)
{
    const QStringList names = sampleNames();
    const auto add = [&](TourStep step) { registry.add(std::move(step), names); };
    add({QStringLiteral("viewers-content-every-kind.png"), QStringLiteral("ContentsView"),
         QStringLiteral("A content item with a material of every kind"), QStringLiteral("screens"),
         contentPage(true)});
    add({QStringLiteral("viewers-content-locked.png"), QStringLiteral("ContentsView"),
         QStringLiteral("A content item that dripping still locks: its name over the lock page"),
         QStringLiteral("screens"), contentPage(false)});
    add({QStringLiteral("viewers-image-material.png"), QStringLiteral("MaterialImageView"),
         QStringLiteral("An image material in place"), QStringLiteral("screens"), withMaterial(5303)});
    add({QStringLiteral("viewers-audio-card.png"), QStringLiteral("AudioType"),
         QStringLiteral("The card of an audio file that is not uploaded"), QStringLiteral("screens"),
         withMaterial(5307)});
    add({QStringLiteral("viewers-audio-page.png"), QStringLiteral("AudioWrapper"),
         QStringLiteral("The audio page: the file's name over the web view that plays it"),
         QStringLiteral("screens"), withMaterial(5307), true});
    add({QStringLiteral("viewers-link.png"), QStringLiteral("UrlType"), QStringLiteral("A link material"),
         QStringLiteral("screens"), [](TourScene &scene, std::function<void(const QString &)> ready) {
             auto *viewModel = new LearnDetailViewModel(std::nullopt, std::nullopt, scene.owner());
             scene.properties.insert(QStringLiteral("viewModel"), QVariant::fromValue(viewModel));
             scene.properties.insert(QStringLiteral("material"), sampleMaterial(5308));
             ready(QString());
         }});
    add({QStringLiteral("viewers-slides-page.png"), QStringLiteral("PPTDispaly"),
         QStringLiteral("The slides page in the office viewer, with the restricted-option toast"),
         QStringLiteral("screens"), withMaterial(5309, {{QStringLiteral("showToast"), true}}), true});
    add({QStringLiteral("viewers-slides-page-failed.png"), QStringLiteral("PPTDispaly"),
         QStringLiteral(
             "The slides page when the office viewer cannot be reached: the failure and its retry"),
         QStringLiteral("screens"), [](TourScene &scene, std::function<void(const QString &)> ready) {
             keepBrowserClosed(scene);
             const QString previous = SlidesPageModel::officeViewerOrigin();
             SlidesPageModel::setOfficeViewerOrigin(unreachableOrigin());
             QObject::connect(scene.owner(), &QObject::destroyed,
                              [previous] { SlidesPageModel::setOfficeViewerOrigin(previous); });
             scene.properties.insert(QStringLiteral("material"), sampleMaterial(5309));
             ready(QString());
         }});
    add({QStringLiteral("viewers-link-opened.png"), QStringLiteral("LinkOpeningPreview"),
         QStringLiteral("A link material after a tap: opened in the browser"), QStringLiteral("screens"),
         linkTapped(false)});
    add({QStringLiteral("viewers-link-no-browser.png"), QStringLiteral("LinkOpeningPreview"),
         QStringLiteral(
             "A link material after a tap on a device without a browser: the notice and its retry"),
         QStringLiteral("screens"), linkTapped(true)});
    add({QStringLiteral("viewers-scorm-card.png"), QStringLiteral("ScormContentView"),
         QStringLiteral("The card of a SCORM package"), QStringLiteral("screens"), withMaterial(5310)});
    add({QStringLiteral("viewers-scorm-page.png"), QStringLiteral("ScormDisplay"),
         QStringLiteral("The SCORM page, its reading opened in the browser"), QStringLiteral("screens"),
         withMaterial(5310), true});
    add({QStringLiteral("viewers-scorm-page-no-browser.png"), QStringLiteral("ScormDisplay"),
         QStringLiteral("The SCORM page on a device without a browser: its reading could not open"),
         QStringLiteral("screens"), withMaterial(5310, {}, true), true});
}
