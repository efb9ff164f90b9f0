#include "course/CoursePages.h"

#include <QUrl>

// Each argument's name, written once.
namespace {

namespace SelfPacedName {
constexpr QLatin1String course("selfPacedCourse");
constexpr QLatin1String fromFeedBack("isFromFeedBack");
} // namespace SelfPacedName

} // namespace

ScreenArguments CoursePages::selfPacedArguments()
{
    using Need = ScreenArgument::Need;
    // The host's feedback state and localisation are not taken from what it lends: the entry keeps its
    // own (none), as its openers have always had it.
    return {ScreenArgument::of<Course>(SelfPacedName::course),
            ScreenArgument::of<bool>(SelfPacedName::fromFeedBack, Need::optional)};
}

void CoursePages::registerEntry(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::selfPacedMain,
                          QUrl(QStringLiteral("qrc:/Velmora/SelfPacedMainView.qml")), selfPacedArguments(),
                          QUrl(QStringLiteral("qrc:/Velmora/ErrorDeletedCourse.qml")));
}

ScreenOpen CoursePages::openSelfPaced(const Course &opened)
{
    return {ScreenKind::selfPacedMain, {{SelfPacedName::course, QVariant::fromValue(opened)}}};
}

ScreenOpen CoursePages::openSelfPaced(const Course &opened, bool isFromFeedBack)
{
    return {ScreenKind::selfPacedMain,
            {{SelfPacedName::course, QVariant::fromValue(opened)},
             {SelfPacedName::fromFeedBack, isFromFeedBack}}};
}

QVariantMap CourseScreens::selfPaced(const QVariant &course, bool isFromFeedBack)
{
    return {{SelfPacedName::course, course}, {SelfPacedName::fromFeedBack, isFromFeedBack}};
}
