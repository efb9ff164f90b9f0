#pragma once

#include "ilt/ILTCourses.h"
#include "shell/ScreenRegistry.h"

// The instructor-led course screens this area builds for the screen registry.
namespace IltPages {

// The arguments of the `iltMain` kind: the list item ("iltCourse", an ILTCourses), and optionally the
// course detail view model ("viewModel"), whether the course was reached from the feedback flow
// ("isFromFeedBack") and the copy link's host ("copyLinkHost", checked by the landing).
ScreenArguments entryArguments();

// Registers the entry (ILTMainView.qml) as the `iltMain` kind, the destination of the browse list's
// cards, the landing's "iltCourse" links, pushes, learning-path items and to-do entries. A refused
// open shows the deleted-course page.
void registerEntry(ScreenRegistry &registry);

// Opens the entry on `course`.
ScreenOpen openEntry(const ILTCourses &course, bool isFromFeedBack = false);

} // namespace IltPages
