#include "server/viewers/ViewerDocumentsArea.h"

#include "server/kit/Router.h"

#include <QBuffer>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

// A picture of plain bands (the demo server has no fonts to draw text with).
QByteArray png(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.fillRect(QRect(0, size.height() * 3 / 4, size.width(), size.height() / 4), colour.lighter(150));
    painter.fillRect(QRect(size.width() / 10, size.height() / 10, size.width() * 8 / 10, size.height() / 12),
                     Qt::white);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The smallest OpenDocument text a reader accepts: the mimetype entry first and stored, then the
// manifest and the content (all stored, no compression), as one ZIP archive.
QByteArray odt(const QString &text)
{
    struct Entry {
        QByteArray name;
        QByteArray data;
    };
    const QList<Entry> entries = {
        {"mimetype", "application/vnd.oasis.opendocument.text"},
        {"META-INF/manifest.xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<manifest:manifest "
         "xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" manifest:version=\"1.2\">"
         "<manifest:file-entry manifest:full-path=\"/\" "
         "manifest:media-type=\"application/vnd.oasis.opendocument.text\"/>"
         "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>"
         "</manifest:manifest>"},
        {"content.xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content "
         "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
         "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.2\">"
         "<office:body><office:text><text:p>" +
             text.toHtmlEscaped().toUtf8() +
             "</text:p></office:text></office:body></office:document-content>"},
    };
    auto le16 = [](QByteArray &out, quint16 v) {
        out.append(char(v & 0xff));
        out.append(char(v >> 8));
    };
    auto le32 = [](QByteArray &out, quint32 v) {
        for (int i = 0; i < 4; ++i)
            out.append(char((v >> (8 * i)) & 0xff));
    };
    QByteArray archive;
    QByteArray directory;
    for (const Entry &entry : entries) {
        const quint32 offset = quint32(archive.size());
        const quint32 crc = [&] {
            quint32 c = 0xffffffffu;
            for (const char byte : entry.data) {
                c ^= quint8(byte);
                for (int k = 0; k < 8; ++k)
                    c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
            }
            return ~c;
        }();
        archive += QByteArray("PK\x03\x04", 4);
        le16(archive, 20);
        le16(archive, 0);
        le16(archive, 0);
        le16(archive, 0);
        le16(archive, 0);
        le32(archive, crc);
        le32(archive, quint32(entry.data.size()));
        le32(archive, quint32(entry.data.size()));
        le16(archive, quint16(entry.name.size()));
        le16(archive, 0);
        archive += entry.name + entry.data;

        directory += QByteArray("PK\x01\x02", 4);
        le16(directory, 20);
        le16(directory, 20);
        le16(directory, 0);
        le16(directory, 0);
        le16(directory, 0);
        le16(directory, 0);
        le32(directory, crc);
        le32(directory, quint32(entry.data.size()));
        le32(directory, quint32(entry.data.size()));
        le16(directory, quint16(entry.name.size()));
        le16(directory, 0);
        le16(directory, 0);
        le16(directory, 0);
        le16(directory, 0);
        le32(directory, 0);
        le32(directory, offset);
        directory += entry.name;
    }
    const quint32 directoryOffset = quint32(archive.size());
    archive += directory;
    archive += QByteArray("PK\x05\x06", 4);
    le16(archive, 0);
    le16(archive, 0);
    le16(archive, quint16(entries.size()));
    le16(archive, quint16(entries.size()));
    le32(archive, quint32(directory.size()));
    le32(archive, directoryOffset);
    le16(archive, 0);
    return archive;
}

std::optional<ViewerDocumentsArea::File> make(const QString &path)
{
    using File = ViewerDocumentsArea::File;
    const QByteArray pdfType = "application/pdf";
    if (path == QLatin1String("escalation-guide.pdf"))
        return File{ViewerDocumentsArea::pdf(QStringLiteral("Escalation guide"), 36), pdfType};
    if (path == QLatin1String("floor-plan.png"))
        return File{png(QSize(640, 400), QColor(0x27, 0x49, 0x79)), "image/png"};
    if (path == QLatin1String("meeting-notes.odt"))
        return File{odt(QStringLiteral("Meeting notes: the new rota starts on Monday.")),
                    "application/vnd.oasis.opendocument.text"};
    if (path == QLatin1String("team-a/checklist.pdf"))
        return File{ViewerDocumentsArea::pdf(QStringLiteral("Team A checklist"), 1), pdfType};
    if (path == QLatin1String("team-b/checklist.pdf"))
        return File{ViewerDocumentsArea::pdf(QStringLiteral("Team B checklist"), 2), pdfType};
    if (path == QLatin1String("unnamed-notice.pdf"))
        return File{ViewerDocumentsArea::pdf(QStringLiteral("Notice"), 1), pdfType};
    // An assignment's template and the call reviews handed in with it.
    if (path == QLatin1String("call-review-template.pdf"))
        return File{ViewerDocumentsArea::pdf(QStringLiteral("Call review template"), 2), pdfType};
    if (path == QLatin1String("call-review-ana.pdf"))
        return File{ViewerDocumentsArea::pdf(QStringLiteral("Call review: Ana"), 1), pdfType};
    if (path == QLatin1String("call-review-lucia.pdf"))
        return File{ViewerDocumentsArea::pdf(QStringLiteral("Call review: Lucia"), 1), pdfType};
    if (path == QLatin1String("certificate-101.png"))
        return File{png(QSize(800, 566), QColor(0x1f, 0x74, 0x7f)), "image/png"};
    if (path == QLatin1String("certificate-101.pdf"))
        return File{ViewerDocumentsArea::pdf(QStringLiteral("Certificate of completion"), 1), pdfType};
    return std::nullopt;
}

} // namespace

QByteArray ViewerDocumentsArea::pdf(const QString &title, int pages)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A5));
        writer.setResolution(72);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Velmora demo server"));
        // Bands and boxes only: the demo server has no fonts. The title tells the files apart.
        QPainter painter(&writer);
        for (int i = 0; i < pages; ++i) {
            if (i > 0)
                writer.newPage();
            painter.fillRect(QRect(36, 36, 348, 40), QColor(0x27, 0x49, 0x79));
            for (int line = 0; line <= i % 6; ++line)
                painter.fillRect(QRect(36, 100 + line * 30, 300, 12), QColor(0x9e, 0xa8, 0xb8));
        }
    }
    return bytes;
}

std::optional<ViewerDocumentsArea::File> ViewerDocumentsArea::file(const QString &path)
{
    // Made once per path: the demo server answers on one thread.
    static QHash<QString, File> made;
    const auto found = made.constFind(path);
    if (found != made.cend())
        return *found;
    std::optional<File> result = make(path);
    if (result)
        made.insert(path, *result);
    return result;
}

ServerReply ViewerDocumentsArea::serve(const QString &path)
{
    const std::optional<File> found = file(path);
    if (!found)
        return ServerReply::bytes(404,
                                  "<!DOCTYPE html>\n<html><head><title>Not found</title></head><body><h1>404 "
                                  "Not Found</h1><p>The file you asked for is not here.</p></body></html>\n",
                                  "text/html; charset=utf-8");
    return ServerReply::bytes(200, found->bytes, found->contentType);
}

void ViewerDocumentsArea::addRoutes(Router &router)
{
    router.add({QStringLiteral("viewerDocument"), "GET", QStringLiteral("/storage/viewer-docs/{file}"),
                Router::Access::open, [](const ServerRequest &request) {
                    return serve(request.parameter(QStringLiteral("file")));
                }});
    router.add({QStringLiteral("viewerDocumentInFolder"), "GET",
                QStringLiteral("/storage/viewer-docs/{folder}/{file}"), Router::Access::open,
                [](const ServerRequest &request) {
                    return serve(request.parameter(QStringLiteral("folder")) + QLatin1Char('/') +
                                 request.parameter(QStringLiteral("file")));
                }});
}
