#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

// The device's sharing for screens. Every call answers with the text to show the learner: empty when
// it was done, a plain sentence when this device cannot do it.
class ShareActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ShareActions(QObject *parent = nullptr);

    Q_INVOKABLE QString copyLink(const QString &link) const;
    Q_INVOKABLE QString shareToInstagram(const QUrl &imageFile) const;
    Q_INVOKABLE QString shareItems(const QString &text, const QList<QUrl> &files = {}) const;
    // The desktop's hand-off of a file (in place of the system share sheet): open it in its default
    // program, or copy where it lies.
    Q_INVOKABLE QString openWithDefaultApplication(const QUrl &file) const;
    Q_INVOKABLE QString copyFileLocation(const QUrl &file) const;
};
