#pragma once

#include "base/BackRule.h"
#include "shell/ScreenRegistry.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

class AppState;
class SettingsStore;
class SnippetViewModel;

// The snippet screens this area builds for the screen registry (their opener is SnippetRoutes).
namespace SnippetPages {

// The arguments of the `universalSnippet` kind: the snippet's id ("snippetId"), the web base of the
// link that opened it ("copyLinkHost", checked by the landing) and the app's main view model
// ("viewModel").
ScreenArguments universalArguments();
// The arguments of the `homePlusButton` kind: the Home tab's composer view model
// ("addSnippetViewModal") and the host's share hand-over ("shareExtension", lent).
ScreenArguments composerArguments();
// Registers the snippet opened by link (UniversalSnippetView.qml) as `universalSnippet` (a refused
// open shows the deleted-snippet page) and the post composer (HomePlusButtonView.qml) as
// `homePlusButton`.
void registerSnippetScreens(ScreenRegistry &registry);
// The snippet of `snippetId`, opened as a link opens it.
ScreenOpen openUniversalSnippet(qint64 snippetId);

} // namespace SnippetPages

// The back control of a snippet opened by link, on the one back rule: reached from a course-assignment
// push or a copied link it goes back to a freshly built root, its marks cleared as soon as the rebuild
// is due. The caller always closes the screen afterwards.
namespace SnippetBack {

const BackRule::Kind &kind();
BackRule::Outcome goBack(AppState &state, SettingsStore *store = nullptr);

} // namespace SnippetBack

// What the snippet screens ask of the rules: the Browse list's appearance and paging, the pull, the
// link screen's back.
class SnippetScreens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit SnippetScreens(QObject *parent = nullptr) : QObject(parent) {}

    // The Browse snippets page came on screen: the stored applied flag into the list, page 1 again,
    // and the other lists' saved choices removed (the snippet filter's own keys stay).
    Q_INVOKABLE static void mainAppeared(SnippetViewModel *snippets);
    // The Browse entry tapped again: the unfiltered list, the stored flag untouched.
    Q_INVOKABLE static void mainReTapped(SnippetViewModel *snippets);
    // The card at `index` came into view: the next page of the shown request when it is the last.
    Q_INVOKABLE static void cardAppeared(SnippetViewModel *snippets, int index);
    // Pull to refresh; refreshEnded(snippets) follows once its first page is handled.
    Q_INVOKABLE void refresh(SnippetViewModel *snippets);
    // The link screen's back (the screen then closes).
    Q_INVOKABLE static void universalBack();
    // SnippetRoutes::openUniversal's arguments.
    Q_INVOKABLE static QVariantMap universalArguments(double snippetId,
                                                      const QString &copyLinkHost = QString());

signals:
    void refreshEnded(SnippetViewModel *snippets);
};
