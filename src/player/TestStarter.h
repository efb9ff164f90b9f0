#pragma once

#include <QObject>
#include <QtGlobal>

// What the player needs of a test engine to act on its test control: whether a call is in flight,
// and starting or continuing an attempt. The test area's engine answers it, so the player starts a
// test without knowing the test area.
class TestStarter {
public:
    virtual ~TestStarter() = default;

    virtual bool isLoading() const = 0;
    virtual void startNewTest(qint64 testId) = 0;
    virtual void continueTest(qint64 attemptId) = 0;
};

#define TestStarter_iid "org.velmora.TestStarter"
Q_DECLARE_INTERFACE(TestStarter, TestStarter_iid)
