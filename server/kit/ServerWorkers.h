#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QThread;

// A few threads, each with its own event loop, for the routes that only read the tables: one busy
// thread would otherwise serve every client in turn. Jobs go to the threads in turn; a job's outcome
// comes back to the calling thread through `done`, run in the context of `receiver` (and not at all
// once the receiver is gone). Made and used on one thread, the caller's.
class ServerWorkers {
public:
    explicit ServerWorkers(int threads);
    ~ServerWorkers();
    ServerWorkers(const ServerWorkers &) = delete;
    ServerWorkers &operator=(const ServerWorkers &) = delete;

    int size() const { return int(m_threads.size()); }

    template <typename Result>
    void run(std::function<Result()> job, QObject *receiver, std::function<void(Result)> done)
    {
        QObject *worker = nextWorker();
        QPointer<QObject> back(receiver);
        ++m_pending;
        QMetaObject::invokeMethod(
            worker, [this, job = std::move(job), back, done = std::move(done)]() mutable {
                auto result = std::make_shared<Result>(job());
                afterJob();
                if (back)
                    QMetaObject::invokeMethod(back, [this, result, done = std::move(done)] {
                        --m_pending;
                        done(std::move(*result));
                    });
            });
    }

    // Whether a job is better run on the calling thread itself: no job is out and that thread had
    // nothing to do until now (one client at a time), where handing it over would only add two
    // thread wake-ups to the reply's way. Asks once per job: the answer counts the wait since the
    // last question.
    bool idleCaller();

    // Runs `task` on every thread and returns once each has run it, after the jobs given to it
    // before: what a thread holds (its database connection) can be let go of while no job uses it.
    void onEach(const std::function<void()> &task);
    // Run on a thread after each of its jobs.
    void setAfterJob(std::function<void()> task) { m_afterJob = std::move(task); }

private:
    QObject *nextWorker();
    void afterJob() const
    {
        if (m_afterJob)
            m_afterJob();
    }

    QList<QThread *> m_threads;
    QList<QObject *> m_workers;
    int m_next = 0;
    // Jobs given whose outcome has not come back.
    int m_pending = 0;
    // The calling thread has waited for events since idleCaller() last asked.
    bool m_callerWaited = false;
    QMetaObject::Connection m_waiting;
    std::function<void()> m_afterJob;
};
