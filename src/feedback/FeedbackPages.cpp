#include "feedback/FeedbackPages.h"

#include "feedback/CourseFeedbackEntry.h"
#include "feedback/FeedBackPageRules.h"

#include <QUrl>

namespace {
namespace Name {
constexpr QLatin1String sectionId("sectionId");
constexpr QLatin1String surveys("surveys");
constexpr QLatin1String courseDetails("courseDetails");
constexpr QLatin1String isActive("isActive");
constexpr QLatin1String isActiveFromFeed("isActiveFromFeed");
constexpr QLatin1String feedBackViewModel("feedBackViewModel");
constexpr QLatin1String showCompletionScreen("showCompletionScreen");
constexpr QLatin1String vm("vm");
constexpr QLatin1String containerViewModel("containerViewModel");
} // namespace Name
} // namespace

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
                           ScreenArgument::of<QObject *>(Name::feedBackViewModel),
                           ScreenArgument::of<bool>(Name::isActive, Need::optional),
                           ScreenArgument::of<bool>(Name::isActiveFromFeed, Need::optional)});
    // The player and the test screen hand the intro their page arguments; it takes what it needs.
    registry.registerKind(ScreenKind::feedBackShare,
                          QUrl(QStringLiteral("qrc:/Velmora/FeedBackShareView.qml")),
                          {ScreenArgument::of<bool>(Name::isActive, Need::optional),
                           ScreenArgument::anyValue(Name::showCompletionScreen),
                           ScreenArgument::of<bool>(Name::isActiveFromFeed, Need::optional),
                           ScreenArgument::anyValue(Name::courseDetails),
                           ScreenArgument::of<QObject *>(Name::vm, Need::optional),
                           ScreenArgument::of<QObject *>(Name::containerViewModel, Need::optional),
                           ScreenArgument::of<QObject *>(Name::feedBackViewModel, Need::optional)});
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
        FeedbackPages::openFlow(CourseDetail(), feedBackViewModel, isActive, isActiveFromFeed).arguments;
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
    return FeedbackPages::openIntro(vm, containerViewModel, feedBackViewModel, showCompletionScreen,
                                    isActiveFromFeed, course)
        .arguments;
}

ScreenOpen FeedbackPages::openFlow(const CourseDetail &courseDetails, QObject *feedBackViewModel,
                                   bool isActive, bool isActiveFromFeed)
{
    return {ScreenKind::feedBackShareMain,
            {{Name::courseDetails, QVariant::fromValue(courseDetails)},
             {Name::feedBackViewModel, QVariant::fromValue(feedBackViewModel)},
             {Name::isActive, isActive},
             {Name::isActiveFromFeed, isActiveFromFeed}}};
}

ScreenOpen FeedbackPages::openIntro(QObject *vm, QObject *containerViewModel, QObject *feedBackViewModel,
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

ScreenOpen FeedbackPages::openAttendance(qint64 sectionId)
{
    return {ScreenKind::attendanceMain, {{Name::sectionId, sectionId}}};
}

ScreenOpen FeedbackPages::openDiscussionList(const QVariantList &surveys)
{
    return {ScreenKind::discussionList, {{Name::surveys, surveys}}};
}
