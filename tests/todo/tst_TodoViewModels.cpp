// The to-do view models against the real demo server: each kind's open list, the completed list paged
// to the end (with rows the server repeats), the list request as it goes out, search, stale replies,
// details with retry, mark as done, deletion, and every failure ending in one visible state.

#include "DemoAppFixture.h"
#include "EventWait.h"
#include "TestMain.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "kit/Console.h"
#include "state/AppState.h"
#include "todo/DeleteTodoViewModel.h"
#include "todo/ToDoMainViewModel.h"
#include "todo/TodoCourseQuery.h"
#include "todo/TodoCourses.h"
#include "todo/TodoDetailsViewModel.h"
#include "todo/TodoKnowledgeAreaTag.h"
#include "todo/TodoListingViewModel.h"

#include <QJsonDocument>
#include <QSet>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

Q_DECLARE_METATYPE(ToDoTypes)
Q_DECLARE_METATYPE(ViewStateCase::Case)

namespace {

const QString listRoute = QStringLiteral("todoList");

// Seeded to-dos of the demo learner.
constexpr qint64 activityTodo = 1001;
constexpr qint64 courseTodo = 1004;
// The event whose title holds "Q&A +".
constexpr qint64 eventTodo = 1012;
constexpr qint64 certificateItem = 802;
constexpr qint64 plainItem = 801;
// Completed to-dos of the demo learner: twelve of each kind, so that each kind's list has a second page.
constexpr int completedOfAKind = 12;
constexpr int completedCount = 6 * completedOfAKind;
constexpr int perPage = 10;

QList<QPair<QString, QString>> itemsOf(const LoggedRequest &request)
{
    return QUrlQuery(request.query).queryItems(QUrl::FullyDecoded);
}

QList<LoggedRequest> routeRequests(const QList<LoggedRequest> &log, const QString &route)
{
    QList<LoggedRequest> found;
    for (const LoggedRequest &request : log)
        if (request.route == route)
            found.append(request);
    return found;
}

QList<qint64> idsOf(const QList<TodoData> &rows)
{
    QList<qint64> ids;
    for (const TodoData &row : rows)
        ids.append(row.id.value_or(-1));
    return ids;
}

QList<TodoData> openRows(const TodoListingViewModel &loader)
{
    QList<TodoData> rows;
    if (loader.todoData() && loader.todoData()->overdue)
        rows += loader.todoData()->overdue->data.value_or(QList<TodoData>());
    if (loader.todoData())
        rows += loader.todoData()->upcoming.value_or(QList<TodoData>());
    return rows;
}

DemoFault customBody(const QString &route, const QByteArray &body)
{
    DemoFault fault = DemoFault::brokenBody(route, QStringLiteral("custom"));
    fault.customBody = body;
    fault.contentType = "application/json";
    return fault;
}

// Until nothing of the loader is on its way and its states show what came.
bool settled(const TodoListingViewModel &loader)
{
    return QTest::qWaitFor(
        [&] {
            if (loader.isLoading())
                return false;
            // The paged list shows its state in filterViewState, the grouped list in viewState.
            if (loader.isCompleted())
                return loader.filterViewStateCase() != ViewStateCase::loading &&
                       loader.filterViewStateCase() != ViewStateCase::loadingMore;
            return loader.viewStateCase() != ViewStateCase::loading;
        },
        replyTimeoutMs);
}

void openList(TodoListingViewModel &loader, const QString &search = QString())
{
    loader.reset();
    loader.searchForFilter(search, QStringLiteral("incomplete"), {}, {}, false, false);
}

void completedList(TodoListingViewModel &loader)
{
    loader.reset();
    loader.searchForFilter(QString(), QStringLiteral("completed"), {}, {}, false, true);
}

} // namespace

class tst_TodoViewModels : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;

    bool signedOut() const { return !Auth::user() && KeychainViewModel::sharedInstance().showAlert(); }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }

    void init()
    {
        QString error;
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        KeychainViewModel::sharedInstance().setShowAlert(false);
        QVERIFY(m_app.signInLearner());
        QVERIFY(m_server.clearRequests());
    }

    void cleanup()
    {
        AppState::shared().setSelectedToDoTab(std::nullopt);
        m_app.endTest();
    }

    void listRequestCarriesItsItemsInOrder_data()
    {
        QTest::addColumn<ToDoTypes>("kind");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QList<qint64>>("assigners");
        QTest::addColumn<QList<qint64>>("priorities");
        QTest::addColumn<QStringList>("expected"); // name=value, in order

        QTest::newRow("all, nothing chosen")
            << ToDoTypes::all << QString() << "incomplete" << QList<qint64>() << QList<qint64>()
            << QStringList{"filters[status]=incomplete", "page=1", "search="};
        QTest::newRow("activity, a search")
            << ToDoTypes::activity << "call"
            << "incomplete" << QList<qint64>() << QList<qint64>()
            << QStringList{"filters[status]=incomplete", "filters[type][0]=todo_learning_activity", "page=1",
                           "search=call"};
        QTest::newRow("course, assigners then priorities, ascending")
            << ToDoTypes::course << QString() << "completed" << QList<qint64>{3, 2} << QList<qint64>{2, 0}
            << QStringList{"filters[status]=completed",
                           "filters[type][0]=todo_course",
                           "page=1",
                           "search=",
                           "filters[assigned_by][0]=2",
                           "filters[assigned_by][1]=3",
                           "filters[priority][0]=0",
                           "filters[priority][1]=2"};
        QTest::newRow("snippet") << ToDoTypes::snippet << QString() << "incomplete" << QList<qint64>{1}
                                 << QList<qint64>()
                                 << QStringList{"filters[status]=incomplete", "filters[type][0]=todo_snippet",
                                                "page=1", "search=", "filters[assigned_by][0]=1"};
        QTest::newRow("event") << ToDoTypes::event << QString() << "incomplete" << QList<qint64>()
                               << QList<qint64>{1}
                               << QStringList{"filters[status]=incomplete", "filters[type][0]=todo_event",
                                              "page=1", "search=", "filters[priority][0]=1"};
        QTest::newRow("session") << ToDoTypes::session << " x "
                                 << "incomplete" << QList<qint64>() << QList<qint64>()
                                 << QStringList{"filters[status]=incomplete",
                                                "filters[type][0]=structure_secondary_session", "page=1",
                                                "search= x "};
        QTest::newRow("assignment") << ToDoTypes::assignement << QString() << "incomplete" << QList<qint64>()
                                    << QList<qint64>()
                                    << QStringList{"filters[status]=incomplete",
                                                   "filters[type][0]=structure_secondary_assignment",
                                                   "page=1", "search="};
    }

    void listRequestCarriesItsItemsInOrder()
    {
        QFETCH(ToDoTypes, kind);
        QFETCH(QString, search);
        QFETCH(QString, status);
        QFETCH(QList<qint64>, assigners);
        QFETCH(QList<qint64>, priorities);
        QFETCH(QStringList, expected);
        TodoListingViewModel loader(kind);
        loader.searchForFilter(search, status, priorities, assigners, true,
                               status == QLatin1String("completed"));
        QVERIFY(settled(loader));
        const QList<LoggedRequest> sent = routeRequests(m_server.requests(), listRoute);
        QCOMPARE(sent.size(), 1);
        QStringList received;
        for (const auto &[name, value] : itemsOf(sent.constFirst()))
            received.append(name + QLatin1Char('=') + value);
        QCOMPARE(received, expected);
    }

    void eachKindsOpenList_data()
    {
        QTest::addColumn<ToDoTypes>("kind");
        for (const ToDoTypes kind :
             {ToDoTypes::all, ToDoTypes::activity, ToDoTypes::course, ToDoTypes::snippet, ToDoTypes::event,
              ToDoTypes::session, ToDoTypes::assignement})
            QTest::addRow("%s", qPrintable(jsonRawValue(kind))) << kind;
    }

    void eachKindsOpenList()
    {
        QFETCH(ToDoTypes, kind);
        ToDoMainViewModel tab;
        TodoListingViewModel &loader = *tab.loaderFor(MyToDoTypeSelecter(int(kind)));
        QCOMPARE(loader.type(), kind);
        openList(loader);
        QVERIFY(settled(loader));
        QCOMPARE(loader.viewStateCase(), ViewStateCase::success);
        // Overdue and upcoming are both filled, by kind, and no completed to-do is among them.
        QVERIFY(loader.overdueModel()->count() > 0);
        QVERIFY(loader.upcomingModel()->count() > 0);
        QCOMPARE(loader.overdueCount(), loader.overdueModel()->count());
        QSet<QString> kinds;
        for (const TodoData &todo : openRows(loader)) {
            kinds.insert(jsonRawValue(todo.type));
            QVERIFY(!todo.title->startsWith(QLatin1String("Done")));
        }
        if (kind == ToDoTypes::all)
            QCOMPARE(kinds.size(), 6);
        else
            QCOMPARE(kinds, QSet<QString>{jsonRawValue(kind)});
        // The other loaders of the tab were left alone.
        for (const MyToDoTypeSelecter other : allCases(MyToDoTypeSelecter::all))
            if (tab.loaderFor(other) != &loader)
                QCOMPARE(tab.loaderFor(other)->viewStateCase(), ViewStateCase::loading);
    }

    void completedListPagesToTheEndThenAsksForNoMore_data()
    {
        QTest::addColumn<ToDoTypes>("kind");
        QTest::addColumn<int>("count");
        QTest::newRow("all") << ToDoTypes::all << completedCount;
        for (const ToDoTypes kind : {ToDoTypes::activity, ToDoTypes::course, ToDoTypes::snippet,
                                     ToDoTypes::event, ToDoTypes::session, ToDoTypes::assignement})
            QTest::addRow("%s", qPrintable(jsonRawValue(kind))) << kind << completedOfAKind;
    }

    void completedListPagesToTheEndThenAsksForNoMore()
    {
        QFETCH(ToDoTypes, kind);
        QFETCH(int, count);
        TodoListingViewModel loader(kind);
        QSignalSpy loading(&loader, &TodoListingViewModel::isLoadingChanged);
        completedList(loader);
        QVERIFY(loader.isLoading());
        // A second ask while the first page is on its way sends nothing.
        loader.fetchMoreData();
        QVERIFY(settled(loader));
        QCOMPARE(loader.filterViewStateCase(), ViewStateCase::success);
        QCOMPARE(loader.todoFilterData().size(), perPage);
        QCOMPARE(loader.page(), 2);
        int pages = 1;
        while (loader.todoFilterModel()->hasMore(0) && pages < 10) {
            loader.fetchMoreData();
            QCOMPARE(loader.filterViewStateCase(), ViewStateCase::loadingMore);
            loader.fetchMoreData();
            QVERIFY(settled(loader));
            ++pages;
        }
        QCOMPARE(pages, (count + perPage - 1) / perPage);
        QCOMPARE(loader.total(), count);
        const QList<qint64> ids = idsOf(loader.todoFilterData());
        QCOMPARE(QSet<qint64>(ids.cbegin(), ids.cend()).size(), count);
        QCOMPARE(loader.todoFilterModel()->rowCount(), count);
        if (kind != ToDoTypes::all)
            for (const TodoData &todo : loader.todoFilterData())
                QCOMPARE(todo.type, kind);
        // Set while each page was out, cleared after.
        QCOMPARE(loading.size(), 2 * pages);
        loader.fetchMoreData();
        QVERIFY(!loader.isLoading());
        QCOMPARE(loader.filterViewStateCase(), ViewStateCase::success);
        const QList<LoggedRequest> sent = routeRequests(m_server.requests(), listRoute);
        QCOMPARE(sent.size(), pages);
        for (int i = 0; i < pages; ++i)
            QCOMPARE(QUrlQuery(sent.at(i).query).queryItemValue(QStringLiteral("page")),
                     QString::number(i + 1));
    }

    void repeatedRowsAreDroppedAndPagingEnds_data()
    {
        QTest::addColumn<int>("repeated");
        QTest::addColumn<int>("pages");
        // A page that only repeats the one before brings nothing new: paging ends there.
        QTest::newRow("a whole page repeated") << perPage << 2;
        // Three rows repeated on each page: the pages still come to the total.
        QTest::newRow("three rows repeated") << 3 << (completedCount + perPage - 1) / perPage;
    }

    void repeatedRowsAreDroppedAndPagingEnds()
    {
        QFETCH(int, repeated);
        QFETCH(int, pages);
        QVERIFY(m_server.repeatRows(listRoute, repeated));
        TodoListingViewModel loader(ToDoTypes::all);
        completedList(loader);
        QVERIFY(settled(loader));
        const QList<qint64> firstPage = idsOf(loader.todoFilterData());
        int received = 1;
        while (loader.todoFilterModel()->hasMore(0) && received < 10) {
            loader.fetchMoreData();
            QVERIFY(settled(loader));
            ++received;
        }
        QCOMPARE(received, pages);
        const QList<qint64> shown = idsOf(loader.todoFilterData());
        QCOMPARE(QSet<qint64>(shown.cbegin(), shown.cend()).size(), shown.size());
        QCOMPARE(shown.mid(0, firstPage.size()), firstPage);
        if (repeated == perPage)
            QCOMPARE(shown, firstPage);
        QCOMPARE(routeRequests(m_server.requests(), listRoute).size(), pages);
    }

    void assignerAndPriorityFiltersNarrowTheList()
    {
        TodoListingViewModel loader(ToDoTypes::all);
        loader.searchForFilter(QString(), QStringLiteral("incomplete"), {1}, {2, 3}, true, false);
        QVERIFY(settled(loader));
        const QList<TodoData> rows = openRows(loader);
        QVERIFY(!rows.isEmpty());
        for (const TodoData &todo : rows) {
            QCOMPARE(todo.priority, std::optional<qint64>(1));
            // Assigned by Ravi Menon or Lucía Ortega, alone or together.
            QVERIFY2(todo.assignedBy->contains(QLatin1String("Ravi")) ||
                         todo.assignedBy->contains(QLatin1String("Lucía")),
                     qPrintable(*todo.assignedBy));
        }
        TodoListingViewModel everything(ToDoTypes::all);
        openList(everything);
        QVERIFY(settled(everything));
        QVERIFY(openRows(everything).size() > rows.size());
    }

    void pickerListsDecodeFromTheServer()
    {
        std::optional<Result<QList<TodoKnowledgeAreaTag>, ServiceError>> tags;
        Service::urlResult<QList<TodoKnowledgeAreaTag>>(
            API::todoKnowledgeAreaTags(), false,
            [&](Result<QList<TodoKnowledgeAreaTag>, ServiceError> result, std::optional<int>) {
                tags = result;
            });
        std::optional<Result<QList<TodoCourses>, ServiceError>> courses;
        Service::urlResult<QList<TodoCourses>>(
            API::getTodoCourses(TodoCourseQuery{QStringLiteral("fork")}), false,
            [&](Result<QList<TodoCourses>, ServiceError> result, std::optional<int>) { courses = result; });
        QTRY_VERIFY_WITH_TIMEOUT(tags && courses, replyTimeoutMs);
        QVERIFY(tags->isSuccess());
        QVERIFY(tags->value().size() >= 5);
        QVERIFY(courses->isSuccess());
        QVERIFY(!courses->value().isEmpty());
        for (const TodoCourses &course : courses->value())
            QVERIFY2(course.name->contains(QLatin1String("fork"), Qt::CaseInsensitive),
                     qPrintable(*course.name));
    }

    void thePageCounterMovesOnlyOnTheReplyToThePageAskedFor()
    {
        // A page that does not say which page it is: asked for again, and paging ends when it brings
        // nothing new.
        QVERIFY(m_server.addFault(
            customBody(listRoute, R"({"success": true, "result": {"data": [{"id": 1, "type": "todo_event"},
                {"id": 2, "type": "todo_course"}], "per_page": 2, "total": 20}})")));
        TodoListingViewModel loader(ToDoTypes::all);
        completedList(loader);
        QVERIFY(settled(loader));
        QCOMPARE(loader.page(), 1);
        QVERIFY(loader.todoFilterModel()->hasMore(0));
        loader.fetchMoreData();
        QVERIFY(settled(loader));
        QCOMPARE(idsOf(loader.todoFilterData()), QList<qint64>({1, 2}));
        QVERIFY(!loader.todoFilterModel()->hasMore(0));
        loader.fetchMoreData();
        QCOMPARE(loader.filterViewStateCase(), ViewStateCase::success);
        const QList<LoggedRequest> sent = routeRequests(m_server.requests(), listRoute);
        QCOMPARE(sent.size(), 2);
        for (const LoggedRequest &request : sent)
            QCOMPARE(QUrlQuery(request.query).queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
    }

    void searchArrivesAsOneUnchangedValue()
    {
        TodoListingViewModel loader(ToDoTypes::event);
        const QString search = QStringLiteral("Q&A + meet");
        openList(loader, search);
        QVERIFY(settled(loader));
        const QList<LoggedRequest> sent = routeRequests(m_server.requests(), listRoute);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(
            QUrlQuery(sent.constFirst().query).queryItemValue(QStringLiteral("search"), QUrl::FullyDecoded),
            search);
        // No stray item split off the value.
        QCOMPARE(itemsOf(sent.constFirst()).size(), 4);
        const QList<TodoData> rows = openRows(loader);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.constFirst().id, std::optional<qint64>(eventTodo));
    }

    void aSearchTypedWhileAPageIsOnItsWayShowsOnlyTheNewRows()
    {
        QVERIFY(m_server.addFault(DemoFault::holdUntilCount(listRoute, 2)));
        TodoListingViewModel loader(ToDoTypes::all);
        QSignalSpy loading(&loader, &TodoListingViewModel::isLoadingChanged);
        openList(loader);
        QVERIFY(QTest::qWaitFor([&] { return m_server.heldReplies() == 1; }, replyTimeoutMs));
        openList(loader, QStringLiteral("Q&A"));
        QVERIFY(loader.isLoading());
        QVERIFY(QTest::qWaitFor([&] { return !loader.isLoading(); }, replyTimeoutMs));
        // True once, false once: never off while a reply was still out.
        QCOMPARE(loading.size(), 2);
        QCOMPARE(loader.viewStateCase(), ViewStateCase::success);
        QCOMPARE(idsOf(openRows(loader)), QList<qint64>{eventTodo});
    }

    void detailsOfAnActivityAndOfALearningPathItemWithRetry()
    {
        TodoDetailsViewModel details;
        QSignalSpy loading(&details, &TodoDetailsViewModel::isLoadingChanged);
        details.getTodoDetails(activityTodo);
        QVERIFY(details.isLoading());
        QTRY_VERIFY_WITH_TIMEOUT(!details.isLoading(), replyTimeoutMs);
        QCOMPARE(loading.size(), 2);
        QCOMPARE(details.viewStateCase(), ViewStateCase::success);
        const TodoDetailsData &activity = *details.todoDetailsData();
        QCOMPARE(activity.id, std::optional<qint64>(activityTodo));
        QCOMPARE(activity.knowledgeArea->size(), 3);
        QCOMPARE(activity.materials->size(), 1);
        QVERIFY((**activity.can->reopen).isTrue());
        // The server's "user_id" never fills userID.
        QVERIFY(!activity.userID);
        details.editActivity();
        QCOMPARE(details.activityTitle(), activity.assignedBy->values);

        details.getLearningPathActivityDetails(certificateItem);
        QTRY_VERIFY_WITH_TIMEOUT(!details.isLoading(), replyTimeoutMs);
        QCOMPARE(details.todoDetailsData()->itemId, std::optional<qint64>(certificateItem));
        QCOMPARE(details.todoDetailsData()->learningPath->certificate->id, std::optional<qint64>(9));

        // Retry reloads by the route that loaded the screen.
        QVERIFY(m_server.clearRequests());
        details.retry(certificateItem);
        QCOMPARE(details.viewStateCase(), ViewStateCase::loading);
        QTRY_VERIFY_WITH_TIMEOUT(!details.isLoading(), replyTimeoutMs);
        QCOMPARE(details.viewStateCase(), ViewStateCase::success);
        QCOMPARE(routeRequests(m_server.requests(), QStringLiteral("learningPathActivityPreview")).size(), 1);
        QCOMPARE(routeRequests(m_server.requests(), QStringLiteral("todoDetails")).size(), 0);
    }

    void markAsDoneOfAToDoAndOfALearningPathItem()
    {
        TodoDetailsViewModel details;
        QSignalSpy completed(&details, &TodoDetailsViewModel::todoCompleted);
        QList<bool> answers;
        details.markAsCompleteTodo(activityTodo, true, [&](bool done) { answers.append(done); });
        QVERIFY(details.isLoadingMarkAsComplete());
        QTRY_VERIFY_WITH_TIMEOUT(!details.isLoadingMarkAsComplete(), replyTimeoutMs);
        QCOMPARE(answers, QList<bool>{true});
        QCOMPARE(completed.size(), 1);
        QCOMPARE(details.markAsDoneData()->isCompleted, std::optional(true));
        QVERIFY(!details.markAsDoneData()->certificate);
        const LoggedRequest sent =
            routeRequests(m_server.requests(), QStringLiteral("markAsCompleteTodo")).value(0);
        QCOMPARE(QUrlQuery(sent.query).queryItemValue(QStringLiteral("markAsDone")), QStringLiteral("1"));
        QCOMPARE(QJsonDocument::fromJson(sent.body.toUtf8()).object(), QJsonObject({{"mark_as_done", true}}));

        details.markAsCompleteLearningPath(certificateItem, true, [&](bool done) { answers.append(done); });
        QTRY_VERIFY_WITH_TIMEOUT(!details.isLoadingMarkAsComplete(), replyTimeoutMs);
        QCOMPARE(answers, QList<bool>({true, true}));
        // Only to-dos announce completion.
        QCOMPARE(completed.size(), 1);
        QVERIFY(details.markAsDoneData()->certificate);
        QCOMPARE(details.markAsDoneData()->certificate->certificateId, 9);
        const LoggedRequest item =
            routeRequests(m_server.requests(), QStringLiteral("learningPathActivityMarkAsComplete")).value(0);
        QVERIFY(item.query.isEmpty() && item.body.isEmpty());

        // The done to-do has left the open list.
        TodoListingViewModel loader(ToDoTypes::activity);
        openList(loader);
        QVERIFY(settled(loader));
        QVERIFY(!idsOf(openRows(loader)).contains(activityTodo));
    }

    void markAsDoneFailures_data()
    {
        QTest::addColumn<DemoFault>("fault");
        QTest::addColumn<bool>("reloads");

        QTest::newRow("a reply without a record")
            << customBody(QStringLiteral("markAsCompleteTodo"), R"({"success": true, "message": "done"})")
            << true;
        QTest::newRow("a certificate missing a field")
            << customBody(QStringLiteral("markAsCompleteTodo"),
                          R"({"success": true, "result": {"id": 1, "certificate": {"certificate_id": 1}}})")
            << false;
        QTest::newRow("a real 402") << DemoFault::forcedStatus(QStringLiteral("markAsCompleteTodo"), 402)
                                    << false;
        QTest::newRow("a dropped connection")
            << DemoFault::droppedConnection(QStringLiteral("markAsCompleteTodo")) << false;
    }

    void markAsDoneFailures()
    {
        QFETCH(DemoFault, fault);
        QFETCH(bool, reloads);
        QVERIFY(m_server.addFault(fault));
        TodoDetailsViewModel details;
        QSignalSpy completed(&details, &TodoDetailsViewModel::todoCompleted);
        QList<bool> answers;
        details.markAsCompleteTodo(activityTodo, true, [&](bool done) { answers.append(done); });
        QTRY_VERIFY_WITH_TIMEOUT(!answers.isEmpty(), replyTimeoutMs);
        QCOMPARE(answers, QList<bool>{false});
        QVERIFY(!details.isLoadingMarkAsComplete());
        QCOMPARE(details.changeButton(), reloads);
        QCOMPARE(details.activityRefresh(), reloads);
        QVERIFY(!details.markAsDoneData());
        QCOMPARE(completed.size(), 0);
        QVERIFY(!signedOut());

        // An id that names nothing sends nothing.
        QVERIFY(m_server.clearRequests());
        details.markAsCompleteTodo(0, true, [&](bool done) { answers.append(done); });
        QCOMPARE(answers.constLast(), false);
        QVERIFY(routeRequests(m_server.requests(), QStringLiteral("markAsCompleteTodo")).isEmpty());
    }

    void deletionToastsOnceOnItsOwnSignal()
    {
        DeleteTodoViewModel deletion;
        QSignalSpy activityToast(&deletion, &DeleteTodoViewModel::showActivityDeleteToast);
        QSignalSpy courseToast(&deletion, &DeleteTodoViewModel::showDeleteToast);
        QSignalSpy failed(&deletion, &DeleteTodoViewModel::deleteFailed);
        deletion.deleteActivityTodo(activityTodo);
        QVERIFY(deletion.isLoading());
        QTRY_VERIFY_WITH_TIMEOUT(!deletion.isLoading(), replyTimeoutMs);
        QCOMPARE(activityToast.size(), 1);
        QCOMPARE(courseToast.size(), 0);

        deletion.deleteCourseTodo(courseTodo);
        QTRY_VERIFY_WITH_TIMEOUT(!deletion.isLoading(), replyTimeoutMs);
        QCOMPARE(activityToast.size(), 1);
        QCOMPARE(courseToast.size(), 1);
        QCOMPARE(failed.size(), 0);
        QCOMPARE(deletion.viewStateCase(), ViewStateCase::loading);

        // Gone on the server: the second deletion is a failure, not a toast.
        deletion.deleteCourseTodo(courseTodo);
        QTRY_VERIFY_WITH_TIMEOUT(!deletion.isLoading(), replyTimeoutMs);
        QCOMPARE(courseToast.size(), 1);
        QCOMPARE(failed.size(), 1);
        QVERIFY(!failed.constFirst().constFirst().toString().isEmpty());
    }

    void deletionCountsOnlyATrueFlagOrAnAcknowledgement_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("toasts");

        QTest::newRow("result and data both true")
            << QByteArray(R"({"success": true, "result": true, "data": true})") << 1;
        QTest::newRow("an acknowledgement") << QByteArray(R"({"success": true, "message": "Deleted"})") << 1;
        QTest::newRow("data false") << QByteArray(R"({"success": true, "data": false})") << 0;
        QTest::newRow("refused") << QByteArray(R"({"success": false, "message": "Not yours"})") << 0;
        QTest::newRow("an object as data") << QByteArray(R"({"success": true, "data": {}})") << 0;
    }

    void deletionCountsOnlyATrueFlagOrAnAcknowledgement()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, toasts);
        QVERIFY(m_server.addFault(customBody(QStringLiteral("deleteTodo"), body)));
        DeleteTodoViewModel deletion;
        QSignalSpy toast(&deletion, &DeleteTodoViewModel::showActivityDeleteToast);
        QSignalSpy failed(&deletion, &DeleteTodoViewModel::deleteFailed);
        deletion.deleteActivityTodo(activityTodo);
        QTRY_VERIFY_WITH_TIMEOUT(!deletion.isLoading(), replyTimeoutMs);
        QCOMPARE(toast.size(), toasts);
        QCOMPARE(failed.size(), 1 - toasts);
        if (body.contains("Not yours"))
            QCOMPARE(failed.constFirst().constFirst().toString(), QStringLiteral("Not yours"));
    }

    void aRefusalThatSurvivesTheRefreshSignsOut_data()
    {
        QTest::addColumn<QString>("call");
        QTest::newRow("list") << QStringLiteral("todoList");
        QTest::newRow("details") << QStringLiteral("todoDetails");
        QTest::newRow("deletion") << QStringLiteral("deleteTodo");
    }

    void aRefusalThatSurvivesTheRefreshSignsOut()
    {
        QFETCH(QString, call);
        QVERIFY(m_server.addFault(DemoFault::forcedStatus(call, 401)));
        TodoListingViewModel loader(ToDoTypes::all);
        TodoDetailsViewModel details;
        DeleteTodoViewModel deletion;
        QSignalSpy toast(&deletion, &DeleteTodoViewModel::showActivityDeleteToast);
        QSignalSpy failed(&deletion, &DeleteTodoViewModel::deleteFailed);
        if (call == QLatin1String("todoList"))
            openList(loader);
        else if (call == QLatin1String("todoDetails"))
            details.getTodoDetails(activityTodo);
        else
            deletion.deleteActivityTodo(activityTodo);
        QTRY_VERIFY_WITH_TIMEOUT(!loader.isLoading() && !details.isLoading() && !deletion.isLoading(),
                                 replyTimeoutMs);
        QVERIFY(signedOut());
        QCOMPARE(KeychainViewModel::sharedInstance().activeAlert(), ActiveAlert::userNotAuthorized);
        QCOMPARE(toast.size(), 0);
        QCOMPARE(failed.size(), 0);
    }

    void everyFailureEndsInOneVisibleState_data()
    {
        QTest::addColumn<DemoFault>("fault");
        QTest::addColumn<bool>("paged");
        QTest::addColumn<ViewStateCase::Case>("state");

        const DemoFault noPayload = customBody(listRoute, R"({"success": true, "message": "nothing"})");
        const DemoFault malformed = customBody(
            listRoute,
            R"({"success": true, "result": {"data": [{"id": 1, "type": "todo_webinar"}], "total": 1}})");
        QTest::newRow("no data, open list") << noPayload << false << ViewStateCase::noData;
        QTest::newRow("no data, completed list") << noPayload << true << ViewStateCase::noData;
        QTest::newRow("a real 402") << DemoFault::forcedStatus(listRoute, 402) << false
                                    << ViewStateCase::failure;
        QTest::newRow("a real 402, completed list")
            << DemoFault::forcedStatus(listRoute, 402) << true << ViewStateCase::failure;
        QTest::newRow("a malformed page") << malformed << true << ViewStateCase::failure;
        QTest::newRow("a dropped connection")
            << DemoFault::droppedConnection(listRoute) << false << ViewStateCase::failure;
        QTest::newRow("a 422") << DemoFault::forcedStatus(listRoute, 422) << false
                               << ViewStateCase::failureWithStatusCode;
    }

    void everyFailureEndsInOneVisibleState()
    {
        QFETCH(DemoFault, fault);
        QFETCH(bool, paged);
        QFETCH(ViewStateCase::Case, state);
        QVERIFY(m_server.addFault(fault));
        TodoListingViewModel loader(ToDoTypes::all);
        QSignalSpy loading(&loader, &TodoListingViewModel::isLoadingChanged);
        paged ? completedList(loader) : openList(loader);
        QVERIFY(settled(loader));
        QCOMPARE(paged ? loader.filterViewStateCase() : loader.viewStateCase(), state);
        QCOMPARE(loading.size(), 2);
        if (state == ViewStateCase::noData)
            QVERIFY(!(paged ? loader.filterViewStateMessage() : loader.viewStateMessage()).isEmpty());
        QVERIFY(!signedOut());
        QVERIFY(Auth::user());
    }

    void detailsFailuresEndInOneVisibleState_data()
    {
        QTest::addColumn<DemoFault>("fault");
        QTest::addColumn<ViewStateCase::Case>("state");
        QTest::addColumn<int>("statusCode");

        QTest::newRow("not found") << DemoFault::forcedStatus(QStringLiteral("todoDetails"), 404)
                                   << ViewStateCase::failureWithStatusCode << 404;
        QTest::newRow("no data") << customBody(QStringLiteral("todoDetails"),
                                               R"({"success": true, "message": "none"})")
                                 << ViewStateCase::noData << 0;
        QTest::newRow("a real 402") << DemoFault::forcedStatus(QStringLiteral("todoDetails"), 402)
                                    << ViewStateCase::failure << 0;
        QTest::newRow("a bad priority")
            << customBody(QStringLiteral("todoDetails"),
                          R"({"success": true, "result": {"id": 1, "priority": 7}})")
            << ViewStateCase::failure << 0;
    }

    void detailsFailuresEndInOneVisibleState()
    {
        QFETCH(DemoFault, fault);
        QFETCH(ViewStateCase::Case, state);
        QFETCH(int, statusCode);
        QVERIFY(m_server.addFault(fault));
        TodoDetailsViewModel details;
        details.getTodoDetails(activityTodo);
        QTRY_VERIFY_WITH_TIMEOUT(!details.isLoading(), replyTimeoutMs);
        QCOMPARE(details.viewStateCase(), state);
        QCOMPARE(details.viewStateStatusCode(), statusCode);
        QVERIFY(!signedOut());

        // An id that names nothing sends nothing and fails at once.
        QVERIFY(m_server.clearRequests());
        details.getLearningPathActivityDetails(0);
        QVERIFY(!details.isLoading());
        QCOMPARE(details.viewStateCase(), ViewStateCase::failure);
        QVERIFY(routeRequests(m_server.requests(), QStringLiteral("learningPathActivityPreview")).isEmpty());
    }

    void aLoaderGoneBeforeItsReplyGetsNothing()
    {
        QVERIFY(m_server.addFault(DemoFault::delay(listRoute, 300)));
        bool completed = false;
        {
            TodoListingViewModel loader(ToDoTypes::all);
            loader.setTodoFilterStatus(QStringLiteral("incomplete"));
            loader.refresh([&] { completed = true; });
        }
        QTRY_COMPARE_WITH_TIMEOUT(routeRequests(m_server.requests(), listRoute).size(), 1, replyTimeoutMs);
        // A second loader's reply, sent later with the same delay, comes after the first one.
        bool secondCompleted = false;
        TodoListingViewModel loader(ToDoTypes::all);
        loader.setTodoFilterStatus(QStringLiteral("incomplete"));
        loader.refresh([&] { secondCompleted = true; });
        QVERIFY(settled(loader));
        QVERIFY(secondCompleted);
        QVERIFY(!completed);
    }

    void tabModelStartsOnThePendingTab()
    {
        {
            ToDoMainViewModel tab;
            QCOMPARE(tab.selectedMyToDoType(), MyToDoTypeSelecter::all);
        }
        AppState::shared().setSelectedToDoTab(MyToDoTypeSelecter::event);
        ToDoMainViewModel tab;
        QCOMPARE(tab.selectedMyToDoType(), MyToDoTypeSelecter::event);
        // Read, not taken.
        QCOMPARE(AppState::shared().selectedToDoTab(), std::optional(MyToDoTypeSelecter::event));
        QSignalSpy again(&tab, &ToDoMainViewModel::refreshPageAsAgainClicked);
        tab.setSameMenuClickedFlag(false);
        tab.setSameMenuClickedFlag(true);
        tab.setSameMenuClickedFlag(true);
        QCOMPARE(again.size(), 3);
        TodoAllViewModel tapped;
        QCOMPARE(tapped.tappedItemIndex, 0);
        QCOMPARE(tapped.tappedItemIndexType, 0);
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_TodoViewModels)
#include "tst_TodoViewModels.moc"
