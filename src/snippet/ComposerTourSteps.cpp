#include "app/StandardTour.h"
#include "snippet/ImagePreviewOverlay.h"
#include "snippet/ShareExtensionResponse.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

// A photo-like picture for the preview: a sky, a sea and a quay.
QImage samplePicture()
{
    QImage picture(640, 420, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 0, 260);
    sky.setColorAt(0, QColor(0x7f, 0xb8, 0xe6));
    sky.setColorAt(1, QColor(0xd8, 0xec, 0xf8));
    painter.fillRect(0, 0, 640, 260, sky);
    painter.fillRect(0, 260, 640, 100, QColor(0x2f, 0x6f, 0x9a));
    painter.fillRect(0, 360, 640, 60, QColor(0x8a, 0x7f, 0x70));
    painter.setBrush(QColor(0xc0, 0x39, 0x2b));
    painter.setPen(Qt::NoPen);
    painter.drawRect(380, 200, 160, 70);
    return picture;
}

const char *const linkedText = "Read https://vimeo.com/76979871 before Monday, and vimeo.com/1 too. "
                               "https://vimeo.com/76979871 again; questions to mailto:ana@fjordline.example";

} // namespace

void addComposerTourSteps(TourRegistry &registry)
{
    const auto add = [&](const char *file, const char *component, const char *title,
                         TourStep::Prepare prepare, QStringList serverData = {}) {
        registry.add({QString::fromLatin1(file), QString::fromLatin1(component), QString::fromLatin1(title),
                      QStringLiteral("screens"), std::move(prepare)},
                     serverData);
    };
    const auto textInput = [](bool isFromSnippet, QString text) -> TourStep::Prepare {
        return [isFromSnippet, text](TourScene &scene, std::function<void(const QString &)> ready) {
            scene.properties = {{QStringLiteral("isFromSnippet"), isFromSnippet},
                                {QStringLiteral("text"), text}};
            ready(QString());
        };
    };
    add("composer-text-placeholder.png", "TextViewWrapperPreview",
        "The composer's text box, empty: its placeholder", textInput(true, QString()));
    add("composer-text-links.png", "TextViewWrapperPreview",
        "The composer's text box with links: the first copy of each address underlined",
        textInput(true, QString::fromUtf8(linkedText)), {QString::fromUtf8(linkedText)});
    add("note-text-placeholder.png", "TextViewWrapperPreview", "A note box, empty: its small placeholder",
        textInput(false, QString()));
    add("note-text-links.png", "TextViewWrapperPreview", "A note box with a link",
        textInput(false, QStringLiteral("Slides: https://learn.fjordline.example/deck")),
        {QStringLiteral("Slides: https://learn.fjordline.example/deck")});

    const auto preview = [](bool withPicture) -> TourStep::Prepare {
        return [withPicture](TourScene &scene, std::function<void(const QString &)> ready) {
            auto *overlay = new ImagePreviewOverlay(scene.owner());
            overlay->open(withPicture ? samplePicture() : QImage());
            scene.properties = {{QStringLiteral("overlay"), QVariant::fromValue(overlay)}};
            ready(QString());
        };
    };
    add("composer-image-preview.png", "ImagePreviewOverlayPreview", "An attached picture shown large",
        preview(true));
    add("composer-image-preview-empty.png", "ImagePreviewOverlayPreview",
        "The picture preview without a picture", preview(false));

    const auto panel = [](bool entry, QString sharedLink, bool pressAdd) -> TourStep::Prepare {
        return [entry, sharedLink, pressAdd](TourScene &scene, std::function<void(const QString &)> ready) {
            auto *share = new ShareExtensionResponse(scene.owner());
            if (!sharedLink.isEmpty())
                share->setSharedUrl(QUrl(sharedLink));
            scene.properties = {{QStringLiteral("uploadVideoUrl"), entry},
                                {QStringLiteral("shareExtension"), QVariant::fromValue<QObject *>(share)},
                                {QStringLiteral("pressAdd"), pressAdd}};
            ready(QString());
        };
    };
    add("composer-video-choice.png", "VideoUploadTypePreview", "The video panel's choice step",
        panel(false, QString(), false));
    add("composer-video-empty.png", "VideoUploadTypePreview", "The video-link box, empty",
        panel(true, QString(), false));
    add("composer-video-shared.png", "VideoUploadTypePreview",
        "The video-link box holding the link another app shared",
        panel(true, QStringLiteral("https://youtu.be/9bZkp7q19f0"), false),
        {QStringLiteral("https://youtu.be/9bZkp7q19f0")});
    add("composer-video-invalid.png", "VideoUploadTypePreview",
        "Add on the empty box: the outline in the error colour", panel(true, QString(), true));
}
