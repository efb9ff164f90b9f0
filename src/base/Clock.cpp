#include "base/Clock.h"

#include <QTimer>

#include <algorithm>
#include <atomic>

namespace {

std::atomic<Clock *> installedClock{nullptr};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTimeUtc(); }
    void singleShot(int milliseconds, QObject *context, std::function<void()> action) override
    {
        if (context)
            QTimer::singleShot(milliseconds, context, std::move(action));
        else
            QTimer::singleShot(milliseconds, std::move(action));
    }
};

} // namespace

Clock &Clock::system()
{
    static SystemClock clock;
    return clock;
}

Clock &Clock::shared()
{
    if (Clock *clock = installedClock.load())
        return *clock;
    return system();
}

void Clock::setShared(Clock *clock)
{
    installedClock.store(clock);
}

ManualClock::ManualClock(QObject *parent)
    : Clock(parent), m_now(QDateTime(QDate(2026, 12, 17), QTime(9, 0), Qt::UTC))
{
}

void ManualClock::singleShot(int milliseconds, QObject *context, std::function<void()> action)
{
    m_timers.append({m_now.addMSecs(milliseconds), context, context != nullptr, std::move(action)});
}

void ManualClock::advance(int milliseconds)
{
    const QDateTime end = m_now.addMSecs(milliseconds);
    for (;;) {
        // The earliest timer due by the end; a timer set while running joins the same pass.
        auto next = std::min_element(m_timers.begin(), m_timers.end(),
                                     [](const Timer &a, const Timer &b) { return a.due < b.due; });
        if (next == m_timers.end() || next->due > end)
            break;
        Timer timer = std::move(*next);
        m_timers.erase(next);
        m_now = timer.due;
        if (timer.hasContext && !timer.context)
            continue;
        if (timer.action)
            timer.action();
    }
    m_now = end;
}

RepeatingTimer::RepeatingTimer(int interval, QObject *parent, Clock *clock)
    : QObject(parent), m_interval(std::max(1, interval)), m_clock(clock)
{
}

Clock &RepeatingTimer::clock() const
{
    return m_clock ? *m_clock : Clock::shared();
}

void RepeatingTimer::start()
{
    ++m_generation;
    m_active = true;
    m_due = clock().now();
    plan();
}

void RepeatingTimer::stop()
{
    ++m_generation;
    m_active = false;
}

void RepeatingTimer::plan()
{
    m_due = m_due.addMSecs(m_interval);
    const qint64 wait = std::max<qint64>(0, clock().now().msecsTo(m_due));
    const quint64 generation = m_generation;
    clock().singleShot(int(wait), this, [this, generation] {
        if (generation != m_generation || !m_active)
            return;
        plan();
        emit timeout();
    });
}
