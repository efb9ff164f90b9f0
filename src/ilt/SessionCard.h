#pragma once

#include "course/Session.h"

#include <QVariantMap>

// What a session card shows of one session: "name"; "day" and "time" (the start and end joined by a
// blank and a hyphen, "09:00 AM -10:30 AM"), the day and times converted together from UTC to local
// time; "venueName"; and "venueFragment", the venue as HTML for a web view without scripts (the text
// of "online" for an online session, else the address, else empty). "schedule" and "place" are the
// one-line forms of the same.
namespace SessionCard {

QVariantMap fields(const SecondarySession &session);
QString place(const SecondarySession &session);
QString venueName(const SecondarySession &session);

} // namespace SessionCard
