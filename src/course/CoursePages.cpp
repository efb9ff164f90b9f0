#include "course/CoursePages.h"

#include <QUrl>

// Each argument's name, written once.
namespace {

QString selfPacedCourseName()
{
    return QStringLiteral("selfPacedCourse");
}

QString selfPacedFromFeedBackName()
{
    return QStringLiteral("isFromFeedBack");
}

} // namespace

ScreenArguments CoursePages::selfPacedArguments()
{
    using Need = ScreenArgument::Need;
    return {ScreenArgument::of<Course>(selfPacedCourseName()),
            ScreenArgument::of<bool>(selfPacedFromFeedBackName(), Need::optional),
            ScreenArgument::of<QObject *>(QStringLiteral("feedBackViewModel"), Need::optional),
            ScreenArgument::of<QObject *>(QStringLiteral("localizationVm"), Need::optional)};
}

void CoursePages::registerEntry(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::selfPacedMain,
                          QUrl(QStringLiteral("qrc:/Velmora/SelfPacedMainView.qml")), selfPacedArguments(),
                          QUrl(QStringLiteral("qrc:/Velmora/ErrorDeletedCourse.qml")));
}

ScreenOpen CoursePages::openSelfPaced(const Course &opened)
{
    return {ScreenKind::selfPacedMain, {{selfPacedCourseName(), QVariant::fromValue(opened)}}};
}

ScreenOpen CoursePages::openSelfPaced(const Course &opened, bool isFromFeedBack)
{
    return {ScreenKind::selfPacedMain,
            {{selfPacedCourseName(), QVariant::fromValue(opened)},
             {selfPacedFromFeedBackName(), isFromFeedBack}}};
}

QVariantMap CourseScreens::selfPaced(const QVariant &course, bool isFromFeedBack)
{
    return {{selfPacedCourseName(), course}, {selfPacedFromFeedBackName(), isFromFeedBack}};
}
