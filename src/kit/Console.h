#pragma once

#include <QLoggingCategory>
#include <QString>

#include <functional>

// Console tracing: each line belongs to the area that prints it and goes to that area's Qt logging
// category ("velmora.<area>", at debug level). Every area is off by default, so a normal run prints
// nothing; QT_LOGGING_RULES="velmora.*=true" (or "velmora.course=true" for one area) shows the lines
// on standard error under their category.
Q_DECLARE_LOGGING_CATEGORY(lcAnnouncement)
Q_DECLARE_LOGGING_CATEGORY(lcApi)
Q_DECLARE_LOGGING_CATEGORY(lcApp)
Q_DECLARE_LOGGING_CATEGORY(lcAssessment)
Q_DECLARE_LOGGING_CATEGORY(lcAssign)
Q_DECLARE_LOGGING_CATEGORY(lcAuth)
Q_DECLARE_LOGGING_CATEGORY(lcBase)
Q_DECLARE_LOGGING_CATEGORY(lcBook)
Q_DECLARE_LOGGING_CATEGORY(lcBrowse)
Q_DECLARE_LOGGING_CATEGORY(lcControls)
Q_DECLARE_LOGGING_CATEGORY(lcCourse)
Q_DECLARE_LOGGING_CATEGORY(lcEvent)
Q_DECLARE_LOGGING_CATEGORY(lcFeedback)
Q_DECLARE_LOGGING_CATEGORY(lcFilter)
Q_DECLARE_LOGGING_CATEGORY(lcHome)
Q_DECLARE_LOGGING_CATEGORY(lcIlt)
Q_DECLARE_LOGGING_CATEGORY(lcJournal)
Q_DECLARE_LOGGING_CATEGORY(lcKit)
Q_DECLARE_LOGGING_CATEGORY(lcLearningPath)
Q_DECLARE_LOGGING_CATEGORY(lcLocalisation)
Q_DECLARE_LOGGING_CATEGORY(lcMedia)
Q_DECLARE_LOGGING_CATEGORY(lcPlayer)
Q_DECLARE_LOGGING_CATEGORY(lcProfile)
Q_DECLARE_LOGGING_CATEGORY(lcSearch)
Q_DECLARE_LOGGING_CATEGORY(lcShell)
Q_DECLARE_LOGGING_CATEGORY(lcSnippet)
Q_DECLARE_LOGGING_CATEGORY(lcState)
Q_DECLARE_LOGGING_CATEGORY(lcTodo)
Q_DECLARE_LOGGING_CATEGORY(lcTopic)
Q_DECLARE_LOGGING_CATEGORY(lcUi)
Q_DECLARE_LOGGING_CATEGORY(lcViewers)

namespace Console {
// An area's category, as Q_DECLARE_LOGGING_CATEGORY declares it: Console::print(lcCourse, line).
using Area = const QLoggingCategory &(*)();
// Writes the line under the area's category, when that category is on; nothing otherwise.
void print(Area area, const QString &line);
using Sink = std::function<void(const QString &line)>;
// Replaces where the lines of the areas that are on go (tests read them here); an empty sink puts
// Qt's logging back.
void setSink(Sink sink);
} // namespace Console
