#include "book/BookRoutes.h"

ScreenOpen BookRoutes::openBook(qint64 bookId, const QString &copyLinkHost)
{
    return {ScreenKind::booksDetailsMain,
            {{Name::bookId, bookId}, {Name::copyLinkHost, copyLinkHost}, {Name::initHasRun, false}}};
}
