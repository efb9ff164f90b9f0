#include "feedback/FeedbackRoutes.h"

ScreenOpen FeedbackRoutes::openAttendance(qint64 sectionId)
{
    return {ScreenKind::attendanceMain, {{Name::sectionId, sectionId}}};
}

ScreenOpen FeedbackRoutes::openDiscussionList(const QVariantList &surveys)
{
    return {ScreenKind::discussionList, {{Name::surveys, surveys}}};
}

ScreenOpen FeedbackRoutes::openFlow(const CourseDetail &courseDetails, QObject *feedBackViewModel,
                                    bool isActive, bool isActiveFromFeed)
{
    return {ScreenKind::feedBackShareMain,
            {{Name::courseDetails, QVariant::fromValue(courseDetails)},
             {Name::feedBackViewModel, QVariant::fromValue(feedBackViewModel)},
             {Name::isActive, isActive},
             {Name::isActiveFromFeed, isActiveFromFeed}}};
}

ScreenOpen FeedbackRoutes::openIntro(QObject *vm, QObject *containerViewModel, QObject *feedBackViewModel,
                                     bool showCompletionScreen, bool isActiveFromFeed,
                                     const std::optional<CourseDetail> &courseDetails)
{
    QVariantMap arguments{{Name::isActive, true},
                          {Name::showCompletionScreen, showCompletionScreen},
                          {Name::isActiveFromFeed, isActiveFromFeed},
                          {Name::vm, QVariant::fromValue(vm)},
                          {Name::containerViewModel, QVariant::fromValue(containerViewModel)},
                          {Name::feedBackViewModel, QVariant::fromValue(feedBackViewModel)}};
    if (courseDetails)
        arguments.insert(Name::courseDetails, QVariant::fromValue(*courseDetails));
    return {ScreenKind::feedBackShare, arguments};
}
