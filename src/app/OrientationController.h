#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

// Which orientations the app answers, and the device "orientation" writes of the landscape pages.
// The root keeps the set of landscape pages on screen here: while one is shown the answer is
// landscape left and right, otherwise portrait. A desktop window is never rotated or resized by it;
// the answer is there for whoever asks (the tests, a platform that can rotate).
class OrientationController : public QObject {
    Q_OBJECT
    Q_PROPERTY(Qt::ScreenOrientations supportedOrientations READ supportedOrientations NOTIFY
                   supportedOrientationsChanged)
    Q_PROPERTY(int deviceOrientation READ deviceOrientation NOTIFY deviceOrientationChanged)

public:
    // The raw values of the device "orientation" the landscape page writes.
    static constexpr int portraitDeviceOrientation = 1;
    static constexpr int landscapeRightDeviceOrientation = 3;

    explicit OrientationController(QObject *parent = nullptr);

    // The process-wide controller: the one installed by setShared(), else the app's own.
    static OrientationController &shared();
    // The caller keeps ownership; nullptr goes back to the app's own.
    static void setShared(OrientationController *controller);

    // A landscape page came on screen / went away. A page that is destroyed leaves the set by itself;
    // adding a page twice keeps it once.
    Q_INVOKABLE void addLandscapePage(QObject *page);
    Q_INVOKABLE void removeLandscapePage(QObject *page);
    bool hasLandscapePage() const { return !m_landscapePages.isEmpty(); }

    // Landscape left and right while a landscape page is shown, else portrait.
    Qt::ScreenOrientations supportedOrientations() const;

    int deviceOrientation() const { return m_deviceOrientation; }
    // The device "orientation" write; a desktop has no device to turn, so it is only kept.
    Q_INVOKABLE void setDeviceOrientation(int value);
    // "Rotate to the device orientation": nothing to rotate on a desktop; counted for the tests.
    Q_INVOKABLE void attemptRotationToDeviceOrientation() { ++m_rotationAttempts; }
    int rotationAttempts() const { return m_rotationAttempts; }

signals:
    void supportedOrientationsChanged();
    void deviceOrientationChanged();

private:
    void forget(QObject *page);

    QList<QPointer<QObject>> m_landscapePages;
    int m_deviceOrientation = portraitDeviceOrientation;
    int m_rotationAttempts = 0;
};
