// The to-do filters offscreen through the real QML: the filter sheet (Tab, Space, Enter, Escape; the
// count and its reset; the assigners' failure and retry; the height it reports), the status drop-down,
// the search field, and the completed lists (paging as the last card comes into view, a tap, the
// learning-path control).

#include "../shell/ShellScene.h"
#include "ImportVelmoraPlugin.h"
#include "TestMain.h"

#include "base/LocalizationManager.h"
#include "base/SettingsStore.h"
#include "filter/FilterKeys.h"
#include "shell/HostState.h"
#include "shell/ScreenKinds.h"
#include "state/AppState.h"
#include "todo/FilterSearchViewModel.h"
#include "todo/ToDoMainViewModel.h"
#include "todo/TodoListingViewModel.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Types the text key by key into the window's focused item.
void typeInto(QWindow *window, const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

FilterSearch threeAssigners()
{
    return FilterSearch{{AssignedBy{1, QStringLiteral("Self"), QString()},
                         AssignedBy{4, QStringLiteral("Jonas Berg"), QString()},
                         AssignedBy{5, QStringLiteral("Mei Chen"), QString()}}};
}

// "Assigner 1" … "Assigner <count>", ids 1 … count.
FilterSearch numberedAssigners(int count)
{
    FilterSearch list;
    for (int i = 1; i <= count; ++i)
        list.assignedBy.append(AssignedBy{i, QStringLiteral("Assigner %1").arg(i), QString()});
    return list;
}

TodoResult filterListPage(ToDoTypes kind, int page, int rowsAPage, int total)
{
    TodoResult result;
    QList<TodoData> rows;
    for (int i = (page - 1) * rowsAPage; i < std::min(total, page * rowsAPage); ++i) {
        TodoData todo;
        todo.id = 5000 + i;
        todo.type = kind == ToDoTypes::all ? ToDoTypes::activity : kind;
        todo.title = QStringLiteral("Done %1").arg(i);
        todo.dueDate = QStringLiteral("2024-05-01");
        todo.learningPathId = 51;
        todo.learningPathName = QStringLiteral("New starter path");
        rows.append(todo);
    }
    result.data = rows;
    result.total = total;
    result.currentPage = page;
    return result;
}

void tapOn(ShellScene &scene, QQuickItem *item)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, centre.toPoint());
}

void press(ShellScene &scene, Qt::Key key)
{
    QTest::keyClick(&scene.window(), key);
}

QString textOf(QQuickItem *item)
{
    return item ? item->property("text").toString() : QString();
}

} // namespace

class tst_TodoFilterScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<ShellScene> m_scene;

    QQuickItem *showSheet(HostState &host, FilterSearchViewModel &filter)
    {
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *sheet = m_scene->show(QStringLiteral("TodoFilterView"),
                                          {{"hostState", QVariant::fromValue(&host)},
                                           {"todoFilterSearchVm", QVariant::fromValue(&filter)}});
        if (sheet) {
            sheet->setHeight(600);
            sheet->forceActiveFocus();
        }
        return sheet;
    }

    // Tabs until the item with this name has the focus; false if it never gets it.
    bool tabTo(const QString &name)
    {
        for (int i = 0; i < 30; ++i) {
            press(*m_scene, Qt::Key_Tab);
            QQuickItem *focused = m_scene->window().activeFocusItem();
            for (QQuickItem *at = focused; at; at = at->parentItem())
                if (at->objectName() == name)
                    return true;
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
        AppState::shared().setBaseURL(QStringLiteral("127.0.0.1"));
    }
    void init()
    {
        SettingsStore::standard().remove(FilterKeys::selectedPriority());
        SettingsStore::standard().remove(FilterKeys::selectedAssigne());
    }
    void cleanup() { m_scene.reset(); }

    // Tab reaches the check rows, Space checks one (the count and its reset show), Enter on Apply
    // applies and closes; the reset group clears the count.
    void sheetFromTheKeyboard()
    {
        HostState host(844);
        host.setShowFilterSheet(true);
        FilterSearchViewModel filter;
        filter.answerForPreview(threeAssigners());
        QSignalSpy searchNow(&filter, &FilterSearchViewModel::searchNowPass);
        QVERIFY(showSheet(host, filter));
        QVERIFY(!m_scene->find(QStringLiteral("resetGroup"))->isVisible());
        QTRY_VERIFY(m_scene->find(QStringLiteral("assignerRow2")));
        QCOMPARE(
            textOf(ShellScene::find(m_scene->find(QStringLiteral("assignerRow1")), QStringLiteral("title"))),
            QStringLiteral("Jonas Berg"));
        QVERIFY(tabTo(QStringLiteral("priorityRow0")));
        press(*m_scene, Qt::Key_Space);
        QVERIFY(m_scene->find(QStringLiteral("resetGroup"))->isVisible());
        QCOMPARE(textOf(m_scene->find(QStringLiteral("selectedCount"))), QStringLiteral("1"));
        QVERIFY(tabTo(QStringLiteral("assignerRow1")));
        press(*m_scene, Qt::Key_Space);
        QCOMPARE(textOf(m_scene->find(QStringLiteral("selectedCount"))), QStringLiteral("2"));
        // A folded section keeps its choice; Enter on its header folds it.
        QVERIFY(tabTo(QStringLiteral("sectionHeader")));
        QVERIFY(tabTo(QStringLiteral("applyButton")));
        press(*m_scene, Qt::Key_Return);
        QVERIFY(!host.showFilterSheet());
        QCOMPARE(searchNow.size(), 1);
        QCOMPARE(filter.todoFilterPriority(), QList<qint64>{2});
        QCOMPARE(filter.todoFilterAssigne(), QList<qint64>{4});
        QCOMPARE(FilterSelections::ids(FilterKeys::selectedAssigne()), QList<qint64>{4});
    }

    void escapeCancelsAndResetEmpties()
    {
        FilterSelections::storeIds(FilterKeys::selectedPriority(), {2, 0});
        HostState host(844);
        host.setShowFilterSheet(true);
        FilterSearchViewModel filter;
        filter.answerForPreview(threeAssigners());
        QVERIFY(showSheet(host, filter));
        QCOMPARE(textOf(m_scene->find(QStringLiteral("selectedCount"))), QStringLiteral("2"));
        QVERIFY(tabTo(QStringLiteral("resetGroup")));
        press(*m_scene, Qt::Key_Return);
        QVERIFY(!m_scene->find(QStringLiteral("resetGroup"))->isVisible());
        QVERIFY(host.showFilterSheet());
        press(*m_scene, Qt::Key_Escape);
        QVERIFY(!host.showFilterSheet());
        QCOMPARE(FilterSelections::ids(FilterKeys::selectedPriority()), (QList<qint64>{2, 0}));
        QVERIFY(!filter.isFiltering());
    }

    // The assigner section's header shows while the list is missing; a failed load shows its error
    // and a retry, which loads the list.
    void assignerFailureAndRetry()
    {
        HostState host(844);
        FilterSearchViewModel filter;
        filter.answerForPreview(std::nullopt);
        QVERIFY(showSheet(host, filter));
        QVERIFY(m_scene->find(QStringLiteral("assignerSection"))->isVisible());
        QTRY_VERIFY(m_scene->find(QStringLiteral("assignerFailure"))->isVisible());
        QCOMPARE(textOf(m_scene->find(QStringLiteral("assignerError"))), qtTrId("somethingWentWrong"));
        QVERIFY(!m_scene->find(QStringLiteral("assignerRow0")));
        filter.answerForPreview(threeAssigners());
        tapOn(*m_scene, m_scene->find(QStringLiteral("assignerRetry")));
        QTRY_VERIFY(m_scene->find(QStringLiteral("assignerRow2")));
        QVERIFY(!m_scene->find(QStringLiteral("assignerFailure"))->isVisible());
    }

    // A reload of the assigners that fails while the sheet shows more rows than fit: the error line
    // joins the rows, and the sheet stays at its top, its title in view.
    void aFailedReloadKeepsTheSheetAtItsTop()
    {
        HostState host(844);
        FilterSearchViewModel filter;
        filter.answerForPreview(numberedAssigners(40));
        QQuickItem *sheet = showSheet(host, filter);
        QVERIFY(sheet);
        QTRY_VERIFY(m_scene->find(QStringLiteral("assignerRow2")));
        QTRY_COMPARE(m_scene->find(QStringLiteral("filterTitle"))->mapToItem(sheet, QPointF(0, 0)).y(), 16.0);
        filter.answerForPreview(std::nullopt);
        filter.getTodoFilterSearch();
        QTRY_VERIFY(m_scene->find(QStringLiteral("assignerFailure"))->isVisible());
        QVERIFY(m_scene->find(QStringLiteral("assignerRow2")));
        QTRY_COMPARE(m_scene->find(QStringLiteral("filterTitle"))->mapToItem(sheet, QPointF(0, 0)).y(), 16.0);
    }

    // The sheet reports its content's height (the 90-point foot included); folding a section lowers it.
    void sheetReportsItsHeight()
    {
        HostState host(844);
        FilterSearchViewModel filter;
        filter.answerForPreview(threeAssigners());
        QQuickItem *sheet = showSheet(host, filter);
        QVERIFY(sheet);
        QTRY_VERIFY(m_scene->find(QStringLiteral("assignerRow2")));
        const qreal open = host.sheetHeight();
        QVERIFY(open > 90);
        tapOn(*m_scene, ShellScene::find(m_scene->find(QStringLiteral("prioritySection")),
                                         QStringLiteral("sectionHeader")));
        QTRY_VERIFY(host.sheetHeight() < open);
    }

    // A thousand assigners, already loaded when the sheet is made (as when it opens again): the sheet
    // makes the rows in its view, not the list's whole length, and the height it reports still counts
    // every row (the host caps it).
    void aLongAssignerListMakesOnlyTheRowsInView()
    {
        HostState host(844);
        FilterSearchViewModel filter;
        filter.answerForPreview(numberedAssigners(1000));
        filter.getTodoFilterSearch();
        QTRY_VERIFY(filter.todoFilterSearchData());
        QQuickItem *sheet = showSheet(host, filter);
        QVERIFY(sheet);
        QTRY_VERIFY(m_scene->find(QStringLiteral("assignerRow0")));
        QVERIFY(!m_scene->find(QStringLiteral("assignerRow60")));
        QVERIFY(!m_scene->find(QStringLiteral("assignerRow999")));
        QVERIFY(host.sheetHeight() > 1000 * 24);
    }

    // The closed row shows the applied status; the open menu offers the other, which a tap takes.
    void dropDownOffersAndTakesTheOtherStatus_data()
    {
        QTest::addColumn<bool>("isCompleted");
        QTest::newRow("open") << false;
        QTest::newRow("completed") << true;
    }
    void dropDownOffersAndTakesTheOtherStatus()
    {
        QFETCH(bool, isCompleted);
        HostState host(844);
        FilterSearchViewModel filter;
        filter.setIsCompleted(isCompleted);
        m_scene = std::make_unique<ShellScene>();
        QVERIFY(m_scene->show(QStringLiteral("CustomDropDownMenu"),
                              {{"hostState", QVariant::fromValue(&host)},
                               {"filterSearchViewModel", QVariant::fromValue(&filter)}}));
        const QString open = qtTrId("open");
        const QString completed = qtTrId("completed");
        QCOMPARE(textOf(m_scene->find(QStringLiteral("selectionTitle"))), isCompleted ? completed : open);
        QVERIFY(!m_scene->find(QStringLiteral("offeredItem"))->isVisible());
        tapOn(*m_scene, m_scene->find(QStringLiteral("closedRow")));
        QVERIFY(m_scene->find(QStringLiteral("offeredItem"))->isVisible());
        QCOMPARE(textOf(m_scene->find(QStringLiteral("itemTitle"))), isCompleted ? open : completed);
        tapOn(*m_scene, m_scene->find(QStringLiteral("offeredItem")));
        QVERIFY(!m_scene->find(QStringLiteral("offeredItem"))->isVisible());
        QCOMPARE(host.selectionTitle(), isCompleted ? open : completed);
        // From the keyboard: Enter opens, Escape closes.
        m_scene->find(QStringLiteral("closedRow"))->forceActiveFocus();
        press(*m_scene, Qt::Key_Return);
        QVERIFY(m_scene->find(QStringLiteral("offeredItem"))->isVisible());
        press(*m_scene, Qt::Key_Escape);
        QVERIFY(!m_scene->find(QStringLiteral("offeredItem"))->isVisible());
    }

    // Typing sends nothing; Enter searches with the text as it is (a "+", "&" or "#" included); Escape
    // clears and loads again; the filter button only says it was pressed.
    void searchField()
    {
        ToDoMainViewModel main;
        main.setSelectedMyToDoTypeRaw(QStringLiteral("course"));
        TodoListingViewModel *loader = main.courseToDoViewModel();
        QStringList searched;
        loader->answerForPreview([&](int) -> std::optional<TodoResult> {
            searched << loader->searchText();
            return TodoResult{};
        });
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *bar = m_scene->show(QStringLiteral("TodoSearchViewWithFilter"),
                                        {{"toDoViewModel", QVariant::fromValue(loader)},
                                         {"todoMainViewModel", QVariant::fromValue(&main)}});
        QVERIFY(bar);
        QCOMPARE(textOf(m_scene->find(QStringLiteral("placeholder"))), qtTrId("searchCourses"));
        QVERIFY(m_scene->find(QStringLiteral("searchIcon")));
        QQuickItem *input = m_scene->find(QStringLiteral("input"));
        input->forceActiveFocus();
        typeInto(&m_scene->window(), QStringLiteral("Q&A + #1"));
        QCOMPARE(loader->searchText(), QStringLiteral("Q&A + #1"));
        QVERIFY(searched.isEmpty());
        QTRY_VERIFY(m_scene->find(QStringLiteral("clearMark")));
        // The bare cross: the "close" picture tinted in one colour is a dot.
        QCOMPARE(m_scene->find(QStringLiteral("clearMark"))->property("name").toString(),
                 QStringLiteral("Cross"));
        press(*m_scene, Qt::Key_Return);
        QCOMPARE(searched, QStringList{QStringLiteral("Q&A + #1")});
        press(*m_scene, Qt::Key_Escape);
        QCOMPARE(loader->searchText(), QString());
        QCOMPARE(searched.size(), 2);
        QCOMPARE(searched.last(), QString());
        QSignalSpy filterTapped(bar, SIGNAL(filterTapped()));
        tapOn(*m_scene, m_scene->find(QStringLiteral("filterButton")));
        QCOMPARE(filterTapped.size(), 1);
    }

    // The All list pages as its last card comes into view and stops after the last page; a tap routes
    // the tapped to-do; the learning-path control opens the path.
    void completedAllListPagesTapsAndOpensThePath()
    {
        ToDoMainViewModel main;
        FilterSearchViewModel filter;
        filter.setIsCompleted(true);
        TodoListingViewModel *loader = main.allToDoViewModel();
        loader->setIsCompleted(true);
        QList<int> pages;
        loader->answerForPreview([&](int page) -> std::optional<TodoResult> {
            pages << page;
            return filterListPage(ToDoTypes::all, page, 10, 14);
        });
        loader->getTodoItems();
        QCOMPARE(pages, QList<int>{1});
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *list = m_scene->show(QStringLiteral("TodoFilterAllView"),
                                         {{"allViewModel", QVariant::fromValue(loader)},
                                          {"filterSearchViewModel", QVariant::fromValue(&filter)}});
        QVERIFY(list);
        list->setHeight(844);
        QTRY_VERIFY(m_scene->find(QStringLiteral("completedCard0")));
        QCOMPARE(textOf(ShellScene::find(m_scene->find(QStringLiteral("completedHeader")),
                                         QStringLiteral("heading"))),
                 qtTrId("completed"));
        QObject *view = list->property("view").value<QObject *>();
        for (int i = 0; i < 40 && pages.size() < 2; ++i) {
            view->setProperty("contentY", view->property("contentY").toReal() + 200);
            QTest::qWait(10);
        }
        QCOMPARE(pages, (QList<int>{1, 2}));
        QCOMPARE(loader->todoFilterData().size(), 14);
        for (int i = 0; i < 20; ++i) {
            view->setProperty("contentY", view->property("contentY").toReal() + 200);
            QTest::qWait(10);
        }
        // Nothing after the last page.
        QCOMPARE(pages, (QList<int>{1, 2}));

        QSignalSpy opened(list, SIGNAL(screenRequested(int, QVariant)));
        view->setProperty("contentY", 0);
        QTRY_VERIFY(m_scene->find(QStringLiteral("completedCard1")) &&
                    m_scene->find(QStringLiteral("completedCard1"))->isVisible());
        tapOn(*m_scene,
              ShellScene::find(m_scene->find(QStringLiteral("completedCard1")), QStringLiteral("marker")));
        QTRY_COMPARE(opened.size(), 1);
        QCOMPARE(opened.at(0).at(0).toInt(), int(ScreenKind::todoActivityDetailMain));
        QCOMPARE(list->property("rules").value<QObject *>()->property("tappedTodo").value<TodoData>().id,
                 5001);

        filter.setLearningPathId(51);
        QVERIFY(list->setProperty("learningPathNav", true));
        QTRY_COMPARE(opened.size(), 2);
        QCOMPARE(opened.at(1).at(0).toInt(), int(ScreenKind::learningPathData));
    }

    // A kind list shows the rows it was handed and the kind's cards; its spinner only while the loader
    // loads (never in the snippets list).
    void kindListShowsTheHandedRows_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<bool>("spinner");
        QTest::newRow("events") << "event" << true;
        QTest::newRow("snippets") << "snippet" << false;
        QTest::newRow("sessions") << "session" << true;
    }
    void kindListShowsTheHandedRows()
    {
        QFETCH(QString, tab);
        QFETCH(bool, spinner);
        ToDoMainViewModel main;
        FilterSearchViewModel filter;
        filter.setIsCompleted(true);
        TodoListingViewModel *loader = main.loaderFor(tab);
        loader->setIsCompleted(true);
        const ToDoTypes kind = loader->type();
        bool answers = true;
        loader->answerForPreview([&](int page) -> std::optional<TodoResult> {
            if (!answers)
                return std::nullopt;
            return filterListPage(kind, page, 10, 3);
        });
        loader->getTodoItems();
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *list = m_scene->show(QStringLiteral("TodoKindFilterView"),
                                         {{"toDoViewModel", QVariant::fromValue(loader)},
                                          {"todoFilterData", QVariant::fromValue(loader->todoFilterModel())},
                                          {"filterSearchViewModel", QVariant::fromValue(&filter)}});
        QVERIFY(list);
        list->setHeight(844);
        QTRY_VERIFY(m_scene->find(QStringLiteral("completedCard2")));
        QQuickItem *lastSpinner =
            ShellScene::find(m_scene->find(QStringLiteral("completedRow2")), QStringLiteral("pageSpinner"));
        QVERIFY(lastSpinner && !lastSpinner->isVisible());
        answers = false;
        loader->showRequestForPreview();
        QTRY_COMPARE(lastSpinner->isVisible(), spinner);
    }
};

VELMORA_TEST_MAIN(tst_TodoFilterScreens)
#include "tst_TodoFilterScreens.moc"
