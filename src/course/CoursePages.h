#pragma once

class ScreenRegistry;

// The course screens this area builds for the screen registry.
namespace CoursePages {

// Registers the self-paced course entry (SelfPacedMainView.qml) as the `selfPacedMain` kind, the
// course destination of pushes and links; it takes the course as "selfPacedCourse".
void registerEntry(ScreenRegistry &registry);

} // namespace CoursePages
