#pragma once

#include "shell/ScreenRegistry.h"

#include <QObject>
#include <QUrl>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

// The book screens this area builds for the screen registry.
namespace BookPages {

// The arguments of the `booksDetailsMain` kind: the book's id ("bookId"), the web base of the copied
// link that opened it ("copyLinkHost", empty from inside the app), "initHasRun", and the view models
// the root lends, which the about page hands on to a topic page.
ScreenArguments booksDetailsArguments();

// `browseBookMain`, the Browse tab's book category: the root's list ("browseBookVm"), and the option
// state and main view model its cards write.
ScreenArguments browseBookMainArguments();
// `booksFeedCard`, the feed's card of a newly published book: the item ("bookData", a FeedData),
// whether its cover shimmers until it loads, and what the host lends.
ScreenArguments booksFeedCardArguments();

// Registers the book screen (BooksDetailsMainView.qml) as the `booksDetailsMain` kind (a refused open
// shows the deleted-book page), the Browse tab's book category and the feed's book card.
void registerBookScreen(ScreenRegistry &registry);

} // namespace BookPages

// The book screens' typed openers, offered to the screens.
class BookScreens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit BookScreens(QObject *parent = nullptr) : QObject(parent) {}

    // BookRoutes::openBook's arguments.
    Q_INVOKABLE static QVariantMap booksDetails(qint64 bookId);
    // BookRoutes::openBrowseBooks's and openFeedCard's arguments (`item` a FeedData).
    Q_INVOKABLE static QVariantMap browseBooks(QObject *books, QObject *hostState = nullptr,
                                               QObject *mainViewModel = nullptr);
    Q_INVOKABLE static QVariantMap feedCard(const QVariant &item, bool showShimmer = true);

    // The browse card over its row (a BrowseBookData): what it opens and the options sheet's values.
    Q_INVOKABLE static QVariantMap cardArguments(const QVariant &row);
    Q_INVOKABLE static QVariantMap cardOptions(const QVariant &row);

    // The feed card over a FeedData: its headline (empty for none), whether it is the subscription's,
    // the date, the book's texts, the "new" tag, its cover, what it opens and the options' values.
    Q_INVOKABLE static QString feedHeadline(const QVariant &item);
    Q_INVOKABLE static bool feedSubscribed(const QVariant &item);
    Q_INVOKABLE static QString feedDate(const QVariant &item);
    Q_INVOKABLE static QString feedName(const QVariant &item);
    Q_INVOKABLE static QString feedCategory(const QVariant &item);
    Q_INVOKABLE static QString feedLevel(const QVariant &item);
    Q_INVOKABLE static bool feedShowsNewTag(const QVariant &item);
    Q_INVOKABLE static QUrl feedImage(const QVariant &item);
    Q_INVOKABLE static QVariantMap feedArguments(const QVariant &item);
    Q_INVOKABLE static QVariantMap feedOptions(const QVariant &item);

    // The topic page's book card over a TopicBookData (anything else: no book): what a tap on the body
    // ("card"), the arrow ("open") or the options ("options") does ("open", "toast" or "options"), the
    // texts, what it opens and the options' values.
    Q_INVOKABLE static QString topicCardAction(const QString &tap, const QVariant &book);
    Q_INVOKABLE static QString topicCardName(const QVariant &book);
    Q_INVOKABLE static QString topicCardCategory(const QVariant &book);
    Q_INVOKABLE static QString topicCardLevel(const QVariant &book);
    Q_INVOKABLE static QString topicCardImage(const QVariant &book);
    Q_INVOKABLE static bool topicCardArchived(const QVariant &book);
    Q_INVOKABLE static QVariantMap topicCardArguments(const QVariant &book);
    Q_INVOKABLE static QVariantMap topicCardOptions(const QVariant &book);
    // The video page as the book's video card opens it: the card's material and links, its own learn
    // view model, in book mode and without the course player's view model.
    Q_INVOKABLE static QVariantMap videoPage(const QVariant &material, QObject *viewModel,
                                             const QVariant &vimeoUrl, const QVariant &webViewUrl);
};
