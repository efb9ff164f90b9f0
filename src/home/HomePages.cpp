#include "home/HomePages.h"

#include "home/FeedTexts.h"
#include "home/HomeFeedCards.h"
#include "search/SearchRoutes.h"
#include "shell/HostState.h"
#include "snippet/SnippetRoutes.h"

namespace {

QVariantMap openValues(const ScreenOpen &open)
{
    return {{QStringLiteral("kind"), int(open.kind)}, {QStringLiteral("arguments"), open.arguments}};
}

} // namespace

ScreenArguments HomePages::mainScreenArguments()
{
    using Need = ScreenArgument::Need;
    return {ScreenArgument::of<HostState *>(QStringLiteral("hostState")),
            ScreenArgument::of<QObject *>(QStringLiteral("mainViewModel")),
            ScreenArgument::of<QObject *>(QStringLiteral("authViewModel"), Need::optional),
            ScreenArgument::of<QObject *>(QStringLiteral("shareExtension"), Need::optional),
            ScreenArgument::of<QObject *>(QStringLiteral("learningPathPreviewDetailVm"), Need::optional),
            ScreenArgument::of<QObject *>(QStringLiteral("globalSearchViewModel"), Need::optional),
            ScreenArgument::of<QObject *>(QStringLiteral("snippetReviewViewModel"), Need::optional),
            ScreenArgument::of<QObject *>(QStringLiteral("coursesViewModel"), Need::optional),
            ScreenArgument::of<QObject *>(QStringLiteral("courseViewModel"), Need::optional),
            ScreenArgument::of<QObject *>(QStringLiteral("eventVM"), Need::optional)};
}

void HomePages::registerMainScreen(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::homeMain, QUrl(QStringLiteral("qrc:/Velmora/HomeMainView.qml")),
                          mainScreenArguments());
}

QVariantMap HomeScreens::card(const QVariant &item)
{
    if (item.metaType() != QMetaType::fromType<FeedData>())
        return {{QStringLiteral("card"), QString()}, {QStringLiteral("kind"), -1}};
    const FeedData feed = item.value<FeedData>();
    const FeedCardChoice choice = HomeFeedCards::choose(feed);
    QVariantMap values{{QStringLiteral("card"), HomeFeedCards::cardName(choice.card)},
                       {QStringLiteral("kind"), choice.open ? int(choice.open->kind) : -1},
                       {QStringLiteral("arguments"), choice.open ? choice.open->arguments : QVariantMap()},
                       {QStringLiteral("dateText"), FeedTexts::feedDateUpdated(feed)},
                       {QStringLiteral("liked"), choice.liked}};
    if (choice.open)
        values.insert(QStringLiteral("kindName"), ScreenKinds::name(choice.open->kind));
    return values;
}

QVariantMap HomeScreens::composer(QObject *addSnippetViewModal)
{
    return openValues(SnippetRoutes::openComposer(addSnippetViewModal));
}

QVariantMap HomeScreens::globalSearch()
{
    return openValues(SearchRoutes::openGlobalSearch());
}
