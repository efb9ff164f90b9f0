#pragma once

#include "shell/ScreenRegistry.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

class JournalViewmodel;

// The journal screens this area builds for the screen registry (their openers are JournalRoutes).
namespace JournalPages {

// What the journal tab's screen takes from the host's environment.
ScreenArguments mainArguments();
// What the linked to-dos panel takes: the entry ("journalId") and, from the host's environment, what
// the screens it opens are lent.
ScreenArguments todoListingArguments();
// Registers the journal tab's screen (`journalMain`) and the linked to-dos panel
// (`journalTodoListingMain`).
void registerJournalScreens(ScreenRegistry &registry);

} // namespace JournalPages

// The journal screens' rules as the tab, its cards and the panel call them.
class JournalScreens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit JournalScreens(QObject *parent = nullptr) : QObject(parent) {}

    // The browse lists whose filter counts the journal tab zeroes as it appears.
    static QStringList browseCounters();
    // The tab came on screen, in this order: page 1 (merged into what is held), the permissions
    // fetched again (`permissions` has getPermissions()), the four browse lists' filter counts zeroed,
    // the browse filters forgotten.
    Q_INVOKABLE static void mainAppeared(JournalViewmodel *journal, QObject *permissions);
    // The selected tab tapped again: the list starts again from page 1.
    Q_INVOKABLE static void mainReTapped(JournalViewmodel *journal);
    // A to-do was marked as done elsewhere: page 1 again, merged.
    Q_INVOKABLE static void todoCompleted(JournalViewmodel *journal);
    // Pull to refresh: the list starts again; refreshEnded(journal) follows once its first page is
    // handled.
    Q_INVOKABLE void refresh(JournalViewmodel *journal);

    // A card's to-do count tapped: the entry (a JournalData) is recorded in `shared` (the root's
    // journal view model, when there is one) and its id returned for the host's panel.
    Q_INVOKABLE static qint64 selectEntry(JournalViewmodel *shared, const QVariant &entry);

    // What a tap on a linked to-do opens, from the tapped record (a JournalTodoData) itself:
    // {outcome: "screen" | "nothing" | "missing", kind, arguments, error (translated, for "missing")}.
    Q_INVOKABLE static QVariantMap todoOpen(const QVariant &todo);
    // Whether a drag of the linked to-dos panel that ended `translationY` points down closes it: a
    // downward one does, as every bottom panel's.
    Q_INVOKABLE static bool closesOnDrag(double translationY) { return translationY > 0; }

signals:
    void refreshEnded(JournalViewmodel *journal);
};
