#pragma once

#include <QString>

// How raw values in camel case become shown words.

// Words split before every capital (and title-case) letter, each word capitalised: "inProgress"
// gives "In Progress", "URLPath" gives " U R L Path".
QString camelCaseToWords(const QString &text);
// The words as a sentence: "inProgress" gives "In progress"; a text that starts with a capital keeps
// the leading space ("InProgress" gives " in progress").
QString camelCaseToSentence(const QString &text);
// The first character capitalised, the rest unchanged.
QString capitalizeFirstLetter(const QString &text);
