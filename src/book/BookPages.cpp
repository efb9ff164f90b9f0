#include "book/BookPages.h"

#include "book/BookRoutes.h"
#include "viewers/ViewerPages.h"
#include "viewers/ViewerRoutes.h"

#include <QUrl>

using namespace BookRoutes;

namespace {
// The root's view models that a topic page opened from a tag is handed.
const QStringList lentViewModels{
    QStringLiteral("mainViewModel"),          QStringLiteral("browseCoursesVm"),
    QStringLiteral("browsesnippetViewModel"), QStringLiteral("browseeventViewModel"),
    QStringLiteral("browseLearningpath"),     QStringLiteral("browseBookVm")};
} // namespace

ScreenArguments BookPages::booksDetailsArguments()
{
    using Need = ScreenArgument::Need;
    ScreenArguments arguments{ScreenArgument::of<qint64>(Name::bookId),
                              ScreenArgument::of<QString>(Name::copyLinkHost, Need::optional),
                              ScreenArgument::of<bool>(Name::initHasRun, Need::optional)};
    for (const QString &name : lentViewModels)
        arguments.append(ScreenArgument::of<QObject *>(name, Need::optional));
    return arguments;
}

void BookPages::registerBookScreen(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::booksDetailsMain,
                          QUrl(QStringLiteral("qrc:/Velmora/BooksDetailsMainView.qml")),
                          booksDetailsArguments(), QUrl(QStringLiteral("qrc:/Velmora/ErrorDeletedBook.qml")));
}

QVariantMap BookScreens::booksDetails(qint64 bookId)
{
    return BookRoutes::openBook(bookId).arguments;
}

QVariantMap BookScreens::videoPage(const QVariant &material, QObject *viewModel, const QVariant &vimeoUrl,
                                   const QVariant &webViewUrl)
{
    QVariantMap arguments =
        ViewerScreens::videoPage(material, viewModel, nullptr, vimeoUrl, webViewUrl, false, false, false);
    arguments.insert(ViewerRoutes::VideoName::isBookVideoPlayer, true);
    return arguments;
}
