#pragma once

#include "base/BackRule.h"

class AppState;
class SettingsStore;

// The back control of a self-paced course screen (before and after enrolment), on the one back rule.
// A course that arrived through a course-assignment or course-reminder push, or through a copied link,
// goes back to a freshly built root instead of the screen below: the pending target and the copy-link
// mark are cleared first (only when the root is really rebuilt), so the new root neither opens the
// course again nor treats the next course as a link arrival. The caller always closes its screen
// afterwards.
namespace CourseBack {

using Outcome = BackRule::Outcome;

// The course screens' back, as data.
const BackRule::Kind &kind();

// Whether going back from a course opened under this state rebuilds the root.
bool rebuildsRoot(const AppState &state);

// Runs the back control's steps on `state` and the settings `store` (the process-wide ones when null).
Outcome goBack(AppState &state, SettingsStore *store = nullptr);

} // namespace CourseBack
