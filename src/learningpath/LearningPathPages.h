#pragma once

#include "shell/ScreenRegistry.h"

#include <QString>

// The learning-path screens this area builds for the screen registry.
namespace LearningPathPages {

// `learningPathData`, the screen that opens a path by id and owns its view model: "learningPathId",
// and the "copyLinkHost", "fromTodo" and "backBoolHome" its openers pass.
ScreenArguments dataArguments();
// `learningPathEnrolledMain`, the path page by id in its enrolled or un-enrolled form: "learningPathId",
// "isEnrolled", "backBool", "copyLinkHost", "initHasRun", and the path view model the host lends
// ("learningPathPreviewDetailVm"; without one the page makes its own).
ScreenArguments enrolledMainArguments();
// `learningPathUnEnrolledMain`, the path in its un-enrolled form only.
ScreenArguments unEnrolledMainArguments();

// Registers the three kinds; a refused open shows the deleted-path page.
void registerPathScreens(ScreenRegistry &registry);

// The path page by id as a push opens it: enrolled, with the app-wide view model.
ScreenOpen openEnrolledMain(qint64 learningPathId, bool isEnrolled);
// The screen that opens a path by id with its own view model: the to-do lists and the course's path
// sections pass `fromTodo` true, the cards and links false; a link passes its copy-link host.
ScreenOpen openData(qint64 learningPathId, const QString &copyLinkHost = QString(), bool fromTodo = false,
                    bool backBoolHome = false);
// The path in its un-enrolled form only.
ScreenOpen openUnEnrolledMain(qint64 learningPathId, const QString &copyLinkHost = QString());

} // namespace LearningPathPages
