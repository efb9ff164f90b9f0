#pragma once

#include <QQuickImageProvider>

class QQmlEngine;

// Serves the splash's labels (ui/SplashPictures.h) as white pictures with the label's coverage as
// their alpha: "image://velmoraSplash/brand/<scale>" and
// "image://velmoraSplash/version/<scale>/<percent-encoded text>", the scale being the screen's ratio
// of device pixels to logical ones rounded up to a whole number. A label the build drew at that scale
// comes from its picture, with no font and no image reader loaded; any other text or scale is drawn
// when asked for. Any other address gives an empty picture.
class SplashPictureProvider : public QQuickImageProvider {
public:
    enum class Label { brand, version };
    // One label as the build drew it: one byte of coverage per pixel, row by row.
    struct Picture {
        Label label;
        const char *text; // UTF-8
        int scale;
        int width;
        int height;
        const unsigned char *coverage;
    };
    // What the build drew (made by velmora-wordmark).
    static const Picture pictures[];
    static const int pictureCount;

    static constexpr char providerId[] = "velmoraSplash";

    SplashPictureProvider();

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // The label's white picture at the scale: the build's when it drew that text at that scale, else
    // drawn now. Null for an empty text or a scale below 1.
    static QImage picture(Label label, const QString &text, int scale);
    // Whether the build drew that text at that scale.
    static bool drawnAtBuild(Label label, const QString &text, int scale);

    // Adds the provider to the engine unless it has one already.
    static void install(QQmlEngine &engine);
};
