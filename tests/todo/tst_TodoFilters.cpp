// The to-do filters' rules: the filter sheet's working sets, counts, Reset, Cancel and Apply; the
// status drop-down; the completed lists' member table and the routing of their cards; the search
// bar's placeholder, the loader it edits and the loader it searches with.

#include "SharedOverride.h"
#include "TestMain.h"

#include "base/Clock.h"
#include "base/LocalizationManager.h"
#include "base/SettingsStore.h"
#include "filter/FilterKeys.h"
#include "kit/Console.h"
#include "learningpath/LearningPathRoutes.h"
#include "shell/HostState.h"
#include "todo/FilterSearchViewModel.h"
#include "todo/ToDoMainViewModel.h"
#include "todo/TodoCompletedList.h"
#include "todo/TodoFilterSheet.h"
#include "todo/TodoKindTab.h"
#include "todo/TodoListingViewModel.h"
#include "todo/TodoPages.h"
#include "todo/TodoRoutes.h"
#include "todo/TodoSearchBar.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

using Ids = QList<qint64>;

QString statusTitleIn(SelectedLanguage language, const QString &which)
{
    LocalizationManager::shared().setLanguage(language);
    if (which == QLatin1String("open"))
        return CustomDropDownMenuRules::openTitle();
    if (which == QLatin1String("completed"))
        return CustomDropDownMenuRules::completedTitle();
    return which;
}

TodoData filterCardTodo(ToDoTypes type, bool withIds, const QString &courseType = QString())
{
    TodoData todo;
    todo.type = type;
    todo.title = QStringLiteral("Done");
    if (withIds) {
        todo.id = 1019;
        todo.courseId = 107;
        todo.snippetId = 55;
        todo.primaryId = 3013;
        todo.secondaryId = 7028;
    }
    if (!courseType.isEmpty())
        todo.courseType = courseType;
    return todo;
}

} // namespace

class tst_TodoFilters : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    std::unique_ptr<SettingsStore> m_store;
    ManualClock m_clock;

    std::unique_ptr<TodoFilterSheet> makeSheet(FilterSearchViewModel *filter, HostState *host)
    {
        auto sheet = std::make_unique<TodoFilterSheet>();
        sheet->readStoredSelections(m_store.get());
        sheet->setFilterSearchViewModel(filter);
        sheet->setHostState(host);
        return sheet;
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        m_clock.setNow(QDateTime::currentDateTimeUtc());
        Clock::setShared(&m_clock);
    }
    void cleanupTestCase() { Clock::setShared(nullptr); }
    void init()
    {
        m_store = std::make_unique<SettingsStore>(
            m_folder.filePath(QStringLiteral("%1.ini").arg(QString::fromLatin1(QTest::currentTestFunction()) +
                                                           QString::fromLatin1(QTest::currentDataTag()))));
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }
    void cleanup() { LocalizationManager::shared().setLanguage(SelectedLanguage::english); }

    // The working sets as the sheet reads them from the stored selections; the count is the set's
    // size, so the badge never shows more than Apply sends.
    void storedSelections_data()
    {
        QTest::addColumn<QVariant>("priority");
        QTest::addColumn<QVariant>("assigne");
        QTest::addColumn<Ids>("priorities");
        QTest::addColumn<Ids>("assigners");
        QTest::addColumn<int>("count");
        QTest::newRow("absent") << QVariant() << QVariant() << Ids{} << Ids{} << 0;
        QTest::newRow("high and low")
            << QVariant(QVariantList{2, 0}) << QVariant() << Ids{0, 2} << Ids{} << 2;
        QTest::newRow("a repeated id counts once")
            << QVariant(QVariantList{1, 1}) << QVariant(QVariantList{7, 7, 9}) << Ids{1} << Ids{7, 9} << 3;
        QTest::newRow("wrong type") << QVariant(QStringLiteral("2"))
                                    << QVariant(QVariantList{QStringLiteral("x")}) << Ids{} << Ids{} << 0;
        QTest::newRow("an assigner the server no longer lists")
            << QVariant() << QVariant(QVariantList{404}) << Ids{} << Ids{404} << 1;
    }
    void storedSelections()
    {
        QFETCH(QVariant, priority);
        QFETCH(QVariant, assigne);
        QFETCH(Ids, priorities);
        QFETCH(Ids, assigners);
        QFETCH(int, count);
        if (priority.isValid())
            m_store->setValue(FilterKeys::selectedPriority(), priority);
        if (assigne.isValid())
            m_store->setValue(FilterKeys::selectedAssigne(), assigne);
        FilterSearchViewModel filter;
        filter.handleResult(FilterSearch{{AssignedBy{7, QStringLiteral("Jonas Berg"), QString()}}});
        HostState host(844);
        const auto sheet = makeSheet(&filter, &host);
        QCOMPARE(sheet->selectedPriority(), priorities);
        QCOMPARE(sheet->selectedAssigne(), assigners);
        QCOMPARE(sheet->selectedCount(), count);
        QVERIFY(sheet->showPriority());
        QVERIFY(sheet->showAssign());
        for (qint64 id : priorities)
            QVERIFY(sheet->isPriorityChecked(id));
        // Apply sends and stores exactly what the badge counts.
        sheet->apply();
        QCOMPARE(filter.todoFilterPriority(), priorities);
        QCOMPARE(filter.todoFilterAssigne(), assigners);
        QCOMPARE(FilterSelections::ids(FilterKeys::selectedAssigne(), m_store.get()), assigners);
        QCOMPARE(FilterSelections::ids(FilterKeys::selectedPriority(), m_store.get()), priorities);
    }

    void togglesMoveTheCountByOne()
    {
        m_store->setValue(FilterKeys::selectedPriority(), QVariantList{2});
        FilterSearchViewModel filter;
        HostState host(844);
        const auto sheet = makeSheet(&filter, &host);
        QSignalSpy changed(sheet.get(), &TodoFilterSheet::selectionChanged);
        sheet->togglePriority(1);
        QCOMPARE(sheet->selectedCount(), 2);
        // Checking a checked row again changes nothing.
        sheet->setPriorityChecked(1, true);
        QCOMPARE(sheet->selectedCount(), 2);
        sheet->togglePriority(1);
        QCOMPARE(sheet->selectedCount(), 1);
        sheet->setAssigneChecked(3, true);
        QCOMPARE(sheet->selectedAssigneCount(), 1);
        sheet->setAssigneChecked(3, false);
        sheet->setAssigneChecked(3, false);
        QCOMPARE(sheet->selectedCount(), 1);
        QCOMPARE(changed.size(), 4);
        // A folded section keeps its choices.
        sheet->setShowPriority(false);
        QVERIFY(sheet->isPriorityChecked(2));
    }

    void resetThenCancelOrApply_data()
    {
        QTest::addColumn<bool>("applies");
        QTest::newRow("cancel") << false;
        QTest::newRow("apply") << true;
    }
    void resetThenCancelOrApply()
    {
        QFETCH(bool, applies);
        m_store->setValue(FilterKeys::selectedPriority(), QVariantList{2, 1});
        m_store->setValue(FilterKeys::selectedAssigne(), QVariantList{3});
        FilterSearchViewModel filter;
        HostState host(844);
        host.setShowFilterSheet(true);
        host.setSelectedAssigneFromFilter({3});
        host.setSelectedPriorityFromFilter({2});
        host.setSelectionTitle(QStringLiteral("Open"));
        QSignalSpy searchNow(&filter, &FilterSearchViewModel::searchNowPass);
        {
            const auto sheet = makeSheet(&filter, &host);
            sheet->reset();
            QCOMPARE(sheet->selectedCount(), 0);
            QVERIFY(host.selectedAssigneFromFilter().isEmpty());
            QVERIFY(host.selectedPriorityFromFilter().isEmpty());
            QVERIFY(host.showFilterSheet());
            QCOMPARE(host.selectionTitle(), QStringLiteral("Open"));
            if (applies)
                sheet->apply();
            else
                sheet->cancel();
        }
        QVERIFY(!host.showFilterSheet());
        QCOMPARE(searchNow.size(), applies ? 1 : 0);
        const Ids storedPriority = FilterSelections::ids(FilterKeys::selectedPriority(), m_store.get());
        const Ids storedAssigne = FilterSelections::ids(FilterKeys::selectedAssigne(), m_store.get());
        if (applies) {
            QVERIFY(storedPriority.isEmpty());
            QVERIFY(storedAssigne.isEmpty());
            QVERIFY(m_store->contains(FilterKeys::selectedPriority()));
            QVERIFY(filter.isFiltering());
        } else {
            QCOMPARE(storedPriority, (Ids{2, 1}));
            QCOMPARE(storedAssigne, Ids{3});
            QVERIFY(!filter.isFiltering());
            // The next opening shows the earlier selection.
            QCOMPARE(makeSheet(&filter, &host)->selectedCount(), 3);
        }
    }

    // Apply decides the status by the title when the drop-down has not chosen one: only the
    // translated "completed" of the language in use asks for the completed to-dos.
    void applyByTitle_data()
    {
        QTest::addColumn<SelectedLanguage>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("completed");
        const QList<QPair<SelectedLanguage, const char *>> languages{{SelectedLanguage::english, "en"},
                                                                     {SelectedLanguage::spanish, "es"},
                                                                     {SelectedLanguage::hindi, "hi"}};
        for (const auto &[language, tag] : languages) {
            QTest::addRow("%s empty", tag) << language << QString() << false;
            QTest::addRow("%s open", tag) << language << QStringLiteral("open") << false;
            QTest::addRow("%s completed", tag) << language << QStringLiteral("completed") << true;
        }
        // The English word in Spanish is not the Spanish one.
        QTest::newRow("es, English word")
            << SelectedLanguage::spanish << QStringLiteral("Completed") << false;
    }
    void applyByTitle()
    {
        QFETCH(SelectedLanguage, language);
        QFETCH(QString, title);
        QFETCH(bool, completed);
        const QString shown = statusTitleIn(language, title);
        FilterSearchViewModel filter;
        HostState host(844);
        host.setSelectionTitle(shown);
        makeSheet(&filter, &host)->apply();
        QCOMPARE(filter.isCompleted(), completed);
        QCOMPARE(filter.todoFilterStatus(),
                 completed ? QStringLiteral("completed") : QStringLiteral("incomplete"));
        QVERIFY(filter.isFiltering());
    }

    // Every field is written before the true on searchNowPass (the lists read them in its handler);
    // the choices are stored after it.
    void applyWritesEverythingBeforeSearchNowPass()
    {
        FilterSearchViewModel filter;
        filter.setSearchText(QStringLiteral("left over"));
        HostState host(844);
        host.setShowFilterSheet(true);
        const auto sheet = makeSheet(&filter, &host);
        sheet->setStatusId(2);
        sheet->togglePriority(2);
        sheet->toggleAssigne(5);
        bool checked = false;
        connect(&filter, &FilterSearchViewModel::searchNowPass, this, [&](bool value) {
            QVERIFY(value);
            QVERIFY(filter.isFiltering());
            QVERIFY(!host.showFilterSheet());
            QCOMPARE(filter.todoFilterStatus(), QStringLiteral("completed"));
            QVERIFY(filter.isCompleted());
            QCOMPARE(filter.todoFilterPriority(), Ids{2});
            QCOMPARE(filter.todoFilterAssigne(), Ids{5});
            QCOMPARE(filter.searchText(), QString());
            QVERIFY(!m_store->contains(FilterKeys::selectedAssigne()));
            QVERIFY(!m_store->contains(FilterKeys::selectedPriority()));
            checked = true;
        });
        sheet->apply();
        QVERIFY(checked);
        QCOMPARE(FilterSelections::ids(FilterKeys::selectedAssigne(), m_store.get()), Ids{5});
        QCOMPARE(FilterSelections::ids(FilterKeys::selectedPriority(), m_store.get()), Ids{2});
    }

    // The assigner rows follow the filter's latest list; a failed load keeps it and says why.
    void assignerRowsFollowTheList()
    {
        FilterSearchViewModel filter;
        HostState host(844);
        const auto sheet = makeSheet(&filter, &host);
        QCOMPARE(sheet->assignerState(), QStringLiteral("loading"));
        QVERIFY(sheet->assignerRows().isEmpty());
        QSignalSpy changed(sheet.get(), &TodoFilterSheet::assignersChanged);
        filter.handleResult(FilterSearch{{AssignedBy{1, QStringLiteral("Self"), QString()},
                                          AssignedBy{4, QStringLiteral("Jonas Berg"), QString()}}});
        QCOMPARE(changed.size(), 1);
        QCOMPARE(sheet->assignerState(), QStringLiteral("ready"));
        const QVariantList rows = sheet->assignerRows();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).toMap().value(QStringLiteral("name")).toString(), QStringLiteral("Self"));
        QCOMPARE(rows.at(1).toMap().value(QStringLiteral("id")).toLongLong(), 4);
        // A sheet made later shows the list already held at once.
        QCOMPARE(makeSheet(&filter, &host)->assignerRows().size(), 2);
    }

    void dropDownOffersTheOtherStatus_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("offeredId");
        QTest::addColumn<QString>("offered");
        QTest::newRow("open") << "open" << 2 << "completed";
        QTest::newRow("completed") << "completed" << 1 << "open";
        QTest::newRow("empty") << "" << 2 << "completed";
        QTest::newRow("any other text") << "Done" << 2 << "completed";
    }
    void dropDownOffersTheOtherStatus()
    {
        QFETCH(QString, title);
        QFETCH(int, offeredId);
        QFETCH(QString, offered);
        const DropdownItems item =
            CustomDropDownMenuRules::offeredFor(statusTitleIn(SelectedLanguage::english, title));
        QCOMPARE(item.id, offeredId);
        QCOMPARE(item.title, statusTitleIn(SelectedLanguage::english, offered));
    }

    // Shown, the title follows the applied filter; a choice closes the menu, flips the title at once
    // and writes its number 0.4 s later on the clock, unless the menu is gone by then.
    void dropDownShowsAndChooses_data()
    {
        QTest::addColumn<bool>("isCompleted");
        QTest::addColumn<bool>("menuEndsFirst");
        QTest::newRow("open filter") << false << false;
        QTest::newRow("completed filter") << true << false;
        QTest::newRow("menu gone before the write") << false << true;
    }
    void dropDownShowsAndChooses()
    {
        QFETCH(bool, isCompleted);
        QFETCH(bool, menuEndsFirst);
        FilterSearchViewModel filter;
        filter.setIsCompleted(isCompleted);
        HostState host(844);
        host.setSelectionTitle(QStringLiteral("stale"));
        TodoFilterSheet sheet;
        auto menu = std::make_unique<CustomDropDownMenuRules>();
        menu->setHostState(&host);
        menu->setFilterSearchViewModel(&filter);
        menu->setSheet(&sheet);
        menu->shown();
        QCOMPARE(host.selectionTitle(), isCompleted ? CustomDropDownMenuRules::completedTitle()
                                                    : CustomDropDownMenuRules::openTitle());
        QCOMPARE(menu->selectedRowId(), 1);
        QCOMPARE(sheet.statusId(), isCompleted ? 2 : 1);
        menu->toggle();
        QVERIFY(menu->isSelecting());
        const int offered = menu->offeredId();
        QCOMPARE(offered, isCompleted ? 1 : 2);
        menu->choose();
        QVERIFY(!menu->isSelecting());
        QCOMPARE(host.selectionTitle(), isCompleted ? CustomDropDownMenuRules::openTitle()
                                                    : CustomDropDownMenuRules::completedTitle());
        QCOMPARE(sheet.statusId(), offered);
        QCOMPARE(menu->selectedRowId(), 1);
        if (menuEndsFirst)
            menu.reset();
        m_clock.advance(399);
        if (menu)
            QCOMPARE(menu->selectedRowId(), 1);
        m_clock.advance(1);
        if (menu)
            QCOMPARE(menu->selectedRowId(), offered);
        // The next opening offers the other status again.
        if (menu)
            QCOMPARE(menu->offeredId(), isCompleted ? 2 : 1);
    }

    // The member table: one row per completed list, beside the kind tabs' own.
    void memberTable_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("emptyKey");
        QTest::addColumn<int>("tappedIndexType");
        QTest::addColumn<bool>("completedFromFilter");
        QTest::addColumn<bool>("spinner");
        QTest::addColumn<bool>("ownsFeedback");
        QTest::addColumn<bool>("followsContainer");
        using S = ScreenKind;
        QTest::newRow("all") << int(S::todoFilterAll) << "all"
                             << "noTodoFound" << 2 << false << false << false << true;
        QTest::newRow("activities") << int(S::todoActivityFilter) << "todo_learning_activity"
                                    << "noActivitiesFount" << 1 << true << true << false << false;
        QTest::newRow("courses") << int(S::todoCoursesFilter) << "todo_course"
                                 << "noCoursessFount" << 2 << false << true << false << true;
        QTest::newRow("snippets") << int(S::todoSnippetsFilter) << "todo_snippet"
                                  << "noSnippetssFount" << 2 << false << false << false << false;
        QTest::newRow("events") << int(S::todoEventsFilter) << "todo_event"
                                << "noEventsFountt" << 2 << false << true << false << false;
        QTest::newRow("sessions") << int(S::todoSessionsFilter) << "structure_secondary_session"
                                  << "noSessionssFount" << 2 << false << true << true << true;
        QTest::newRow("assignments") << int(S::todoAssignmentsFilter) << "structure_secondary_assignment"
                                     << "noAssignmentssFount" << 2 << false << true << true << true;
    }
    void memberTable()
    {
        QFETCH(int, screen);
        QFETCH(QString, kind);
        QFETCH(QString, emptyKey);
        QFETCH(int, tappedIndexType);
        QFETCH(bool, completedFromFilter);
        QFETCH(bool, spinner);
        QFETCH(bool, ownsFeedback);
        QFETCH(bool, followsContainer);
        const TodoCompletedList *row = TodoCompletedList::member(ScreenKind(screen));
        QVERIFY(row);
        QCOMPARE(jsonRawValue(row->kind), kind);
        QCOMPARE(row->emptyKey, emptyKey);
        QCOMPARE(row->tappedIndexType, tappedIndexType);
        QCOMPARE(row->isCompletedFrom == TodoCompletedList::CompletedFrom::filter, completedFromFilter);
        QCOMPARE(row->showsSpinner, spinner);
        QCOMPARE(row->ownsFeedbackState, ownsFeedback);
        QCOMPARE(row->playerFollowsContainer, followsContainer);
        // The kind tab of the same kind places this list, with the same empty text.
        if (row->kind != ToDoTypes::all) {
            bool placed = false;
            for (const TodoKindTab &tab : TodoKindTab::members()) {
                if (tab.completedKind == row->screen) {
                    placed = true;
                    QCOMPARE(tab.emptyKey, row->emptyKey);
                }
            }
            QVERIFY(placed);
        }
        // The rules read the row from the kind's wire value, and own a feedback state where it says.
        TodoCompletedListRules rules;
        rules.setKindWire(kind);
        QCOMPARE(rules.row(), row);
        QCOMPARE(rules.feedBackVm() != nullptr, ownsFeedback);
        QCOMPARE(rules.emptyKey(), emptyKey);
    }

    // Where a card's isCompleted comes from, per list.
    void cardsReadIsCompletedFromTheirSource()
    {
        TodoListingViewModel loader(ToDoTypes::activity);
        FilterSearchViewModel filter;
        TodoCompletedListRules rules;
        rules.setLoader(&loader);
        rules.setFilterSearchViewModel(&filter);
        rules.setKindWire(QStringLiteral("todo_learning_activity"));
        filter.setIsCompleted(true);
        QVERIFY(rules.cardsCompleted());
        rules.setKindWire(QStringLiteral("todo_event"));
        QVERIFY(!rules.cardsCompleted());
        loader.setIsCompleted(true);
        QVERIFY(rules.cardsCompleted());
    }

    // A tap keeps the tapped to-do and routes it as its list does: the All list by the to-do's own
    // kind (an instructor-led course by its course type), a kind list as its kind.
    void routingFromACompletedCard_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("courseType");
        QTest::addColumn<bool>("withIds");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<int>("kind");
        using T = ToDoTypes;
        using S = ScreenKind;
        const QStringList lists{QStringLiteral("all"), QString()};
        for (const QString &list : lists) {
            const char *tag = list.isEmpty() ? "kind list" : "all list";
            auto own = [&](T type) { return list.isEmpty() ? typeText(type) : list; };
            QTest::addRow("%s, activity", tag) << own(T::activity) << int(T::activity) << "" << true
                                               << "screen" << int(S::todoActivityDetailMain);
            QTest::addRow("%s, activity without ids", tag)
                << own(T::activity) << int(T::activity) << "" << false << "screen"
                << int(S::todoActivityDetailMain);
            QTest::addRow("%s, self-paced course", tag) << own(T::course) << int(T::course) << "self_paced"
                                                        << true << "screen" << int(S::selfPacedMain);
            QTest::addRow("%s, instructor-led course", tag)
                << own(T::course) << int(T::course) << "instructor_led" << true << "screen"
                << int(S::iltMain);
            QTest::addRow("%s, course without a type", tag)
                << own(T::course) << int(T::course) << "" << true << "screen" << int(S::iltMain);
            QTest::addRow("%s, course without ids", tag)
                << own(T::course) << int(T::course) << "self_paced" << false << "error" << -1;
            QTest::addRow("%s, snippet", tag) << own(T::snippet) << int(T::snippet) << "" << true << "screen"
                                              << int(S::todoSnippetDetailMain);
            QTest::addRow("%s, snippet without ids", tag)
                << own(T::snippet) << int(T::snippet) << "" << false << "error" << -1;
            QTest::addRow("%s, event", tag)
                << own(T::event) << int(T::event) << "" << false << "screen" << int(S::todoEventDetailMain);
            QTest::addRow("%s, session", tag)
                << own(T::session) << int(T::session) << "" << true << "player" << int(S::container);
            QTest::addRow("%s, session without ids", tag)
                << own(T::session) << int(T::session) << "" << false << "error" << -1;
            QTest::addRow("%s, assignment", tag)
                << own(T::assignement) << int(T::assignement) << "" << true << "player" << int(S::container);
        }
    }
    void routingFromACompletedCard()
    {
        QFETCH(QString, list);
        QFETCH(int, type);
        QFETCH(QString, courseType);
        QFETCH(bool, withIds);
        QFETCH(QString, outcome);
        QFETCH(int, kind);
        TodoCompletedListRules rules;
        rules.setKindWire(list);
        const TodoData todo = filterCardTodo(ToDoTypes(type), withIds, courseType);
        const QVariantMap route = rules.tap(QVariant::fromValue(todo), 4).toMap();
        QCOMPARE(route.value(QStringLiteral("outcome")).toString(), outcome);
        if (kind >= 0)
            QCOMPARE(route.value(QStringLiteral("kind")).toInt(), kind);
        if (ToDoTypes(type) == ToDoTypes::activity)
            QCOMPARE(route.value(QStringLiteral("arguments"))
                         .toMap()
                         .value(TodoRoutes::ActivityName::activityId)
                         .toLongLong(),
                     withIds ? 1019 : 0);
        if (outcome == QLatin1String("player")) {
            QCOMPARE(route.value(QStringLiteral("courseId")).toLongLong(), 107);
            QCOMPARE(route.value(QStringLiteral("primaryId")).toLongLong(), 3013);
            QCOMPARE(route.value(QStringLiteral("secondaryId")).toLongLong(), 7028);
        }
        // The tapped to-do itself is kept, with the list's index type.
        QCOMPARE(rules.tappedTodo().value<TodoData>(), todo);
        QCOMPARE(rules.toDoAllViewModel()->tappedItemIndex, 4);
        QCOMPARE(rules.toDoAllViewModel()->tappedItemIndexType, rules.row()->tappedIndexType);
    }

    // Every completed list opens the learning path of the filter's id, as from a to-do.
    void learningPathFromEveryList()
    {
        FilterSearchViewModel filter;
        filter.setLearningPathId(51);
        for (const TodoCompletedList &row : TodoCompletedList::members()) {
            TodoCompletedListRules rules;
            rules.setKindWire(jsonRawValue(row.kind));
            QCOMPARE(rules.row(), &row);
            rules.setFilterSearchViewModel(&filter);
            const QVariantMap open = rules.learningPath();
            QCOMPARE(open.value(QStringLiteral("kind")).toInt(), int(ScreenKind::learningPathData));
            const QVariantMap arguments = open.value(QStringLiteral("arguments")).toMap();
            QCOMPARE(arguments.value(LearningPathRoutes::Name::learningPathId).toLongLong(), 51);
            QCOMPARE(arguments.value(LearningPathRoutes::Name::fromTodo).toBool(), true);
            QCOMPARE(arguments.value(LearningPathRoutes::Name::copyLinkHost).toString(), QString());
        }
    }

    // The placeholder by the kind on screen; the field edits that kind's loader; Enter searches with
    // the selected tab's loader; the clear mark cancels the search of the loader on screen.
    void searchBarPerKind_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("placeholderKey");
        QTest::newRow("all") << "all"
                             << "todos";
        QTest::newRow("activity") << "activity"
                                  << "activitySearch";
        QTest::newRow("course") << "course"
                                << "searchCourses";
        QTest::newRow("snippet") << "snippet"
                                 << "searchSnippets";
        QTest::newRow("event") << "event"
                               << "searchEvents";
        QTest::newRow("session") << "session"
                                 << "sessionSearch";
        QTest::newRow("assignment") << "assignement"
                                    << "assignment";
    }
    void searchBarPerKind()
    {
        QFETCH(QString, tab);
        QFETCH(QString, placeholderKey);
        ToDoMainViewModel main;
        main.setSelectedMyToDoTypeRaw(tab);
        TodoListingViewModel *shown = main.loaderFor(tab);
        TodoSearchBarRules bar;
        bar.setTodoMainViewModel(&main);
        bar.setToDoViewModel(shown);
        QCOMPARE(bar.placeholderKey(), placeholderKey);
        QCOMPARE(bar.placeholder(), qtTrId(qPrintable(placeholderKey)));
        QCOMPARE(bar.textLoader(), shown);
        QSignalSpy loading(shown, &TodoListingViewModel::isLoadingChanged);
        bar.setText(QStringLiteral("Q&A + #1"));
        QCOMPARE(shown->searchText(), QStringLiteral("Q&A + #1"));
        // Typing sends nothing.
        QCOMPARE(loading.size(), 0);
        QCOMPARE(TodoSearchBarRules::loaderForTab(&main, tab), shown);
        QCOMPARE(TodoSearchBarRules::loaderForKind(&main, shown->typeName()), shown);
    }

    // The bar is made once above the tabs: selecting a tab makes that tab's kind the one on screen (its
    // placeholder, its search text).
    void searchBarFollowsTheSelectedTab()
    {
        ToDoMainViewModel main;
        TodoSearchBarRules bar;
        bar.setTodoMainViewModel(&main);
        bar.setToDoViewModel(main.loaderFor(QStringLiteral("all")));
        QCOMPARE(bar.placeholderKey(), QStringLiteral("todos"));
        QSignalSpy inputs(&bar, &TodoSearchBarRules::inputsChanged);
        main.setSelectedMyToDoTypeRaw(QStringLiteral("course"));
        QVERIFY(inputs.size() > 0);
        TodoListingViewModel *courses = main.loaderFor(QStringLiteral("course"));
        QCOMPARE(bar.toDoViewModel(), courses);
        QCOMPARE(bar.placeholderKey(), QStringLiteral("searchCourses"));
        QCOMPARE(bar.textLoader(), courses);
        bar.setText(QStringLiteral("forklift"));
        QCOMPARE(courses->searchText(), QStringLiteral("forklift"));
        QCOMPARE(main.loaderFor(QStringLiteral("all"))->searchText(), QString());
    }

    void searchBarFallsBackToTheAssignmentsLoader()
    {
        ToDoMainViewModel main;
        QCOMPARE(TodoSearchBarRules::loaderForTab(&main, QStringLiteral("unknown")),
                 main.assignementToDoViewModel());
        QCOMPARE(TodoSearchBarRules::loaderForKind(&main, QStringLiteral("unknown")),
                 main.assignementToDoViewModel());
    }

    // The search field's and the lists' registrations declare what their placers pass.
    void placersOpenWhatTheKindsDeclare()
    {
        ScreenRegistry registry;
        TodoPages::registerFilterScreens(registry);
        TodoListingViewModel loader(ToDoTypes::all);
        FilterSearchViewModel filter;
        ToDoMainViewModel main;
        HostState host(844);
        const auto openFaults = [&](const ScreenOpen &open, const QVariantMap &lent = {}) {
            const std::optional<ScreenRegistry::Registration> registration = registry.registration(open.kind);
            return registration ? ScreenRegistry::faults(registration->arguments, open.arguments, lent)
                                : QStringList{QStringLiteral("unregistered")};
        };
        QCOMPARE(openFaults(TodoPages::openFilterAll(&loader, &filter)), QStringList());
        for (const TodoKindTab &tab : TodoKindTab::members())
            QCOMPARE(openFaults(TodoPages::openKindFilter(tab.completedKind, &loader,
                                                          loader.todoFilterModel(), &filter)),
                     QStringList());
        QCOMPARE(openFaults(TodoPages::openSearchWithFilter(&loader, &main, &filter)), QStringList());
        QCOMPARE(openFaults({ScreenKind::todoFilter, {}},
                            {{QStringLiteral("hostState"), QVariant::fromValue(&host)},
                             {QStringLiteral("todoFilterSearchVm"), QVariant::fromValue(&filter)}}),
                 QStringList());
        QVERIFY(!openFaults({ScreenKind::todoFilter, {}}).isEmpty());
    }
};

VELMORA_TEST_MAIN(tst_TodoFilters)
#include "tst_TodoFilters.moc"
