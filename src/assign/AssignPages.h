#pragma once

#include "shell/ScreenRegistry.h"

// The registration of the three assign sheets (`assignCourseMain`, `assignEventMain`,
// `assignSnippetMain`), with the argument names of their openers (AssignScreens) and the owner's view
// model, lent as "assignTodoVm".
namespace AssignPages {

ScreenArguments courseArguments();
ScreenArguments eventArguments();
ScreenArguments snippetArguments();
void registerAssignSheets(ScreenRegistry &registry);

} // namespace AssignPages
