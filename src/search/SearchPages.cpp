#include "search/SearchPages.h"

#include <QUrl>

ScreenArguments SearchPages::globalSearchArguments()
{
    using Need = ScreenArgument::Need;
    return {ScreenArgument::of<QObject *>(QStringLiteral("globalSearchViewModel")),
            ScreenArgument::of<QObject *>(QStringLiteral("snippetReviewViewModel"), Need::optional),
            ScreenArgument::of<QObject *>(QStringLiteral("mainViewModel"), Need::optional),
            ScreenArgument::of<QObject *>(QStringLiteral("learningPathPreviewDetailVm"), Need::optional)};
}

void SearchPages::registerGlobalSearch(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::globalSearchMain,
                          QUrl(QStringLiteral("qrc:/Velmora/GlobalSearchMainView.qml")),
                          globalSearchArguments());
}
