#pragma once

#include <QImage>
#include <QString>

#include <optional>

// How much a picture from outside the app may be, and how many: what another program hands over
// through the share store and what the learner picks for a post are checked alike, before they are
// decoded, and refused (with the reason) when too big or not an image.
struct ShareLimits {
    qint64 maxImageBytes = 20 * 1024 * 1024;
    int maxImageSide = 8192;
    qint64 maxImagePixels = 40'000'000;
    int maxImages = 10;
    qint64 maxTextBytes = 1024 * 1024;

    // Reads an image file within the limits; on refusal returns nothing and says why. Safe to call off
    // the GUI thread.
    std::optional<QImage> readImage(const QString &path, QString *refusal) const;
};
