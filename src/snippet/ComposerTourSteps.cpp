#include "app/StandardTour.h"
#include "controls/ChipFieldModel.h"
#include "snippet/AddSnippetTagVM.h"
#include "snippet/ComposerForm.h"
#include "snippet/ComposerTourSetup.h"
#include "snippet/ImagePreviewOverlay.h"
#include "snippet/ShareExtensionResponse.h"

#include <QVariant>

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

// Pictures of the strip: the sample scene tinted, one per place, so their order shows.
QImage stripPicture(int index)
{
    QImage picture = samplePicture();
    QPainter painter(&picture);
    static const QColor tints[] = {
        QColor(0xc0, 0x39, 0x2b), QColor(0x27, 0xae, 0x60), QColor(0x29, 0x80, 0xb9),
        QColor(0x8e, 0x44, 0xad), QColor(0xf3, 0x9c, 0x12), QColor(0x16, 0xa0, 0x85),
        QColor(0x2c, 0x3e, 0x50), QColor(0xd3, 0x54, 0x00), QColor(0x7f, 0x8c, 0x8d)};
    painter.fillRect(40, 40, 160, 120, tints[index % 9]);
    return picture;
}

const QStringList composerTopics{"Safety",         "Harbour safety", "Mooring",        "Customer care",
                                 "Cargo handling", "First aid",      "Radio procedure"};

QList<GroupTeam> composerGroups()
{
    return {{8, QStringLiteral("Harbour crew"), QStringLiteral("Operations > Harbour crew"),
             QStringLiteral("group"), true},
            {9, QStringLiteral("Customer care"), QStringLiteral("Customer Success > Customer care"),
             QStringLiteral("team"), true},
            {10, QStringLiteral("Harbour pilots"), QString(), QStringLiteral("team"), true}};
}

const char *const composerText = "Check the mooring lines before every shift. The new checklist is at "
                                 "https://learn.fjordline.example/mooring";

void chooseTopics(ComposerForm &form, int count)
{
    for (int i = 0; i < count; ++i)
        form.topics()->setInputText(composerTopics.at(i) + ChipFieldModel::pickMarker());
}

void chooseGroup(ComposerForm &form)
{
    form.audience()->setInputText(QStringLiteral("Harbour crew") + ChipFieldModel::pickMarker());
}

void attach(ComposerForm &form, int count)
{
    for (int i = 0; i < count; ++i)
        form.images()->append(stripPicture(i));
}

} // namespace

void ComposerTourSetup::apply(QObject *sheet)
{
    ComposerForm *form = sheet ? sheet->property("form").value<ComposerForm *>() : nullptr;
    if (form && form->addSnippetVm() && m_script)
        m_script(*form, *form->addSnippetVm());
}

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

    // The sheet itself.
    const auto sheet = [](bool withGroups, ComposerTourSetup::Script script,
                          std::function<void(ShareExtensionResponse &)> handOver = {}) -> TourStep::Prepare {
        return [withGroups, script, handOver](TourScene &scene, std::function<void(const QString &)> ready) {
            auto *viewModel = new AddSnippetTagVM(scene.owner());
            viewModel->setAllTagArrays(composerTopics);
            if (withGroups)
                viewModel->setAllGroupAndTeamsArrays(composerGroups());
            auto *share = new ShareExtensionResponse(scene.owner());
            if (handOver)
                handOver(*share);
            scene.properties = {
                {QStringLiteral("addSnippetViewModal"), QVariant::fromValue<QObject *>(viewModel)},
                {QStringLiteral("shareExtension"), QVariant::fromValue<QObject *>(share)},
                {QStringLiteral("setup"),
                 QVariant::fromValue<QObject *>(new ComposerTourSetup(script, scene.owner()))}};
            ready(QString());
        };
    };
    const auto step = [&](const char *file, const char *title, TourStep::Prepare prepare,
                          QStringList serverData = {}) {
        add(file, "HomePlusButtonViewPreview", title, std::move(prepare), std::move(serverData));
    };
    const QStringList topicNames = composerTopics;
    const QStringList groupNames{"Harbour crew", "Customer care", "Harbour pilots"};
    const QStringList shown = QStringList{QString::fromLatin1(composerText)} + topicNames + groupNames;
    const auto filled = [](ComposerForm &form, AddSnippetTagVM &) {
        form.setTextInput(QString::fromLatin1(composerText));
        chooseTopics(form, 2);
        chooseGroup(form);
    };

    step("composer-sheet-empty.png", "The composer, empty: its placeholder, the invitation and both pickers",
         sheet(true, {}));
    step("composer-sheet-filled.png", "The composer filled: text, two topics, a group and three pictures",
         sheet(true,
               [filled](ComposerForm &form, AddSnippetTagVM &vm) {
                   filled(form, vm);
                   attach(form, 3);
               }),
         shown);
    step("composer-refused-long-text.png", "Post with 701 characters: the limit row and the red outline",
         sheet(true,
               [filled](ComposerForm &form, AddSnippetTagVM &vm) {
                   filled(form, vm);
                   form.setTextInput(QString(701, QLatin1Char('a')));
                   form.post();
               }),
         shown + QStringList{QString(701, QLatin1Char('a'))});
    step("composer-refused-no-text.png", "Post without text: the required row under the text",
         sheet(true,
               [](ComposerForm &form, AddSnippetTagVM &) {
                   chooseTopics(form, 1);
                   chooseGroup(form);
                   form.post();
               }),
         shown);
    step("composer-refused-no-topic.png", "Post without a topic: the topics' required row",
         sheet(true,
               [](ComposerForm &form, AddSnippetTagVM &) {
                   form.setTextInput(QString::fromLatin1(composerText));
                   chooseGroup(form);
                   form.post();
               }),
         shown);
    step("composer-refused-six-topics.png", "Six topics: the limit row with 6/5",
         sheet(true,
               [](ComposerForm &form, AddSnippetTagVM &) {
                   form.setTextInput(QString::fromLatin1(composerText));
                   chooseTopics(form, 6);
                   chooseGroup(form);
                   form.post();
               }),
         shown);
    step("composer-refused-no-audience.png", "Post without an audience: the audience's required row",
         sheet(true,
               [](ComposerForm &form, AddSnippetTagVM &) {
                   form.setTextInput(QString::fromLatin1(composerText));
                   chooseTopics(form, 1);
                   form.post();
               }),
         shown);
    step("composer-refused-nine-images.png", "Nine pictures: no add tile, the over-limit message",
         sheet(true,
               [filled](ComposerForm &form, AddSnippetTagVM &vm) {
                   filled(form, vm);
                   attach(form, 9);
                   form.post();
               }),
         shown);
    step("composer-alert-share.png", "The confirmation for a learner with groups",
         sheet(true,
               [filled](ComposerForm &form, AddSnippetTagVM &vm) {
                   filled(form, vm);
                   form.post();
               }),
         shown);
    step("composer-alert-save.png", "The confirmation for a learner without groups",
         sheet(false,
               [](ComposerForm &form, AddSnippetTagVM &) {
                   form.setTextInput(QString::fromLatin1(composerText));
                   chooseTopics(form, 2);
                   form.post();
               }),
         shown);
    step("composer-posting.png", "Posting: the loading layer over the sheet",
         sheet(true,
               [filled](ComposerForm &form, AddSnippetTagVM &vm) {
                   filled(form, vm);
                   form.setLoadingAPI(true);
               }),
         shown);
    step("composer-post-failed.png", "A refused post: everything kept, the server's reason in a toast",
         sheet(true,
               [filled](ComposerForm &form, AddSnippetTagVM &vm) {
                   filled(form, vm);
                   emit vm.postFailed(QStringLiteral("You are not allowed to post snippets."));
               }),
         shown + QStringList{"You are not allowed to post snippets."});
    step("composer-strip-three.png", "The strip with three pictures and the add tile",
         sheet(true, [](ComposerForm &form, AddSnippetTagVM &) { attach(form, 3); }));
    step("composer-strip-eight.png", "The strip with eight pictures: no add tile",
         sheet(true, [](ComposerForm &form, AddSnippetTagVM &) { attach(form, 8); }));
    step("composer-strip-dragged.png", "The first picture dragged over the third: it takes its place",
         sheet(true, [](ComposerForm &form, AddSnippetTagVM &) {
             attach(form, 4);
             const QList<ComposerImages::Entry> &entries = form.images()->entries();
             const qint64 first = entries.at(0).id;
             const qint64 third = entries.at(2).id;
             form.dragStarted(first);
             form.dropEntered(third);
         }));
    step("composer-video-card.png", "A video link attached: its card with the title",
         sheet(true,
               [](ComposerForm &form, AddSnippetTagVM &) {
                   form.setVideoUrl(QStringLiteral("https://vimeo.com/76979871"));
               }),
         {QStringLiteral("https://vimeo.com/76979871")});
    step("composer-topics-suggestions.png", "Typing in the topics: the new-topic row and the matches",
         sheet(true, [](ComposerForm &form, AddSnippetTagVM &) { form.typeTopic(QStringLiteral("saf")); }),
         topicNames + QStringList{"saf"});
    step(
        "composer-topics-exact.png", "A topic's exact name: no new-topic row",
        sheet(true, [](ComposerForm &form, AddSnippetTagVM &) { form.typeTopic(QStringLiteral("Mooring")); }),
        topicNames);
    step(
        "composer-topics-no-results.png", "No topic matches: the new-topic row and no results",
        sheet(true, [](ComposerForm &form, AddSnippetTagVM &) { form.typeTopic(QStringLiteral("Welding")); }),
        {QStringLiteral("Welding")});
    step("composer-audience-suggestions.png", "Typing in the audience: groups, then teams",
         sheet(true, [](ComposerForm &form, AddSnippetTagVM &) { form.typeGroup(QStringLiteral("harb")); }),
         groupNames + QStringList{"harb"});
    step("composer-audience-no-results.png", "No group or team matches: the no-results row",
         sheet(true, [](ComposerForm &form, AddSnippetTagVM &) { form.typeGroup(QStringLiteral("zz")); }),
         {QStringLiteral("zz")});
    step("composer-audience-chosen.png", "A group chosen: the footnote on who sees the post",
         sheet(true, [](ComposerForm &form, AddSnippetTagVM &) { chooseGroup(form); }), groupNames);
    step("composer-audience-no-groups.png", "A learner without groups typing: the footnote that says so",
         sheet(false, [](ComposerForm &form, AddSnippetTagVM &) { form.typeGroup(QStringLiteral("team")); }),
         {QStringLiteral("team")});
    step("composer-shared-text.png", "Opened with text another app shared",
         sheet(true, {},
               [](ShareExtensionResponse &share) {
                   share.setSharedText(
                       QStringLiteral("Shared from the harbour log: crane 2 is back in service."));
               }),
         {QStringLiteral("Shared from the harbour log: crane 2 is back in service.")});
    step("composer-shared-link.png", "Opened with a video link another app shared: the link panel",
         sheet(true, {},
               [](ShareExtensionResponse &share) {
                   share.setSharedUrl(QUrl(QStringLiteral("https://youtu.be/9bZkp7q19f0")));
               }),
         {QStringLiteral("https://youtu.be/9bZkp7q19f0")});
    step("composer-shared-images.png", "Opened with three pictures another app shared",
         sheet(true, {}, [](ShareExtensionResponse &share) {
             share.setSharedImage(QList<QImage>{stripPicture(0), stripPicture(1), stripPicture(2)});
         }));
}
