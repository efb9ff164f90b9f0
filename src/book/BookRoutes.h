#pragma once

#include "home/HomeFeedRecords.h"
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
// The Browse tab's book category and the home feed's book card.
inline constexpr QLatin1String browseBookVm("browseBookVm");
inline constexpr QLatin1String bookData("bookData");
inline constexpr QLatin1String showShimmer("showShimmer");
inline constexpr QLatin1String hostState("hostState");
inline constexpr QLatin1String mainViewModel("mainViewModel");
} // namespace Name

// Opens the book screen on `bookId`, as the cards and the search open it; a link passes the web base
// it came from.
ScreenOpen openBook(qint64 bookId, const QString &copyLinkHost = QString());
// The Browse tab's book category over the root's list (a BrowseBookViewModel); the option state and
// main view model its cards write.
ScreenOpen openBrowseBooks(QObject *books, QObject *hostState = nullptr, QObject *mainViewModel = nullptr);
// The feed's card of a newly published book, its cover shimmering until it loads; the option state and
// main view model come lent from the host.
ScreenOpen openFeedCard(const FeedData &item, bool showShimmer = true);

} // namespace BookRoutes
