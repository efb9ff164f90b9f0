#include "feedback/FeedbackPages.h"

#include <QUrl>

namespace {
namespace Name {
constexpr QLatin1String sectionId("sectionId");
constexpr QLatin1String surveys("surveys");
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

ScreenOpen FeedbackPages::openAttendance(qint64 sectionId)
{
    return {ScreenKind::attendanceMain, {{Name::sectionId, sectionId}}};
}

ScreenOpen FeedbackPages::openDiscussionList(const QVariantList &surveys)
{
    return {ScreenKind::discussionList, {{Name::surveys, surveys}}};
}
