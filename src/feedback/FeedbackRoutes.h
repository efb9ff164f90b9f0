#pragma once

#include "course/CourseDetail.h"
#include "shell/ScreenRegistry.h"

#include <QVariantList>

#include <optional>

// The feedback screens' openers: records in, an open of the registry out. They sit below every area,
// so any area (and the host) opens these screens through them; FeedbackPages registers the kinds with the
// same argument names.
namespace FeedbackRoutes {

// The names of the feedback kinds' arguments.
namespace Name {
inline constexpr QLatin1String sectionId("sectionId");
inline constexpr QLatin1String surveys("surveys");
inline constexpr QLatin1String courseDetails("courseDetails");
inline constexpr QLatin1String isActive("isActive");
inline constexpr QLatin1String isActiveFromFeed("isActiveFromFeed");
inline constexpr QLatin1String feedBackViewModel("feedBackViewModel");
inline constexpr QLatin1String showCompletionScreen("showCompletionScreen");
inline constexpr QLatin1String vm("vm");
inline constexpr QLatin1String containerViewModel("containerViewModel");
} // namespace Name

// The session check-in for the section `sectionId`.
ScreenOpen openAttendance(qint64 sectionId);
// The discussion list over its surveys (Survey records).
ScreenOpen openDiscussionList(const QVariantList &surveys);
// The course feedback flow for `courseDetails`, with the feedback state it reports to.
ScreenOpen openFlow(const CourseDetail &courseDetails, QObject *feedBackViewModel, bool isActive = false,
                    bool isActiveFromFeed = false);
// The player's feedback intro over the player's view models (`vm`, `containerViewModel`) and the
// feedback state; the course it is about, when the opener has it (else the player's).
ScreenOpen openIntro(QObject *vm, QObject *containerViewModel, QObject *feedBackViewModel,
                     bool showCompletionScreen, bool isActiveFromFeed,
                     const std::optional<CourseDetail> &courseDetails = std::nullopt);

} // namespace FeedbackRoutes
