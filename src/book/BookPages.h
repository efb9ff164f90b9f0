#pragma once

#include "shell/ScreenRegistry.h"

#include <QObject>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

// The book screens this area builds for the screen registry.
namespace BookPages {

// The arguments of the `booksDetailsMain` kind: the book's id ("bookId"), the web base of the copied
// link that opened it ("copyLinkHost", empty from inside the app), "initHasRun", and the view models
// the root lends, which the about page hands on to a topic page.
ScreenArguments booksDetailsArguments();

// Registers the book screen (BooksDetailsMainView.qml) as the `booksDetailsMain` kind; a refused open
// shows the deleted-book page.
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
    // The video page as the book's video card opens it: the card's material and links, its own learn
    // view model, in book mode and without the course player's view model.
    Q_INVOKABLE static QVariantMap videoPage(const QVariant &material, QObject *viewModel,
                                             const QVariant &vimeoUrl, const QVariant &webViewUrl);
};
