#include "app/OrientationController.h"

namespace {
OrientationController *installedController = nullptr;
} // namespace

OrientationController::OrientationController(QObject *parent) : QObject(parent) {}

OrientationController &OrientationController::shared()
{
    if (installedController)
        return *installedController;
    static OrientationController appController;
    return appController;
}

void OrientationController::setShared(OrientationController *controller)
{
    installedController = controller;
}

void OrientationController::addLandscapePage(QObject *page)
{
    if (!page || m_landscapePages.contains(page))
        return;
    const bool wasEmpty = m_landscapePages.isEmpty();
    m_landscapePages.append(page);
    // A page torn down without being removed (its window closed) must not keep the answer landscape.
    connect(page, &QObject::destroyed, this, [this, page] { forget(page); });
    if (wasEmpty)
        emit supportedOrientationsChanged();
}

void OrientationController::removeLandscapePage(QObject *page)
{
    if (!page || !m_landscapePages.contains(page))
        return;
    disconnect(page, &QObject::destroyed, this, nullptr);
    forget(page);
}

void OrientationController::forget(QObject *page)
{
    const bool had = !m_landscapePages.isEmpty();
    m_landscapePages.removeIf(
        [page](const QPointer<QObject> &kept) { return kept.isNull() || kept == page; });
    if (had && m_landscapePages.isEmpty())
        emit supportedOrientationsChanged();
}

Qt::ScreenOrientations OrientationController::supportedOrientations() const
{
    if (hasLandscapePage())
        return Qt::LandscapeOrientation | Qt::InvertedLandscapeOrientation;
    return Qt::PortraitOrientation;
}

void OrientationController::setDeviceOrientation(int value)
{
    if (m_deviceOrientation == value)
        return;
    m_deviceOrientation = value;
    emit deviceOrientationChanged();
}
