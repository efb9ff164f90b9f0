// The to-do screen's six kind tabs: one frame whose members differ only by their row (the request on
// appear and its kind, searchNowPass, the reloads after the forms, the empty text, what each state
// shows, the option flags), the routing of their cards, and the tabs offscreen through the real QML.

#include "../shell/ShellScene.h"
#include "ImportVelmoraPlugin.h"
#include "TestMain.h"

#include "base/LocalizationManager.h"
#include "kit/Console.h"
#include "shell/HostState.h"
#include "state/AppState.h"
#include "todo/DeleteTodoViewModel.h"
#include "todo/FilterSearchViewModel.h"
#include "todo/ToDoMainViewModel.h"
#include "todo/TodoAddActivityViewmodel.h"
#include "todo/TodoAddCourseViewModel.h"
#include "todo/TodoKindTab.h"
#include "todo/TodoListingViewModel.h"
#include "todo/TodoPages.h"
#include "ui/ViewState.h"

#include <QJSEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

TodoData kindTodo(qint64 id, ToDoTypes type, const QString &title = QStringLiteral("Title"))
{
    TodoData todo;
    todo.id = id;
    todo.type = type;
    todo.title = title;
    todo.dueDate = QStringLiteral("2024-05-01");
    todo.priority = 1;
    return todo;
}

TodoResult kindTabPage(ToDoTypes type, int overdue, int upcoming)
{
    TodoResult page;
    QList<TodoData> late;
    for (int i = 0; i < overdue; ++i)
        late.append(kindTodo(200 + i, type, QStringLiteral("Overdue %1").arg(i)));
    page.overdue = Overdue{overdue, late};
    QList<TodoData> next;
    for (int i = 0; i < upcoming; ++i) {
        TodoData todo = kindTodo(300 + i, type, QStringLiteral("Upcoming %1").arg(i));
        todo.courseId = 107;
        todo.snippetId = 55;
        todo.primaryId = 3001;
        todo.secondaryId = 7004;
        next.append(todo);
    }
    page.upcoming = next;
    return page;
}

QString queryValue(const TodoListingViewModel &loader, const QString &name)
{
    for (const URLQueryItem &item : loader.queryItems(1)) {
        if (item.name == name)
            return item.value.value_or(QString());
    }
    return QStringLiteral("<absent>");
}

QString tabText(QQuickItem *item)
{
    return item ? item->property("text").toString() : QString();
}

void clickOn(ShellScene &scene, QQuickItem *item)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, centre.toPoint());
}

// One tab's frame over the screen's own model, with the form results it may listen to.
struct TabFixture {
    ToDoMainViewModel main;
    FilterSearchViewModel filter;
    DeleteTodoViewModel deletion;
    TodoAddActivityViewmodel addActivity;
    TodoAddCourseViewModel addCourse;
    HostState host{844};
    std::unique_ptr<TodoKindTabRules> rules = std::make_unique<TodoKindTabRules>();
    TodoListingViewModel *loader = nullptr;

    explicit TabFixture(const QString &kind)
    {
        loader = main.loaderFor(kind);
        rules->setKindRaw(kind);
        rules->setToDoViewModel(loader);
        rules->setFilterSearchViewModel(&filter);
        rules->setToDoMainViewModel(&main);
        rules->setDeleteTodoVM(&deletion);
        rules->setTodoAddActivityVM(&addActivity);
        rules->setAddtoDoViewModel(&addCourse);
        rules->setHostState(&host);
    }
    bool fill()
    {
        loader->handleResult(kindTabPage(loader->type(), 1, 2));
        return loader->viewStateCase() == ViewStateCase::success && !loader->isLoading();
    }
};

} // namespace

class tst_TodoKindTabs : public QObject {
    Q_OBJECT

    std::unique_ptr<ShellScene> m_scene;

    // The kind's tab over its loader in the scene, loading nothing on coming on screen, made at `size`
    // when one is given (else sized by the scene once made).
    QQuickItem *showKindTab(const QString &kind, TodoListingViewModel *loader, FilterSearchViewModel &filter,
                            ToDoMainViewModel &main, HostState &host, QSizeF size = {})
    {
        QVariantMap properties{{"kind", kind},
                               {"toDoViewModel", QVariant::fromValue(loader)},
                               {"filterSearchViewModel", QVariant::fromValue(&filter)},
                               {"toDoMainViewModel", QVariant::fromValue(&main)},
                               {"hostState", QVariant::fromValue(&host)},
                               {"loadsOnAppear", false}};
        if (!size.isEmpty()) {
            properties.insert(QStringLiteral("width"), size.width());
            properties.insert(QStringLiteral("height"), size.height());
        }
        return m_scene->show(QStringLiteral("TodoKindTabView"), properties);
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
        // Requests go nowhere: loopback, where nothing answers, so every request fails.
        AppState::shared().setBaseURL(QStringLiteral("127.0.0.1"));
    }
    void cleanup() { m_scene.reset(); }

    // --- The members table, each row driving the real frame ---

    void members_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("wire");
        QTest::addColumn<QString>("emptyKey");
        QTest::addColumn<int>("reloadSubjects");
        QTest::addColumn<bool>("falseReloads");
        QTest::addColumn<bool>("echoesFalse");
        QTest::addColumn<bool>("overlay");
        QTest::addColumn<bool>("ownsFlags");
        using T = TodoKindTab;
        QTest::newRow("activity") << "activity"
                                  << "todo_learning_activity"
                                  << "noActivitiesFount"
                                  << int(T::activityFormDismissed | T::activityAdded | T::activityDeleted)
                                  << true << true << true << false;
        QTest::newRow("course") << "course"
                                << "todo_course"
                                << "noCoursessFount"
                                << int(T::courseAdded | T::courseEdited | T::courseDeleted) << false << false
                                << false << false;
        QTest::newRow("event") << "event"
                               << "todo_event"
                               << "noEventsFountt" << 0 << true << false << false << true;
        QTest::newRow("snippet") << "snippet"
                                 << "todo_snippet"
                                 << "noSnippetssFount" << 0 << false << false << false << true;
        QTest::newRow("session") << "session"
                                 << "structure_secondary_session"
                                 << "noSessionssFount" << 0 << true << false << false << true;
        QTest::newRow("assignment") << "assignement"
                                    << "structure_secondary_assignment"
                                    << "noAssignmentssFount" << 0 << true << false << false << true;
    }

    void members()
    {
        QFETCH(QString, kind);
        QFETCH(QString, wire);
        QFETCH(QString, emptyKey);
        QFETCH(int, reloadSubjects);
        QFETCH(bool, falseReloads);
        QFETCH(bool, echoesFalse);
        QFETCH(bool, overlay);
        QFETCH(bool, ownsFlags);
        TabFixture tab(kind);
        TodoKindTabRules &rules = *tab.rules;
        TodoListingViewModel &loader = *tab.loader;
        QCOMPARE(rules.content(), QStringLiteral("loading"));
        QCOMPARE(rules.emptyKey(), emptyKey);
        QVERIFY(!rules.emptyText().isEmpty());
        QVERIFY(rules.emptyText() != emptyKey);
        QCOMPARE(rules.cardFlags() != &tab.host, ownsFlags);
        QVERIFY(rules.cardFlags());

        // Appear: one request with the kind's own search text, the filter in force and the kind filter.
        loader.setSearchText(QStringLiteral("fire"));
        tab.filter.setTodoFilterStatus(QStringLiteral("incomplete"));
        tab.host.setShowTodoCourseOption(true);
        rules.appear();
        QVERIFY(loader.isLoading());
        QCOMPARE(rules.showsLoadingOverlay(), overlay);
        QCOMPARE(loader.searchText(), QStringLiteral("fire"));
        QCOMPARE(queryValue(loader, QStringLiteral("filters[type][0]")), wire);
        QCOMPARE(queryValue(loader, QStringLiteral("filters[status]")), QStringLiteral("incomplete"));
        QCOMPARE(queryValue(loader, QStringLiteral("search")), QStringLiteral("fire"));
        QCOMPARE(tab.host.showTodoCourseOption(), kind != QStringLiteral("activity"));
        // The failed reply ends the loading animation: the error screen.
        QTRY_VERIFY_WITH_TIMEOUT(!loader.isLoading(), 10000);
        QCOMPARE(rules.content(), QStringLiteral("failure"));
        QVERIFY(!rules.showsLoadingOverlay());

        // The branch each state shows, open list.
        QVERIFY(tab.fill());
        QCOMPARE(rules.content(), QStringLiteral("list"));
        loader.handleResult(kindTabPage(loader.type(), 0, 0));
        QCOMPARE(rules.content(), QStringLiteral("noData"));

        // A true: reset, load with the filter in force; the Activities tab answers false after the turn.
        QVERIFY(tab.fill());
        QSignalSpy told(&tab.filter, &FilterSearchViewModel::searchNowPass);
        tab.filter.setTodoFilterStatus(QStringLiteral("completed"));
        tab.filter.sendSearchNowPass(true);
        QCOMPARE(loader.viewStateCase(), ViewStateCase::loading);
        QVERIFY(loader.isLoading());
        QCOMPARE(queryValue(loader, QStringLiteral("filters[status]")), QStringLiteral("completed"));
        QTest::qWait(0);
        QCOMPARE(told.size(), echoesFalse ? 2 : 1);
        if (echoesFalse)
            QCOMPARE(told.at(1).at(0).toBool(), false);
        QTRY_VERIFY_WITH_TIMEOUT(!loader.isLoading(), 10000);
        QCOMPARE(rules.content(), QStringLiteral("failure"));

        // A false while nothing is on its way: ignored, or a reset that loads again, never stuck.
        tab.filter.setTodoFilterStatus(QStringLiteral("incomplete"));
        QVERIFY(tab.fill());
        tab.filter.sendSearchNowPass(false);
        QCOMPARE(loader.isLoading(), falseReloads);
        QCOMPARE(loader.viewStateCase(), falseReloads ? ViewStateCase::loading : ViewStateCase::success);
        QTRY_VERIFY_WITH_TIMEOUT(!loader.isLoading(), 10000);
        QVERIFY(rules.content() != QStringLiteral("loading"));

        // The reload subjects: a true reloads from page 1, a false never.
        const QList<QPair<int, std::function<void(bool)>>> subjects{
            {TodoKindTab::activityFormDismissed, [&](bool v) { emit tab.addActivity.dismissTodoPage(v); }},
            {TodoKindTab::activityAdded, [&](bool v) { emit tab.addActivity.addActivityToast(v); }},
            {TodoKindTab::activityDeleted, [&](bool v) { emit tab.deletion.showActivityDeleteToast(v); }},
            {TodoKindTab::courseAdded, [&](bool v) { emit tab.addCourse.dismissPage(v); }},
            {TodoKindTab::courseEdited, [&](bool v) { emit tab.addCourse.dismissEditPage(v); }},
            {TodoKindTab::courseDeleted, [&](bool v) { emit tab.deletion.showDeleteToast(v); }}};
        for (const auto &[bit, trigger] : subjects) {
            QVERIFY(tab.fill());
            trigger(false);
            QCOMPARE(loader.viewStateCase(), ViewStateCase::success);
            trigger(true);
            const bool reloads = reloadSubjects & bit;
            QVERIFY2(loader.isLoading() == reloads, qPrintable(QString::number(bit)));
            QCOMPARE(loader.viewStateCase(), reloads ? ViewStateCase::loading : ViewStateCase::success);
            QTRY_VERIFY_WITH_TIMEOUT(!loader.isLoading(), 10000);
        }

        // The completed branch: the completed list's state, whatever the open list shows; its failure
        // shows there too, never a loading animation that waits for ever.
        QVERIFY(tab.fill());
        tab.filter.setIsCompleted(true);
        QCOMPARE(rules.content(), QStringLiteral("loading"));
        tab.filter.setTodoFilterStatus(QStringLiteral("completed"));
        rules.appear();
        QTRY_VERIFY_WITH_TIMEOUT(!loader.isLoading(), 10000);
        QCOMPARE(rules.content(), QStringLiteral("failure"));
        tab.filter.setIsCompleted(false);
        QVERIFY(rules.content() != QStringLiteral("loading"));

        // The tab's connections end with it.
        QVERIFY(tab.fill());
        tab.rules.reset();
        tab.filter.sendSearchNowPass(true);
        emit tab.deletion.showDeleteToast(true);
        emit tab.addActivity.addActivityToast(true);
        QCOMPARE(loader.viewStateCase(), ViewStateCase::success);
        QVERIFY(!loader.isLoading());
    }

    // The Activities tab's answer to its own search: one request, whose reply fills the list.
    void activityEchoSendsOneRequest()
    {
        TabFixture tab(QStringLiteral("activity"));
        QVERIFY(tab.fill());
        // Loads started, counted as they start: the request itself goes nowhere here, and on a busy
        // machine its failure may already have come back by the time the echo is handled.
        int started = 0;
        QObject::connect(tab.loader, &TodoListingViewModel::isLoadingChanged, tab.loader, [&] {
            if (tab.loader->isLoading())
                ++started;
        });
        tab.filter.sendSearchNowPass(true);
        QTest::qWait(0);
        QCOMPARE(started, 1);
        tab.loader->handleResult(kindTabPage(ToDoTypes::activity, 0, 1));
        QCOMPARE(tab.rules->content(), QStringLiteral("list"));
        // Started once: the echoed false sent nothing more.
        QCOMPARE(started, 1);
    }

    // The echo of the tab's own search comes after that search's request has already failed (here at
    // once, on an address that cannot be made): the tab shows the failure and asks nothing more.
    void echoAfterAFastFailureSendsNothingMore()
    {
        TabFixture tab(QStringLiteral("activity"));
        QVERIFY(tab.fill());
        const QString host = AppState::shared().baseURL();
        AppState::shared().setBaseURL(QStringLiteral("no host here"));
        int sent = 0;
        Console::setSink([&](const QString &line) {
            if (line.contains(QLatin1String("Todo list of todo_learning_activity")))
                ++sent;
        });
        tab.filter.sendSearchNowPass(true);
        QTest::qWait(0);
        QCoreApplication::sendPostedEvents();
        Console::setSink({});
        AppState::shared().setBaseURL(host);
        QCOMPARE(sent, 1);
        QCOMPARE(tab.rules->content(), QStringLiteral("failure"));
    }

    // --- A card of a kind tab opens its tab's kind ---

    void tabRouting_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("itemType");
        QTest::addColumn<bool>("withIds");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("kind");
        const int screen = int(TodoRoute::Outcome::screen);
        const int error = int(TodoRoute::Outcome::error);
        const int player = int(TodoRoute::Outcome::player);
        QTest::newRow("activity tab, an event item")
            << int(ToDoTypes::activity) << int(ToDoTypes::event) << true << screen
            << int(ScreenKind::todoActivityDetailMain);
        QTest::newRow("event tab, an activity item")
            << int(ToDoTypes::event) << int(ToDoTypes::activity) << true << screen
            << int(ScreenKind::todoEventDetailMain);
        QTest::newRow("snippet tab") << int(ToDoTypes::snippet) << int(ToDoTypes::snippet) << true << screen
                                     << int(ScreenKind::todoSnippetDetailMain);
        QTest::newRow("snippet without its snippet") << int(ToDoTypes::snippet) << int(ToDoTypes::snippet)
                                                     << false << error << int(ScreenKind::myTodoMain);
        QTest::newRow("course tab, an instructor-led course")
            << int(ToDoTypes::course) << int(ToDoTypes::session) << true << screen
            << int(ScreenKind::iltMain);
        QTest::newRow("course without its course") << int(ToDoTypes::course) << int(ToDoTypes::course)
                                                   << false << error << int(ScreenKind::myTodoMain);
        QTest::newRow("sessions list: by the item's kind")
            << int(ToDoTypes::all) << int(ToDoTypes::session) << true << player << int(ScreenKind::container);
    }

    void tabRouting()
    {
        QFETCH(int, tab);
        QFETCH(int, itemType);
        QFETCH(bool, withIds);
        QFETCH(int, outcome);
        QFETCH(int, kind);
        TodoData todo = kindTodo(41, ToDoTypes(itemType));
        if (withIds) {
            todo.courseId = 107;
            todo.snippetId = 55;
            todo.primaryId = 3001;
        }
        const TodoRoute route = TodoRouting::routeForTab(ToDoTypes(tab), todo);
        QCOMPARE(int(route.outcome), outcome);
        QCOMPARE(int(route.open.kind), kind);
        if (route.outcome == TodoRoute::Outcome::error)
            QVERIFY(!route.errorKey.isEmpty());
        if (route.outcome == TodoRoute::Outcome::player)
            QCOMPARE(route.primaryId, 3001);
    }

    // A loader a screen took through loaderFor() outlives the script's garbage collection (it was a
    // member without a parent, which the collector deleted: the app crashed on the next kind tab).
    void loadersOutliveTheScriptsThatAskedForThem()
    {
        ToDoMainViewModel main;
        QJSEngine engine;
        engine.globalObject().setProperty(QStringLiteral("todoMain"), engine.newQObject(&main));
        QJSEngine::setObjectOwnership(&main, QJSEngine::CppOwnership);
        const QJSValue asked = engine.evaluate(QStringLiteral(
            "(function() { for (const k of ['all', 'activity', 'course', 'snippet', 'event', 'session', "
            "'assignement']) todoMain.loaderFor(k); return todoMain.loaderFor('event').type })()"));
        QCOMPARE(asked.toString(), QStringLiteral("todo_event"));
        engine.collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(main.eventToDoViewModel()->parent(), &main);
        QCOMPARE(main.eventToDoViewModel()->typeName(), QStringLiteral("todo_event"));
    }

    // --- Each tab offscreen through the real QML ---

    void tabScreens_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("listName");
        QTest::addColumn<QString>("emptyText");
        QTest::addColumn<int>("opens");
        QTest::newRow("activity") << "activity"
                                  << "todoActivityListingView"
                                  << "No activity to-dos found" << int(ScreenKind::todoActivityDetailMain);
        QTest::newRow("course") << "course"
                                << "toDoCourseListingView"
                                << "No courses found" << int(ScreenKind::iltMain);
        QTest::newRow("event") << "event"
                               << "toDoEventListingView"
                               << "No events found" << int(ScreenKind::todoEventDetailMain);
        QTest::newRow("snippet") << "snippet"
                                 << "toDoSnippetListingView"
                                 << "No snippets found" << int(ScreenKind::todoSnippetDetailMain);
        QTest::newRow("session") << "session"
                                 << "todoAllView"
                                 << "No session to-dos found" << -1;
        QTest::newRow("assignment") << "assignement"
                                    << "todoAllView"
                                    << "No assignment to-dos found" << -1;
    }

    void tabScreens()
    {
        QFETCH(QString, kind);
        QFETCH(QString, listName);
        QFETCH(QString, emptyText);
        QFETCH(int, opens);
        ToDoMainViewModel main;
        FilterSearchViewModel filter;
        HostState host(844);
        TodoListingViewModel *loader = main.loaderFor(kind);
        m_scene = std::make_unique<ShellScene>();
        // The screen goes before the objects it shows.
        const auto closeScene = qScopeGuard([this] { m_scene.reset(); });
        QQuickItem *tab = showKindTab(kind, loader, filter, main, host);
        QVERIFY(tab);
        tab->setHeight(m_scene->window().height());
        QVERIFY(QTest::qWaitForWindowExposed(&m_scene->window()));
        QVERIFY(m_scene->shown(QStringLiteral("todoLoading")));

        // Filled: the kind's list with its overdue and upcoming cards.
        loader->handleResult(kindTabPage(loader->type(), 1, 2));
        QTRY_VERIFY(m_scene->shown(listName));
        QVERIFY(!m_scene->shown(QStringLiteral("todoLoading")));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("overdueCard0")));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("upcomingCard1")));
        QVERIFY(m_scene->shown(QStringLiteral("overDueTodoHeader")));

        // A tap asks for the tab's screen with the tapped to-do (sessions and assignments: the player,
        // which needs the course loaded first, so no screen here).
        QQuickItem *list = m_scene->find(listName);
        QSignalSpy asked(list, SIGNAL(screenRequested(int, QVariant)));
        clickOn(*m_scene,
                ShellScene::find(m_scene->find(QStringLiteral("upcomingCard1")), QStringLiteral("marker")));
        if (opens < 0) {
            QCOMPARE(asked.size(), 0);
        } else {
            QCOMPARE(asked.size(), 1);
            QCOMPARE(asked.at(0).at(0).toInt(), opens);
        }

        // Empty: the kind's own text.
        loader->handleResult(kindTabPage(loader->type(), 0, 0));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("todoEmpty")));
        QCOMPARE(
            tabText(ShellScene::find(m_scene->find(QStringLiteral("todoEmpty")), QStringLiteral("heading"))),
            emptyText);

        // Failed: the error screen with its translated retry, which loads again.
        loader->retry();
        if (kind == QStringLiteral("activity"))
            QVERIFY(m_scene->shown(QStringLiteral("todoLoadingOverlay")));
        else
            QVERIFY(!m_scene->shown(QStringLiteral("todoLoadingOverlay")));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("todoError")), 10000);
        QVERIFY(!m_scene->shown(QStringLiteral("todoLoadingOverlay")));
        QQuickItem *error = m_scene->find(QStringLiteral("todoError"));
        QCOMPARE(tabText(ShellScene::find(error, QStringLiteral("message"))), qtTrId("retyLater"));
        QQuickItem *retry = ShellScene::find(error, QStringLiteral("retryButton"));
        QVERIFY(retry && retry->isVisible());
        QSignalSpy asking(loader, &TodoListingViewModel::isLoadingChanged);
        clickOn(*m_scene, retry);
        QVERIFY(!asking.isEmpty());
    }

    // A tab opened over a filled loader makes its list once (the loader turning on while the tab is
    // made and the tab's completion each asked for it, and the first list was thrown away), and its
    // first frame makes only the cards in view: those below the view are made once it is drawn, so
    // that a card ahead of the view (the one that asks for the next page) is still there to reach.
    void aFilledTabMakesItsListOnceAndFirstTheCardsInView_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("listName");
        QTest::newRow("course") << "course"
                                << "toDoCourseListingView";
        QTest::newRow("session") << "session"
                                 << "todoAllView";
    }

    void aFilledTabMakesItsListOnceAndFirstTheCardsInView()
    {
        QFETCH(QString, kind);
        QFETCH(QString, listName);
        ToDoMainViewModel main;
        FilterSearchViewModel filter;
        HostState host(844);
        TodoListingViewModel *loader = main.loaderFor(kind);
        loader->handleResult(kindTabPage(loader->type(), 3, 30));
        m_scene = std::make_unique<ShellScene>();
        const auto closeScene = qScopeGuard([this] { m_scene.reset(); });
        // The lowest top of an upcoming card made by the first frame the window draws.
        qreal firstFrameLowestTop = -1;
        int firstFrameCards = 0;
        // The upcoming cards made so far, the lowest top among them and (when asked) the lowest bottom.
        const auto madeCards = [this](qreal *lowestTop, qreal *lowestBottom = nullptr) {
            int made = 0;
            for (int i = 0; i < 30; ++i) {
                if (QQuickItem *card = m_scene->find(QStringLiteral("upcomingCard%1").arg(i))) {
                    ++made;
                    *lowestTop = std::max(*lowestTop, card->mapToScene(QPointF(0, 0)).y());
                    if (lowestBottom)
                        *lowestBottom =
                            std::max(*lowestBottom, card->mapToScene(QPointF(0, card->height())).y());
                }
            }
            return made;
        };
        QMetaObject::Connection first = connect(&m_scene->window(), &QQuickWindow::frameSwapped, this, [&] {
            if (firstFrameCards == 0 && m_scene->find(listName))
                firstFrameCards = madeCards(&firstFrameLowestTop);
        });
        QQuickItem *tab = showKindTab(kind, loader, filter, main, host, QSizeF(390, 844));
        QVERIFY(tab);
        QQuickItem *holder = ShellScene::find(tab, QStringLiteral("todoListHolder"));
        QVERIFY(holder);
        // Before the loop runs (a list thrown away is deleted later): one list under the loader.
        int lists = 0;
        for (QQuickItem *made : holder->findChildren<QQuickItem *>(listName))
            lists += made->objectName() == listName;
        QCOMPARE(lists, 1);
        // And with it, before any layout pass or frame, the upcoming cards that fill the view, none
        // below it: the first frame only draws them.
        qreal madeTop = -1;
        qreal madeBottom = -1;
        const int madeFirst = madeCards(&madeTop, &madeBottom);
        QVERIFY2(madeFirst > 1 && madeTop < 844 && madeBottom >= 844,
                 qPrintable(QStringLiteral("%1 upcoming cards made with the list, from %2 down to %3 points")
                                .arg(madeFirst)
                                .arg(madeTop)
                                .arg(madeBottom)));

        QVERIFY(QTest::qWaitForWindowExposed(&m_scene->window()));
        QTRY_VERIFY(firstFrameCards > 0);
        disconnect(first);
        QVERIFY2(firstFrameLowestTop < m_scene->window().height(),
                 qPrintable(QStringLiteral("a card made for the first frame stands at %1, below the view")
                                .arg(firstFrameLowestTop)));
        // Once drawn, the cards below the view are made too.
        QTRY_VERIFY([&] {
            qreal lowestTop = -1;
            madeCards(&lowestTop);
            return lowestTop >= m_scene->window().height();
        }());
    }

    // The Courses tab: Tab reaches a card and Enter opens its course; the options mark writes the
    // host's flags there, and the tab's own flags in the Events tab.
    void courseCardFromTheKeyboard()
    {
        ToDoMainViewModel main;
        FilterSearchViewModel filter;
        HostState host(844);
        TodoListingViewModel *loader = main.courseToDoViewModel();
        TodoResult page = kindTabPage(ToDoTypes::course, 0, 1);
        (*page.upcoming)[0].courseType = QStringLiteral("self_paced");
        loader->handleResult(page);
        m_scene = std::make_unique<ShellScene>();
        const auto closeScene = qScopeGuard([this] { m_scene.reset(); });
        QQuickItem *tab = m_scene->show(QStringLiteral("TodoKindTabView"),
                                        {{"kind", QStringLiteral("course")},
                                         {"toDoViewModel", QVariant::fromValue(loader)},
                                         {"filterSearchViewModel", QVariant::fromValue(&filter)},
                                         {"hostState", QVariant::fromValue(&host)},
                                         {"loadsOnAppear", false}});
        tab->setHeight(m_scene->window().height());
        QVERIFY(QTest::qWaitForWindowExposed(&m_scene->window()));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("upcomingCard0")));
        QSignalSpy asked(m_scene->find(QStringLiteral("toDoCourseListingView")),
                         SIGNAL(screenRequested(int, QVariant)));
        QQuickItem *card = m_scene->find(QStringLiteral("upcomingCard0"));
        tab->forceActiveFocus();
        for (int i = 0; i < 20 && !card->hasActiveFocus(); ++i)
            QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
        QVERIFY(card->hasActiveFocus());
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.at(0).at(0).toInt(), int(ScreenKind::selfPacedMain));
    }
};

VELMORA_TEST_MAIN(tst_TodoKindTabs)
#include "tst_TodoKindTabs.moc"
