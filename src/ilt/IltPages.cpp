#include "ilt/IltPages.h"

#include "course/CourseDetailViewModel.h"

#include "home/HomeFeedRecords.h"

#include <QUrl>

namespace {

namespace EntryName {
constexpr QLatin1String course("iltCourse");
constexpr QLatin1String viewModel("viewModel");
constexpr QLatin1String fromFeedBack("isFromFeedBack");
constexpr QLatin1String copyLinkHost("copyLinkHost");
} // namespace EntryName

namespace ListName {
constexpr QLatin1String viewModel("viewModel");
constexpr QLatin1String hostState("hostState");
constexpr QLatin1String mainViewModel("mainViewModel");
constexpr QLatin1String feedCourse("feedCourse");
constexpr QLatin1String showShimmer("showShimmer");
} // namespace ListName

} // namespace

ScreenArguments IltPages::entryArguments()
{
    using Need = ScreenArgument::Need;
    return {ScreenArgument::of<ILTCourses>(EntryName::course),
            ScreenArgument::of<CourseDetailViewModel *>(EntryName::viewModel, Need::optional),
            ScreenArgument::of<bool>(EntryName::fromFeedBack, Need::optional),
            ScreenArgument::of<QString>(EntryName::copyLinkHost, Need::optional)};
}

void IltPages::registerEntry(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::iltMain, QUrl(QStringLiteral("qrc:/Velmora/ILTMainView.qml")),
                          entryArguments(), QUrl(QStringLiteral("qrc:/Velmora/ErrorDeletedCourse.qml")));
    registry.registerKind(ScreenKind::iltCourseDetailsEnrolled,
                          QUrl(QStringLiteral("qrc:/Velmora/ILTCourseDetailsEnrolledView.qml")),
                          enrolledArguments());
    registry.registerKind(ScreenKind::iltCourse, QUrl(QStringLiteral("qrc:/Velmora/ILTCourseView.qml")),
                          browseArguments());
    registry.registerKind(ScreenKind::iltFeedCard, QUrl(QStringLiteral("qrc:/Velmora/ILTFeedCardView.qml")),
                          feedCardArguments());
}

ScreenArguments IltPages::enrolledArguments()
{
    using Need = ScreenArgument::Need;
    return {ScreenArgument::of<CourseDetailViewModel *>(EntryName::viewModel),
            ScreenArgument::anyValue(QStringLiteral("courseDetails")),
            ScreenArgument::of<bool>(EntryName::fromFeedBack, Need::optional),
            ScreenArgument::of<bool>(QStringLiteral("backBool"), Need::optional),
            ScreenArgument::of<bool>(QStringLiteral("isActiveFromFeed"), Need::optional),
            ScreenArgument::of<QObject *>(QStringLiteral("localizationVm"), Need::optional)};
}

ScreenArguments IltPages::browseArguments()
{
    using Need = ScreenArgument::Need;
    return {ScreenArgument::of<QObject *>(ListName::viewModel),
            ScreenArgument::of<QObject *>(ListName::hostState, Need::optional),
            ScreenArgument::of<QObject *>(ListName::mainViewModel, Need::optional)};
}

ScreenArguments IltPages::feedCardArguments()
{
    using Need = ScreenArgument::Need;
    return {ScreenArgument::of<FeedData>(ListName::feedCourse),
            ScreenArgument::of<QObject *>(ListName::hostState, Need::optional),
            ScreenArgument::of<QObject *>(ListName::mainViewModel, Need::optional),
            ScreenArgument::of<bool>(ListName::showShimmer, Need::optional)};
}

ScreenOpen IltPages::openEntry(const ILTCourses &course, bool isFromFeedBack)
{
    return {ScreenKind::iltMain,
            {{EntryName::course, QVariant::fromValue(course)}, {EntryName::fromFeedBack, isFromFeedBack}}};
}
