#pragma once

#include "home/HomeFeedRecords.h"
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
inline constexpr QLatin1String browseLearningPathVm("browseLearningPathVm");
inline constexpr QLatin1String feedLearningPath("feedLearningPath");
inline constexpr QLatin1String hostState("hostState");
inline constexpr QLatin1String mainViewModel("mainViewModel");
inline constexpr QLatin1String showShimmer("showShimmer");
} // namespace Name

// The path page by id as a push opens it: enrolled, with the app-wide view model.
ScreenOpen openEnrolledMain(qint64 learningPathId, bool isEnrolled);
// The screen that opens a path by id with its own view model: the to-do lists and the course's path
// sections pass `fromTodo` true, the cards and links false; a link passes its copy-link host.
ScreenOpen openData(qint64 learningPathId, const QString &copyLinkHost = QString(), bool fromTodo = false,
                    bool backBoolHome = false);
// The path in its un-enrolled form only.
ScreenOpen openUnEnrolledMain(qint64 learningPathId, const QString &copyLinkHost = QString());

// The Browse tab's learning-path category over the root's list (a BrowseLearningPathViewModel); the
// option state and main view model the cards write.
ScreenOpen openMain(QObject *learningPaths, QObject *hostState = nullptr, QObject *mainViewModel = nullptr);
// The feed's learning-path card, its picture shimmering until it loads; the option state and main view
// model come lent from the host.
ScreenOpen openFeedCard(const FeedData &item, bool showShimmer = true);

} // namespace LearningPathRoutes
