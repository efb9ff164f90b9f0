#pragma once

#include "media/WebPageLoad.h"

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

// The model of the SCORM package page: the launch address and its load. The page keeps its scripts
// (a package needs them), but no SCORM run-time interface is offered to it: the view registers no
// channel object and injects no API. New windows go outside under the scheme rule. After the first
// load has finished, a style that switches off text selection is put into the page, once.
class ScormWebviewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(WebPageLoad *load READ load CONSTANT)
    Q_PROPERTY(bool selectionStyleInjected READ selectionStyleInjected NOTIFY selectionStyleInjectedChanged)

public:
    explicit ScormWebviewModel(QObject *parent = nullptr);

    // The style that switches off text selection (a script that adds it to the page's head).
    static QString selectionOffScript();

    QString url() const { return m_load->url(); }
    void setUrl(const QString &url);
    WebPageLoad *load() const { return m_load; }
    bool selectionStyleInjected() const { return m_selectionStyleInjected; }

    // A load finished: the script to run in the page the first time, empty ever after.
    Q_INVOKABLE QString scriptAfterLoad(bool succeeded);

signals:
    void urlChanged();
    void selectionStyleInjectedChanged();

private:
    WebPageLoad *m_load;
    bool m_selectionStyleInjected = false;
};
