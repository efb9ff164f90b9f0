#include "snippet/SnippetRoutes.h"

ScreenOpen SnippetRoutes::openUniversal(qint64 snippetId, const QString &copyLinkHost)
{
    return {ScreenKind::universalSnippet,
            {{UniversalName::snippetId, snippetId}, {UniversalName::copyLinkHost, copyLinkHost}}};
}

ScreenOpen SnippetRoutes::openComposer(QObject *addSnippetViewModal)
{
    return {ScreenKind::homePlusButton,
            {{ComposerName::addSnippetViewModal, QVariant::fromValue(addSnippetViewModal)}}};
}
