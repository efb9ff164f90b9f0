#include "snippet/SnippetRoutes.h"

ScreenOpen SnippetRoutes::openUniversal(qint64 snippetId, const QString &copyLinkHost)
{
    return {ScreenKind::universalSnippet,
            {{UniversalName::snippetId, snippetId}, {UniversalName::copyLinkHost, copyLinkHost}}};
}
