#pragma once

#include "base/TextCase.h"
#include "common/TextCharacters.h"

#include <QHash>
#include <QString>

// Small pure helpers that turn server values into shown text. None keeps state.

// Removes tags and character references (removed, not decoded); spacing stays as it is.
QString removeTags(const QString &text);
// The last path component of the URL, percent-escapes decoded; "default.mp3" when the text is no URL.
QString fileName(const QString &text);
// The last path component without its extension; "Untitled Audio" when the text is no URL.
QString extractNameFromUrl(const QString &text);
// "key=value" pairs split at "&"; a pair must split into exactly two non-empty parts at "=", and both
// must be valid percent-encoding ("+" stays "+"). A later key replaces an earlier one.
QHash<QString, QString> parseQueryParameters(const QString &text);

// The text as a URL, or none where the platform's parser rejects it (the empty text included).
bool parsesAsUrl(const QString &text);

// A category and its subcategory as one line, the rule of every screen that shows them ("Sales > Soft
// skills"): a part that is missing or blank is left out with its arrow, so the line never ends or
// starts with an arrow pointing at nothing ("Sales" alone; the empty text without either).
QString categoryPath(const QString &category, const QString &subcategory);
