#include "shell/ScreenRegistry.h"

#include <QLoggingCategory>
#include <QMetaEnum>

Q_LOGGING_CATEGORY(lcScreens, "velmora.screens")

namespace {

// Installed on the main thread at start-up and by tests; read on the main thread.
ScreenRegistry *installedRegistry = nullptr;

} // namespace

QString ScreenKinds::name(ScreenKind kind)
{
    return QString::fromLatin1(QMetaEnum::fromType<ScreenKind>().valueToKey(static_cast<int>(kind)));
}

ScreenRegistry::ScreenRegistry(QObject *parent) : QObject(parent) {}

ScreenRegistry &ScreenRegistry::shared()
{
    static ScreenRegistry program;
    return installedRegistry ? *installedRegistry : program;
}

void ScreenRegistry::setShared(ScreenRegistry *instance)
{
    installedRegistry = instance;
}

void ScreenRegistry::registerKind(ScreenKind kind, const QUrl &component, const QStringList &arguments)
{
    m_registrations.insert(kind, Registration{component, arguments});
    emit registrationsChanged();
}

void ScreenRegistry::unregisterKind(ScreenKind kind)
{
    if (m_registrations.remove(kind) > 0)
        emit registrationsChanged();
}

bool ScreenRegistry::isRegistered(ScreenKind kind) const
{
    return m_registrations.contains(kind);
}

QUrl ScreenRegistry::component(ScreenKind kind) const
{
    return m_registrations.value(kind).component;
}

QStringList ScreenRegistry::arguments(ScreenKind kind) const
{
    return m_registrations.value(kind).arguments;
}

QVariantMap ScreenRegistry::argumentsFor(ScreenKind kind, const QVariantMap &given) const
{
    QVariantMap taken;
    for (const QString &argument : m_registrations.value(kind).arguments) {
        if (given.contains(argument))
            taken.insert(argument, given.value(argument));
        else
            qCWarning(lcScreens) << "screen" << ScreenKinds::name(kind) << "opened without its argument"
                                 << argument;
    }
    return taken;
}

QString ScreenRegistry::kindName(ScreenKind kind) const
{
    return ScreenKinds::name(kind);
}

void ScreenRegistry::reportUnregistered(ScreenKind kind, const QString &id) const
{
    qCWarning(lcScreens).noquote() << "no screen registered for kind" << ScreenKinds::name(kind) << "id"
                                   << (id.isEmpty() ? QStringLiteral("(none)") : id);
}
