#include "ui/Notify.h"

std::optional<NotifyName> notifyName(const QString &rawValue)
{
    return jsonEnumValue<NotifyName>(rawValue);
}

QString rawValue(NotifyName name)
{
    return jsonRawValue(name);
}

Notify *Notify::center()
{
    static Notify *const instance = new Notify();
    return instance;
}

void Notify::post(NotifyName with)
{
    emit center()->posted(rawValue(with));
}

QMetaObject::Connection Notify::observe(NotifyName name, QObject *owner, std::function<void()> action)
{
    if (!owner || !action)
        return {};
    const QString wanted = rawValue(name);
    return connect(
        center(), &Notify::posted, owner,
        [wanted, action = std::move(action)](const QString &posted) {
            if (posted == wanted)
                action();
        },
        Qt::DirectConnection);
}
