// The to-do forms' requests against the real demo server: the assigner list, the activity add, edit
// and reopen, the knowledge areas, the course to-do add and edit with their delayed signals, and the
// course picker. What goes out (bodies, ids, search text), what every reply does (one success or one
// failure, a sign-out only for a 401 that survived the refresh), and that the server keeps what was
// sent.

#include "DemoAppFixture.h"
#include "EventWait.h"
#include "TestMain.h"

#include "auth/KeychainViewModel.h"
#include "base/Auth.h"
#include "base/Clock.h"
#include "kit/Console.h"
#include "todo/FilterSearchViewModel.h"
#include "todo/TodoAddActivityViewmodel.h"
#include "todo/TodoAddCourseViewModel.h"
#include "todo/TodoCoursesViewModel.h"
#include "todo/TodoDetailsViewModel.h"
#include "todo/TodoKnowledgeAreaTagViewModal.h"
#include "todo/TodoListingViewModel.h"

#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

namespace {

constexpr qint64 proofActivity = 1001;
constexpr qint64 openCourseTodo = 1004;
constexpr qint64 openCourseTodoCourse = 102;
constexpr qint64 completedActivity = 1019;
constexpr qint64 secondCompletedActivity = 1025;
constexpr qint64 completedPathItem = 803;
constexpr qint64 otherLearnersTodo = 1045;
constexpr qint64 pickableCourse = 101;
constexpr qint64 unavailableCourse = 117;

QList<LoggedRequest> requestsOf(const QList<LoggedRequest> &log, const QString &route)
{
    QList<LoggedRequest> found;
    for (const LoggedRequest &request : log)
        if (request.route == route)
            found.append(request);
    return found;
}

// A form body's items, names and values decoded.
QList<QPair<QString, QString>> formItems(const QString &body)
{
    return QUrlQuery(body).queryItems(QUrl::FullyDecoded);
}

QStringList formValues(const QString &body, const QString &name)
{
    QStringList values;
    for (const auto &[key, value] : formItems(body))
        if (key == name)
            values.append(value);
    return values;
}

bool hasKey(const QString &body, const QString &name)
{
    for (const auto &item : formItems(body))
        if (item.first == name)
            return true;
    return false;
}

DemoFault replyBody(const QString &route, const QByteArray &body)
{
    DemoFault fault = DemoFault::brokenBody(route, QStringLiteral("custom"));
    fault.customBody = body;
    fault.contentType = "application/json";
    return fault;
}

DemoFault once(DemoFault fault)
{
    fault.times = 1;
    return fault;
}

QString inDays(int days)
{
    return QDate::currentDate().addDays(days).toString(Qt::ISODate);
}

QStringList titlesOf(const TodoListingViewModel &loader)
{
    QStringList titles;
    if (!loader.todoData())
        return titles;
    QList<TodoData> rows = loader.todoData()->upcoming.value_or(QList<TodoData>());
    if (loader.todoData()->overdue)
        rows += loader.todoData()->overdue->data.value_or(QList<TodoData>());
    for (const TodoData &row : rows)
        titles.append(row.title.value_or(QString()));
    return titles;
}

QStringList openTitles(ToDoTypes kind)
{
    TodoListingViewModel loader(kind);
    loader.reset();
    loader.searchForFilter(QString(), QStringLiteral("incomplete"), {}, {}, false, false);
    if (!QTest::qWaitFor(
            [&] { return !loader.isLoading() && loader.viewStateCase() != ViewStateCase::loading; },
            replyTimeoutMs))
        return {};
    return titlesOf(loader);
}

enum class Operation {
    assigners,
    addActivity,
    editActivity,
    reopen,
    reopenPathItem,
    knowledgeAreas,
    addCourse,
    editCourse,
    courseList
};

// What one operation's reply did.
struct Outcome {
    int successes = 0;
    int failures = 0;
    bool loading = false;
};

} // namespace

Q_DECLARE_METATYPE(Operation)

class tst_TodoForms : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;

    bool signedOut() const { return !Auth::user() && KeychainViewModel::sharedInstance().showAlert(); }

    // Runs one operation to its end and counts what it announced.
    Outcome run(Operation operation)
    {
        Outcome outcome;
        FilterSearchViewModel filter;
        TodoAddActivityViewmodel activity;
        TodoKnowledgeAreaTagViewModal tags;
        ManualClock clock;
        TodoAddCourseViewModel course(nullptr, &clock);
        TodoCoursesViewModel courses;
        // A reopen answers through its completion, with requestFailed beside a false.
        int reopenRefusals = 0;
        const bool reopening = operation == Operation::reopen || operation == Operation::reopenPathItem;
        connect(&activity, &TodoAddActivityViewmodel::requestFailed, this,
                [&] { ++(reopening ? reopenRefusals : outcome.failures); });
        connect(&course, &TodoAddCourseViewModel::requestFailed, this, [&] { ++outcome.failures; });
        const auto reopened = [&](bool done) { ++(done ? outcome.successes : outcome.failures); };
        const auto settled = [&] {
            return !filter.isLoading() && !activity.isLoading() && !tags.isLoading() && !course.isLoading() &&
                   !courses.isLoading();
        };
        switch (operation) {
        case Operation::assigners:
            connect(&filter, &FilterSearchViewModel::viewStateChanged, this, [&] { ++outcome.successes; });
            filter.getTodoFilterSearch();
            break;
        case Operation::addActivity:
            connect(&activity, &TodoAddActivityViewmodel::addActivityToast, this,
                    [&] { ++outcome.successes; });
            activity.addActivity(TodoAddActivityViewmodel::activityType(), QStringLiteral("Read the guide"),
                                 QString(), false, 1, inDays(3));
            break;
        case Operation::editActivity:
            connect(&activity, &TodoAddActivityViewmodel::dismissTodoPage, this,
                    [&] { ++outcome.successes; });
            activity.editActivity(proofActivity, TodoAddActivityViewmodel::activityType(),
                                  QStringLiteral("Shadow a senior"), QString(), true, 2, inDays(3),
                                  std::nullopt, true);
            break;
        case Operation::reopen:
            activity.reopenActivity(completedActivity, QDate::currentDate().addDays(5),
                                    QStringLiteral("Again"), false, reopened);
            break;
        case Operation::reopenPathItem:
            activity.reopenActivity(completedPathItem, QDate::currentDate().addDays(5), QString(), true,
                                    reopened);
            break;
        case Operation::knowledgeAreas:
            connect(&tags, &TodoKnowledgeAreaTagViewModal::allTagsChanged, this,
                    [&] { ++outcome.successes; });
            tags.getTodoKnowledgeAreaTags();
            break;
        case Operation::addCourse:
            connect(&course, &TodoAddCourseViewModel::viewStateChanged, this, [&] {
                if (course.viewStateCase() == ViewStateCase::success)
                    ++outcome.successes;
            });
            course.addTodoCourse(pickableCourse, inDays(7), true);
            break;
        case Operation::editCourse:
            connect(&course, &TodoAddCourseViewModel::dismissEditPage, this, [&] { ++outcome.successes; });
            course.editCourse(openCourseTodo, inDays(9), false, openCourseTodoCourse);
            break;
        case Operation::courseList:
            connect(&courses, &TodoCoursesViewModel::viewStateChanged, this, [&] {
                const ViewStateCase::Case state = courses.viewStateCase();
                ++(state == ViewStateCase::success || state == ViewStateCase::noData ? outcome.successes
                                                                                     : outcome.failures);
            });
            courses.getCourses();
            break;
        }
        outcome.loading = !QTest::qWaitFor(settled, replyTimeoutMs);
        if (reopening && reopenRefusals != outcome.failures)
            outcome.failures = -1;
        // A late second answer would show here.
        QTest::qWait(0);
        return outcome;
    }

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

    void cleanup() { m_app.endTest(); }

    void everyReplyEndsInOneAnswer_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<DemoFault>("fault");
        QTest::addColumn<int>("successes");
        QTest::addColumn<int>("failures");
        QTest::addColumn<bool>("signsOut");

        struct Op {
            const char *name;
            Operation operation;
            const char *route;
            // Announces its failures (the forms'), or keeps them silent (the sheet's lists).
            bool announces;
            // A reply without payload is accepted (acknowledgements and the reopen).
            bool acknowledged;
            const char *undecodable;
        };
        const Op ops[] = {
            {"assigners", Operation::assigners, "todoFilterSearch", false, false,
             R"({"success": true, "result": {"assigners": []}})"},
            {"add", Operation::addActivity, "todoAddActicity", true, true,
             R"({"success": true, "result": {"id": 1}})"},
            {"edit", Operation::editActivity, "editTodoActivity", true, true,
             R"({"success": true, "result": [1]})"},
            {"reopen", Operation::reopen, "reopenActivity", true, true,
             R"({"success": true, "result": [1]})"},
            {"reopen item", Operation::reopenPathItem, "reopenLearningpathActivity", true, true,
             R"({"success": true, "result": "reopened"})"},
            {"knowledge areas", Operation::knowledgeAreas, "todoKnowledgeAreaTags", false, false,
             R"({"success": true, "result": [{"id": "x"}]})"},
            {"course add", Operation::addCourse, "todoAddActicity", true, true,
             R"({"success": true, "result": {}})"},
            {"course edit", Operation::editCourse, "editTodoActivity", true, true,
             R"({"success": true, "result": "yes"})"},
            {"course list", Operation::courseList, "getTodoCourses", true, false,
             R"({"success": true, "result": {"id": 1}})"},
        };
        for (const Op &op : ops) {
            const QString route = QString::fromLatin1(op.route);
            const int failed = op.announces ? 1 : 0;
            const auto row = [&](const char *reply) -> QTestData & {
                return QTest::addRow("%s, %s", op.name, reply) << op.operation;
            };
            row("200") << DemoFault::delay(QStringLiteral("none"), 0) << 1 << 0 << false;
            // The lists show the empty state for it: a success of the list, not of the sheet's store.
            row("200 without payload")
                << replyBody(route, R"({"success": true, "message": "Done"})")
                << (op.acknowledged || op.operation == Operation::courseList ? 1 : 0) << 0 << false;
            row("a surviving 401") << DemoFault::forcedStatus(route, 401) << 0 << 0 << true;
            row("a real 402") << DemoFault::forcedStatus(route, 402) << 0 << failed << false;
            row("422") << DemoFault::forcedStatus(route, 422) << 0 << failed << false;
            row("500") << DemoFault::forcedStatus(route, 500) << 0 << failed << false;
            row("undecodable") << replyBody(route, op.undecodable) << 0 << failed << false;
            row("no connection") << DemoFault::droppedConnection(route) << 0 << failed << false;
        }
    }

    void everyReplyEndsInOneAnswer()
    {
        QFETCH(Operation, operation);
        QFETCH(DemoFault, fault);
        QFETCH(int, successes);
        QFETCH(int, failures);
        QFETCH(bool, signsOut);
        if (fault.route != QLatin1String("none"))
            QVERIFY(m_server.addFault(fault));
        const Outcome outcome = run(operation);
        QVERIFY2(!outcome.loading, "a loading flag was left up");
        QCOMPARE(outcome.successes, successes);
        QCOMPARE(outcome.failures, failures);
        QCOMPARE(signedOut(), signsOut);
        if (signsOut)
            QCOMPARE(KeychainViewModel::sharedInstance().activeAlert(), ActiveAlert::userNotAuthorized);
    }

    void activityBodies_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("title");
        QTest::addColumn<std::optional<QList<qint64>>>("relatedKa");
        QTest::addColumn<bool>("proof");

        QTest::newRow("add without areas")
            << false << "Read the guide" << std::optional<QList<qint64>>() << false;
        QTest::newRow("add with two areas")
            << false << "C++ & Q&A + more" << std::optional<QList<qint64>>(QList<qint64>{8, 9}) << false;
        QTest::newRow("add with an empty title") << false << "" << std::optional<QList<qint64>>() << false;
        QTest::newRow("edit keeps the record's proof flag")
            << true << "Shadow a senior" << std::optional<QList<qint64>>(QList<qint64>{1}) << true;
        QTest::newRow("edit without proof") << true << "Shadow" << std::optional<QList<qint64>>() << false;
    }

    void activityBodies()
    {
        QFETCH(bool, edit);
        QFETCH(QString, title);
        using Areas = std::optional<QList<qint64>>;
        QFETCH(Areas, relatedKa);
        QFETCH(bool, proof);
        TodoAddActivityViewmodel activity;
        const QString type = TodoAddActivityViewmodel::activityType();
        if (edit)
            activity.editActivity(proofActivity, type, title, QStringLiteral("Notes"), true, 2, QString(),
                                  relatedKa, proof);
        else
            activity.addActivity(type, title, QStringLiteral("Notes"), false, 1, inDays(2), relatedKa);
        QTRY_VERIFY_WITH_TIMEOUT(!activity.isLoading(), replyTimeoutMs);
        const QList<LoggedRequest> sent =
            requestsOf(m_server.requests(),
                       edit ? QStringLiteral("editTodoActivity") : QStringLiteral("todoAddActicity"));
        QCOMPARE(sent.size(), 1);
        const LoggedRequest &request = sent.constFirst();
        QCOMPARE(request.path.endsWith(QStringLiteral("/todo/%1").arg(proofActivity)), edit);
        // The fields go in the body and, as the platform reads them, as query items too.
        for (const QString &source : {request.body, request.query}) {
            QCOMPARE(formValues(source, QStringLiteral("title")), QStringList{title});
            QCOMPARE(formValues(source, QStringLiteral("type")), QStringList{type});
            QCOMPARE(formValues(source, QStringLiteral("due_date")),
                     QStringList{edit ? QString() : inDays(2)});
            QCOMPARE(formValues(source, QStringLiteral("is_proof_of_completion_required")),
                     QStringList{proof ? QStringLiteral("1") : QStringLiteral("0")});
            QVERIFY(!source.contains(QLatin1String("null")));
        }
        // The body lists the areas one item each; without areas neither names them.
        QStringList ids;
        for (qint64 id : relatedKa.value_or(QList<qint64>()))
            ids.append(QString::number(id));
        QCOMPARE(formValues(request.body, QStringLiteral("related_ka[]")), ids);
        QCOMPARE(hasKey(request.query, QStringLiteral("related_ka")), relatedKa.has_value());
        QCOMPARE(hasKey(request.body, QStringLiteral("related_ka[]")), relatedKa.has_value());
    }

    void addedToDosShowInTheLists()
    {
        TodoAddActivityViewmodel activity;
        QList<QString> order;
        connect(&activity, &TodoAddActivityViewmodel::addActivityToast, this, [&] { order.append("toast"); });
        connect(&activity, &TodoAddActivityViewmodel::reload, this, [&] { order.append("reload"); });
        connect(&activity, &TodoAddActivityViewmodel::dismissTodoPage, this,
                [&] { order.append("dismiss"); });
        const QString title = QStringLiteral("Read the C++ & Q&A + guide");
        activity.addActivity(TodoAddActivityViewmodel::activityType(), title, QStringLiteral("Chapter one"),
                             true, 2, inDays(4), QList<qint64>{7, 8});
        QTRY_VERIFY_WITH_TIMEOUT(!activity.isLoading(), replyTimeoutMs);
        QCOMPARE(order, (QList<QString>{"toast", "reload"}));
        QVERIFY(openTitles(ToDoTypes::activity).contains(title));

        ManualClock clock;
        TodoAddCourseViewModel course(nullptr, &clock);
        QList<QString> heard;
        connect(&course, &TodoAddCourseViewModel::dismissPage, this, [&] { heard.append("dismiss"); });
        connect(&course, &TodoAddCourseViewModel::courseShowUpdateToast, this,
                [&] { heard.append("toast"); });
        course.addTodoCourse(pickableCourse, inDays(6), false);
        QTRY_VERIFY_WITH_TIMEOUT(!course.isLoading(), replyTimeoutMs);
        QCOMPARE(course.viewStateCase(), ViewStateCase::success);
        const LoggedRequest sent =
            requestsOf(m_server.requests(), QStringLiteral("todoAddActicity")).constLast();
        const QJsonObject body = QJsonDocument::fromJson(sent.body.toUtf8()).object();
        QCOMPARE(body, (QJsonObject{{"course_id", pickableCourse},
                                    {"due_date", inDays(6)},
                                    {"is_mandatory", false},
                                    {"type", "todo_course"}}));
        // The form closes, then the toast shows, only once 2.0 s have passed on the app's clock.
        QVERIFY(heard.isEmpty());
        clock.advance(1999);
        QVERIFY(heard.isEmpty());
        clock.advance(1);
        QCOMPARE(heard, (QList<QString>{"dismiss", "toast"}));
        QVERIFY(openTitles(ToDoTypes::course).contains(QStringLiteral("Welcome to Fjordline customer care")));
    }

    void theCourseDelayEndsWithItsViewModel()
    {
        ManualClock clock;
        auto course = std::make_unique<TodoAddCourseViewModel>(nullptr, &clock);
        int signalled = 0;
        connect(course.get(), &TodoAddCourseViewModel::dismissPage, this, [&] { ++signalled; });
        course->addTodoCourse(pickableCourse, inDays(6), true);
        QTRY_VERIFY_WITH_TIMEOUT(!course->isLoading(), replyTimeoutMs);
        QCOMPARE(clock.pendingTimers(), 1);
        course.reset();
        clock.advance(2000);
        QCOMPARE(signalled, 0);
    }

    void anEditChangesTheStoredToDoAndKeepsItsProofFlag()
    {
        TodoAddActivityViewmodel activity;
        QSignalSpy dismissed(&activity, &TodoAddActivityViewmodel::dismissTodoPage);
        activity.editActivity(proofActivity, TodoAddActivityViewmodel::activityType(),
                              QStringLiteral("Shadow two seniors"), QStringLiteral("Both shifts"), true, 0,
                              inDays(8), QList<qint64>{2, 8}, true);
        QTRY_COMPARE_WITH_TIMEOUT(dismissed.size(), 1, replyTimeoutMs);
        TodoDetailsViewModel details;
        details.getTodoDetails(proofActivity);
        QTRY_VERIFY_WITH_TIMEOUT(!details.isLoading(), replyTimeoutMs);
        QVERIFY(details.todoDetailsData());
        const TodoDetailsData &stored = *details.todoDetailsData();
        QCOMPARE(stored.title, std::optional<QString>(QStringLiteral("Shadow two seniors")));
        QCOMPARE(stored.isProofOfCompletionRequired, std::optional<bool>(true));
        QCOMPARE(stored.knowledgeArea.value_or(QList<knowledgeAreaData>()).size(), 2);

        // Another learner's to-do, and one that does not exist.
        QSignalSpy failed(&activity, &TodoAddActivityViewmodel::requestFailed);
        activity.editActivity(otherLearnersTodo, TodoAddActivityViewmodel::activityType(),
                              QStringLiteral("Mine"), QString(), false, 0, QString(), std::nullopt, false);
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, replyTimeoutMs);
        activity.editActivity(99999, TodoAddActivityViewmodel::activityType(), QStringLiteral("None"),
                              QString(), false, 0, QString(), std::nullopt, false);
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 2, replyTimeoutMs);
        QCOMPARE(dismissed.size(), 1);
        QVERIFY(!signedOut());
    }

    void theCourseEditSendsTheRealCourse()
    {
        TodoAddCourseViewModel course;
        QSignalSpy dismissed(&course, &TodoAddCourseViewModel::dismissEditPage);
        course.editCourse(openCourseTodo, inDays(10), true, openCourseTodoCourse);
        QTRY_COMPARE_WITH_TIMEOUT(dismissed.size(), 1, replyTimeoutMs);
        course.editCourse(openCourseTodo, inDays(11), false, std::nullopt);
        QTRY_COMPARE_WITH_TIMEOUT(dismissed.size(), 2, replyTimeoutMs);
        const QList<LoggedRequest> sent = requestsOf(m_server.requests(), QStringLiteral("editTodoActivity"));
        QCOMPARE(sent.size(), 2);
        QVERIFY(sent.at(0).path.endsWith(QStringLiteral("/todo/%1").arg(openCourseTodo)));
        QCOMPARE(formValues(sent.at(0).body, QStringLiteral("course_id")),
                 QStringList{QString::number(openCourseTodoCourse)});
        // Unknown: left out, so the server keeps the to-do's course.
        QVERIFY(!hasKey(sent.at(1).body, QStringLiteral("course_id")));
        QCOMPARE(formValues(sent.at(1).body, QStringLiteral("due_date")), QStringList{inDays(11)});
        QVERIFY(openTitles(ToDoTypes::course).contains(QStringLiteral("Handling complaints")));
    }

    void bothReopenRoutesAnswerWithTheNewDay()
    {
        TodoAddActivityViewmodel activity;
        QList<bool> answers;
        const QDate day = QDate::currentDate().addDays(12);
        activity.reopenActivity(completedPathItem, day, QString(), true,
                                [&](bool done) { answers.append(done); });
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, replyTimeoutMs);
        QCOMPARE(activity.reopenedDueDate(), day.toString(Qt::ISODate));
        QCOMPARE(activity.reOpendedActivityId(), std::optional<qint64>(completedPathItem));

        activity.reopenActivity(completedActivity, day.addDays(1), QStringLiteral("One more try"), false,
                                [&](bool done) { answers.append(done); });
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 2, replyTimeoutMs);
        QCOMPARE(answers, (QList<bool>{true, true}));
        QCOMPARE(activity.reopenedDueDate(), day.addDays(1).toString(Qt::ISODate));
        QVERIFY(activity.activityReopenedData().isReopened.value_or(false));
        QCOMPARE(activity.activityReopenedData().reopenInfo->reason, std::optional<QString>("One more try"));
        const LoggedRequest sent =
            requestsOf(m_server.requests(), QStringLiteral("reopenActivity")).constFirst();
        QCOMPARE(QJsonDocument::fromJson(sent.body.toUtf8()).object(),
                 (QJsonObject{{"due_date", day.addDays(1).toString(Qt::ISODate)},
                              {"reopen_comment", "One more try"}}));
        QVERIFY(openTitles(ToDoTypes::activity).size() > 0);

        // Past the open-to-do limit the server says why it keeps the to-do closed.
        activity.reopenActivity(secondCompletedActivity, day, QStringLiteral("Too many"), false,
                                [&](bool done) { answers.append(done); });
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 3, replyTimeoutMs);
        const ActivityReopenData &data = activity.activityReopenedData();
        QVERIFY(data.can && data.can->reopen && *data.can->reopen);
        QVERIFY((*data.can->reopen)->isManyTodoError());

        // An open to-do cannot be reopened; an id of 0 sends nothing.
        QVERIFY(m_server.clearRequests());
        activity.reopenActivity(completedActivity, day, QString(), false,
                                [&](bool done) { answers.append(done); });
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 4, replyTimeoutMs);
        QCOMPARE(answers.constLast(), false);
        activity.reopenActivity(0, day, QString(), false, [&](bool done) { answers.append(done); });
        QCOMPARE(answers.size(), 5);
        QCOMPARE(answers.constLast(), false);
        QCOMPARE(requestsOf(m_server.requests(), QStringLiteral("reopenActivity")).size(), 1);
    }

    void aRefusedAddSaysWhyOnceAndASecondAddGoesThrough()
    {
        TodoAddActivityViewmodel activity;
        QSignalSpy failed(&activity, &TodoAddActivityViewmodel::requestFailed);
        QSignalSpy toast(&activity, &TodoAddActivityViewmodel::addActivityToast);
        // The server refuses an empty title with 422.
        activity.addActivity(TodoAddActivityViewmodel::activityType(), QString(), QString(), false, 0,
                             QString());
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, replyTimeoutMs);
        QCOMPARE(failed.constFirst().constFirst().toString(), QStringLiteral("The title field is required."));
        QVERIFY(!activity.isLoading());

        QVERIFY(m_server.addFault(DemoFault::droppedConnection(QStringLiteral("todoAddActicity"))));
        activity.addActivity(TodoAddActivityViewmodel::activityType(), QStringLiteral("Lost once"), QString(),
                             false, 0, QString());
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 2, replyTimeoutMs);
        QVERIFY(!failed.at(1).constFirst().toString().isEmpty());
        QVERIFY(m_server.clearFaults());
        activity.addActivity(TodoAddActivityViewmodel::activityType(), QStringLiteral("Lost once"), QString(),
                             false, 0, QString());
        QTRY_COMPARE_WITH_TIMEOUT(toast.size(), 1, replyTimeoutMs);
        QCOMPARE(failed.size(), 2);

        // A course the learner may not take.
        TodoAddCourseViewModel course;
        QSignalSpy courseFailed(&course, &TodoAddCourseViewModel::requestFailed);
        course.addTodoCourse(unavailableCourse, inDays(3), false);
        QTRY_COMPARE_WITH_TIMEOUT(courseFailed.size(), 1, replyTimeoutMs);
        QCOMPARE(course.viewStateCase(), ViewStateCase::failure);
        QVERIFY(!signedOut());
    }

    void aSecondSendWhileOneIsOnItsWayDoesNothing()
    {
        QVERIFY(m_server.addFault(DemoFault::delay(QStringLiteral("todoAddActicity"), 300)));
        TodoAddActivityViewmodel activity;
        QSignalSpy toast(&activity, &TodoAddActivityViewmodel::addActivityToast);
        for (int tap = 0; tap < 3; ++tap)
            activity.addActivity(TodoAddActivityViewmodel::activityType(), QStringLiteral("Tapped thrice"),
                                 QString(), false, 0, QString());
        activity.editActivity(proofActivity, TodoAddActivityViewmodel::activityType(), QStringLiteral("Edit"),
                              QString(), false, 0, QString(), std::nullopt, true);
        QTRY_VERIFY_WITH_TIMEOUT(!activity.isLoading(), replyTimeoutMs);
        QCOMPARE(toast.size(), 1);
        QCOMPARE(requestsOf(m_server.requests(), QStringLiteral("todoAddActicity")).size(), 1);
        QVERIFY(requestsOf(m_server.requests(), QStringLiteral("editTodoActivity")).isEmpty());

        // No edit goes out without an id.
        QSignalSpy failed(&activity, &TodoAddActivityViewmodel::requestFailed);
        activity.editActivity(0, TodoAddActivityViewmodel::activityType(), QStringLiteral("Edit"), QString(),
                              false, 0, QString(), std::nullopt, false);
        QCOMPARE(failed.size(), 1);
        QVERIFY(requestsOf(m_server.requests(), QStringLiteral("editTodoActivity")).isEmpty());
    }

    void courseSearchGoesOutUnchangedAndAnOlderReplyIsDropped()
    {
        TodoCoursesViewModel courses;
        int completions = 0;
        courses.refresh([&] { ++completions; });
        QTRY_VERIFY_WITH_TIMEOUT(!courses.isLoading(), replyTimeoutMs);
        QCOMPARE(completions, 1);
        // The three kinds of availability the picker sees.
        QSet<int> kinds;
        for (const TodoCourses &course : courses.todoCourses())
            kinds.insert(course.isAvailable ? int(*course.isAvailable) : 2);
        QCOMPARE(kinds, (QSet<int>{0, 1, 2}));

        QVERIFY(m_server.addFault(once(DemoFault::delay(QStringLiteral("getTodoCourses"), 400))));
        courses.setSearchText(QStringLiteral("C++ & Q&A"));
        courses.getCourses();
        QTRY_COMPARE_WITH_TIMEOUT(requestsOf(m_server.requests(), QStringLiteral("getTodoCourses")).size(), 2,
                                  replyTimeoutMs);
        courses.setSearchText(QStringLiteral("Fire"));
        courses.getCourses();
        QTRY_VERIFY_WITH_TIMEOUT(!courses.isLoading(), replyTimeoutMs);
        QCOMPARE(courses.viewStateCase(), ViewStateCase::success);
        QCOMPARE(courses.rows()->count(), 1);
        QCOMPARE(courses.todoCourses().constFirst().name, std::optional<QString>("Fire warden duties"));
        QCOMPARE(completions, 2);
        const QList<LoggedRequest> sent = requestsOf(m_server.requests(), QStringLiteral("getTodoCourses"));
        QCOMPARE(QUrlQuery(sent.at(1).query).queryItemValue(QStringLiteral("search"), QUrl::FullyDecoded),
                 QStringLiteral("C++ & Q&A"));

        // Nothing found is the empty state with its text, and the rows empty.
        courses.setSearchText(QStringLiteral("no such course"));
        courses.getCourses();
        QTRY_VERIFY_WITH_TIMEOUT(!courses.isLoading(), replyTimeoutMs);
        QCOMPARE(courses.viewStateCase(), ViewStateCase::noData);
        QVERIFY(!courses.viewStateMessage().isEmpty());
        QCOMPARE(courses.rows()->count(), 0);
    }

    void assignersOfTheLearnersToDos()
    {
        FilterSearchViewModel filter;
        filter.getTodoFilterSearch();
        QTRY_VERIFY_WITH_TIMEOUT(!filter.isLoading(), replyTimeoutMs);
        QCOMPARE(filter.viewStateCase(), ViewStateCase::success);
        const QList<AssignedBy> assigners = filter.todoFilterSearchData()->assignedBy;
        QVERIFY(assigners.size() >= 2);
        QCOMPARE(assigners.constFirst().name, QStringLiteral("Self"));
        // Each assigner once.
        QCOMPARE(QSet<AssignedBy>(assigners.cbegin(), assigners.cend()).size(), assigners.size());

        TodoKnowledgeAreaTagViewModal tags;
        tags.getTodoKnowledgeAreaTags();
        QTRY_VERIFY_WITH_TIMEOUT(!tags.isLoading(), replyTimeoutMs);
        QVERIFY(tags.checkDuplicates(QStringLiteral("C++ & tools")));
        QVERIFY(tags.checkDuplicates(QStringLiteral("ग्राहक सेवा")));
        QVERIFY(tags.checkDuplicates(QStringLiteral("  Customer  care  ")));
    }

    void theFormsTextsStayOutOfTheLog()
    {
        QStringList lines;
        Console::setSink([&](const QString &line) { lines.append(line); });
        TodoAddActivityViewmodel activity;
        QSignalSpy toast(&activity, &TodoAddActivityViewmodel::addActivityToast);
        activity.addActivity(TodoAddActivityViewmodel::activityType(), QStringLiteral("Private title"),
                             QStringLiteral("Private notes"), false, 0, QString());
        QTRY_COMPARE_WITH_TIMEOUT(toast.size(), 1, replyTimeoutMs);
        Console::setSink([](const QString &) {});
        QVERIFY(lines.filter(QStringLiteral("Private")).isEmpty());
    }

    void aReplyReachingAGoneViewModelChangesNothing()
    {
        QVERIFY(m_server.addFault(DemoFault::forcedStatus(QStringLiteral("todoAddActicity"), 401)));
        QVERIFY(m_server.addFault(DemoFault::delay(QStringLiteral("todoAddActicity"), 200)));
        {
            TodoAddActivityViewmodel activity;
            activity.addActivity(TodoAddActivityViewmodel::activityType(), QStringLiteral("Gone"), QString(),
                                 false, 0, QString());
        }
        // The refusal survives the refresh: the request goes out again, and is refused again.
        QTRY_VERIFY_WITH_TIMEOUT(
            requestsOf(m_server.requests(), QStringLiteral("todoAddActicity")).size() >= 2, replyTimeoutMs);
        // A request sent after the last refusal arrived, answered later than it.
        TodoKnowledgeAreaTagViewModal tags;
        QVERIFY(m_server.addFault(DemoFault::delay(QStringLiteral("todoKnowledgeAreaTags"), 600)));
        tags.getTodoKnowledgeAreaTags();
        QTRY_VERIFY_WITH_TIMEOUT(!tags.isLoading(), replyTimeoutMs);
        QVERIFY(!signedOut());
        QVERIFY(Auth::user());
    }
};

VELMORA_TEST_MAIN(tst_TodoForms)
#include "tst_TodoForms.moc"
