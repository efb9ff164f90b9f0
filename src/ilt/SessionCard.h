#pragma once

#include "course/Session.h"

#include <QVariantMap>

// What a session card shows of one session: "name", "schedule" (the day and the start and end times,
// converted together from UTC to local time) and "place" (the text of "online" for an online session,
// or the venue's address, as HTML for a rich-text label).
namespace SessionCard {

QVariantMap fields(const SecondarySession &session);
QString place(const SecondarySession &session);

} // namespace SessionCard
