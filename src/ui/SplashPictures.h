#pragma once

#include <QFont>
#include <QImage>
#include <QString>

// The splash's two labels, the brand's name and the version, drawn as pictures. The first frame
// shows pictures of them drawn at build time, so that it needs no font to appear: reading the
// system's font configuration and loading two faces were most of what the first frame cost beyond an
// empty window. A label's picture is its coverage, one byte per pixel from 0 (clear) to 255
// (covered), over the box a text item of its font takes (one line laid out as the item lays it out,
// fallback fonts included), rounded up to whole device pixels.
namespace SplashPictures {

QString brandName();
// The display type's (TextStyle::display2).
QFont brandFont();
// "Version 1.2.3.45" in the language of the catalogue in place.
QString versionText();
QFont versionFont();

// The build draws each label at the scales of device pixels to logical ones from 1 to this one.
inline constexpr int largestScale = 3;

// The text's coverage in the font at the scale; null for an empty text or a scale below 1.
QImage coverage(const QString &text, const QFont &font, int scale);

} // namespace SplashPictures
