#include "server/kit/ServerWorkers.h"

#include <QThread>

ServerWorkers::ServerWorkers(int threads)
{
    for (int i = 0; i < threads; ++i) {
        auto *thread = new QThread;
        thread->setObjectName(QStringLiteral("demo-worker-%1").arg(i));
        auto *worker = new QObject;
        worker->moveToThread(thread);
        QObject::connect(thread, &QThread::finished, worker, &QObject::deleteLater);
        thread->start();
        m_threads.append(thread);
        m_workers.append(worker);
    }
}

ServerWorkers::~ServerWorkers()
{
    // Each thread ends its queued jobs' events unrun; what it holds goes with it (thread-local).
    for (QThread *thread : std::as_const(m_threads)) {
        thread->quit();
        thread->wait();
        delete thread;
    }
}

QObject *ServerWorkers::nextWorker()
{
    QObject *worker = m_workers.at(m_next);
    m_next = (m_next + 1) % int(m_workers.size());
    return worker;
}

void ServerWorkers::onEach(const std::function<void()> &task)
{
    for (QObject *worker : std::as_const(m_workers))
        QMetaObject::invokeMethod(worker, task, Qt::BlockingQueuedConnection);
}
