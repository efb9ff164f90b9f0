#pragma once

#include "announcement/AnnouncementRecords.h"
#include "home/HomeFeedRecords.h"
#include "shell/ScreenRegistry.h"

// The announcement screens' openers: records in, an open of the registry out. They sit below every
// area, so any area (and the host) opens an announcement through them; the screen that registers the
// kind takes the same argument names.
namespace AnnouncementRoutes {

// The names of the `announcementsDatailsMain` kind's arguments: the id goes as "announcementId", since a
// QML property cannot be called "id".
namespace DetailsName {
inline constexpr QLatin1String id("announcementId");
} // namespace DetailsName

// The names of the `announcementsMain` kind's arguments, both optional: the bell opens it bare.
namespace MainName {
inline constexpr QLatin1String result("result");
inline constexpr QLatin1String isFromerrorView("isFromerrorView");
} // namespace MainName

// The names of the `announcementHomeCard` kind's arguments.
namespace HomeCardName {
inline constexpr QLatin1String announcementData("announcementData");
} // namespace HomeCardName

// The announcement list, opening on the tab the caller's last list reply chooses (none: the shared
// unseen count chooses), from the deleted-announcement page when `isFromerrorView`.
ScreenOpen openMain(const std::optional<AnnouncementResult> &result = std::nullopt,
                    bool isFromerrorView = false);
// The details of the announcement `id`, as a push, a link or a card opens them.
ScreenOpen openDetails(qint64 id);
// The home feed's card of a new announcement.
ScreenOpen openHomeCard(const FeedData &item);

} // namespace AnnouncementRoutes
