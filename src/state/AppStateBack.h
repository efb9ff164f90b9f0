#pragma once

#include "base/BackRule.h"

class AppState;
class SettingsStore;

// The one back rule on the app's state: the entry is the state's pending push kind and copy-link
// mark, and the marks cleared are the pending course, the push kind and the copy-link mark.
namespace AppStateBack {

BackRule::Entry entryOf(const AppState &state);
BackRule::Outcome leave(const BackRule::Kind &kind, AppState &state, SettingsStore *store = nullptr);
// The same, clearing the pending instructor-led course too (the instructor-led course screens).
BackRule::Outcome leaveClearingIltCourse(const BackRule::Kind &kind, AppState &state,
                                         SettingsStore *store = nullptr);
// The same, clearing every pending push target a to-do screen may have been opened for (the
// announcement, the event to-do and the activity too): the to-do detail screens.
BackRule::Outcome leaveClearingTodoTargets(const BackRule::Kind &kind, AppState &state,
                                           SettingsStore *store = nullptr);

} // namespace AppStateBack
