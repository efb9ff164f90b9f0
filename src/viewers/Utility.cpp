#include "viewers/Utility.h"

#include "ui/ClockText.h"

#include <cmath>

QString Utility::formatSecondsToHMS(double seconds)
{
    if (std::isnan(seconds))
        return QStringLiteral("00:00");
    const QString text = asString(seconds, ClockUnit::minutes | ClockUnit::seconds);
    return text.isEmpty() ? QStringLiteral("00:00") : text;
}
