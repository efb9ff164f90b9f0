#pragma once

class AppState;
class SettingsStore;

// The back control of an open book. The course list is told not to reload when it shows again. A
// book reached through a course-assignment push or a copied link goes back to a freshly built root:
// the pending target and the copy-link mark are cleared first, and only a root that is really
// rebuilt skips its splash. Without a root to rebuild the book only closes (logged). The caller
// always closes the book afterwards.
namespace BookBack {

enum class Outcome { returned, rebuilt, noRoot };

bool rebuildsRoot(const AppState &state);
Outcome goBack(AppState &state, SettingsStore *store = nullptr);

} // namespace BookBack
