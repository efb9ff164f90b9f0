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

// The names of the `homePlusButton` kind's arguments.
namespace ComposerName {
inline constexpr QLatin1String addSnippetViewModal("addSnippetViewModal");
inline constexpr QLatin1String shareExtension("shareExtension");
} // namespace ComposerName

// A snippet by id, as a link opens it: the web base it came from, which the landing checks.
ScreenOpen openUniversal(qint64 snippetId, const QString &copyLinkHost = QString());
// The post composer in the Home tab's sheet, over that screen's composer view model (an
// AddSnippetTagVM); the share extension's hand-over ("shareExtension") comes lent from the host.
ScreenOpen openComposer(QObject *addSnippetViewModal);

} // namespace SnippetRoutes
