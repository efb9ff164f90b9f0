#pragma once

#include "app/UniversalLinkNavigation.h"
#include "shell/ScreenKinds.h"
#include "shell/ScreenRegistry.h"

#include <QJSEngine>
#include <QtQml/qqml.h>

// Screens see the screen kinds by name (ScreenKinds.ScreenKind.homeMain) and reach the process's screen
// registry as a singleton.
namespace ScreenKindsForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(ScreenKinds)
QML_NAMED_ELEMENT(ScreenKinds)
} // namespace ScreenKindsForeign

struct ScreenRegistrySingleton {
    Q_GADGET
    QML_FOREIGN(ScreenRegistry)
    QML_NAMED_ELEMENT(ScreenRegistry)
    QML_SINGLETON

public:
    static ScreenRegistry *create(QQmlEngine *, QJSEngine *)
    {
        ScreenRegistry *registry = &ScreenRegistry::shared();
        QJSEngine::setObjectOwnership(registry, QJSEngine::CppOwnership);
        return registry;
    }
};

// The root's link holder, which the signed-in host hands to its view.
struct UniversalLinkNavigationForeign {
    Q_GADGET
    QML_FOREIGN(UniversalLinkNavigation)
    QML_NAMED_ELEMENT(UniversalLinkNavigation)
    QML_UNCREATABLE("The root holds the incoming link")
};
