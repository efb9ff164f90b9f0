#pragma once

#include "shell/ScreenRegistry.h"

#include <QObject>

// A tour step's stand-in screen for a kind (TourScreenDouble.qml, which names the kind, or a stand-in
// of the step's own with the kind's arguments), registered for as long as the step's scene lives. The
// kind's own registration, if it had one, comes back when the scene goes, so later steps show the real
// screen.
class TourScreenDouble : public QObject {
public:
    TourScreenDouble(ScreenKind kind, QObject *owner)
        : QObject(owner), m_kind(kind), m_previous(ScreenRegistry::shared().registration(kind))
    {
        ScreenRegistry::shared().registerKind(kind, QUrl(QStringLiteral("qrc:/Velmora/TourScreenDouble.qml")),
                                              {QStringLiteral("kindName")});
    }
    TourScreenDouble(ScreenKind kind, const QUrl &component, const ScreenArguments &arguments, QObject *owner)
        : QObject(owner), m_kind(kind), m_previous(ScreenRegistry::shared().registration(kind))
    {
        ScreenRegistry::shared().registerKind(kind, component, arguments);
    }
    ~TourScreenDouble() override
    {
        if (m_previous)
            ScreenRegistry::shared().registerKind(m_kind, *m_previous);
        else
            ScreenRegistry::shared().unregisterKind(m_kind);
    }

private:
    ScreenKind m_kind;
    std::optional<ScreenRegistry::Registration> m_previous;
};
