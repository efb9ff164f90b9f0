#pragma once

#include "app/NotificationData.h"

#include <optional>

class AppState;

// Where a push leads: the kind goes to AppState's fromPush and one target into its slots, as a rule
// table says per kind. Each slot is set to the push's target, cleared, or left as it is.
namespace PushRouting {

enum class Action { keep, clear, set };

struct Plan {
    Action course = Action::keep;
    Action todoEvent = Action::keep;
    Action learningPathId = Action::keep;
    Action announcementId = Action::keep;
    Action activityId = Action::keep;
    Action iltCourses = Action::keep;
    bool operator==(const Plan &) const = default;
};

// The row of the table for a kind; userStored and the course type matter only for the kinds whose
// target needs a signed-in learner.
Plan planFor(NotificationType type, bool userStored, const std::optional<QString> &courseType);

// An id as pushes write it: decimal digits with an optional sign. Missing counts as 0; anything else
// is no number.
std::optional<qint64> parseId(const std::optional<QString> &text);

// Writes the kind and the targets of the push into the state and flips loginChanged. The root is not
// rebuilt here.
void apply(const NotificationData &data, bool userStored, AppState &state);

} // namespace PushRouting
