#include "book/BookBack.h"

#include "state/AppStateBack.h"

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
    return BackRule::rebuildsRoot(kind(), AppStateBack::entryOf(state));
}

BookBack::Outcome BookBack::goBack(AppState &state, SettingsStore *store)
{
    return AppStateBack::leave(kind(), state, store);
}
