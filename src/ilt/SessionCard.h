#pragma once

#include "course/Session.h"

#include <QVariantMap>

// What a session card shows of one session: "name", "schedule" (the day and the start and end times,
// converted together from UTC to local time) and "place" ("Online", or the venue's address as HTML for
// a rich-text label).
namespace SessionCard {

QVariantMap fields(const SecondarySession &session);

} // namespace SessionCard
