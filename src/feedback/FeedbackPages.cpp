#include "feedback/FeedbackPages.h"

#include "feedback/CourseFeedbackEntry.h"
#include "feedback/FeedBackPageRules.h"
#include "feedback/FeedBackViewModel.h"
#include "feedback/FeedbackRoutes.h"
#include "feedback/FeedbackState.h"
#include "player/ContainerViewModel.h"

#include <QUrl>

using namespace FeedbackRoutes;

void FeedbackPages::registerAttendance(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::attendanceMain,
                          QUrl(QStringLiteral("qrc:/Velmora/AttendanceMainView.qml")),
                          {ScreenArgument::of<qint64>(Name::sectionId)});
}

void FeedbackPages::registerDiscussions(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::discussionList,
                          QUrl(QStringLiteral("qrc:/Velmora/DiscussionListView.qml")),
                          {ScreenArgument::of<QVariantList>(Name::surveys, ScreenArgument::Need::optional)});
}

void FeedbackPages::registerFeedback(ScreenRegistry &registry)
{
    using Need = ScreenArgument::Need;
    registry.registerKind(ScreenKind::feedBackShareMain,
                          QUrl(QStringLiteral("qrc:/Velmora/FeedBackShareMainView.qml")),
                          {ScreenArgument::anyValue(Name::courseDetails, Need::required),
                           ScreenArgument::of<FeedBackViewModel *>(Name::feedBackViewModel),
                           ScreenArgument::of<bool>(Name::isActive, Need::optional),
                           ScreenArgument::of<bool>(Name::isActiveFromFeed, Need::optional)});
    // The player and the test screen hand the intro their page arguments; it takes what it needs.
    registry.registerKind(ScreenKind::feedBackShare,
                          QUrl(QStringLiteral("qrc:/Velmora/FeedBackShareView.qml")),
                          {ScreenArgument::of<bool>(Name::isActive, Need::optional),
                           ScreenArgument::anyValue(Name::showCompletionScreen),
                           ScreenArgument::of<bool>(Name::isActiveFromFeed, Need::optional),
                           ScreenArgument::anyValue(Name::courseDetails),
                           ScreenArgument::of<ContainerViewModel *>(Name::vm, Need::optional),
                           ScreenArgument::of<ContainerViewModel *>(Name::containerViewModel, Need::optional),
                           ScreenArgument::of<FeedbackState *>(Name::feedBackViewModel, Need::optional)});
}

QVariant FeedbackScreens::courseDetailsOf(QObject *source)
{
    return FeedBackPageRules::courseDetailsOf(source);
}

bool FeedbackScreens::offersFeedbackCard(const QVariant &courseDetails)
{
    return CourseFeedbackEntry::offersCard(courseDetails);
}

QVariantMap FeedbackScreens::flow(const QVariant &courseDetails, QObject *feedBackViewModel, bool isActive,
                                  bool isActiveFromFeed)
{
    QVariantMap arguments =
        FeedbackRoutes::openFlow(CourseDetail(), feedBackViewModel, isActive, isActiveFromFeed).arguments;
    // The course as the screen holds it.
    arguments.insert(Name::courseDetails, courseDetails);
    return arguments;
}

QVariantMap FeedbackScreens::intro(QObject *vm, QObject *containerViewModel, QObject *feedBackViewModel,
                                   bool showCompletionScreen, bool isActiveFromFeed,
                                   const QVariant &courseDetails)
{
    const std::optional<CourseDetail> course = courseDetails.metaType() == QMetaType::fromType<CourseDetail>()
                                                   ? std::optional(courseDetails.value<CourseDetail>())
                                                   : std::nullopt;
    return FeedbackRoutes::openIntro(vm, containerViewModel, feedBackViewModel, showCompletionScreen,
                                     isActiveFromFeed, course)
        .arguments;
}
