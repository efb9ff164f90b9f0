#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

// The hand-off of a file to other programs (DocumentDownloader.qml): the file is fetched through the
// download service into the app's temporary folder (only a 2xx reply is kept, under one safe name
// taken from the address), then offered through the share layer: open it in the desktop's program
// for its type, or copy where it lies. A fetch that fails is told to the learner.
class DocumentViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    // The fetched file, ready to hand over; empty until then.
    Q_PROPERTY(QUrl file READ file NOTIFY stateChanged)
    // The file's name as offered.
    Q_PROPERTY(QString fileName READ fileName NOTIFY stateChanged)
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY stateChanged)

public:
    explicit DocumentViewController(QObject *parent = nullptr);

    QUrl url() const { return m_url; }
    void setUrl(const QUrl &url);
    bool isLoading() const { return m_isLoading; }
    QUrl file() const { return m_file; }
    QString fileName() const;
    QString failureMessage() const { return m_failureMessage; }

    // The name the file is kept under: the address's last piece, or "document".
    static QString handOffName(const QUrl &url);

signals:
    void urlChanged();
    void stateChanged();
    // The file is ready: the view offers its options.
    void share(const QUrl &file);

private:
    void fetch();

    QUrl m_url;
    bool m_isLoading = false;
    QUrl m_file;
    QString m_failureMessage;
};
