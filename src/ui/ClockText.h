#pragma once

#include <QFlags>
#include <QHash>
#include <QString>
#include <QUrl>

#include <optional>

// The units a clock text may show, largest first.
enum class ClockUnit { hours = 0x1, minutes = 0x2, seconds = 0x4 };
Q_DECLARE_FLAGS(ClockUnits, ClockUnit)
Q_DECLARE_OPERATORS_FOR_FLAGS(ClockUnits)

// A number of seconds as positional clock text over the given units: the largest unit without a
// leading zero, every smaller one on two digits, fractions of a second dropped (75 gives "0:01:15"
// over hours, minutes and seconds; 3725 gives "1:02:05"). A negative number keeps its sign before the
// text. Infinity and not-a-number give "00:00", the label of a time not known yet.
QString asString(double seconds,
                 ClockUnits allowedUnits = ClockUnit::hours | ClockUnit::minutes | ClockUnit::seconds);

// The query of a URL as a map: each item in order sets its name to its value, and an item without
// "=" removes what an earlier item of that name set. Nothing when the URL has no query items.
std::optional<QHash<QString, QString>> queryParameters(const QUrl &url);
