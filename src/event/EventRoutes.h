#pragma once

#include "home/HomeFeedRecords.h"
#include "shell/ScreenRegistry.h"

#include <QString>

// The event screens' openers: records in, an open of the registry out. They sit below every area, so
// any area (and the host) opens an event's screen through them; EventPages registers the kinds with the
// same argument names.
namespace EventRoutes {

// The names of the event kinds' arguments.
namespace Name {
inline constexpr QLatin1String eventId("eventId");
inline constexpr QLatin1String copyLinkHost("copyLinkHost");
inline constexpr QLatin1String eventVM("eventVM");
inline constexpr QLatin1String feedEvent("feedEvent");
inline constexpr QLatin1String mainViewModel("mainViewModel");
inline constexpr QLatin1String hostState("hostState");
} // namespace Name

// The preview of the event `eventId`; a link passes the web base it came from.
ScreenOpen openPreview(qint64 eventId, const QString &copyLinkHost = QString());
// The Browse events page over the root's event list (an EventViewmodel); the main view model and
// option state the cards write.
ScreenOpen openMain(QObject *events, QObject *hostState = nullptr, QObject *mainViewModel = nullptr);
// The feed's event card; the option state and main view model come lent from the host.
ScreenOpen openFeedCard(const FeedData &item);
// What a tap on the feed card opens: the item's event, or without an id the event kind's deleted page
// (nothing is asked of the server).
std::optional<ScreenOpen> feedOpen(const FeedData &item);

} // namespace EventRoutes
