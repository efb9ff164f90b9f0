#include "course/CoursePages.h"

#include "course/CourseRoutes.h"

#include <QUrl>

using namespace CourseRoutes;

ScreenArguments CoursePages::selfPacedArguments()
{
    using Need = ScreenArgument::Need;
    // The host's feedback state and localisation are not taken from what it lends: the entry keeps its
    // own (none), as its openers have always had it.
    return {ScreenArgument::of<Course>(SelfPacedName::course),
            ScreenArgument::of<bool>(SelfPacedName::fromFeedBack, Need::optional),
            ScreenArgument::of<bool>(SelfPacedName::handsOverByKind, Need::optional)};
}

void CoursePages::registerEntry(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::selfPacedMain,
                          QUrl(QStringLiteral("qrc:/Velmora/SelfPacedMainView.qml")), selfPacedArguments(),
                          QUrl(QStringLiteral("qrc:/Velmora/ErrorDeletedCourse.qml")));
}

QVariantMap CourseScreens::selfPaced(const QVariant &course, bool isFromFeedBack)
{
    return {{SelfPacedName::course, course}, {SelfPacedName::fromFeedBack, isFromFeedBack}};
}
