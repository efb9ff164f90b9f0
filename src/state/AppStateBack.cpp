#include "state/AppStateBack.h"

#include "state/AppState.h"

namespace {

enum class Extra { none, iltCourse, todoTargets };

BackRule::Outcome leaveWith(const BackRule::Kind &kind, AppState &state, SettingsStore *store, Extra extra)
{
    return BackRule::leave(
        kind, AppStateBack::entryOf(state),
        [&state, extra] {
            state.setCourse(std::nullopt);
            state.setFromPush(std::nullopt);
            if (extra == Extra::iltCourse)
                state.setIltCourses(std::nullopt);
            if (extra == Extra::todoTargets) {
                state.setAnnouncementId(std::nullopt);
                state.setTodoEvent(std::nullopt);
                state.setActivityId(std::nullopt);
            }
            state.setFromCopyLink(false);
        },
        store);
}

} // namespace

BackRule::Entry AppStateBack::entryOf(const AppState &state)
{
    return {state.fromPush(), state.fromCopyLink()};
}

BackRule::Outcome AppStateBack::leave(const BackRule::Kind &kind, AppState &state, SettingsStore *store)
{
    return leaveWith(kind, state, store, Extra::none);
}

BackRule::Outcome AppStateBack::leaveClearingIltCourse(const BackRule::Kind &kind, AppState &state,
                                                       SettingsStore *store)
{
    return leaveWith(kind, state, store, Extra::iltCourse);
}

BackRule::Outcome AppStateBack::leaveClearingTodoTargets(const BackRule::Kind &kind, AppState &state,
                                                         SettingsStore *store)
{
    return leaveWith(kind, state, store, Extra::todoTargets);
}
