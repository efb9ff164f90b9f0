#pragma once

#include "home/HomeFeedRecords.h"
#include "shell/ScreenRegistry.h"

// The announcement screens' openers: records in, an open of the registry out. They sit below every
// area, so any area (and the host) opens an announcement through them; the screen that registers the
// kind takes the same argument names.
namespace AnnouncementRoutes {

// The names of the `announcementsDatailsMain` kind's arguments.
namespace DetailsName {
inline constexpr QLatin1String id("id");
} // namespace DetailsName

// The names of the `announcementHomeCard` kind's arguments.
namespace HomeCardName {
inline constexpr QLatin1String announcementData("announcementData");
} // namespace HomeCardName

// The details of the announcement `id`, as a push, a link or a card opens them.
ScreenOpen openDetails(qint64 id);
// The home feed's card of a new announcement.
ScreenOpen openHomeCard(const FeedData &item);

} // namespace AnnouncementRoutes
