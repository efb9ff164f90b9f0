#pragma once

#include "course/Secondary.h"
#include "shell/ScreenRegistry.h"

// The course player's assignment page, TestView.qml, is the `test` kind (the player's name for the
// page of an assignment item).
namespace AssignmentPages {

// The arguments PageHolder lends it: "secondary" (the item), "assignmentViewModel", "vm" (the player),
// "isFromILT", "toastFlag", "isHidden" and "questionHeight"; all but the item may be left out.
ScreenArguments testArguments();
// Registers TestView.qml as the `test` kind.
void registerAssignmentPage(ScreenRegistry &registry);

} // namespace AssignmentPages
