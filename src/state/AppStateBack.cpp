#include "state/AppStateBack.h"

#include "state/AppState.h"

BackRule::Entry AppStateBack::entryOf(const AppState &state)
{
    return {state.fromPush(), state.fromCopyLink()};
}

BackRule::Outcome AppStateBack::leave(const BackRule::Kind &kind, AppState &state, SettingsStore *store)
{
    return BackRule::leave(
        kind, entryOf(state),
        [&state] {
            state.setCourse(std::nullopt);
            state.setFromPush(std::nullopt);
            state.setFromCopyLink(false);
        },
        store);
}
