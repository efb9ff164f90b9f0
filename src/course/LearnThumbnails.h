#pragma once

#include <QHash>
#include <QImage>
#include <QString>

// The thumbnails of the learn-item view models, for the screens' image provider: each view model
// publishes its pictures under a key of its own and withdraws them when it goes. Any thread may read.
namespace LearnThumbnails {

// The provider's name and the address of one thumbnail: "image://learnThumbnails/<key>/<id>".
inline constexpr const char *providerId = "learnThumbnails";
QString source(const QString &key, qint64 contentMaterialId, int revision);

void publish(const QString &key, qint64 contentMaterialId, const QImage &image);
void withdraw(const QString &key);
// The picture an address (without the "image://learnThumbnails/" part) names; null when none.
QImage find(const QString &path);

} // namespace LearnThumbnails
