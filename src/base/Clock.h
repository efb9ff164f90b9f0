#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

// The time and the one-shot timers of the app: the splash, the token age, the code countdown (which
// sets its next second each second). Tests and tour steps give their own clock and move it by hand,
// so nothing waits for real seconds.
class Clock : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A clock is made in C++; QML makes a ManualClock")

public:
    using QObject::QObject;

    virtual QDateTime now() const = 0;
    // Runs `action` once after `milliseconds`, unless `context` is gone by then.
    virtual void singleShot(int milliseconds, QObject *context, std::function<void()> action) = 0;

    // The wall clock and Qt's timers.
    static Clock &system();
    // The process-wide clock: the one installed by setShared(), else the system clock.
    static Clock &shared();
    // Tests and tour steps install their own; nullptr puts the system clock back. The caller keeps
    // ownership.
    static void setShared(Clock *clock);
};

// A timer that fires every `interval` on a clock (Clock::shared() unless given) until stopped or
// destroyed. Each firing is planned from the previous plan, not from when the previous one ran, so
// the count of seconds does not drift on the system clock; on a ManualClock it fires as advance()
// passes each due time.
class RepeatingTimer : public QObject {
    Q_OBJECT

public:
    explicit RepeatingTimer(int interval, QObject *parent = nullptr, Clock *clock = nullptr);

    void start();
    void stop();
    bool isActive() const { return m_active; }
    int interval() const { return m_interval; }

signals:
    void timeout();

private:
    void plan();
    Clock &clock() const;

    int m_interval;
    QPointer<Clock> m_clock;
    bool m_active = false;
    // Each start makes the firings planned before it stale.
    quint64 m_generation = 0;
    QDateTime m_due;
};

// A clock that stands still until told to move; timers that come due run in the order they are due.
class ManualClock : public Clock {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ManualClock(QObject *parent = nullptr);

    QDateTime now() const override { return m_now; }
    void setNow(const QDateTime &now) { m_now = now; }
    void singleShot(int milliseconds, QObject *context, std::function<void()> action) override;

    // Moves the time on and runs every timer that comes due on the way.
    Q_INVOKABLE void advance(int milliseconds);
    // Timers still waiting.
    Q_INVOKABLE int pendingTimers() const { return int(m_timers.size()); }

private:
    struct Timer {
        QDateTime due;
        QPointer<QObject> context;
        bool hasContext = false;
        std::function<void()> action;
    };
    QDateTime m_now;
    QList<Timer> m_timers;
};
