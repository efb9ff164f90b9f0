#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

// The full-screen preview of a snippet's uploaded video: whether its address is one to hand to the
// uploaded-file player at all. Text that is no address shows only the back bar; an address the player
// will not play (another scheme, no signed-in token) gives the player's own empty surface.
class SnippetVideoPreviewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString uurl READ uurl WRITE setUurl NOTIFY uurlChanged)
    Q_PROPERTY(bool showsPlayer READ showsPlayer NOTIFY uurlChanged)
    // The placeholder material the player gets: never locked, so seeking is always free here.
    Q_PROPERTY(QVariant material READ material CONSTANT)

public:
    explicit SnippetVideoPreviewModel(QObject *parent = nullptr) : QObject(parent) {}

    QString uurl() const { return m_uurl; }
    void setUurl(const QString &uurl);
    bool showsPlayer() const { return parses(m_uurl); }
    QVariant material() const;

    // Text that reads as an address: not empty, no spaces or other characters an address cannot hold.
    static bool parses(const QString &text);

signals:
    void uurlChanged();

private:
    QString m_uurl;
};
