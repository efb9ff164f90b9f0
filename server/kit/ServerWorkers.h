#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QThread;

// A few threads, each with its own event loop: one busy thread would otherwise serve every client in
// turn. Jobs go to the threads in turn; a job's outcome comes back to the calling thread through
// `done`, run in the context of `receiver` (and not at all once the receiver is gone). Made and used
// on one thread, the caller's; other work (connections) may run on its threads too.
class ServerWorkers {
public:
    explicit ServerWorkers(int threads);
    ~ServerWorkers();
    ServerWorkers(const ServerWorkers &) = delete;
    ServerWorkers &operator=(const ServerWorkers &) = delete;

    int size() const { return int(m_threads.size()); }
    const QList<QThread *> &threads() const { return m_threads; }

    template <typename Result>
    void run(std::function<Result()> job, QObject *receiver, std::function<void(Result)> done)
    {
        QObject *worker = nextWorker();
        QPointer<QObject> back(receiver);
        QMetaObject::invokeMethod(
            worker, [this, job = std::move(job), back, done = std::move(done)]() mutable {
                auto result = std::make_shared<Result>(job());
                afterJob();
                if (back)
                    QMetaObject::invokeMethod(back,
                                              [result, done = std::move(done)] { done(std::move(*result)); });
            });
    }

    // Runs `task` on every thread and returns once each has run it, after the jobs given to it
    // before: what a thread holds (its database connection) can be let go of while no job uses it.
    void onEach(const std::function<void()> &task);
    // Run on a thread after each of its jobs; other work on its threads runs it too, through afterJob().
    void setAfterJob(std::function<void()> task) { m_afterJob = std::move(task); }
    void afterJob() const
    {
        if (m_afterJob)
            m_afterJob();
    }

private:
    QObject *nextWorker();

    QList<QThread *> m_threads;
    QList<QObject *> m_workers;
    int m_next = 0;
    std::function<void()> m_afterJob;
};
