#pragma once

#include "app/CaptureGuard.h"

// A capture guard whose screenshots and recordings a test makes happen.
class SimulatedCaptureGuard : public CaptureGuard {
    Q_OBJECT

public:
    using CaptureGuard::CaptureGuard;

    bool canDetectCapture() const override { return true; }
    bool canBlockCapture() const override { return true; }
    bool isCaptured() const override { return m_captured; }
    void protectedContentShown() override { ++m_shownCount; }

    Q_INVOKABLE void takeScreenshot() { emit screenshotTaken(); }
    Q_INVOKABLE void setRecording(bool recording) { m_captured = recording; }
    int shownCount() const { return m_shownCount; }
    // How many monitors listen for screenshots now.
    int screenshotListeners() const;

private:
    bool m_captured = false;
    int m_shownCount = 0;
};
