#include "SplashPictureProvider.h"

#include "ui/SplashPictures.h"

#include <QQmlEngine>
#include <QUrl>

namespace {

const SplashPictureProvider::Picture *builtPicture(SplashPictureProvider::Label label, const QString &text,
                                                   int scale)
{
    const QByteArray utf8 = text.toUtf8();
    for (int i = 0; i < SplashPictureProvider::pictureCount; ++i) {
        const SplashPictureProvider::Picture &picture = SplashPictureProvider::pictures[i];
        if (picture.label == label && picture.scale == scale && utf8 == picture.text)
            return &picture;
    }
    return nullptr;
}

// White, with each pixel's coverage as its alpha (premultiplied).
QImage whiteOver(const uchar *coverage, int width, int height, qsizetype bytesPerLine)
{
    QImage white(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        const uchar *from = coverage + y * bytesPerLine;
        auto *line = reinterpret_cast<QRgb *>(white.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const uint alpha = from[x];
            line[x] = (alpha << 24) | (alpha << 16) | (alpha << 8) | alpha;
        }
    }
    return white;
}

} // namespace

SplashPictureProvider::SplashPictureProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

bool SplashPictureProvider::drawnAtBuild(Label label, const QString &text, int scale)
{
    return builtPicture(label, text, scale);
}

QImage SplashPictureProvider::picture(Label label, const QString &text, int scale)
{
    if (text.isEmpty() || scale < 1)
        return {};
    if (const Picture *built = builtPicture(label, text, scale))
        return whiteOver(built->coverage, built->width, built->height, built->width);
    const QImage coverage = SplashPictures::coverage(
        text, label == Label::brand ? SplashPictures::brandFont() : SplashPictures::versionFont(), scale);
    return whiteOver(coverage.constBits(), coverage.width(), coverage.height(), coverage.bytesPerLine());
}

QImage SplashPictureProvider::requestImage(const QString &id, QSize *size, const QSize &)
{
    // <label>/<scale>[/<text>]
    const QStringList parts = id.split(QLatin1Char('/'));
    QImage image;
    bool scaleRead = false;
    const int scale = parts.size() >= 2 ? parts.at(1).toInt(&scaleRead) : 0;
    if (scaleRead && parts.size() == 2 && parts.at(0) == QLatin1String("brand"))
        image = picture(Label::brand, SplashPictures::brandName(), scale);
    else if (scaleRead && parts.size() == 3 && parts.at(0) == QLatin1String("version"))
        image = picture(Label::version, QUrl::fromPercentEncoding(parts.at(2).toUtf8()), scale);
    if (size)
        *size = image.size();
    return image;
}

void SplashPictureProvider::install(QQmlEngine &engine)
{
    const QString id = QLatin1String(providerId);
    if (!engine.imageProvider(id))
        engine.addImageProvider(id, new SplashPictureProvider);
}
