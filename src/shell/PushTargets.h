#pragma once

#include "shell/ScreenKinds.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <optional>

class AppState;

// The screen the signed-in host pushes for the pending targets of the navigation state: the first
// one set, in the order course, announcement, to-do event, learning path, activity, instructor-led
// course. A target is pushed once when it becomes the first pending one (its set edge); a re-layout
// never pushes again. The pushed screen asks to be dismissed and the host pops it without clearing
// the target, which then is not pushed again until it is cleared and set anew. A target cleared
// elsewhere pops its screen; the next pending one, if any, takes over.
class PushTargets : public QObject {
    Q_OBJECT

public:
    struct Target {
        ScreenKind kind;
        // The target's id as text, for the unregistered-screen page and for telling targets apart.
        QString identifier;
        // What the host hands the screen, by argument name.
        QVariantMap arguments;

        bool operator==(const Target &other) const
        {
            return kind == other.kind && identifier == other.identifier;
        }
    };

    explicit PushTargets(AppState &state, QObject *parent = nullptr);

    // The first pending target, if any.
    static std::optional<Target> firstPending(const AppState &state);

    // The target whose screen is pushed now, if any.
    const std::optional<Target> &shown() const { return m_shown; }
    bool isOnScreen() const { return m_onScreen; }

    // Looks at the targets again: pushes on a set edge and pops a screen whose target went. The host
    // calls it once when it is laid out; the targets' changes call it after that.
    void update();
    // The pushed screen asked to go: the host popped it; its target stays set.
    void dismissed();

signals:
    void pushRequested(ScreenKinds::ScreenKind kind, const QString &identifier, const QVariantMap &arguments);
    void popRequested();

private:
    AppState &m_state;
    std::optional<Target> m_shown;
    bool m_onScreen = false;
};
