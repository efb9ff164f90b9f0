#include "server/viewers/ContentViewersArea.h"

#include "server/course/CourseMedia.h"
#include "server/kit/Router.h"
#include "server/media/MediaArea.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace {

QByteArray pngPicture(const QColor &colour, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.fillRect(QRect(0, size.height() / 3, size.width(), size.height() / 3), colour.lighter(140));
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

QByteArray page(const QString &title, const QString &body)
{
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title>"
                          "<style>body{font-family:sans-serif;margin:24px;color:#1d2433}</style></head>"
                          "<body><h1>%1</h1>%2</body></html>")
        .arg(title, body)
        .toUtf8();
}

void appendLittleEndian(QByteArray &out, int value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

} // namespace

QByteArray ContentViewersArea::animatedGif(int width, int height, int frames, int delay)
{
    QByteArray gif("GIF89a");
    appendLittleEndian(gif, width);
    appendLittleEndian(gif, height);
    // A global table of four colours, no background, square pixels.
    gif.append(char(0x91)).append(char(0)).append(char(0));
    const unsigned char palette[] = {0x39, 0x69, 0xB2, 0xE0, 0xA0, 0x30, 0x4A, 0x8C, 0x4F, 0xFF, 0xFF, 0xFF};
    gif.append(reinterpret_cast<const char *>(palette), sizeof palette);
    // Loop for ever.
    gif.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (int frame = 0; frame < frames; ++frame) {
        gif.append("\x21\xF9\x04\x04", 4);
        appendLittleEndian(gif, delay);
        gif.append(char(0)).append(char(0));
        gif.append(char(0x2C));
        appendLittleEndian(gif, 0);
        appendLittleEndian(gif, 0);
        appendLittleEndian(gif, width);
        appendLittleEndian(gif, height);
        gif.append(char(0));
        // LZW with 2-bit pixels: codes are 3 bits wide as long as the table stays below 8 entries, so
        // a clear code before every second pixel keeps them 3 bits and needs no compression at all.
        gif.append(char(2));
        QByteArray data;
        quint32 bits = 0;
        int count = 0;
        const auto put = [&](int code) {
            bits |= quint32(code) << count;
            count += 3;
            while (count >= 8) {
                data.append(char(bits & 0xFF));
                bits >>= 8;
                count -= 8;
            }
        };
        const int colour = frame % 3;
        const int pixels = width * height;
        for (int i = 0; i < pixels; ++i) {
            if (i % 2 == 0)
                put(4);
            const int row = i / width;
            // A white band that moves down from frame to frame.
            const bool band = (row / 4) % frames == frame;
            put(band ? 3 : colour);
        }
        put(5);
        if (count > 0)
            data.append(char(bits & 0xFF));
        for (qsizetype at = 0; at < data.size(); at += 255) {
            const QByteArray block = data.mid(at, 255);
            gif.append(char(block.size()));
            gif.append(block);
        }
        gif.append(char(0));
    }
    gif.append(char(0x3B));
    return gif;
}

void ContentViewersArea::addRoutes(Router &router)
{
    router.add({QStringLiteral("contentViewersFile"), "GET",
                QStringLiteral("/storage/viewers-content/{file}"), Router::Access::open,
                &ContentViewersArea::file});
    router.add({QStringLiteral("officeViewer"), "GET", QStringLiteral("/op/embed.aspx"), Router::Access::open,
                &ContentViewersArea::officeViewer});
}

ServerReply ContentViewersArea::file(const ServerRequest &request)
{
    const QString name = request.parameter(QStringLiteral("file"));
    if (name == QLatin1String("c5-harbour.png"))
        return ServerReply::bytes(200, pngPicture(QColor(0x2e, 0x6f, 0x9e), QSize(320, 180)), "image/png");
    if (name == QLatin1String("c5-signal.gif"))
        return ServerReply::bytes(200, animatedGif(48, 27, 3, 40), "image/gif");
    if (name == QLatin1String("c5-lecture-01.wav") || name == QLatin1String("c5-hold-tone.wav")) {
        // Whole, or the one byte range a player asks for: a player that resumes or seeks with a
        // range and is answered with the whole file gives up on it ("does not support seeking").
        const std::optional<CourseMedia::File> tone = CourseMedia::file(QStringLiteral("tone.wav"));
        if (tone) {
            const QByteArray whole = tone->bytes;
            return MediaArea::ranged(request, whole.size(), tone->contentType,
                                     [whole](qint64 offset, qint64 size) { return whole.mid(offset, size); });
        }
    }
    if (name == QLatin1String("c5-link.html"))
        return ServerReply::bytes(
            200, page(QStringLiteral("Complaint guide"), QStringLiteral("<p>Listen, summarise, agree.</p>")),
            "text/html; charset=utf-8");
    if (name == QLatin1String("c5-deck.pptx")) {
        const std::optional<CourseMedia::File> deck = CourseMedia::file(QStringLiteral("deck.pdf"));
        if (deck)
            return ServerReply::bytes(
                200, deck->bytes,
                "application/vnd.openxmlformats-officedocument.presentationml.presentation");
    }
    if (name == QLatin1String("c5-scorm-index.html"))
        return ServerReply::bytes(
            200,
            page(QStringLiteral("Calm under pressure"),
                 QStringLiteral("<p id=\"state\">The reading opens in a window of its own.</p>"
                                "<script>window.addEventListener('load', function () {"
                                "  window.open('c5-scorm-reading.html', '_blank');"
                                "  document.getElementById('state').textContent = 'Reading opened.';"
                                "});</script>")),
            "text/html; charset=utf-8");
    if (name == QLatin1String("c5-scorm-reading.html"))
        return ServerReply::bytes(
            200, page(QStringLiteral("Reading"), QStringLiteral("<p>Breathe, then answer.</p>")),
            "text/html; charset=utf-8");
    return Envelope::notFound();
}

ServerReply ContentViewersArea::officeViewer(const ServerRequest &request)
{
    const QString source = request.query.queryItemValue(QStringLiteral("src"), QUrl::FullyDecoded);
    return ServerReply::bytes(
        200,
        page(QStringLiteral("Office viewer"),
             QStringLiteral("<p>Showing the file:</p><p id=\"src\">%1</p>").arg(source.toHtmlEscaped())),
        "text/html; charset=utf-8");
}
