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
// Also registers the enrolled detail (ILTCourseDetailsEnrolledView.qml) as `iltCourseDetailsEnrolled`,
// the Browse tab's instructor-led category (ILTCourseView.qml) as `iltCourse` and the
// feed's instructor-led card (ILTFeedCardView.qml) as `iltFeedCard`.
void registerEntry(ScreenRegistry &registry);

// The `iltCourseDetailsEnrolled` kind, which the entry shows for an enrolled learner: the entry's
// detail view model ("viewModel"), the detail it loaded ("courseDetails"), and optionally the
// from-feedback, back and feed flags and the language model the bar's capsule raises.
ScreenArguments enrolledArguments();

// The `iltCourse` kind: the root's list view model ("viewModel"), and the host's option state
// ("hostState") and main view model ("mainViewModel") the cards' "more" buttons write.
ScreenArguments browseArguments();
// The `iltFeedCard` kind: the feed item ("feedCourse"), the option state as above, and whether the
// picture's shimmer starts shown ("showShimmer", true by default).
ScreenArguments feedCardArguments();

// Opens the entry on `course`.
ScreenOpen openEntry(const ILTCourses &course, bool isFromFeedBack = false);

} // namespace IltPages
