// The event and snippet to-dos and the host's edit sheets end to end: the real screens, offscreen,
// against the demo server. Registering reaches the server once even after a double tap and shows the
// confirmation; cancelling toasts; a refused registration shows the error toast and keeps the button; a
// missing event shows the deleted page; a first load answered 500 shows the error page, whose refresh
// loads; a snippet's helpful mark sends true and the count rises; mark as done completes the to-do;
// each edit sheet opens its form prefilled, once; back after an "event_assigned" push rebuilds the root;
// the keys reach the controls.

#include "../shell/ShellScene.h"
#include "CountingRebuilder.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "TestMain.h"
#include "TestPaths.h"

#include "base/LocalizationManager.h"
#include "event/TodoEventDetailModel.h"
#include "kit/Console.h"
#include "shell/ScreenRegistry.h"
#include "state/AppState.h"
#include "todo/TodoAddActivityViewmodel.h"
#include "todo/TodoDetailsViewModel.h"
#include "todo/TodoEditEntry.h"
#include "todo/TodoSnippetDetailModel.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Seeded for the learner: an open event, a registered one, a gone one; an unmarked snippet with
// pictures and a video; an activity the learner made and a course to-do.
constexpr qint64 e2eOpenEventTodo = 1011;
constexpr qint64 e2eOpenEvent = 509;
constexpr qint64 e2eRegisteredTodo = 1010;
constexpr qint64 e2eRegisteredEvent = 504;
constexpr qint64 e2eGoneTodo = 1034;
constexpr qint64 e2eGoneEvent = 513;
constexpr qint64 e2eSnippetTodo = 1007;
constexpr qint64 e2eSelfMade = 1051;
constexpr qint64 e2eCourseTodo = 1004;

QString e2eText(QQuickItem *item)
{
    return item ? item->property("text").toString() : QString();
}

bool e2eShown(QQuickItem *item)
{
    return item && item->isVisible();
}

TodoData e2eTodoRow(qint64 id, std::optional<qint64> eventId, ToDoTypes type)
{
    TodoData todo;
    todo.id = id;
    todo.eventId = eventId;
    todo.type = type;
    todo.title = QStringLiteral("Seeded to-do %1").arg(id);
    return todo;
}

QUrl e2eData(const QString &file)
{
    return QUrl::fromLocalFile(VELMORA_TEST_DATA("/") + file);
}

} // namespace

class tst_TodoEventSnippetEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    DemoServerProcess &m_server = m_app.server;
    std::unique_ptr<ShellScene> m_scene;
    std::unique_ptr<TodoAddActivityViewmodel> m_addActivity;
    std::unique_ptr<ScreenRegistry> m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;

    QQuickItem *find(const QString &name) const { return m_scene->find(name); }
    bool press(const QString &name)
    {
        QQuickItem *item = find(name);
        return item && QMetaObject::invokeMethod(item, "action");
    }

    QQuickItem *openEvent(qint64 todoId, std::optional<qint64> eventId)
    {
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *screen =
            m_scene->show(QStringLiteral("TodoEventDetailMainView"),
                          {{QStringLiteral("todoData"),
                            QVariant::fromValue(e2eTodoRow(todoId, eventId, ToDoTypes::event))}});
        if (screen)
            screen->setHeight(844);
        return screen;
    }

    QQuickItem *openSnippet(qint64 todoId)
    {
        m_addActivity = std::make_unique<TodoAddActivityViewmodel>();
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *screen = m_scene->show(
            QStringLiteral("TodoSnippetDetailMainView"),
            {{QStringLiteral("todoSnippetDetail"),
              QVariant::fromValue(e2eTodoRow(todoId, std::nullopt, ToDoTypes::snippet))},
             {QStringLiteral("todoAddActivityVM"), QVariant::fromValue<QObject *>(m_addActivity.get())}});
        if (screen)
            screen->setHeight(844);
        return screen;
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }
    void cleanup()
    {
        m_scene.reset();
        m_sharedRegistry.reset();
        m_registry.reset();
        AppState::shared().setFromPush(std::nullopt);
        m_server.clearFaults();
        m_app.endTest();
    }

    // Registering reaches the server once, even after a double tap, and says so; cancelling toasts.
    void registerOnceThenCancel()
    {
        QVERIFY(m_app.beginSignedIn());
        QVERIFY(openEvent(e2eOpenEventTodo, e2eOpenEvent));
        QTRY_VERIFY_WITH_TIMEOUT(e2eShown(find(QStringLiteral("registerButton"))), replyTimeoutMs);
        // The to-do's details come after the event: its assigners under "registerdBy".
        QTRY_VERIFY_WITH_TIMEOUT(!e2eText(find(QStringLiteral("assignersValue"))).isEmpty(), replyTimeoutMs);
        QVERIFY(m_server.clearRequests());
        // A double tap: the second comes while the first is on its way.
        QVERIFY(press(QStringLiteral("registerButton")));
        QVERIFY(press(QStringLiteral("registerButton")));
        QTRY_VERIFY_WITH_TIMEOUT(e2eShown(find(QStringLiteral("confirmationToast"))), replyTimeoutMs);
        QCOMPARE(m_server.requestsTo(QStringLiteral("eventRegister")).size(), 1);
        QCOMPARE(
            e2eText(ShellScene::find(find(QStringLiteral("confirmationToast")), QStringLiteral("toastText"))),
            localized(QStringLiteral("eventRegisterd")));
        QTRY_VERIFY_WITH_TIMEOUT(e2eShown(find(QStringLiteral("unregisterButton"))), replyTimeoutMs);

        QVERIFY(press(QStringLiteral("unregisterButton")));
        QTRY_VERIFY_WITH_TIMEOUT(e2eShown(find(QStringLiteral("registerButton"))), replyTimeoutMs);
        QCOMPARE(m_server.requestsTo(QStringLiteral("eventUnRegister")).size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(
            e2eText(ShellScene::find(find(QStringLiteral("confirmationToast")), QStringLiteral("toastText"))),
            localized(QStringLiteral("eventUnregisterd")), replyTimeoutMs);
    }

    // A refused registration: the error toast, and the button stays as it was.
    void aFailedRegistrationKeepsTheButton()
    {
        QVERIFY(m_app.beginSignedIn());
        DemoFault fault = DemoFault::forcedStatus(QStringLiteral("eventRegister"), 500);
        fault.times = 1;
        QVERIFY(m_server.addFault(fault));
        QVERIFY(openEvent(e2eOpenEventTodo, e2eOpenEvent));
        QTRY_VERIFY_WITH_TIMEOUT(e2eShown(find(QStringLiteral("registerButton"))), replyTimeoutMs);
        QVERIFY(press(QStringLiteral("registerButton")));
        QTRY_VERIFY_WITH_TIMEOUT(e2eShown(find(QStringLiteral("refusalToast"))), replyTimeoutMs);
        QVERIFY(e2eShown(find(QStringLiteral("registerButton"))));
        QVERIFY(!e2eShown(find(QStringLiteral("confirmationToast"))));
    }

    // The registered event shows the outlined cancel button.
    void aRegisteredEventOffersTheCancel()
    {
        QVERIFY(m_app.beginSignedIn());
        QVERIFY(openEvent(e2eRegisteredTodo, e2eRegisteredEvent));
        QTRY_VERIFY_WITH_TIMEOUT(e2eShown(find(QStringLiteral("unregisterButton"))), replyTimeoutMs);
        QVERIFY(!e2eShown(find(QStringLiteral("registerButton"))));
    }

    void aMissingEventShowsTheDeletedPage()
    {
        QVERIFY(m_app.beginSignedIn());
        QVERIFY(openEvent(e2eGoneTodo, e2eGoneEvent));
        QTRY_VERIFY_WITH_TIMEOUT(e2eShown(find(QStringLiteral("todoEventDeleted"))), replyTimeoutMs);
        QCOMPARE(m_server.requestsTo(QStringLiteral("todoDetails")).size(), 0);
    }

    // A first load answered 500: the error page; its refresh loads the event.
    void aFailedFirstLoadRetries()
    {
        QVERIFY(m_app.beginSignedIn());
        DemoFault fault = DemoFault::forcedStatus(QStringLiteral("eventPreview"), 500);
        fault.times = 1;
        QVERIFY(m_server.addFault(fault));
        QVERIFY(openEvent(e2eOpenEventTodo, e2eOpenEvent));
        QTRY_VERIFY_WITH_TIMEOUT(e2eShown(find(QStringLiteral("todoEventFailure"))), replyTimeoutMs);
        QVERIFY(QMetaObject::invokeMethod(find(QStringLiteral("todoEventFailure")), "action"));
        QTRY_VERIFY_WITH_TIMEOUT(e2eShown(find(QStringLiteral("todoEventDetailsView"))), replyTimeoutMs);
        QCOMPARE(m_server.requestsTo(QStringLiteral("eventPreview")).size(), 2);
    }

    // Back after the event's push: the root is rebuilt; the keys: Tab reaches the button, Escape goes
    // back.
    void backAfterThePushRebuildsTheRoot()
    {
        QVERIFY(m_app.beginSignedIn());
        InstalledCountingRebuilder rebuilder;
        AppState::shared().setFromPush(QStringLiteral("event_assigned"));
        QQuickItem *root = openEvent(e2eOpenEventTodo, e2eOpenEvent);
        QVERIFY(root);
        QTRY_VERIFY_WITH_TIMEOUT(e2eShown(find(QStringLiteral("registerButton"))), replyTimeoutMs);
        QVERIFY(find(QStringLiteral("registerButton"))->property("activeFocusOnTab").toBool());
        QSignalSpy dismissed(root, SIGNAL(dismissRequested()));
        m_scene->window().requestActivate();
        root->forceActiveFocus();
        QTest::keyClick(&m_scene->window(), Qt::Key_Escape);
        QCOMPARE(dismissed.size(), 1);
        QCOMPARE(rebuilder.rebuilds, 1);
        QVERIFY(!AppState::shared().fromPush());
    }

    // The snippet to-do: the snippet; helpful sends true and the count rises; mark as done completes it.
    void snippetHelpfulAndMarkAsDone()
    {
        QVERIFY(m_app.beginSignedIn());
        QVERIFY(openSnippet(e2eSnippetTodo));
        QTRY_VERIFY_WITH_TIMEOUT(e2eShown(find(QStringLiteral("todoSnippetDetailsView"))), replyTimeoutMs);
        QCOMPARE(m_server.requestsTo(QStringLiteral("snippetDetail")).size(), 1);
        auto *screen = m_scene->item()->property("screen").value<TodoSnippetDetailModel *>();
        const QString before = e2eText(find(QStringLiteral("helpfulText")));
        const qint64 countBefore = before.section(QLatin1Char(' '), 0, 0).toLongLong();
        QVERIFY(m_server.clearRequests());
        screen->toggleHelpful();
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requestsTo(QStringLiteral("reviewSnippet")).size(), 1,
                                  replyTimeoutMs);
        const LoggedRequest sent = m_server.requestsTo(QStringLiteral("reviewSnippet")).constFirst();
        QVERIFY2(sent.body.contains(QLatin1String("is_liked=1")) ||
                     sent.body.contains(QLatin1String("\"is_liked\":true")) ||
                     sent.query.contains(QLatin1String("is_liked=1")),
                 qPrintable(sent.body + QLatin1Char(' ') + sent.query));
        QCOMPARE(e2eText(find(QStringLiteral("helpfulText"))).section(QLatin1Char(' '), 0, 0).toLongLong(),
                 countBefore + 1);
        QCOMPARE(find(QStringLiteral("helpfulIcon"))->property("name").toString(),
                 QStringLiteral("likedthumbup"));

        QTRY_VERIFY_WITH_TIMEOUT(e2eShown(find(QStringLiteral("markAsCompleteButton"))), replyTimeoutMs);
        QVERIFY(press(QStringLiteral("markAsCompleteButton")));
        QTRY_VERIFY_WITH_TIMEOUT(e2eShown(find(QStringLiteral("completedButton"))), replyTimeoutMs);
        QCOMPARE(m_server.requestsTo(QStringLiteral("markAsCompleteTodo")).size(), 1);
        // The snippet is not asked for again.
        QCOMPARE(m_server.requestsTo(QStringLiteral("snippetDetail")).size(), 0);
    }

    // Each edit sheet loads its to-do once and opens its form prefilled.
    void editSheetsOpenTheirFormsOnce_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("record");
        QTest::newRow("activity") << "TodoEidtActivityView" << e2eSelfMade << "selectedActivity";
        QTest::newRow("course") << "TodoEidtCourseView" << e2eCourseTodo << "selectedCourse";
    }
    void editSheetsOpenTheirFormsOnce()
    {
        QFETCH(QString, component);
        QFETCH(qint64, id);
        QFETCH(QString, record);
        m_registry = std::make_unique<ScreenRegistry>();
        m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(*m_registry);
        const QStringList names{"todoActivityDetail", "selectedActivity",     "selectedCourse",
                                "fromEditActivity",   "fromHomeEditActivity", "fromEditCourse",
                                "showPopUp",          "todoAddActivityVM",    "todoTagsVM",
                                "todoAddCourseVM",    "coursesViewModel"};
        m_registry->registerKind(ScreenKind::addActivity, e2eData(QStringLiteral("TodoFormDouble.qml")),
                                 names);
        m_registry->registerKind(ScreenKind::addCourse, e2eData(QStringLiteral("TodoFormDouble.qml")), names);
        QVERIFY(m_app.beginSignedIn());
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *sheet = m_scene->show(component, {{QStringLiteral("idForTodoCourse"), id}});
        QVERIFY(sheet);
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("todoFormDouble")) != nullptr, replyTimeoutMs);
        QQuickItem *form = find(QStringLiteral("todoFormDouble"));
        // The form holds the loaded record (as QML keeps it); the sheet opened it with the details' own.
        QVERIFY(form->property(qPrintable(record)).isValid());
        auto *loader = sheet->property("loader").value<TodoEditEntryLoad *>();
        QVERIFY(loader);
        const TodoDetailsData loaded = loader->formArguments().value(record).value<TodoDetailsData>();
        QCOMPARE(loaded.id, std::optional<qint64>(id));
        QVERIFY(loaded.title && !loaded.title->isEmpty());
        if (record == QLatin1String("selectedActivity")) {
            QVERIFY(form->property("fromHomeEditActivity").toBool());
            QVERIFY(!form->property("fromEditActivity").toBool());
        } else {
            QVERIFY(form->property("fromEditCourse").toBool());
        }
        // Hidden and shown again: no second load, the same form.
        sheet->setVisible(false);
        sheet->setVisible(true);
        QCOMPARE(find(QStringLiteral("todoFormDouble")), form);
        QCOMPARE(m_server.requestsTo(QStringLiteral("todoDetails")).size(), 1);
    }
};

VELMORA_TEST_WEB_MAIN(tst_TodoEventSnippetEndToEnd)
#include "tst_TodoEventSnippetEndToEnd.moc"
