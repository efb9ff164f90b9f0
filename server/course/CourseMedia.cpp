#include "server/course/CourseMedia.h"

#include <QBuffer>
#include <QColor>
#include <QCryptographicHash>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QRegularExpression>
#include <QtEndian>

#include <cmath>

namespace {

QColor colourOf(const QString &name)
{
    const QByteArray hash = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1);
    return QColor::fromHsv(quint8(hash.at(0)) * 360 / 256, 120 + quint8(hash.at(1)) % 100,
                           150 + quint8(hash.at(2)) % 90);
}

QByteArray picture(const QString &name, QSize size, const char *format = "PNG")
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colourOf(name));
    QPainter painter(&image);
    painter.fillRect(QRect(QPoint(0, size.height() * 2 / 3), QSize(size.width(), size.height() / 3)),
                     colourOf(name + QLatin1Char('~')));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 80);
    return bytes;
}

// A PDF of one line of text per page.
QByteArray pdf(const QStringList &pages)
{
    QList<QByteArray> objects;
    objects.append("<< /Type /Catalog /Pages 2 0 R >>");
    QByteArray kids;
    const int firstPage = 4;
    for (int i = 0; i < pages.size(); ++i)
        kids += QByteArray::number(firstPage + 2 * i) + " 0 R ";
    objects.append("<< /Type /Pages /Kids [" + kids.trimmed() + "] /Count " +
                   QByteArray::number(pages.size()) + " >>");
    objects.append("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    for (int i = 0; i < pages.size(); ++i) {
        objects.append(
            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 420 297] /Resources << /Font << /F1 3 0 R >> >>"
            " /Contents " +
            QByteArray::number(firstPage + 2 * i + 1) + " 0 R >>");
        QByteArray line = pages.at(i).toLatin1();
        line.replace('\\', "\\\\").replace('(', "\\(").replace(')', "\\)");
        const QByteArray stream = "BT /F1 20 Tf 40 150 Td (" + line + ") Tj ET";
        objects.append("<< /Length " + QByteArray::number(stream.size()) + " >>\nstream\n" + stream +
                       "\nendstream");
    }
    QByteArray out = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        offsets.append(out.size());
        out += QByteArray::number(i + 1) + " 0 obj\n" + objects.at(i) + "\nendobj\n";
    }
    const qsizetype xref = out.size();
    out += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype offset : offsets)
        out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

void put32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

void put16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToBigEndian(value, bytes);
    out.append(bytes, 2);
}

void putLittle32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void putLittle16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

// One second of a quiet 440 Hz tone, 8-bit mono at 8 kHz.
QByteArray wav()
{
    const quint32 rate = 8000;
    QByteArray samples;
    samples.reserve(rate);
    for (quint32 i = 0; i < rate; ++i)
        samples.append(char(quint8(128 + 40 * std::sin(2 * M_PI * 440 * i / rate))));
    QByteArray out = "RIFF";
    putLittle32(out, 36 + samples.size());
    out += "WAVEfmt ";
    putLittle32(out, 16);
    putLittle16(out, 1);
    putLittle16(out, 1);
    putLittle32(out, rate);
    putLittle32(out, rate);
    putLittle16(out, 1);
    putLittle16(out, 8);
    out += "data";
    putLittle32(out, quint32(samples.size()));
    return out + samples;
}

QByteArray box(const char *type, const QByteArray &payload)
{
    QByteArray out;
    put32(out, quint32(8 + payload.size()));
    out.append(type, 4);
    return out + payload;
}

QByteArray fullBox(const char *type, quint32 versionAndFlags, const QByteArray &payload)
{
    QByteArray head;
    put32(head, versionAndFlags);
    return box(type, head + payload);
}

QByteArray matrix()
{
    QByteArray out;
    for (quint32 value : {0x00010000u, 0u, 0u, 0u, 0x00010000u, 0u, 0u, 0u, 0x40000000u})
        put32(out, value);
    return out;
}

// Two one-second JPEG frames in an MP4 file, the sample table before the data.
QByteArray mp4()
{
    const quint16 width = 64;
    const quint16 height = 36;
    const QList<QByteArray> frames{picture(QStringLiteral("clip-1"), QSize(width, height), "JPG"),
                                   picture(QStringLiteral("clip-2"), QSize(width, height), "JPG")};
    const quint32 timescale = 1000;
    const quint32 duration = timescale * quint32(frames.size());

    QByteArray ftypPayload = "isom";
    put32(ftypPayload, 0x200);
    ftypPayload += "isomiso2mp41";
    const QByteArray ftyp = box("ftyp", ftypPayload);

    const auto movie = [&](quint32 dataOffset) {
        QByteArray mvhd;
        put32(mvhd, 0);
        put32(mvhd, 0);
        put32(mvhd, timescale);
        put32(mvhd, duration);
        put32(mvhd, 0x00010000);
        put16(mvhd, 0x0100);
        mvhd += QByteArray(10, '\0');
        mvhd += matrix();
        mvhd += QByteArray(24, '\0');
        put32(mvhd, 2);

        QByteArray tkhd;
        put32(tkhd, 0);
        put32(tkhd, 0);
        put32(tkhd, 1);
        put32(tkhd, 0);
        put32(tkhd, duration);
        tkhd += QByteArray(8, '\0');
        put16(tkhd, 0);
        put16(tkhd, 0);
        put16(tkhd, 0);
        put16(tkhd, 0);
        tkhd += matrix();
        put32(tkhd, quint32(width) << 16);
        put32(tkhd, quint32(height) << 16);

        QByteArray mdhd;
        put32(mdhd, 0);
        put32(mdhd, 0);
        put32(mdhd, timescale);
        put32(mdhd, duration);
        put16(mdhd, 0x55c4);
        put16(mdhd, 0);

        QByteArray hdlr;
        put32(hdlr, 0);
        hdlr += "vide";
        hdlr += QByteArray(12, '\0');
        hdlr += QByteArray("VideoHandler", 13);

        QByteArray vmhd(8, '\0');
        QByteArray dref;
        put32(dref, 1);
        dref += fullBox("url ", 1, {});

        QByteArray entry(6, '\0');
        put16(entry, 1);
        entry += QByteArray(16, '\0');
        put16(entry, width);
        put16(entry, height);
        put32(entry, 0x00480000);
        put32(entry, 0x00480000);
        put32(entry, 0);
        put16(entry, 1);
        QByteArray compressor(32, '\0');
        compressor[0] = char(10);
        compressor.replace(1, 10, "Photo-JPEG");
        entry += compressor;
        put16(entry, 0x18);
        put16(entry, 0xffff);
        QByteArray stsd;
        put32(stsd, 1);
        stsd += box("jpeg", entry);

        QByteArray stts;
        put32(stts, 1);
        put32(stts, quint32(frames.size()));
        put32(stts, timescale);
        QByteArray stsc;
        put32(stsc, 1);
        put32(stsc, 1);
        put32(stsc, quint32(frames.size()));
        put32(stsc, 1);
        QByteArray stsz;
        put32(stsz, 0);
        put32(stsz, quint32(frames.size()));
        for (const QByteArray &frame : frames)
            put32(stsz, quint32(frame.size()));
        QByteArray stco;
        put32(stco, 1);
        put32(stco, dataOffset);

        const QByteArray stbl =
            box("stbl", fullBox("stsd", 0, stsd) + fullBox("stts", 0, stts) + fullBox("stsc", 0, stsc) +
                            fullBox("stsz", 0, stsz) + fullBox("stco", 0, stco));
        const QByteArray minf = box("minf", box("vmhd", QByteArray("\0\0\0\1", 4) + vmhd) +
                                                box("dinf", fullBox("dref", 0, dref)) + stbl);
        const QByteArray mdia = box("mdia", fullBox("mdhd", 0, mdhd) + fullBox("hdlr", 0, hdlr) + minf);
        const QByteArray trak = box("trak", fullBox("tkhd", 3, tkhd) + mdia);
        return box("moov", fullBox("mvhd", 0, mvhd) + trak);
    };
    const QByteArray sizing = movie(0);
    const quint32 dataOffset = quint32(ftyp.size() + sizing.size() + 8);
    QByteArray data;
    for (const QByteArray &frame : frames)
        data += frame;
    return ftyp + movie(dataOffset) + box("mdat", data);
}

QByteArray page(const QString &title, const QString &body)
{
    return QStringLiteral(
               "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>%1</title></head>"
               "<body><h1>%1</h1>%2</body></html>\n")
        .arg(title, body)
        .toUtf8();
}

std::optional<CourseMedia::File> make(const QString &name)
{
    using File = CourseMedia::File;
    static const QRegularExpression cover(QStringLiteral("^cover-([0-9]{1,9})(-small)?\\.png$"));
    static const QRegularExpression person(QStringLiteral("^instructor-[0-9]{1,9}\\.png$"));
    static const QRegularExpression named(QStringLiteral("^picture-[a-z]{1,20}\\.png$"));
    const QRegularExpressionMatch coverMatch = cover.match(name);
    if (coverMatch.hasMatch()) {
        const bool small = coverMatch.capturedLength(2) > 0;
        return File{picture(QStringLiteral("cover-") + coverMatch.captured(1),
                            small ? QSize(80, 45) : QSize(320, 180)),
                    "image/png"};
    }
    if (person.match(name).hasMatch())
        return File{picture(name, QSize(96, 96)), "image/png"};
    if (named.match(name).hasMatch())
        return File{picture(name, QSize(160, 120)), "image/png"};
    if (name == QLatin1String("handbook.pdf"))
        return File{pdf({QStringLiteral("Fjordline service handbook")}), "application/pdf"};
    if (name == QLatin1String("deck.pdf"))
        return File{pdf({QStringLiteral("Escalation: when"), QStringLiteral("Escalation: who"),
                         QStringLiteral("Escalation: how")}),
                    "application/pdf"};
    // A certificate (a course's or a learning path's): as a picture, a document and a page.
    static const QRegularExpression certificate(QStringLiteral("^certificate-[0-9]{1,9}(-image)?\\.png$"));
    if (certificate.match(name).hasMatch())
        return File{picture(name, QSize(320, 226)), "image/png"};
    static const QRegularExpression certificateFile(QStringLiteral("^certificate-[0-9]{1,9}\\.(pdf|html)$"));
    if (const QRegularExpressionMatch match = certificateFile.match(name); match.hasMatch()) {
        if (match.captured(1) == QLatin1String("pdf"))
            return File{pdf({QStringLiteral("Certificate of completion")}), "application/pdf"};
        return File{page(QStringLiteral("Certificate of completion"),
                         QStringLiteral("<p>Awarded for completing the learning path.</p>")),
                    "text/html; charset=utf-8"};
    }
    if (name == QLatin1String("call-checklist.pdf"))
        return File{pdf({QStringLiteral("Call checklist: greet, listen, summarise, agree")}),
                    "application/pdf"};
    if (name == QLatin1String("roster.csv"))
        return File{QByteArrayLiteral("day,shift,name\nMonday,early,Ana\nMonday,late,Ravi\n"), "text/csv"};
    if (name == QLatin1String("tone.wav"))
        return File{wav(), "audio/wav"};
    if (name == QLatin1String("clip.mp4"))
        return File{mp4(), "video/mp4"};
    if (name == QLatin1String("checklist.html"))
        return File{
            page(QStringLiteral("Call checklist"),
                 QStringLiteral("<ol><li>Greet</li><li>Listen</li><li>Summarise</li><li>Agree the next "
                                "step</li></ol>")),
            "text/html; charset=utf-8"};
    if (name == QLatin1String("scorm-index.html"))
        return File{
            page(QStringLiteral("Complaint simulator"),
                 QStringLiteral("<p>Choose how you would answer the caller.</p><button>Apologise</button>"
                                "<button>Explain</button>")),
            "text/html; charset=utf-8"};
    return std::nullopt;
}

} // namespace

namespace CourseMedia {

std::optional<File> file(const QString &name)
{
    // Made once per name; the course routes ask from the server's worker threads too.
    static QMutex lock;
    static QHash<QString, File> made;
    const QMutexLocker locker(&lock);
    const auto found = made.constFind(name);
    if (found != made.cend())
        return *found;
    std::optional<File> result = make(name);
    if (result)
        made.insert(name, *result);
    return result;
}

void fillSize(QJsonObject &material, const QString &origin)
{
    QJsonObject details = material.value(QLatin1String("details")).toObject();
    if (!details.contains(QLatin1String("size")))
        return;
    const QString prefix = origin + QStringLiteral("/storage/course-media/");
    const QString url = material.value(QLatin1String("url")).toString();
    if (!url.startsWith(prefix))
        return;
    if (const std::optional<File> served = file(url.mid(prefix.size()))) {
        details.insert(QStringLiteral("size"), served->bytes.size());
        material.insert(QStringLiteral("details"), details);
    }
}

} // namespace CourseMedia
