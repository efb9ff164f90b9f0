#include "ui/ToastTiming.h"

#include "base/Clock.h"

ToastTiming::ToastTiming(QObject *parent) : QObject(parent) {}

void ToastTiming::setDelay(int milliseconds)
{
    if (m_delay == milliseconds)
        return;
    m_delay = milliseconds;
    emit delayChanged();
}

void ToastTiming::setDuration(int milliseconds)
{
    if (m_duration == milliseconds)
        return;
    m_duration = milliseconds;
    emit durationChanged();
}

void ToastTiming::present()
{
    if (m_pending || m_shown)
        return;
    const quint64 generation = ++m_generation;
    if (m_delay <= 0) {
        show(generation);
        return;
    }
    setPending(true);
    Clock::shared().singleShot(m_delay, this, [this, generation] { show(generation); });
}

void ToastTiming::show(quint64 generation)
{
    if (generation != m_generation)
        return;
    setPending(false);
    setShown(true);
    Clock::shared().singleShot(m_duration, this, [this, generation] {
        if (generation == m_generation)
            finish();
    });
}

void ToastTiming::restart()
{
    if (!m_shown) {
        present();
        return;
    }
    show(++m_generation);
}

void ToastTiming::finish()
{
    if (!m_shown)
        return;
    ++m_generation;
    setShown(false);
    emit dismissed();
}

void ToastTiming::cancel()
{
    ++m_generation;
    setPending(false);
    setShown(false);
}

void ToastTiming::setPending(bool pending)
{
    if (m_pending == pending)
        return;
    m_pending = pending;
    emit pendingChanged();
}

void ToastTiming::setShown(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    emit shownChanged();
}
