#pragma once

#include "shell/ScreenKinds.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <QMetaType>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <optional>

// The refused opens of screens ("velmora.screens.arguments"); the test programs fail a test on its
// warnings.
Q_DECLARE_LOGGING_CATEGORY(lcScreenArguments)

// One argument a screen kind takes: its name (the opener's key and the screen's property), the type
// its value must have, and whether an opener may leave it out (the screen then keeps its own default).
// An invalid type takes any value (the doubles that tests and tours register).
struct ScreenArgument {
    enum class Need { required, optional };

    QString name;
    QMetaType type;
    Need need = Need::required;
    // For an object that must implement an interface (Q_DECLARE_INTERFACE): its id. No object then
    // counts as none given.
    QByteArray interfaceId;

    template <class T> static ScreenArgument of(const QString &name, Need need = Need::required)
    {
        return {name, QMetaType::fromType<T>(), need, {}};
    }
    // An object implementing the interface I (the lists the filter sheets drive).
    template <class I> static ScreenArgument implementing(const QString &name, Need need = Need::required)
    {
        return {name, QMetaType::fromType<QObject *>(), need, QByteArray(qobject_interface_iid<I *>())};
    }
    static ScreenArgument anyValue(const QString &name, Need need = Need::optional)
    {
        return {name, QMetaType(), need, {}};
    }
};

// The arguments a kind takes, declared once beside its registration.
using ScreenArguments = QList<ScreenArgument>;

// One open of a screen, as a kind's typed opener writes it: the kind and its arguments by name.
struct ScreenOpen {
    ScreenKind kind;
    QVariantMap arguments;
};

// Which QML component stands for each screen kind, with the arguments it takes and their types. The
// area that builds a screen registers it; tests register doubles. The screens ask for a kind's
// component (ScreenLoader); a kind without one shows the unregistered-screen page, which names the
// kind and the id it was opened for and offers a way back. Every open is checked against the kind's
// arguments: one that misses a required argument, names one the kind does not take, or hands a value
// of another type is refused with a warning on "velmora.screens.arguments" (which fails a test) and
// shows the kind's not-found page, never the screen with a stand-in value.
class ScreenRegistry : public QObject {
    Q_OBJECT

public:
    struct Registration {
        QUrl component;
        ScreenArguments arguments;
        // Shown in place of the screen when an open is refused; empty: the plain refused page.
        QUrl notFound;
        // The arguments are the kind's declaration. A double's names are not: it takes those it names
        // and leaves the rest, as the screen it stands in for has not declared its own yet.
        bool declared = true;
    };

    explicit ScreenRegistry(QObject *parent = nullptr);

    // The process-wide registry: the one installed by setShared(), else the program's own.
    static ScreenRegistry &shared();
    // The caller keeps ownership; nullptr goes back to the program's own.
    static void setShared(ScreenRegistry *instance);

    // Runs `registrar` (which registers kinds) just before the registry is next read or changed, after
    // those added before it: the program's areas register their screens this way, so a start that opens
    // no screen (the sign-in screens need none) reads none of their code.
    void registerLater(std::function<void(ScreenRegistry &registry)> registrar);
    // Registers (or replaces) the component of a kind with its typed arguments.
    void registerKind(ScreenKind kind, const QUrl &component, const ScreenArguments &arguments,
                      const QUrl &notFound = QUrl());
    void registerKind(ScreenKind kind, const Registration &registration);
    // A double's registration (tours, screen tests): each named argument takes any value and may be
    // left out; the opener's other arguments are left.
    Q_INVOKABLE void registerKind(ScreenKinds::ScreenKind kind, const QUrl &component,
                                  const QStringList &arguments);
    Q_INVOKABLE void registerKind(ScreenKinds::ScreenKind kind, const QUrl &component);
    Q_INVOKABLE void unregisterKind(ScreenKinds::ScreenKind kind);

    Q_INVOKABLE bool isRegistered(ScreenKinds::ScreenKind kind) const;
    // Every kind with a registration, in the enumeration's order.
    QList<ScreenKind> registeredKinds() const;
    // The registration of a kind; nothing when none is registered.
    std::optional<Registration> registration(ScreenKind kind) const;
    // The component of a kind; empty when none is registered.
    Q_INVOKABLE QUrl component(ScreenKinds::ScreenKind kind) const;
    // The names of the arguments a kind takes.
    Q_INVOKABLE QStringList arguments(ScreenKinds::ScreenKind kind) const;
    // The page a refused open of the kind shows; empty for the plain refused page.
    Q_INVOKABLE QUrl notFound(ScreenKinds::ScreenKind kind) const;

    // What is wrong with an open of `declared` with `given`, one text per fault ("missing argument
    // secondary", "unknown argument other", "argument secondaryId: QString, not qlonglong"); empty
    // when the open is right. `lent` holds the objects an owner lends every screen it opens (the
    // host's environment, the player's view models): the kind takes those it declares and leaves the
    // rest, and their types are checked like the rest. `taken`, when given, gets what the screen
    // receives.
    static QStringList faults(const ScreenArguments &declared, const QVariantMap &given,
                              const QVariantMap &lent = {}, QVariantMap *taken = nullptr);
    // Whether `value` may stand for an argument of `type`.
    static bool fits(const QMetaType &type, const QVariant &value);

    // The arguments the screen of `kind` receives from an opener, or, when the open is refused,
    // nothing (undefined in QML) after the refusal's warning.
    Q_INVOKABLE QVariant argumentsFor(ScreenKinds::ScreenKind kind, const QVariantMap &given,
                                      const QVariantMap &lent = {}) const;
    Q_INVOKABLE QString kindName(ScreenKinds::ScreenKind kind) const;

    // Traces a kind that was opened without a registered component (at debug level: its page names
    // the kind, and a screen that has not joined the app yet is no fault of the run).
    Q_INVOKABLE void reportUnregistered(ScreenKinds::ScreenKind kind, const QString &id) const;

signals:
    void registrationsChanged();

private:
    // The registrations, once the registrars waiting have run.
    const QHash<ScreenKind, Registration> &registrations() const;
    QHash<ScreenKind, Registration> &registrationsToChange();

    QHash<ScreenKind, Registration> m_registrations;
    mutable QList<std::function<void(ScreenRegistry &)>> m_registrars;
    mutable bool m_runningRegistrars = false;
};
