#pragma once

#include <QString>

// A whole number without a decimal part ("%0.f": 3.0 gives "3", -0.0 gives "-0"); otherwise the
// shortest text that reads back as the same value (2.50 gives "2.5").
QString trimTrailingZeroes(double value);
QString trimTrailingZeroes(float value);

// Seconds as "HH:MM:SS" ("%02i:%02i:%02i", truncating division): 3725 gives "01:02:05", 360000
// gives "100:00:00".
QString toTimeString(int seconds);

// "h:m:s" as seconds (empty pieces between colons are skipped, pieces after the third ignored): "01:02:03"
// gives 3723. Text outside that contract (fewer than three pieces, a piece that is no integer, a
// result that does not fit) gives 0.
int getSecondsFromString(const QString &text);

// "h:m[:s]" as "HHh:MMm": "1:5:30" gives "01h:05m". Text outside that contract gives the empty text.
QString timeStringToHm(const QString &text);
