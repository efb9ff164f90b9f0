#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

// The address of the bundled document editor page (DocumentViewRepresentable.qml) for a file: the page
// with the file as its "file" query item, percent-encoded, so that no text of the file's address can
// add query items of its own. Empty without a file.
class DocumentEditorPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit DocumentEditorPage(QObject *parent = nullptr);

    Q_INVOKABLE static QUrl pageUrl();
    Q_INVOKABLE static QUrl addressFor(const QString &urlString);
    // The argument the page's createEditor gets: the bundled document beside the page.
    Q_INVOKABLE static QString editorArgument() { return QStringLiteral("../default.odt"); }
};
