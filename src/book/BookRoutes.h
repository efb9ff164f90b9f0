#pragma once

#include "shell/ScreenRegistry.h"

#include <QString>

// The book screens' openers: records in, an open of the registry out. They sit below every area, so
// any area (and the host) opens a book through them; BookPages registers the kind with the same
// argument names.
namespace BookRoutes {

// The names of the `booksDetailsMain` kind's own arguments.
namespace Name {
inline constexpr QLatin1String bookId("bookId");
inline constexpr QLatin1String copyLinkHost("copyLinkHost");
inline constexpr QLatin1String initHasRun("initHasRun");
} // namespace Name

// Opens the book screen on `bookId`, as the cards and the search open it; a link passes the web base
// it came from.
ScreenOpen openBook(qint64 bookId, const QString &copyLinkHost = QString());

} // namespace BookRoutes
