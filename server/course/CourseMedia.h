#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

// The small files the catalogue's materials, covers and instructors name, made on first use and
// kept: pictures, a document and a slide deck (PDF), a short sound (WAV), a two-frame video (MP4 with
// JPEG frames) and the pages of a link and a SCORM package.
namespace CourseMedia {

struct File {
    QByteArray bytes;
    QByteArray contentType;
};

// The file served under "/storage/course-media/<name>"; nothing for a name it does not know.
std::optional<File> file(const QString &name);

// Puts the byte size of a material's file into its details, when the details carry a size and the
// material's address is one of these files on this server.
void fillSize(QJsonObject &material, const QString &origin);

} // namespace CourseMedia
