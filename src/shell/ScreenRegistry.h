#pragma once

#include "shell/ScreenKinds.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

// Which QML component stands for each screen kind, with the names of the arguments it takes. The
// area that builds a screen registers it; tests register doubles. The screens ask for a kind's
// component (ScreenLoader); a kind without one shows the unregistered-screen page, which names the
// kind and the id it was opened for and offers a way back.
class ScreenRegistry : public QObject {
    Q_OBJECT

public:
    struct Registration {
        QUrl component;
        // The arguments the screen takes, by name: the opener hands in exactly these.
        QStringList arguments;
    };

    explicit ScreenRegistry(QObject *parent = nullptr);

    // The process-wide registry: the one installed by setShared(), else the program's own.
    static ScreenRegistry &shared();
    // The caller keeps ownership; nullptr goes back to the program's own.
    static void setShared(ScreenRegistry *instance);

    // Registers (or replaces) the component of a kind. Invokable so that tours and screen tests can
    // register doubles.
    Q_INVOKABLE void registerKind(ScreenKinds::ScreenKind kind, const QUrl &component,
                                  const QStringList &arguments = {});
    Q_INVOKABLE void unregisterKind(ScreenKinds::ScreenKind kind);

    Q_INVOKABLE bool isRegistered(ScreenKinds::ScreenKind kind) const;
    // The component of a kind; empty when none is registered.
    Q_INVOKABLE QUrl component(ScreenKinds::ScreenKind kind) const;
    Q_INVOKABLE QStringList arguments(ScreenKinds::ScreenKind kind) const;
    // The arguments of `given` that the kind takes; a named argument missing from `given` is logged.
    Q_INVOKABLE QVariantMap argumentsFor(ScreenKinds::ScreenKind kind, const QVariantMap &given) const;
    Q_INVOKABLE QString kindName(ScreenKinds::ScreenKind kind) const;

    // Writes the log line of a kind that was opened without a registered component.
    Q_INVOKABLE void reportUnregistered(ScreenKinds::ScreenKind kind, const QString &id) const;

signals:
    void registrationsChanged();

private:
    QHash<ScreenKind, Registration> m_registrations;
};
