#include "book/BookRoutes.h"

ScreenOpen BookRoutes::openBook(qint64 bookId, const QString &copyLinkHost)
{
    return {ScreenKind::booksDetailsMain,
            {{Name::bookId, bookId}, {Name::copyLinkHost, copyLinkHost}, {Name::initHasRun, false}}};
}

ScreenOpen BookRoutes::openBrowseBooks(QObject *books, QObject *hostState, QObject *mainViewModel)
{
    return {ScreenKind::browseBookMain,
            {{Name::browseBookVm, QVariant::fromValue(books)},
             {Name::hostState, QVariant::fromValue(hostState)},
             {Name::mainViewModel, QVariant::fromValue(mainViewModel)}}};
}

ScreenOpen BookRoutes::openFeedCard(const FeedData &item, bool showShimmer)
{
    return {ScreenKind::booksFeedCard,
            {{Name::bookData, QVariant::fromValue(item)}, {Name::showShimmer, showShimmer}}};
}
