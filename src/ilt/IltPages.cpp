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
}

ScreenOpen IltPages::openEntry(const ILTCourses &course, bool isFromFeedBack)
{
    return {ScreenKind::iltMain,
            {{EntryName::course, QVariant::fromValue(course)}, {EntryName::fromFeedBack, isFromFeedBack}}};
}
