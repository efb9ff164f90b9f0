#pragma once

#include "shell/ScreenRegistry.h"

#include <QObject>
#include <QVariant>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

// The Home tab for the screen registry.
namespace HomePages {

// What the Home tab takes from the host's environment: the option state and main view model the
// cards write, the views models its reactions observe (sign-in reload, the learning path left, the
// share extension's hand-over), and those it lends the cards and the screens it presents.
ScreenArguments mainScreenArguments();
// Registers the Home tab (HomeMainView.qml) as `homeMain`.
void registerMainScreen(ScreenRegistry &registry);

} // namespace HomePages

// The Home tab's choices and openers, offered to its QML.
class HomeScreens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit HomeScreens(QObject *parent = nullptr) : QObject(parent) {}

    // The card of one feed item (a FeedData): {card: "journal" | "course" | "badge" | "knowledgeArea" |
    // "snippet" | "snippetRecommendation" | "kind" | "", kind (a ScreenKinds value, -1 for none),
    // arguments, kindName, dateText (the item's date line, for the compact row of a kind nobody
    // registered), liked}.
    Q_INVOKABLE static QVariantMap card(const QVariant &item);
    // {kind, arguments} of the composer sheet over the screen's composer view model, and of the
    // global search.
    Q_INVOKABLE static QVariantMap composer(QObject *addSnippetViewModal);
    Q_INVOKABLE static QVariantMap globalSearch();
};
