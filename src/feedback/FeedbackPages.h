#pragma once

#include "shell/ScreenRegistry.h"

#include <QVariantList>

// The screens of the feedback area that others reach through the screen registry.
namespace FeedbackPages {

// The session check-in (AttendanceMainView.qml) as the `attendanceMain` kind, given "sectionId".
void registerAttendance(ScreenRegistry &registry);
// The discussion list (DiscussionListView.qml) as the `discussionList` kind, given its "surveys"
// (a list of Survey records, empty when left out). No screen opens it.
void registerDiscussions(ScreenRegistry &registry);

ScreenOpen openAttendance(qint64 sectionId);
ScreenOpen openDiscussionList(const QVariantList &surveys);

} // namespace FeedbackPages
