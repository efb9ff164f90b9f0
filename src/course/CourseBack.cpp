#include "course/CourseBack.h"

#include "state/AppStateBack.h"

const BackRule::Kind &CourseBack::kind()
{
    static const BackRule::Kind course{
        .area = lcCourse,
        .screen = QStringLiteral("course screen"),
        .rebuildingPushes = {QStringLiteral("course_assigned"), QStringLiteral("nudge_course_reminder")},
        .copyLinkRebuilds = true,
        .clears = BackRule::Clears::onRebuild};
    return course;
}

bool CourseBack::rebuildsRoot(const AppState &state)
{
    return BackRule::rebuildsRoot(kind(), AppStateBack::entryOf(state));
}

CourseBack::Outcome CourseBack::goBack(AppState &state, SettingsStore *store)
{
    return AppStateBack::leave(kind(), state, store);
}
