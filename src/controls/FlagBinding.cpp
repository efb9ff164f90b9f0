#include "controls/FlagBinding.h"

#include <QMetaProperty>

FlagBinding::FlagBinding(QObject *parent) : QObject(parent) {}

FlagBinding::FlagBinding(QObject *target, const QString &name, QObject *parent)
    : QObject(parent), m_target(target), m_name(name)
{
    follow();
}

void FlagBinding::setTarget(QObject *target)
{
    if (m_target == target)
        return;
    m_target = target;
    follow();
    emit targetChanged();
    emit valueChanged();
}

void FlagBinding::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    follow();
    emit targetChanged();
    emit valueChanged();
}

bool FlagBinding::value() const
{
    if (!m_target)
        return m_ownValue;
    return m_target->property(m_name.toUtf8().constData()).toBool();
}

void FlagBinding::setValue(bool value)
{
    if (!m_target) {
        if (m_ownValue == value)
            return;
        m_ownValue = value;
        emit valueChanged();
        return;
    }
    // The target announces the change itself when it has a notifying property.
    m_target->setProperty(m_name.toUtf8().constData(), value);
    if (!m_notify)
        emit valueChanged();
}

void FlagBinding::follow()
{
    disconnect(m_notify);
    m_notify = {};
    if (!m_target || m_name.isEmpty())
        return;
    const QMetaObject *meta = m_target->metaObject();
    const int index = meta->indexOfProperty(m_name.toUtf8().constData());
    if (index < 0)
        return;
    const QMetaProperty property = meta->property(index);
    if (!property.hasNotifySignal())
        return;
    const QMetaMethod changed = metaObject()->method(metaObject()->indexOfSignal("valueChanged()"));
    m_notify = connect(m_target, property.notifySignal(), this, changed);
}
