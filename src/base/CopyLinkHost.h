#pragma once

#include <QString>

class SettingsStore;

// Which platform a shared link came from, compared with the learner's own web site ("BaseUrl"). The link
// landing and the screens that take a copy-link host ask here, so every one of them decides alike.
namespace CopyLinkHost {

// Whether two web addresses name the same server: host and port, any path aside; an address without a
// scheme counts as https.
bool sameWebHost(const QString &a, const QString &b);
// Whether a copy-link host names another platform than the learner's stored web site; an empty
// copy-link host names none, and without a stored web site any other host is foreign.
bool isForeign(const QString &copyLinkHost, SettingsStore *store = nullptr);

} // namespace CopyLinkHost
