#include "media/LandscapeWebViewController.h"

#include "app/OrientationController.h"

LandscapeWebViewController::LandscapeWebViewController(QObject *parent)
    : QObject(parent), m_load(new WebPageLoad(this))
{
    connect(m_load, &WebPageLoad::urlChanged, this, &LandscapeWebViewController::urlStringChanged);
}

LandscapeWebViewController::~LandscapeWebViewController()
{
    // A page torn down while shown leaves the orientation answer as if it had disappeared.
    if (m_isShown)
        OrientationController::shared().removeLandscapePage(this);
}

void LandscapeWebViewController::setUrlString(const QString &text)
{
    m_load->setUrl(text);
}

void LandscapeWebViewController::viewDidAppear()
{
    if (m_isShown)
        return;
    m_isShown = true;
    OrientationController &orientation = OrientationController::shared();
    orientation.addLandscapePage(this);
    orientation.setDeviceOrientation(OrientationController::landscapeRightDeviceOrientation);
    orientation.attemptRotationToDeviceOrientation();
    emit isShownChanged();
}

void LandscapeWebViewController::viewWillDisappear()
{
    if (!m_isShown)
        return;
    m_isShown = false;
    OrientationController &orientation = OrientationController::shared();
    orientation.setDeviceOrientation(OrientationController::portraitDeviceOrientation);
    orientation.attemptRotationToDeviceOrientation();
    orientation.removeLandscapePage(this);
    emit isShownChanged();
}
