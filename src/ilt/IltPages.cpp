#include "ilt/IltPages.h"

#include "course/CourseDetailViewModel.h"
#include "ilt/IltRoutes.h"

#include <QUrl>

using namespace IltRoutes;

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

QVariantMap IltScreens::entry(const QVariant &course, bool isFromFeedBack)
{
    // Anything but a list item is handed as it is, and the registry refuses the open.
    if (course.metaType() != QMetaType::fromType<ILTCourses>())
        return {{EntryName::course, course}, {EntryName::fromFeedBack, isFromFeedBack}};
    return IltRoutes::openEntry(course.value<ILTCourses>(), isFromFeedBack).arguments;
}

QVariantMap IltScreens::enrolledDetail(CourseDetailViewModel *viewModel, const QVariant &courseDetails,
                                       bool isFromFeedBack, bool backBool, bool isActiveFromFeed)
{
    QVariantMap arguments =
        IltRoutes::openEnrolledDetail(viewModel, CourseDetail(), isFromFeedBack, backBool, isActiveFromFeed)
            .arguments;
    // The detail as the entry holds it.
    arguments.insert(EnrolledName::courseDetails, courseDetails);
    return arguments;
}

QVariantMap IltScreens::browseList(QObject *viewModel, QObject *hostState, QObject *mainViewModel)
{
    return IltRoutes::openBrowseList(viewModel, hostState, mainViewModel).arguments;
}

QVariantMap IltScreens::feedCard(const QVariant &item, bool showShimmer)
{
    if (item.metaType() != QMetaType::fromType<FeedData>())
        return {{ListName::feedCourse, item}, {ListName::showShimmer, showShimmer}};
    return IltRoutes::openFeedCard(item.value<FeedData>(), showShimmer).arguments;
}
