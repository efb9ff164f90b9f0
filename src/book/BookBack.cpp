#include "book/BookBack.h"

#include "state/AppState.h"

const BackRule::Kind &BookBack::kind()
{
    static const BackRule::Kind book{.area = lcBook,
                                     .screen = QStringLiteral("book"),
                                     .rebuildingPushes = {QStringLiteral("course_assigned")},
                                     .copyLinkRebuilds = true,
                                     .clears = BackRule::Clears::onRebuild};
    return book;
}

bool BookBack::rebuildsRoot(const AppState &state)
{
    return BackRule::rebuildsRoot(kind(), {state.fromPush(), state.fromCopyLink()});
}

BookBack::Outcome BookBack::goBack(AppState &state, SettingsStore *store)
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
