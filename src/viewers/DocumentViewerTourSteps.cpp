#include "app/PermissionsViewModel.h"
#include "app/StandardTour.h"
#include "base/SettingsStore.h"
#include "base/TourRegistry.h"
#include "course/DocumentViewModel.h"

#include <QDir>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <memory>

namespace {

// A folder for the step's files, removed with the scene.
QString stepFolder(TourScene &scene)
{
    auto folder = std::make_shared<QTemporaryDir>();
    QObject::connect(scene.owner(), &QObject::destroyed, [folder] {});
    return folder->path();
}

// A two-page handbook with headings and lines of text.
QString writeHandbook(const QString &folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("service-handbook.pdf"));
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A5));
    writer.setResolution(72);
    writer.setTitle(QStringLiteral("Service handbook"));
    QPainter painter(&writer);
    const QStringList headings = {QStringLiteral("1. Greeting the caller"), QStringLiteral("2. Escalating")};
    for (int page = 0; page < headings.size(); ++page) {
        if (page > 0)
            writer.newPage();
        QFont heading = painter.font();
        heading.setPointSize(18);
        heading.setBold(true);
        painter.setFont(heading);
        painter.drawText(QRectF(36, 40, 348, 40), headings.at(page));
        QFont body = heading;
        body.setPointSize(11);
        body.setBold(false);
        painter.setFont(body);
        for (int line = 0; line < 14; ++line)
            painter.drawText(QRectF(36, 100 + line * 22, 348, 20),
                             QStringLiteral("Keep the caller informed at every step (%1).").arg(line + 1));
    }
    return path;
}

// A certificate picture: a framed card with the course's name.
QString writeCertificate(const QString &folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("Certificateof Customer care.certificate.png"));
    QImage image(800, 566, QImage::Format_RGB32);
    image.fill(QColor(0xf5, 0xe7, 0xca));
    QPainter painter(&image);
    painter.setPen(QPen(QColor(0x27, 0x49, 0x79), 12));
    painter.drawRect(image.rect().adjusted(20, 20, -20, -20));
    QFont font = painter.font();
    font.setPixelSize(44);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(0, 150, 800, 80), Qt::AlignCenter, QStringLiteral("Certificate of completion"));
    font.setPixelSize(30);
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(QRect(0, 260, 800, 60), Qt::AlignCenter,
                     QStringLiteral("Welcome to Fjordline customer care"));
    painter.end();
    image.save(path);
    return path;
}

Document document(const QString &path, const QString &name)
{
    Document file;
    file.url = QUrl::fromLocalFile(path);
    file.name = name;
    file.fileSupported = true;
    return file;
}

// The copy switch as the step needs it; the stored value comes back with the scene's end.
void setCopyProtection(TourScene &scene, bool on)
{
    const QString key = ProtectionSettings::preventCopyPasteKey();
    const QVariant before = SettingsStore::standard().value(key);
    SettingsStore::standard().setValue(key, on);
    QObject::connect(scene.owner(), &QObject::destroyed, [key, before] {
        if (before.isValid())
            SettingsStore::standard().setValue(key, before);
        else
            SettingsStore::standard().remove(key);
    });
}

TourStep::Prepare documentMode(bool protectedCopy)
{
    return [protectedCopy](TourScene &scene, std::function<void(const QString &)> ready) {
        setCopyProtection(scene, protectedCopy);
        auto *docVM = new DocumentViewModel(scene.owner());
        scene.properties.insert(QStringLiteral("docVM"), QVariant::fromValue(docVM));
        scene.properties.insert(QStringLiteral("isCertificate"), false);
        scene.properties.insert(QStringLiteral("isDownloadable"), true);
        scene.properties.insert(QStringLiteral("document"),
                                QVariant::fromValue(document(writeHandbook(stepFolder(scene)),
                                                             QStringLiteral("Service handbook"))));
        ready(QString());
    };
}

} // namespace

// The document viewer in document mode (QtPdf's own view, then a protected PDF drawn as pictures) and
// in certificate mode, and the document card.
void addDocumentViewerTourSteps(TourRegistry &registry)
{
    registry.add({QStringLiteral("document-viewer.png"), QStringLiteral("DocumentViewer"),
                  QStringLiteral("A course document in the viewer, copying allowed"),
                  QStringLiteral("screens"), documentMode(false)},
                 {QStringLiteral("Service handbook"), QStringLiteral("Service handbook.pdf")});
    registry.add({QStringLiteral("document-viewer-hand-off.png"), QStringLiteral("DocumentHandOffPreview"),
                  QStringLiteral("A course document with its hand-off sheet open"), QStringLiteral("screens"),
                  documentMode(false)},
                 {QStringLiteral("Service handbook"), QStringLiteral("Service handbook.pdf")});
    registry.add({QStringLiteral("document-viewer-download-question.png"),
                  QStringLiteral("DocumentQuestionPreview"),
                  QStringLiteral("A course document asking whether to download it, in the app's own alert"),
                  QStringLiteral("screens"), documentMode(false)},
                 {QStringLiteral("Service handbook"), QStringLiteral("Service handbook.pdf")});
    registry.add(
        {QStringLiteral("document-viewer-hand-off-failed.png"), QStringLiteral("DocumentHandOffPreview"),
         QStringLiteral("A document the viewer cannot show, whose download for the hand-off failed: the "
                        "failure and its retry"),
         QStringLiteral("screens"),
         [](TourScene &scene, std::function<void(const QString &)> ready) {
             setCopyProtection(scene, false);
             auto *docVM = new DocumentViewModel(scene.owner());
             scene.properties.insert(QStringLiteral("docVM"), QVariant::fromValue(docVM));
             scene.properties.insert(QStringLiteral("isCertificate"), false);
             scene.properties.insert(QStringLiteral("isDownloadable"), true);
             // Shown from its web address, on this machine where nothing answers: its download fails,
             // and nothing is asked of a host outside.
             Document notes;
             notes.url = QUrl(QStringLiteral("https://127.0.0.1:1/storage/viewer-docs/meeting-notes.odt"));
             notes.name = QStringLiteral("Meeting notes");
             notes.fileSupported = false;
             scene.properties.insert(QStringLiteral("document"), QVariant::fromValue(notes));
             ready(QString());
         }},
        {QStringLiteral("Meeting notes")});
    registry.add({QStringLiteral("document-viewer-protected.png"), QStringLiteral("DocumentViewer"),
                  QStringLiteral("A protected PDF: its pages drawn as pictures"), QStringLiteral("screens"),
                  documentMode(true)},
                 {QStringLiteral("Service handbook"), QStringLiteral("Service handbook.pdf")});
    registry.add(
        {QStringLiteral("document-viewer-certificate.png"), QStringLiteral("DocumentViewer"),
         QStringLiteral("A certificate in the viewer, with its share and download icons"),
         QStringLiteral("screens"),
         [](TourScene &scene, std::function<void(const QString &)> ready) {
             auto *docVM = new DocumentViewModel(scene.owner());
             scene.properties.insert(QStringLiteral("docVM"), QVariant::fromValue(docVM));
             scene.properties.insert(QStringLiteral("isCertificate"), true);
             scene.properties.insert(QStringLiteral("isDownloadable"), true);
             scene.properties.insert(QStringLiteral("certificateName"), QStringLiteral("Customer care"));
             scene.properties.insert(QStringLiteral("document"),
                                     QVariant::fromValue(document(writeCertificate(stepFolder(scene)),
                                                                  QStringLiteral("certificate"))));
             ready(QString());
         }},
        {QStringLiteral("Customer care")});
    registry.add(
        {QStringLiteral("document-card.png"), QStringLiteral("MaterialDocumentView"),
         QStringLiteral("A document material's card"), QStringLiteral("screens"),
         [](TourScene &scene, std::function<void(const QString &)> ready) {
             scene.properties.insert(
                 QStringLiteral("material"),
                 QVariantMap{
                     {QStringLiteral("type"), QStringLiteral("document")},
                     {QStringLiteral("name"), QStringLiteral("Escalation guide")},
                     {QStringLiteral("url"), QStringLiteral("https://localhost/storage/viewer-docs/"
                                                            "escalation-guide.pdf")},
                     {QStringLiteral("extension"), QStringLiteral("pdf")},
                     {QStringLiteral("details"),
                      QVariantMap{{QStringLiteral("file_name"), QStringLiteral("escalation-guide.pdf")}}}});
             ready(QString());
         }},
        {QStringLiteral("Escalation guide"), QStringLiteral("escalation-guide.pdf")});
}
