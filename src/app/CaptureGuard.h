#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

// What the platform tells about screen capture, and whether it can keep content out of captures. The
// app asks through this interface only; the desktop has no such platform support.
class CaptureGuard : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool canDetectCapture READ canDetectCapture CONSTANT)
    Q_PROPERTY(bool canBlockCapture READ canBlockCapture CONSTANT)

public:
    using QObject::QObject;

    // Whether screenshots and recordings are reported at all.
    virtual bool canDetectCapture() const = 0;
    // Whether protected content is left out of screenshots, recordings and mirrored displays.
    virtual bool canBlockCapture() const = 0;
    // Whether the screen is being recorded, mirrored or sent to another display now.
    virtual bool isCaptured() const = 0;
    // A protected view comes on screen: the guard may say once what it cannot do.
    virtual void protectedContentShown() {}

    // The process-wide guard: the one installed by setShared(), else the desktop's.
    static CaptureGuard &shared();
    // The caller keeps ownership; nullptr goes back to the desktop's.
    static void setShared(CaptureGuard *guard);

signals:
    // The learner took a screenshot (after the fact).
    void screenshotTaken();
};

// X11 and Wayland neither report nor prevent screenshots and recordings: protected content shows in
// captures, and no alert is raised. Said once in the log when protected content is first shown.
class DesktopCaptureGuard : public CaptureGuard {
    Q_OBJECT

public:
    using CaptureGuard::CaptureGuard;

    bool canDetectCapture() const override { return false; }
    bool canBlockCapture() const override { return false; }
    bool isCaptured() const override { return false; }
    void protectedContentShown() override;

private:
    bool m_told = false;
};
