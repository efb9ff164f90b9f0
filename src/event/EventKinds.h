#pragma once

#include <QString>

#include <optional>

// The event kinds of the filtered lists (the Browse events and the topic page's events). The server
// knows the kinds by their codes, "online" and "offline", whatever language the sheet showed them in.
namespace EventKinds {

// The code a stored or chosen kind sends: the entry, ignoring case, equal to a code or to the text of
// the key "online" or "offline" in English, Spanish or Hindi. Any other entry, the empty one included,
// sends nothing.
std::optional<QString> filterCode(const QString &entry);

// An event's kind as the learner reads it: the codes "online" and "offline" in the app's language,
// anything else as the server sent it.
QString displayText(const QString &code);

} // namespace EventKinds
