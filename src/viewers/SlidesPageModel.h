#pragma once

#include "course/Material.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// The slides page (PPTDispaly): the office viewer's address for the material, the device turned to
// landscape while the page shows and back to portrait when it goes, and the toast of the tap shield
// over the viewer's corner.
class SlidesPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // A Material, or its JSON object.
    Q_PROPERTY(QVariant material READ materialValue WRITE setMaterial NOTIFY materialChanged)
    // Empty until the page has its material.
    Q_PROPERTY(QString viewerAddress READ viewerAddress NOTIFY materialChanged)
    Q_PROPERTY(bool showToast READ showToast NOTIFY showToastChanged)

public:
    // The stored default that holds the office viewer's origin, and its value when none is stored.
    static QString officeViewerOriginKey() { return QStringLiteral("officeViewerOrigin"); }
    static QString defaultOfficeViewerOrigin() { return QStringLiteral("https://view.officeapps.live.com"); }
    static QString officeViewerOrigin();
    static void setOfficeViewerOrigin(const QString &origin);

    // The viewer's page for a file: the origin, "/op/embed.aspx" and the file's address as "src",
    // percent-encoded so that its own "?", "&" and "#" stay inside the value. A missing address gives
    // an empty "src".
    static QUrl viewerAddress(const QString &origin, const std::optional<QString> &fileUrl);

    explicit SlidesPageModel(QObject *parent = nullptr);

    QVariant materialValue() const;
    void setMaterial(const QVariant &value);
    QString viewerAddress() const;
    bool showToast() const { return m_showToast; }

    // The page came on screen / went: the device "orientation" becomes landscape (3) / portrait (1).
    Q_INVOKABLE void appeared();
    Q_INVOKABLE void disappeared();
    // A tap on the shield flips the toast; its dismissal clears it.
    Q_INVOKABLE void shieldTapped();
    Q_INVOKABLE void toastDismissed();

signals:
    void materialChanged();
    void showToastChanged();

private:
    void setShowToast(bool show);

    std::optional<Material> m_material;
    bool m_showToast = false;
};
