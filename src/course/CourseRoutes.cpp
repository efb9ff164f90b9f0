#include "course/CourseRoutes.h"

ScreenOpen CourseRoutes::openSelfPaced(const Course &opened)
{
    return {ScreenKind::selfPacedMain, {{SelfPacedName::course, QVariant::fromValue(opened)}}};
}

ScreenOpen CourseRoutes::openSelfPaced(const Course &opened, bool isFromFeedBack)
{
    return {ScreenKind::selfPacedMain,
            {{SelfPacedName::course, QVariant::fromValue(opened)},
             {SelfPacedName::fromFeedBack, isFromFeedBack}}};
}

ScreenOpen CourseRoutes::openOfEitherKind(const Course &opened)
{
    ScreenOpen open = openSelfPaced(opened, false);
    open.arguments.insert(SelfPacedName::handsOverByKind, true);
    return open;
}
