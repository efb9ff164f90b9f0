#pragma once

#include <QByteArray>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QtQmlIntegration/qqmlintegration.h>

// A two-way handle on a Bool that another object owns: the host screen's "show this sheet" flag, or
// the app-wide view model's `showOptions`. A sheet reads and clears the flag through it, so the host
// keeps owning its state. Without a target it holds a value of its own.
class FlagBinding : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY targetChanged)
    Q_PROPERTY(bool value READ value WRITE setValue NOTIFY valueChanged)

public:
    explicit FlagBinding(QObject *parent = nullptr);
    FlagBinding(QObject *target, const QString &name, QObject *parent = nullptr);

    QObject *target() const { return m_target; }
    void setTarget(QObject *target);
    QString name() const { return m_name; }
    void setName(const QString &name);

    // False while the target has no such property.
    bool value() const;
    void setValue(bool value);

signals:
    void targetChanged();
    void valueChanged();

private:
    void follow();

    QPointer<QObject> m_target;
    QString m_name;
    bool m_ownValue = false;
    QMetaObject::Connection m_notify;
};
