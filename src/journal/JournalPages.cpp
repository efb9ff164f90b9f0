#include "journal/JournalPages.h"

#include "base/HostFilters.h"
#include "browse/BrowseCourseCategory.h"
#include "journal/JournalRecords.h"
#include "journal/JournalRoutes.h"
#include "journal/JournalViewmodel.h"
#include "shell/BrowseLists.h"
#include "shell/HostState.h"

#include <QMetaObject>
#include <QPointer>
#include <QUrl>

namespace {

// What the host lends the screens a panel row opens (the activity detail takes them).
ScreenArguments lentToOpenedScreens()
{
    using Need = ScreenArgument::Need;
    QList<ScreenArgument> taken;
    for (const char *name :
         {"mainViewModel", "todoActivityDetailVm", "todoAddActivityVM", "deleteTodoViewModel",
          "todoFilterSearchVm", "todoTagsVM", "feedBackViewModel", "coursesViewModel", "lastCourseVM"})
        taken.append(ScreenArgument::of<QObject *>(QString::fromLatin1(name), Need::optional));
    return taken;
}

} // namespace

ScreenArguments JournalPages::mainArguments()
{
    using Need = ScreenArgument::Need;
    ScreenArguments arguments{
        ScreenArgument::of<QObject *>(QStringLiteral("mainViewModel"), Need::optional),
        ScreenArgument::of<QObject *>(QStringLiteral("todoActivityDetailVm"), Need::optional)};
    arguments.append(ScreenArgument::of<HostState *>(QStringLiteral("hostState")));
    // The root's journal view model, which the cards write the opened entry into.
    arguments.append(
        ScreenArgument::of<JournalViewmodel *>(QStringLiteral("journalViewmodel"), Need::optional));
    return arguments;
}

ScreenArguments JournalPages::todoListingArguments()
{
    using Need = ScreenArgument::Need;
    ScreenArguments arguments = lentToOpenedScreens();
    arguments.append(ScreenArgument::of<qint64>(JournalRoutes::Name::journalId));
    arguments.append(ScreenArgument::of<HostState *>(QStringLiteral("hostState"), Need::optional));
    return arguments;
}

void JournalPages::registerJournalScreens(ScreenRegistry &registry)
{
    registry.registerKind(ScreenKind::journalMain, QUrl(QStringLiteral("qrc:/Velmora/JournalMainView.qml")),
                          mainArguments());
    registry.registerKind(ScreenKind::journalTodoListingMain,
                          QUrl(QStringLiteral("qrc:/Velmora/JournalTodoListingMainView.qml")),
                          todoListingArguments());
}

QStringList JournalScreens::browseCounters()
{
    return {rawName(BrowseCourseCategory::courses), rawName(BrowseCourseCategory::snippets),
            rawName(BrowseCourseCategory::events), rawName(BrowseCourseCategory::learningPath)};
}

void JournalScreens::mainAppeared(JournalViewmodel *journal, QObject *permissions)
{
    if (journal)
        journal->fetchDatas();
    if (permissions)
        QMetaObject::invokeMethod(permissions, "getPermissions");
    BrowseLists::shared().resetFilterCounts(browseCounters());
    HostFilters::shared().clearBrowseFilterData();
}

void JournalScreens::mainReTapped(JournalViewmodel *journal)
{
    if (journal)
        journal->refreshStraight();
}

void JournalScreens::todoCompleted(JournalViewmodel *journal)
{
    if (journal)
        journal->fetchDatas();
}

void JournalScreens::refresh(JournalViewmodel *journal)
{
    if (!journal)
        return;
    QPointer<JournalScreens> self(this);
    QPointer<JournalViewmodel> list(journal);
    journal->refresh([self, list] {
        if (self && list)
            emit self->refreshEnded(list);
    });
}

qint64 JournalScreens::selectEntry(JournalViewmodel *shared, const QVariant &entry)
{
    if (!entry.canConvert<JournalData>())
        return 0;
    const JournalData data = entry.value<JournalData>();
    if (shared)
        shared->setSelectedJournalData(data);
    return data.id;
}

QVariantMap JournalScreens::todoOpen(const QVariant &todo)
{
    if (!todo.canConvert<JournalTodoData>())
        return {{QStringLiteral("outcome"), QStringLiteral("nothing")}};
    const JournalRoutes::TodoOpen open = JournalRoutes::openTodo(todo.value<JournalTodoData>());
    switch (open.outcome) {
    case JournalRoutes::TodoOpen::Outcome::screen:
        return {{QStringLiteral("outcome"), QStringLiteral("screen")},
                {QStringLiteral("kind"), int(open.open->kind)},
                {QStringLiteral("arguments"), open.open->arguments}};
    case JournalRoutes::TodoOpen::Outcome::missingId:
        return {{QStringLiteral("outcome"), QStringLiteral("missing")},
                //% "This to-do can't be opened right now."
                {QStringLiteral("error"), qtTrId("journalTodoUnavailable")}};
    case JournalRoutes::TodoOpen::Outcome::nothing:
        break;
    }
    return {{QStringLiteral("outcome"), QStringLiteral("nothing")}};
}
