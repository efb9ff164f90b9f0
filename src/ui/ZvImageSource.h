#pragma once

#include "ui/ZvImageLoader.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

// The kit loader for a view of the screens: the picture the kit loader put in place for `source`.
class ZvImageSource : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    // Fetch again even when the picture is cached (the cached one shows first).
    Q_PROPERTY(bool alwaysFetch READ alwaysFetch WRITE setAlwaysFetch NOTIFY sourceChanged)
    Q_PROPERTY(QImage placeholder READ placeholder WRITE setPlaceholder NOTIFY sourceChanged)
    Q_PROPERTY(QImage image READ image NOTIFY imageChanged)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY imageChanged)

public:
    explicit ZvImageSource(QObject *parent = nullptr);

    QString source() const { return m_source; }
    void setSource(const QString &source);
    bool alwaysFetch() const { return m_alwaysFetch; }
    void setAlwaysFetch(bool alwaysFetch);
    QImage placeholder() const { return m_placeholder; }
    void setPlaceholder(const QImage &placeholder);
    QImage image() const { return m_view.image(); }
    bool hasImage() const { return !m_view.image().isNull(); }

    Q_INVOKABLE void load();

signals:
    void sourceChanged();
    void imageChanged();
    // After each result: once, or twice when a cached picture is fetched again.
    void completed();

private:
    QString m_source;
    bool m_alwaysFetch = false;
    QImage m_placeholder;
    ZvImageView m_view;
};
