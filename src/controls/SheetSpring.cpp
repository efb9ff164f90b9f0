#include "controls/SheetSpring.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

SheetSpring::SheetSpring(QObject *parent) : QObject(parent) {}

double SheetSpring::progress(double seconds, double response, double dampingFraction)
{
    if (response <= 0 || seconds >= settleSeconds(response, dampingFraction))
        return 1.0;
    if (seconds <= 0)
        return 0.0;
    const double omega = 2 * std::numbers::pi / response;
    const double zeta = std::max(0.0, dampingFraction);
    if (zeta >= 1.0) {
        // Critically damped (or more: treated as critical, the quickest without overshoot).
        return 1.0 - std::exp(-omega * seconds) * (1.0 + omega * seconds);
    }
    const double damped = omega * std::sqrt(1.0 - zeta * zeta);
    const double decay = std::exp(-zeta * omega * seconds);
    return 1.0 - decay * (std::cos(damped * seconds) + zeta * omega / damped * std::sin(damped * seconds));
}

double SheetSpring::settleSeconds(double response, double dampingFraction)
{
    if (response <= 0)
        return 0.0;
    const double omega = 2 * std::numbers::pi / response;
    const double zeta = std::max(0.0, dampingFraction);
    if (zeta <= 0)
        return std::numeric_limits<double>::infinity();
    if (zeta >= 1.0) {
        // e^(-wt)(1 + wt) falls below the bound: solved by steps of a hundredth of the response.
        double t = 0;
        while (std::exp(-omega * t) * (1.0 + omega * t) > settledWithin)
            t += response / 100;
        return t;
    }
    // The envelope of the swing, e^(-zwt) / sqrt(1 - z^2), bounds its distance from rest.
    return std::log(1.0 / (settledWithin * std::sqrt(1.0 - zeta * zeta))) / (zeta * omega);
}

void SheetSpring::setResponse(qreal response)
{
    if (qFuzzyCompare(m_response, response))
        return;
    m_response = response;
    emit springChanged();
}

void SheetSpring::setDampingFraction(qreal fraction)
{
    if (qFuzzyCompare(m_dampingFraction, fraction))
        return;
    m_dampingFraction = fraction;
    emit springChanged();
}

int SheetSpring::durationMs() const
{
    // An undamped spring never settles: it is cut at ten of its swings.
    const double settle = settleSeconds(m_response, m_dampingFraction);
    return int(std::ceil((std::isfinite(settle) ? settle : 10 * m_response) * 1000));
}

qreal SheetSpring::progressAt(qreal ms) const
{
    if (ms >= durationMs())
        return 1.0;
    return progress(ms / 1000.0, m_response, m_dampingFraction);
}
