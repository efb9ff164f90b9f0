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
    // The host's feedback state and localisation are not taken from what it lends: the entry keeps its
    // own (none), as its openers have always had it.
    return {ScreenArgument::of<Course>(selfPacedCourseName()),
            ScreenArgument::of<bool>(selfPacedFromFeedBackName(), Need::optional)};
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
