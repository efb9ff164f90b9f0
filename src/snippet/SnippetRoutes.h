#pragma once

#include "shell/ScreenRegistry.h"

#include <QString>

// The snippet screens' openers: records in, an open of the registry out. They sit below every area, so
// any area (and the host) opens a snippet through them; the screen that registers the kind takes the
// same argument names.
namespace SnippetRoutes {

// The names of the `universalSnippet` kind's arguments.
namespace UniversalName {
inline constexpr QLatin1String snippetId("snippetId");
inline constexpr QLatin1String copyLinkHost("copyLinkHost");
inline constexpr QLatin1String viewModel("viewModel");
} // namespace UniversalName

// A snippet by id, as a link opens it: the web base it came from, which the landing checks.
ScreenOpen openUniversal(qint64 snippetId, const QString &copyLinkHost = QString());

} // namespace SnippetRoutes
