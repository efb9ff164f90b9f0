#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

// How long a test waits for one reply of the demo server or of a local test server: long enough for a
// loaded machine.
constexpr int replyTimeoutMs = 20000;

// Waits until `done()` holds, for at most `timeoutMs`; false when it never did.
//
// QTest::qWaitFor sleeps 10 ms between rounds of events, so an exchange that needs several rounds in
// this thread (the local HTTPS test server answering the client beside it: the handshake, the
// request, the answer handed back) takes tens of milliseconds of sleep. This one sleeps in the event
// loop instead and looks again after every event; a short timer also wakes it for conditions that no
// event announces. Keep `done()` cheap: it runs after every event.
template <class Predicate> bool waitUntil(Predicate done, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs, Qt::PreciseTimer);
    QTimer wake;
    wake.start(5);
    for (;;) {
        if (done())
            return true;
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        // Objects given to deleteLater outside any event loop go here, as in QTest::qWait.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

class HTTPClient;

// Waits until no request of `client` is open: every call it was given has answered and its network
// reply is gone, so nothing of those calls can answer again. Then it runs what the answers queued
// once more. A test that checks a call answered exactly once waits for this after the first answer,
// instead of waiting a while for an extra one. False when calls are still open after `timeoutMs`.
bool waitUntilRequestsEnd(int timeoutMs = 10000);
bool waitUntilRequestsEnd(HTTPClient &client, int timeoutMs = 10000);
