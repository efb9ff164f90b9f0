#include "course/CourseBack.h"

#include "state/AppState.h"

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
    return BackRule::rebuildsRoot(kind(), {state.fromPush(), state.fromCopyLink()});
}

CourseBack::Outcome CourseBack::goBack(AppState &state, SettingsStore *store)
{
    return BackRule::leave(
        kind(), {state.fromPush(), state.fromCopyLink()},
        [&state] {
            state.setCourse(std::nullopt);
            state.setFromPush(std::nullopt);
            state.setFromCopyLink(false);
        },
        store);
}
