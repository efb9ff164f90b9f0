#include "shell/ScreenRegistry.h"

#include <QLoggingCategory>
#include <QMetaEnum>

#include <algorithm>
#include <utility>

Q_LOGGING_CATEGORY(lcScreens, "velmora.screens", QtWarningMsg)
// The refused opens: a warning here is a fault of the opener, and fails the test that makes it.
Q_LOGGING_CATEGORY(lcScreenArguments, "velmora.screens.arguments", QtWarningMsg)

namespace {

// Installed on the main thread at start-up and by tests; read on the main thread.
ScreenRegistry *installedRegistry = nullptr;

bool isNumber(const QMetaType &type)
{
    switch (type.id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

bool isWholeNumber(const QMetaType &type)
{
    return isNumber(type) && type.id() != QMetaType::Double && type.id() != QMetaType::Float;
}

QString typeName(const QMetaType &type)
{
    return type.isValid() ? QString::fromLatin1(type.name()) : QStringLiteral("nothing");
}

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

void ScreenRegistry::registerLater(std::function<void(ScreenRegistry &registry)> registrar)
{
    m_registrars.append(std::move(registrar));
}

const QHash<ScreenKind, ScreenRegistry::Registration> &ScreenRegistry::registrations() const
{
    // Each registrar runs once, in the order they were added (one a registrar adds runs after those
    // waiting); what they register goes straight in, not behind the next registrar.
    if (m_runningRegistrars)
        return m_registrations;
    m_runningRegistrars = true;
    while (!m_registrars.isEmpty()) {
        const std::function<void(ScreenRegistry &)> registrar = m_registrars.takeFirst();
        registrar(const_cast<ScreenRegistry &>(*this));
    }
    m_runningRegistrars = false;
    return m_registrations;
}

QHash<ScreenKind, ScreenRegistry::Registration> &ScreenRegistry::registrationsToChange()
{
    registrations();
    return m_registrations;
}

void ScreenRegistry::registerKind(ScreenKind kind, const QUrl &component, const ScreenArguments &arguments,
                                  const QUrl &notFound)
{
    registerKind(kind, Registration{component, arguments, notFound});
}

void ScreenRegistry::registerKind(ScreenKind kind, const Registration &registration)
{
    registrationsToChange().insert(kind, registration);
    emit registrationsChanged();
}

void ScreenRegistry::registerKind(ScreenKind kind, const QUrl &component, const QStringList &arguments)
{
    ScreenArguments untyped;
    for (const QString &name : arguments)
        untyped.append(ScreenArgument::anyValue(name));
    registerKind(kind, Registration{component, untyped, QUrl(), false});
}

void ScreenRegistry::registerKind(ScreenKind kind, const QUrl &component)
{
    registerKind(kind, Registration{component, {}, QUrl(), false});
}

void ScreenRegistry::unregisterKind(ScreenKind kind)
{
    if (registrationsToChange().remove(kind) > 0)
        emit registrationsChanged();
}

QList<ScreenKind> ScreenRegistry::registeredKinds() const
{
    QList<ScreenKind> kinds = registrations().keys();
    std::sort(kinds.begin(), kinds.end());
    return kinds;
}

bool ScreenRegistry::isRegistered(ScreenKind kind) const
{
    return registrations().contains(kind);
}

std::optional<ScreenRegistry::Registration> ScreenRegistry::registration(ScreenKind kind) const
{
    const QHash<ScreenKind, Registration> &all = registrations();
    const auto found = all.constFind(kind);
    if (found == all.constEnd())
        return std::nullopt;
    return *found;
}

QUrl ScreenRegistry::component(ScreenKind kind) const
{
    return registrations().value(kind).component;
}

QStringList ScreenRegistry::arguments(ScreenKind kind) const
{
    QStringList names;
    for (const ScreenArgument &argument : registrations().value(kind).arguments)
        names.append(argument.name);
    return names;
}

QUrl ScreenRegistry::notFound(ScreenKind kind) const
{
    return registrations().value(kind).notFound;
}

bool ScreenRegistry::fits(const QMetaType &type, const QVariant &value)
{
    if (!type.isValid() || type == QMetaType::fromType<QVariant>())
        return true;
    const QMetaType given = value.metaType();
    if (type.flags().testFlag(QMetaType::PointerToQObject)) {
        // No object (null) is a value like any other; an object must be of the type or derive from it.
        if (given == QMetaType::fromType<std::nullptr_t>())
            return true;
        if (!given.flags().testFlag(QMetaType::PointerToQObject))
            return false;
        const QObject *object = value.value<QObject *>();
        return !object || object->metaObject()->inherits(type.metaObject());
    }
    if (isNumber(type)) {
        // QML hands numbers as int or double: a whole double is a whole number.
        if (!isNumber(given))
            return false;
        if (isWholeNumber(type) && !isWholeNumber(given)) {
            const double number = value.toDouble();
            return number == double(qint64(number));
        }
        return true;
    }
    if (type == QMetaType::fromType<QUrl>())
        return given == type || given == QMetaType::fromType<QString>();
    // Texts, flags, lists and records: the value is of the type itself. A record that arrives as
    // anything else (a map, another record, null) does not convert.
    return given == type;
}

QStringList ScreenRegistry::faults(const ScreenArguments &declared, const QVariantMap &given,
                                   const QVariantMap &lent, QVariantMap *taken)
{
    QStringList found;
    QVariantMap received;
    for (auto it = given.cbegin(); it != given.cend(); ++it) {
        const bool known =
            std::any_of(declared.cbegin(), declared.cend(),
                        [&](const ScreenArgument &argument) { return argument.name == it.key(); });
        if (!known)
            found.append(QStringLiteral("unknown argument %1").arg(it.key()));
    }
    for (const ScreenArgument &argument : declared) {
        // An undefined value is an argument left out.
        const QVariant value =
            given.contains(argument.name) ? given.value(argument.name) : lent.value(argument.name);
        if (!value.isValid()) {
            if (argument.need == ScreenArgument::Need::required)
                found.append(QStringLiteral("missing argument %1").arg(argument.name));
            continue;
        }
        if (!fits(argument.type, value)) {
            found.append(QStringLiteral("argument %1: %2, not %3")
                             .arg(argument.name, typeName(value.metaType()), typeName(argument.type)));
            continue;
        }
        if (!argument.interfaceId.isEmpty()) {
            QObject *object = value.value<QObject *>();
            if (!object) {
                if (argument.need == ScreenArgument::Need::required)
                    found.append(QStringLiteral("missing argument %1").arg(argument.name));
                continue;
            }
            if (!object->qt_metacast(argument.interfaceId.constData())) {
                found.append(QStringLiteral("argument %1: %2 does not implement %3")
                                 .arg(argument.name, QLatin1String(object->metaObject()->className()),
                                      QLatin1String(argument.interfaceId)));
                continue;
            }
        }
        received.insert(argument.name, value);
    }
    if (taken)
        *taken = found.isEmpty() ? received : QVariantMap();
    return found;
}

QVariant ScreenRegistry::argumentsFor(ScreenKind kind, const QVariantMap &given,
                                      const QVariantMap &lent) const
{
    QVariantMap taken;
    const Registration registration = registrations().value(kind);
    QVariantMap offered = lent;
    if (!registration.declared)
        offered.insert(given);
    const QStringList found =
        faults(registration.arguments, registration.declared ? given : QVariantMap(), offered, &taken);
    if (!found.isEmpty()) {
        qCWarning(lcScreenArguments).noquote()
            << "refused to open screen" << ScreenKinds::name(kind) << ":" << found.join(QStringLiteral("; "));
        return QVariant();
    }
    return taken;
}

QString ScreenRegistry::kindName(ScreenKind kind) const
{
    return ScreenKinds::name(kind);
}

void ScreenRegistry::reportUnregistered(ScreenKind kind, const QString &id) const
{
    qCDebug(lcScreens).noquote() << "no screen registered for kind" << ScreenKinds::name(kind) << "id"
                                 << (id.isEmpty() ? QStringLiteral("(none)") : id);
}
