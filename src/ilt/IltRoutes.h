#pragma once

#include "course/CourseDetail.h"
#include "home/HomeFeedRecords.h"
#include "ilt/ILTCourses.h"
#include "shell/ScreenRegistry.h"

// The instructor-led screens' openers: records in, an open of the registry out. They sit below every
// area, so any area (and the host) opens these screens through them; IltPages registers the kinds with
// the same argument names.
namespace IltRoutes {

// The names of the `iltMain` kind's arguments (the detail shares "viewModel" and "isFromFeedBack").
namespace EntryName {
inline constexpr QLatin1String course("iltCourse");
inline constexpr QLatin1String viewModel("viewModel");
inline constexpr QLatin1String fromFeedBack("isFromFeedBack");
inline constexpr QLatin1String copyLinkHost("copyLinkHost");
} // namespace EntryName

// The names of the `iltCourseDetailsEnrolled` kind's own arguments.
namespace EnrolledName {
inline constexpr QLatin1String courseDetails("courseDetails");
inline constexpr QLatin1String backBool("backBool");
inline constexpr QLatin1String activeFromFeed("isActiveFromFeed");
inline constexpr QLatin1String localizationVm("localizationVm");
} // namespace EnrolledName

// The names of the `iltCourse` and `iltFeedCard` kinds' arguments.
namespace ListName {
inline constexpr QLatin1String viewModel("viewModel");
inline constexpr QLatin1String hostState("hostState");
inline constexpr QLatin1String mainViewModel("mainViewModel");
inline constexpr QLatin1String feedCourse("feedCourse");
inline constexpr QLatin1String showShimmer("showShimmer");
} // namespace ListName

// Opens the entry on `course`.
ScreenOpen openEntry(const ILTCourses &course, bool isFromFeedBack = false);
// Opens the entry on the course a link names: a placeholder item of that id, and the link's host,
// which the landing checks.
ScreenOpen openEntryFromLink(qint64 courseId, const QString &copyLinkHost);
// The enrolled detail the entry shows, over the entry's detail view model (a CourseDetailViewModel)
// and the detail it loaded; the language model and the host's feedback state come lent.
ScreenOpen openEnrolledDetail(QObject *viewModel, const CourseDetail &courseDetails,
                              bool isFromFeedBack = false, bool backBool = false,
                              bool isActiveFromFeed = false);
// The Browse tab's instructor-led category over the root's list; the option state and main view model
// the cards' "more" buttons write.
ScreenOpen openBrowseList(QObject *viewModel, QObject *hostState = nullptr, QObject *mainViewModel = nullptr);
// The feed's card of an instructor-led course; the option state and main view model come lent from the
// host.
ScreenOpen openFeedCard(const FeedData &item, bool showShimmer = true);

} // namespace IltRoutes
