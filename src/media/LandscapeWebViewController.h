#pragma once

#include "media/WebPageLoad.h"

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

// The landscape web page (slides): one load of its address, and its place in the orientation answer.
// While it is shown it is one of the root's landscape pages, so the app answers landscape left and
// right; it writes the device "orientation" (3 on appearing, 1 on disappearing) to the same
// controller. The desktop window is neither rotated nor resized: left, right and the preferred side
// only shape the answer.
class LandscapeWebViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString urlString READ urlString WRITE setUrlString NOTIFY urlStringChanged)
    Q_PROPERTY(WebPageLoad *load READ load CONSTANT)
    Q_PROPERTY(bool isShown READ isShown NOTIFY isShownChanged)
    Q_PROPERTY(bool navigationBarHidden READ navigationBarHidden CONSTANT)
    // Hidden exactly when the navigation bar is.
    Q_PROPERTY(bool prefersStatusBarHidden READ navigationBarHidden CONSTANT)
    Q_PROPERTY(bool shouldAutorotate READ shouldAutorotate CONSTANT)
    Q_PROPERTY(
        Qt::ScreenOrientations supportedInterfaceOrientations READ supportedInterfaceOrientations CONSTANT)
    Q_PROPERTY(Qt::ScreenOrientation preferredInterfaceOrientationForPresentation READ
                   preferredInterfaceOrientationForPresentation CONSTANT)

public:
    explicit LandscapeWebViewController(QObject *parent = nullptr);
    ~LandscapeWebViewController() override;

    QString urlString() const { return m_load->url(); }
    // Nothing loads when no http or https address forms.
    void setUrlString(const QString &text);
    WebPageLoad *load() const { return m_load; }
    bool isShown() const { return m_isShown; }
    bool navigationBarHidden() const { return false; }
    bool shouldAutorotate() const { return true; }
    Qt::ScreenOrientations supportedInterfaceOrientations() const
    {
        return Qt::LandscapeOrientation | Qt::InvertedLandscapeOrientation;
    }
    Qt::ScreenOrientation preferredInterfaceOrientationForPresentation() const
    {
        return Qt::LandscapeOrientation;
    }

    // The page came on screen / left it.
    Q_INVOKABLE void viewDidAppear();
    Q_INVOKABLE void viewWillDisappear();

signals:
    void urlStringChanged();
    void isShownChanged();

private:
    WebPageLoad *m_load;
    bool m_isShown = false;
};
