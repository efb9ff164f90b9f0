#pragma once

#include "shell/ScreenRegistry.h"
#include "topic/TopicLandingSelector.h"
#include "topic/TopicRecords.h"

#include <QObject>
#include <QString>

#include <optional>

// The topic screens' openers: the page of one tag and its six tabs. They sit below every area, so any
// tag chip opens the page through them; TopicPages registers the kinds with the same argument names.
namespace TopicRoutes {

// The names of the topic kinds' arguments.
namespace Name {
inline constexpr QLatin1String tagTitle("tagTitle");
inline constexpr QLatin1String selectedTag("selectedTag");
inline constexpr QLatin1String topicLandingData("topicLandingData");
inline constexpr QLatin1String mainViewModel("mainViewModel");
// The tabs': the list (or the summary) view model, the tag, the tab's own flag, the page's option
// state and the page itself (its header flag, subscription and selected tag).
inline constexpr QLatin1String viewModel("viewModel");
inline constexpr QLatin1String tagName("tagName");
inline constexpr QLatin1String isSnippetPresent("isSnippetPresent");
inline constexpr QLatin1String isEventPresent("isEventPresent");
inline constexpr QLatin1String isCoursePresent("isCoursePresent");
inline constexpr QLatin1String isLearningPathPresent("isLearningPathPresent");
inline constexpr QLatin1String isBookPresent("isBookPresent");
inline constexpr QLatin1String optionState("optionState");
inline constexpr QLatin1String topicPage("topicPage");
} // namespace Name

// The page of the tag `tagTitle`; the chip's selected tag goes with it, and a summary the opener has.
ScreenOpen openTopic(const QString &tagTitle, const QString &selectedTag,
                     const std::optional<TopicLandingData> &summary = std::nullopt);

// The kind that shows a tab.
ScreenKind tabKind(TopicLandingSelector tab);
// The name of a tab's own flag; empty for the summary tab, which has none.
QString presentFlagName(TopicLandingSelector tab);
// A tab of a topic page: its view model (the summary's for `all`, else the kind's list), the tag, the
// tab's flag (none for `all`), the page's option state and the page.
ScreenOpen openTab(TopicLandingSelector tab, QObject *viewModel, const QString &tagName, QObject *optionState,
                   QObject *topicPage = nullptr, bool present = false);

} // namespace TopicRoutes
