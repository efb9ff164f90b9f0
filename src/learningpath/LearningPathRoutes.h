#pragma once

#include "shell/ScreenRegistry.h"

#include <QString>

// The learning-path screens' openers: records in, an open of the registry out. They sit below every
// area, so any area (and the host) opens a path through them; LearningPathPages registers the kinds
// with the same argument names.
namespace LearningPathRoutes {

// The names of the path kinds' arguments.
namespace Name {
inline constexpr QLatin1String learningPathId("learningPathId");
inline constexpr QLatin1String copyLinkHost("copyLinkHost");
inline constexpr QLatin1String fromTodo("fromTodo");
inline constexpr QLatin1String backBoolHome("backBoolHome");
inline constexpr QLatin1String isEnrolled("isEnrolled");
inline constexpr QLatin1String backBool("backBool");
inline constexpr QLatin1String initHasRun("initHasRun");
inline constexpr QLatin1String viewModel("learningPathPreviewDetailVm");
} // namespace Name

// The path page by id as a push opens it: enrolled, with the app-wide view model.
ScreenOpen openEnrolledMain(qint64 learningPathId, bool isEnrolled);
// The screen that opens a path by id with its own view model: the to-do lists and the course's path
// sections pass `fromTodo` true, the cards and links false; a link passes its copy-link host.
ScreenOpen openData(qint64 learningPathId, const QString &copyLinkHost = QString(), bool fromTodo = false,
                    bool backBoolHome = false);
// The path in its un-enrolled form only.
ScreenOpen openUnEnrolledMain(qint64 learningPathId, const QString &copyLinkHost = QString());

} // namespace LearningPathRoutes
