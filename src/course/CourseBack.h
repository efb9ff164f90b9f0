#pragma once

class AppState;
class SettingsStore;

// The back control of a self-paced course screen (before and after enrolment). The course list is
// told not to reload when it shows again. A course that arrived through a course-assignment or
// course-reminder push, or through a copied link, goes back to a freshly built root instead of the
// screen below: the pending target and the copy-link mark are cleared first, so the new root neither
// opens the course again nor treats the next course as a link arrival, and the new root skips its
// splash. The caller always closes its screen afterwards.
namespace CourseBack {

enum class Outcome {
    // Nothing to rebuild: the screen just closes.
    returned,
    rebuilt,
    // A rebuild was due but no root can be rebuilt (logged): the screen just closes.
    noRoot,
};

// Whether going back from a course opened under this state rebuilds the root.
bool rebuildsRoot(const AppState &state);

// Runs the back control's steps on `state` and the settings `store` (the process-wide ones when null).
Outcome goBack(AppState &state, SettingsStore *store = nullptr);

} // namespace CourseBack
