#include "ilt/IltPages.h"

#include "course/CourseDetailViewModel.h"

#include <QUrl>

namespace {

namespace EntryName {
constexpr QLatin1String course("iltCourse");
constexpr QLatin1String viewModel("viewModel");
constexpr QLatin1String fromFeedBack("isFromFeedBack");
constexpr QLatin1String copyLinkHost("copyLinkHost");
} // namespace EntryName

namespace EnrolledName {
constexpr QLatin1String courseDetails("courseDetails");
constexpr QLatin1String backBool("backBool");
constexpr QLatin1String activeFromFeed("isActiveFromFeed");
constexpr QLatin1String localizationVm("localizationVm");
} // namespace EnrolledName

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
            ScreenArgument::anyValue(EnrolledName::courseDetails),
            ScreenArgument::of<bool>(EntryName::fromFeedBack, Need::optional),
            ScreenArgument::of<bool>(EnrolledName::backBool, Need::optional),
            ScreenArgument::of<bool>(EnrolledName::activeFromFeed, Need::optional),
            ScreenArgument::of<QObject *>(EnrolledName::localizationVm, Need::optional)};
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

ScreenOpen IltPages::openEnrolledDetail(CourseDetailViewModel *viewModel, const CourseDetail &courseDetails,
                                        bool isFromFeedBack, bool backBool, bool isActiveFromFeed)
{
    return {ScreenKind::iltCourseDetailsEnrolled,
            {{EntryName::viewModel, QVariant::fromValue(viewModel)},
             {EnrolledName::courseDetails, QVariant::fromValue(courseDetails)},
             {EntryName::fromFeedBack, isFromFeedBack},
             {EnrolledName::backBool, backBool},
             {EnrolledName::activeFromFeed, isActiveFromFeed}}};
}

ScreenOpen IltPages::openBrowseList(QObject *viewModel, QObject *hostState, QObject *mainViewModel)
{
    return {ScreenKind::iltCourse,
            {{ListName::viewModel, QVariant::fromValue(viewModel)},
             {ListName::hostState, QVariant::fromValue(hostState)},
             {ListName::mainViewModel, QVariant::fromValue(mainViewModel)}}};
}

ScreenOpen IltPages::openFeedCard(const FeedData &item, bool showShimmer)
{
    return {ScreenKind::iltFeedCard,
            {{ListName::feedCourse, QVariant::fromValue(item)}, {ListName::showShimmer, showShimmer}}};
}

QVariantMap IltScreens::entry(const QVariant &course, bool isFromFeedBack)
{
    // Anything but a list item is handed as it is, and the registry refuses the open.
    if (course.metaType() != QMetaType::fromType<ILTCourses>())
        return {{EntryName::course, course}, {EntryName::fromFeedBack, isFromFeedBack}};
    return IltPages::openEntry(course.value<ILTCourses>(), isFromFeedBack).arguments;
}

QVariantMap IltScreens::enrolledDetail(CourseDetailViewModel *viewModel, const QVariant &courseDetails,
                                       bool isFromFeedBack, bool backBool, bool isActiveFromFeed)
{
    QVariantMap arguments =
        IltPages::openEnrolledDetail(viewModel, CourseDetail(), isFromFeedBack, backBool, isActiveFromFeed)
            .arguments;
    // The detail as the entry holds it.
    arguments.insert(EnrolledName::courseDetails, courseDetails);
    return arguments;
}

QVariantMap IltScreens::browseList(QObject *viewModel, QObject *hostState, QObject *mainViewModel)
{
    return IltPages::openBrowseList(viewModel, hostState, mainViewModel).arguments;
}

QVariantMap IltScreens::feedCard(const QVariant &item, bool showShimmer)
{
    if (item.metaType() != QMetaType::fromType<FeedData>())
        return {{ListName::feedCourse, item}, {ListName::showShimmer, showShimmer}};
    return IltPages::openFeedCard(item.value<FeedData>(), showShimmer).arguments;
}
