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
