#pragma once

#include "base/MainTabBarItem.h"
#include "kit/Console.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class SettingsStore;

// The back control of a screen that a push or a copied link may have opened, one rule for every such
// screen. Leaving always tells the course list not to reload when it shows again. A screen opened by
// one of its kind's pushes (or, where the kind says so, by a copied link) goes back to a freshly built
// root: "disableSplash" is written just before the rebuild, so that root skips its splash. Any other
// screen closes, or, where its kind names a tab, switches the main tab instead. Every leave prints one
// line under the kind's area. The caller closes its screen after a pop or a rebuild.
namespace BackRule {

enum class Outcome {
    // The screen closes: nothing to rebuild, or a rebuild was due but there is no root to rebuild.
    pop,
    rebuildRoot,
    selectTab,
};

// When the screen's pending marks (the push target, the copy-link mark, …) are cleared: only when a
// root is really rebuilt, or as soon as a rebuild is due, even without a root to rebuild.
enum class Clears { onRebuild, whenDue };

// A screen kind's back, as data.
struct Kind {
    // Where the leave's line goes, and how it names the screen ("course screen").
    Console::Area area = lcBase;
    QString screen;
    // The push kinds whose screens go back to a rebuilt root.
    QStringList rebuildingPushes;
    // Whether a screen opened from a copied link does too.
    bool copyLinkRebuilds = false;
    Clears clears = Clears::onRebuild;
    // Set: a screen with nothing to rebuild switches to this main tab instead of closing.
    std::optional<MainTabBarItem> tab;
};

// How the screen was reached (the app's pending push kind and copy-link mark).
struct Entry {
    std::optional<QString> fromPush;
    bool fromCopyLink = false;
};

// Whether leaving a screen of `kind` reached by `entry` rebuilds the root (when there is one).
bool rebuildsRoot(const Kind &kind, const Entry &entry);

// Runs the rule: stores "disableCourseListReload", calls `clearMarks` when the kind's Clears says so,
// and rebuilds the root, switches the tab or does neither. `store` null: the process-wide settings.
Outcome leave(const Kind &kind, const Entry &entry, const std::function<void()> &clearMarks,
              SettingsStore *store = nullptr);

} // namespace BackRule
