#include "controls/SheetMotion.h"

#include <algorithm>

SheetMotion::SheetMotion(QObject *parent) : QObject(parent)
{
    m_clock.start();
}

void SheetMotion::setSpring(SheetSpring *spring)
{
    if (m_spring == spring)
        return;
    m_spring = spring;
    emit springChanged();
}

void SheetMotion::setBlendDuration(qreal seconds)
{
    seconds = std::max<qreal>(0, seconds);
    if (qFuzzyCompare(m_blendSeconds + 1, seconds + 1))
        return;
    m_blendSeconds = seconds;
    emit springChanged();
}

double SheetMotion::clockMs() const
{
    return double(m_clock.nsecsElapsed()) / 1e6;
}

void SheetMotion::setShown(bool shown)
{
    setShownAt(shown, clockMs());
    if (m_running && m_ticks.state() != QAbstractAnimation::Running)
        m_ticks.start();
}

void SheetMotion::Ticks::updateCurrentTime(int)
{
    m_motion->advanceTo(m_motion->clockMs());
    if (!m_motion->running())
        stop();
}

bool SheetMotion::moves() const
{
    return m_spring && m_spring->response() > 0;
}

double SheetMotion::legAt(const Leg &leg, double ms) const
{
    if (!moves())
        return leg.to;
    return leg.from + (leg.to - leg.from) * m_spring->progressAt(std::max(0.0, ms - leg.startMs));
}

double SheetMotion::offsetAt(double ms) const
{
    double at = legAt(m_legs.front(), ms);
    for (std::size_t i = 1; i < m_legs.size(); ++i) {
        const Leg &leg = m_legs[i];
        const double x = blendMs() > 0 ? std::clamp((ms - leg.startMs) / blendMs(), 0.0, 1.0) : 1.0;
        // Eased in and out, so the turn keeps the running motion's pace at its start.
        const double weight = x * x * (3 - 2 * x);
        at = weight * legAt(leg, ms) + (1 - weight) * at;
    }
    return at;
}

double SheetMotion::restsAtMs() const
{
    const Leg &last = m_legs.back();
    if (!moves() || last.from == last.to)
        return last.startMs;
    const double settle = m_spring->durationMs();
    return last.startMs + (m_legs.size() > 1 ? std::max(settle, blendMs()) : settle);
}

void SheetMotion::setShownAt(bool shown, double ms)
{
    if (shown == m_shown)
        return;
    const bool wasRunning = ms < restsAtMs();
    const double from = offsetAt(ms);
    const double to = shown ? 0.0 : 1.0;
    const Leg leg{ms, from, to};
    if (wasRunning && moves())
        m_legs.push_back(leg);
    else
        m_legs = {leg};
    m_shown = shown;
    emit shownChanged();
    advanceTo(ms);
}

void SheetMotion::advanceTo(double ms)
{
    // A leg whose blend is over stands alone: the ones before it no longer count.
    for (std::size_t i = m_legs.size(); i-- > 1;) {
        if (ms >= m_legs[i].startMs + blendMs()) {
            m_legs.erase(m_legs.begin(), m_legs.begin() + std::ptrdiff_t(i));
            break;
        }
    }
    const bool running = ms < restsAtMs();
    publish(running ? offsetAt(ms) : m_legs.back().to, running);
}

void SheetMotion::publish(double offset, bool running)
{
    if (!qFuzzyCompare(m_offset + 1, offset + 1)) {
        m_offset = offset;
        emit offsetChanged();
    }
    if (running != m_running) {
        m_running = running;
        emit runningChanged();
    }
    if (present() != m_present) {
        m_present = present();
        emit presentChanged();
    }
}
