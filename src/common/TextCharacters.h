#pragma once

#include <QString>

// The characters as the reader sees them (grapheme clusters): an emoji with modifiers counts once.
qsizetype characterCount(const QString &text);
// The first `count` characters as the reader sees them; the whole text when it is shorter.
QString firstCharacters(const QString &text, qsizetype count);
