#pragma once

#include <QString>

// The chip inputs write a picked suggestion into their text as the name followed by this marker, so
// that the chip field knows the text came from the list and turns it into a chip.
inline constexpr QLatin1StringView chipMarker{"$#06&"};

// The text without its marker: whenever the marker occurs anywhere, the last five characters go
// (the marker is always written last, so that is the marker); otherwise the text is unchanged.
QString removeUID(const QString &str);
