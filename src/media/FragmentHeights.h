#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

// Measured page heights by tag: the dictionary a screen hands to its MultipleWebview views, each of
// which stores its page's height under its own tag once measured.
class FragmentHeights : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap heights READ heights NOTIFY heightsChanged)

public:
    explicit FragmentHeights(QObject *parent = nullptr) : QObject(parent) {}

    QVariantMap heights() const { return m_heights; }
    // The height stored under the tag; the fallback when there is none.
    Q_INVOKABLE double height(const QString &tag, double fallback = 0) const;
    Q_INVOKABLE bool contains(const QString &tag) const { return m_heights.contains(tag); }
    // Stores the height under the tag; nothing changes (and nothing is emitted) for the same value.
    Q_INVOKABLE void setHeight(const QString &tag, double height);

signals:
    void heightsChanged();

private:
    QVariantMap m_heights;
};
