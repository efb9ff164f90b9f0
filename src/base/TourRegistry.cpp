#include "base/TourRegistry.h"

void TourRegistry::add(TourStep step)
{
    m_steps.append(std::move(step));
}

QList<TourStep> TourRegistry::steps(const QString &group) const
{
    QList<TourStep> found;
    for (const TourStep &step : m_steps) {
        if (step.group == group)
            found.append(step);
    }
    return found;
}

bool TourRegistry::isBlank(const QImage &image)
{
    if (image.isNull())
        return true;
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb first = pixels.pixel(0, 0);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            if (line[x] != first)
                return false;
        }
    }
    return true;
}
