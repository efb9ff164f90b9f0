#include "snippet/ShareLimits.h"

#include <QFileInfo>
#include <QImageReader>

std::optional<QImage> ShareLimits::readImage(const QString &path, QString *refusal) const
{
    auto refuse = [&](const QString &why) -> std::optional<QImage> {
        if (refusal)
            *refusal = why;
        return std::nullopt;
    };
    const QFileInfo info(path);
    if (!info.isFile())
        return refuse(QStringLiteral("%1 is not a file").arg(path));
    if (info.size() > maxImageBytes)
        return refuse(QStringLiteral("%1 is too big (%2 bytes, at most %3)")
                          .arg(path)
                          .arg(info.size())
                          .arg(maxImageBytes));
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead())
        return refuse(QStringLiteral("%1 is not an image").arg(path));
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > maxImageSide || size.height() > maxImageSide ||
        qint64(size.width()) * size.height() > maxImagePixels)
        return refuse(
            QStringLiteral("%1 is too large (%2x%3 pixels)").arg(path).arg(size.width()).arg(size.height()));
    QImage image = reader.read();
    if (image.isNull())
        return refuse(QStringLiteral("%1 is not an image: %2").arg(path, reader.errorString()));
    return image;
}
