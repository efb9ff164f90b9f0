#include "auth/Ticker.h"

TimerTicker::TimerTicker(QObject *parent) : Ticker(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Ticker::tick);
}

void TimerTicker::start(int intervalMs)
{
    const bool wasActive = m_timer.isActive();
    m_timer.start(intervalMs);
    if (!wasActive)
        emit activeChanged();
}

void TimerTicker::stop()
{
    if (!m_timer.isActive())
        return;
    m_timer.stop();
    emit activeChanged();
}

ManualTicker::ManualTicker(QObject *parent) : Ticker(parent) {}

void ManualTicker::start(int intervalMs)
{
    m_interval = intervalMs;
    if (m_active)
        return;
    m_active = true;
    emit activeChanged();
}

void ManualTicker::stop()
{
    if (!m_active)
        return;
    m_active = false;
    emit activeChanged();
}

void ManualTicker::fire()
{
    if (m_active)
        emit tick();
}

void ManualTicker::fire(int count)
{
    for (int i = 0; i < count && m_active; ++i)
        emit tick();
}
