#pragma once

#include <QMetaObject>
#include <QObject>

#include <functional>
#include <memory>
#include <mutex>

// A way to run code on an object's thread from any other thread, that does nothing once the object
// is gone: its destruction closes the gate (under the lock) before its posted events are dropped.
class ThreadGate {
public:
    static std::shared_ptr<ThreadGate> on(QObject *target)
    {
        auto gate = std::make_shared<ThreadGate>();
        gate->m_target = target;
        QObject::connect(target, &QObject::destroyed, [weak = std::weak_ptr<ThreadGate>(gate)] {
            if (const std::shared_ptr<ThreadGate> closing = weak.lock()) {
                std::lock_guard lock(closing->m_mutex);
                closing->m_target = nullptr;
            }
        });
        return gate;
    }

    // Runs the action on the object's thread, unless the object is gone by then.
    void post(std::function<void()> action)
    {
        std::lock_guard lock(m_mutex);
        if (m_target)
            QMetaObject::invokeMethod(m_target, std::move(action), Qt::QueuedConnection);
    }
    bool isOpen() const
    {
        std::lock_guard lock(m_mutex);
        return m_target != nullptr;
    }

private:
    mutable std::mutex m_mutex;
    QObject *m_target = nullptr;
};
