#include "state/AppStateBack.h"

#include "state/AppState.h"

namespace {

BackRule::Outcome leaveWith(const BackRule::Kind &kind, AppState &state, SettingsStore *store,
                            bool clearsIltCourse)
{
    return BackRule::leave(
        kind, AppStateBack::entryOf(state),
        [&state, clearsIltCourse] {
            state.setCourse(std::nullopt);
            state.setFromPush(std::nullopt);
            if (clearsIltCourse)
                state.setIltCourses(std::nullopt);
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
    return leaveWith(kind, state, store, false);
}

BackRule::Outcome AppStateBack::leaveClearingIltCourse(const BackRule::Kind &kind, AppState &state,
                                                       SettingsStore *store)
{
    return leaveWith(kind, state, store, true);
}
