#include "ilt/IltRoutes.h"

ScreenOpen IltRoutes::openEntry(const ILTCourses &course, bool isFromFeedBack)
{
    return {ScreenKind::iltMain,
            {{EntryName::course, QVariant::fromValue(course)}, {EntryName::fromFeedBack, isFromFeedBack}}};
}

ScreenOpen IltRoutes::openEntryFromLink(qint64 courseId, const QString &copyLinkHost)
{
    ScreenOpen open = openEntry(ILTCourses::placeholder(courseId));
    open.arguments.insert(EntryName::copyLinkHost, copyLinkHost);
    return open;
}

ScreenOpen IltRoutes::openEnrolledDetail(QObject *viewModel, const CourseDetail &courseDetails,
                                         bool isFromFeedBack, bool backBool, bool isActiveFromFeed)
{
    return {ScreenKind::iltCourseDetailsEnrolled,
            {{EntryName::viewModel, QVariant::fromValue(viewModel)},
             {EnrolledName::courseDetails, QVariant::fromValue(courseDetails)},
             {EntryName::fromFeedBack, isFromFeedBack},
             {EnrolledName::backBool, backBool},
             {EnrolledName::activeFromFeed, isActiveFromFeed}}};
}

ScreenOpen IltRoutes::openBrowseList(QObject *viewModel, QObject *hostState, QObject *mainViewModel)
{
    return {ScreenKind::iltCourse,
            {{ListName::viewModel, QVariant::fromValue(viewModel)},
             {ListName::hostState, QVariant::fromValue(hostState)},
             {ListName::mainViewModel, QVariant::fromValue(mainViewModel)}}};
}

ScreenOpen IltRoutes::openFeedCard(const FeedData &item, bool showShimmer)
{
    return {ScreenKind::iltFeedCard,
            {{ListName::feedCourse, QVariant::fromValue(item)}, {ListName::showShimmer, showShimmer}}};
}
