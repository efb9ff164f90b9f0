#pragma once

#include "journal/JournalRecords.h"
#include "shell/ScreenRegistry.h"

#include <optional>

// The journal screens' openers: records in, an open of the registry out. JournalPages registers the
// kinds with the same argument names; the host passes "journalId" to the linked to-dos panel.
namespace JournalRoutes {

namespace Name {
// The linked to-dos panel's entry.
inline constexpr QLatin1String journalId("journalId");
} // namespace Name

// The journal tab's screen: it takes what it needs from the host's environment, which the host lends.
ScreenOpen openMain();
// The panel of the to-dos linked to entry `journalId`.
ScreenOpen openTodoListing(qint64 journalId);

// What a tap on a linked to-do opens, from the tapped record itself: an activity's detail by its id,
// a course's entry by its `typeId` (named by the title's text); nothing for a record of no kind, nor
// for one without the id its screen needs (no request for id 0).
struct TodoOpen {
    enum class Outcome { screen, nothing, missingId };
    Outcome outcome = Outcome::nothing;
    std::optional<ScreenOpen> open;
};
TodoOpen openTodo(const JournalTodoData &todo);

} // namespace JournalRoutes
