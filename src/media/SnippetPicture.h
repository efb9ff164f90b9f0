#pragma once

#include "ui/RemotePicture.h"

#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

// The picture of one page of the image viewer, a remote picture with the viewer's rules: it loads as
// soon as it has an address, a picture seen once shows at once the next time, an address that is no
// web address fails, and a failure clears the page (for the page's placeholder) and is written to the
// console; retry() loads the picture again.
class SnippetPicture : public RemotePicture {
    Q_OBJECT
    QML_ELEMENT
    // Empty: no picture, no request.
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)

public:
    explicit SnippetPicture(QObject *parent = nullptr);

    QUrl source() const { return url(); }
    // Starts loading the new address at once.
    void setSource(const QUrl &source);

signals:
    void sourceChanged();

protected:
    void report(const QString &description) override;

private:
    bool m_sourceSet = false;
};
