#pragma once

#include "base/BackRule.h"

class AppState;
class SettingsStore;

// The back control of an open book, on the one back rule. A book reached through a course-assignment
// push or a copied link goes back to a freshly built root: the pending target and the copy-link mark
// are cleared first, only when the root is really rebuilt. Without a root to rebuild the book only
// closes (logged). The caller always closes the book afterwards.
namespace BookBack {

using Outcome = BackRule::Outcome;

// The book's back, as data.
const BackRule::Kind &kind();

bool rebuildsRoot(const AppState &state);
Outcome goBack(AppState &state, SettingsStore *store = nullptr);

} // namespace BookBack
