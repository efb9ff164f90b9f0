// The to-do screen, the All tab, its list, the cards and the badges, offscreen through the real QML:
// what the learner reads in each state, and what a tap, Tab, Enter and Escape do.

#include "../shell/ShellScene.h"
#include "ImportVelmoraPlugin.h"
#include "TestMain.h"

#include "app/MainViewModel.h"
#include "base/LocalizationManager.h"
#include "shell/HostState.h"
#include "state/AppState.h"
#include "todo/DeleteTodoViewModel.h"
#include "todo/FilterSearchViewModel.h"
#include "todo/ToDoMainViewModel.h"
#include "todo/TodoAllTabRules.h"
#include "todo/TodoCardModel.h"
#include "todo/TodoListingViewModel.h"
#include "todo/TodoToasts.h"
#include "ui/ViewState.h"

#include <QQuickItem>
#include <QtTest>

namespace {

QString shownText(QQuickItem *item)
{
    return item ? item->property("text").toString() : QString();
}

TodoData screenTodo(qint64 id, ToDoTypes type, const QString &title)
{
    TodoData todo;
    todo.id = id;
    todo.type = type;
    todo.title = title;
    todo.dueDate = QStringLiteral("2024-05-01");
    todo.priority = 2;
    return todo;
}

TodoResult pageOf(int overdue, int upcoming)
{
    TodoResult page;
    QList<TodoData> late;
    for (int i = 0; i < overdue; ++i)
        late.append(screenTodo(200 + i, ToDoTypes::activity, QStringLiteral("Overdue %1").arg(i)));
    page.overdue = Overdue{overdue, late};
    QList<TodoData> next;
    for (int i = 0; i < upcoming; ++i)
        next.append(screenTodo(300 + i, ToDoTypes::event, QStringLiteral("Upcoming %1").arg(i)));
    page.upcoming = next;
    return page;
}

void click(ShellScene &scene, QQuickItem *item)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, centre.toPoint());
}

// What the to-do screen shows, made before it and kept after it.
struct MainScreenObjects {
    HostState host{844};
    MainViewModel main;
    FilterSearchViewModel filter;
    DeleteTodoViewModel deletion;
};

} // namespace

class tst_TodoScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<ShellScene> m_scene;

    // The All tab over its loader, made at the window's size, loading nothing on coming on screen.
    QQuickItem *showAllTab(TodoListingViewModel &loader, FilterSearchViewModel &filter)
    {
        return m_scene->show(QStringLiteral("ToDoAllMainView"),
                             {{"allViewModel", QVariant::fromValue(&loader)},
                              {"filterSearchViewModel", QVariant::fromValue(&filter)},
                              {"loadsOnAppear", false},
                              {"width", 390},
                              {"height", 844}});
    }

    // The to-do screen over `objects`, as tall as the window, loading nothing by itself.
    QQuickItem *showMainScreen(MainScreenObjects &objects)
    {
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *screen = m_scene->show(QStringLiteral("MyTodoMainView"),
                                           {{"hostState", QVariant::fromValue(&objects.host)},
                                            {"mainViewModel", QVariant::fromValue(&objects.main)},
                                            {"todoFilterSearchVm", QVariant::fromValue(&objects.filter)},
                                            {"deleteTodoViewModel", QVariant::fromValue(&objects.deletion)},
                                            {"loadsOnAppear", false}});
        if (screen)
            screen->setHeight(m_scene->window().height());
        return screen;
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
        AppState::shared().setBaseURL(QStringLiteral("127.0.0.1"));
    }
    void cleanup() { m_scene.reset(); }

    void badges_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QVariantMap>("properties");
        QTest::addColumn<QString>("text");
        QTest::newRow("progress 0") << "TodoProgressView" << QVariantMap{{"completed", 0}} << "0% progress";
        QTest::newRow("progress 100")
            << "TodoProgressView" << QVariantMap{{"completed", 100}} << "100% progress";
        QTest::newRow("status") << "TodoStatusView" << QVariantMap{{"statusText", "yetToStart"}}
                                << qtTrId("yetToStart");
        QTest::newRow("key without text")
            << "TodoStatusView" << QVariantMap{{"statusText", "noSuchKeyHere"}} << "noSuchKeyHere";
        QTest::newRow("completed") << "TodoCompletedView" << QVariantMap{{"statusText", "completed"}}
                                   << qtTrId("completed");
        QTest::newRow("mandatory") << "TodoTypeView" << QVariantMap{{"typeText", "mandatory"}}
                                   << qtTrId("mandatory");
    }

    void badges()
    {
        QFETCH(QString, component);
        QFETCH(QVariantMap, properties);
        QFETCH(QString, text);
        m_scene = std::make_unique<ShellScene>();
        QVERIFY(m_scene->show(component, properties));
        QCOMPARE(shownText(m_scene->find(QStringLiteral("text"))), text);
        if (component == QLatin1String("TodoTypeView")) {
            QCOMPARE(m_scene->item()->implicitWidth(), 76.0);
            QCOMPARE(m_scene->item()->height(), 20.0);
        }
    }

    void headers()
    {
        m_scene = std::make_unique<ShellScene>();
        QVERIFY(m_scene->show(QStringLiteral("OverDueTodoHeader"), {{"countText", 0}}));
        QCOMPARE(shownText(m_scene->find(QStringLiteral("heading"))), qtTrId("overdue"));
        QCOMPARE(shownText(m_scene->find(QStringLiteral("count"))), QStringLiteral(" (0)"));
        m_scene = std::make_unique<ShellScene>();
        QVERIFY(m_scene->show(QStringLiteral("UpComingTodoHeader"), {{"headingText", qtTrId("upcoming")}}));
        QCOMPARE(shownText(m_scene->find(QStringLiteral("heading"))), QStringLiteral("Upcoming"));
        QVERIFY(!m_scene->shown(QStringLiteral("sortText")));
    }

    void viewMoreTogglesFromMouseAndKeys()
    {
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *button = m_scene->show(QStringLiteral("TodoViewMoreButton"), {});
        QVERIFY(QTest::qWaitForWindowExposed(&m_scene->window()));
        QCOMPARE(shownText(m_scene->find(QStringLiteral("text"))), QStringLiteral("View all overdue"));
        QCOMPARE(m_scene->find(QStringLiteral("picture"))->property("name").toString(),
                 QStringLiteral("expandButton"));
        click(*m_scene, button);
        QVERIFY(button->property("showView").toBool());
        QCOMPARE(shownText(m_scene->find(QStringLiteral("text"))), QStringLiteral("Show less"));
        QCOMPARE(m_scene->find(QStringLiteral("picture"))->property("name").toString(),
                 QStringLiteral("hideActivity"));
        button->forceActiveFocus();
        QTest::keyClick(&m_scene->window(), Qt::Key_Space);
        QVERIFY(!button->property("showView").toBool());
    }

    // A title too long for the card stays on one line and ends with an ellipsis; its link keeps the
    // link colour.
    void longTitleIsCutOnOneLine()
    {
        HostState host(844);
        FilterSearchViewModel filter;
        TodoData todo =
            screenTodo(1050, ToDoTypes::course,
                       QStringLiteral("<p>Read <a href=\"https://example.com/guide\">the guide</a> "
                                      "on handling complaints from callers who ring back "
                                      "again and again about the same delayed parcel</p>"));
        m_scene = std::make_unique<ShellScene>();
        const auto closeScene = qScopeGuard([this] { m_scene.reset(); });
        QQuickItem *card = m_scene->show(QStringLiteral("UpcomingTodoView"),
                                         {{"todoListData", QVariant::fromValue(todo)},
                                          {"hostState", QVariant::fromValue(&host)},
                                          {"filterSearchViewModel", QVariant::fromValue(&filter)}});
        QVERIFY(card);
        QVERIFY(QTest::qWaitForWindowExposed(&m_scene->window()));
        QQuickItem *title = m_scene->find(QStringLiteral("title"));
        QTRY_VERIFY(title->property("truncated").toBool());
        QCOMPARE(title->property("lineCount").toInt(), 1);
        QVERIFY(title->height() < 30);
        QVERIFY(title->property("text").toString().contains(QStringLiteral("<font color=")));
    }

    // A card shows its title without script or picture, its badge, and takes its own marks' taps.
    void courseCardAndItsMarks()
    {
        HostState host(844);
        FilterSearchViewModel filter;
        TodoData todo =
            screenTodo(1049, ToDoTypes::course,
                       QStringLiteral("<b>Fire</b> duties<img src=\"https://example.invalid/x.png\">"
                                      "<script>alert(1)</script>"));
        todo.courseProgress = 100;
        todo.isAssignedByLoggedInUser = true;
        m_scene = std::make_unique<ShellScene>();
        // The screen goes before the objects it shows.
        const auto closeScene = qScopeGuard([this] { m_scene.reset(); });
        QQuickItem *card = m_scene->show(QStringLiteral("OverDueToDoView"),
                                         {{"todoListData", QVariant::fromValue(todo)},
                                          {"hostState", QVariant::fromValue(&host)},
                                          {"filterSearchViewModel", QVariant::fromValue(&filter)}});
        QVERIFY(card);
        QVERIFY(QTest::qWaitForWindowExposed(&m_scene->window()));
        QQuickItem *title = m_scene->find(QStringLiteral("title"));
        const auto *cardModel = card->property("card").value<TodoCardModel *>();
        QVERIFY(cardModel);
        QTRY_VERIFY(!cardModel->titleHtml().isEmpty());
        const QString html = cardModel->titleHtml();
        QVERIFY(!html.contains(QStringLiteral("alert")) && !html.contains(QStringLiteral("<img")));
        // What the title draws: the words alone, on one line, as plain text (no link in the title).
        QCOMPARE(title->property("text").toString(), QStringLiteral("Fire duties"));
        QCOMPARE(title->property("textFormat").toInt(), 0 /* Text.PlainText */);
        QCOMPARE(title->property("lineCount").toInt(), 1);
        // The info row draws the badge and the due line itself; it says what it draws.
        QQuickItem *infoRow = m_scene->find(QStringLiteral("infoRow"));
        QVERIFY(infoRow->isVisible());
        QCOMPARE(infoRow->property("badgeText").toString(), qtTrId("completed"));
        // A course shows its due day without times.
        QCOMPARE(infoRow->property("dateText").toString(), QStringLiteral("01 May 2024"));
        QCOMPARE(card->property("Accessible.name"), QVariant());

        QSignalSpy tapped(card, SIGNAL(tapped()));
        host.setShowTodoActivityOptions(true);
        host.setFromHomeEditActivity(true);
        click(*m_scene, m_scene->find(QStringLiteral("optionsMark")));
        QCOMPARE(tapped.size(), 0);
        QVERIFY(host.showTodoMoreOpton() && host.showTodoCourseOption() && host.fromEditCourse());
        QVERIFY(!host.showTodoActivityOptions() && !host.fromHomeEditActivity());
        QCOMPARE(host.idForTodoCourse(), 1049);

        // Anywhere else on the card, and Enter on it, open the to-do.
        click(*m_scene, m_scene->find(QStringLiteral("marker")));
        QCOMPARE(tapped.size(), 1);
        card->forceActiveFocus();
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QCOMPARE(tapped.size(), 2);
    }

    void learningPathChipWritesThePathFirst()
    {
        FilterSearchViewModel filter;
        TodoData todo = screenTodo(1001, ToDoTypes::activity, QStringLiteral("Shadow a senior"));
        todo.learningPathId = 51;
        todo.learningPathName = QStringLiteral("New starter path");
        todo.isMandatory = true;
        m_scene = std::make_unique<ShellScene>();
        // The screen goes before the objects it shows.
        const auto closeScene = qScopeGuard([this] { m_scene.reset(); });
        QQuickItem *card = m_scene->show(QStringLiteral("UpcomingTodoView"),
                                         {{"todoListData", QVariant::fromValue(todo)},
                                          {"filterSearchViewModel", QVariant::fromValue(&filter)}});
        QVERIFY(QTest::qWaitForWindowExposed(&m_scene->window()));
        QVERIFY(!m_scene->shown(QStringLiteral("optionsMark")));
        QVERIFY(m_scene->shown(QStringLiteral("mandatoryPill")));
        QQuickItem *chip = m_scene->find(QStringLiteral("learningTodoButton"));
        QVERIFY(chip->isVisible());
        qint64 pathWhenToggled = -1;
        connect(card, SIGNAL(learningPathNavToggled()), this, SLOT(noteToggle()));
        m_filter = &filter;
        click(*m_scene, chip);
        QCOMPARE(m_toggles, 1);
        QCOMPARE(m_pathAtToggle, 51);
        Q_UNUSED(pathWhenToggled)
        m_filter = nullptr;
    }

    // Four overdue to-dos: three cards and the view-more control, which shows the fourth.
    void listShowsThreeOverdueCardsThenAll()
    {
        TodoListingViewModel loader(ToDoTypes::all);
        loader.handleResult(pageOf(4, 2));
        FilterSearchViewModel filter;
        m_scene = std::make_unique<ShellScene>();
        // The screen goes before the objects it shows.
        const auto closeScene = qScopeGuard([this] { m_scene.reset(); });
        QQuickItem *list = m_scene->show(QStringLiteral("TodoAllView"),
                                         {{"allViewModel", QVariant::fromValue(&loader)},
                                          {"filterSearchViewModel", QVariant::fromValue(&filter)}});
        QVERIFY(list);
        list->setHeight(m_scene->window().height());
        QVERIFY(QTest::qWaitForWindowExposed(&m_scene->window()));
        QCOMPARE(shownText(ShellScene::find(m_scene->find(QStringLiteral("overDueTodoHeader")),
                                            QStringLiteral("count"))),
                 QStringLiteral(" (4)"));
        QVERIFY(m_scene->shown(QStringLiteral("overdueCard2")));
        QVERIFY(!m_scene->shown(QStringLiteral("overdueCard3")));
        QQuickItem *more = m_scene->find(QStringLiteral("viewMoreButton"));
        QVERIFY(more->isVisible());

        // With the keys the control shows its ring and keeps its place: the header stays below it.
        QQuickItem *header = m_scene->find(QStringLiteral("upComingTodoHeader"));
        const qreal height = more->height();
        const qreal headerY = header->y();
        more->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(more->hasActiveFocus());
        QQuickItem *ring = ShellScene::find(more, QStringLiteral("focusRing"));
        QVERIFY(ring && ring->isVisible());
        QCOMPARE(more->height(), height);
        QCOMPARE(header->y(), headerY);
        QVERIFY(header->y() >= more->y() + more->height());

        click(*m_scene, more);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("overdueCard3")));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("upcomingCard1")));
        QCOMPARE(shownText(ShellScene::find(m_scene->find(QStringLiteral("upComingTodoHeader")),
                                            QStringLiteral("heading"))),
                 QStringLiteral("Upcoming"));

        // Three overdue to-dos have no control; an empty upcoming list has no header.
        TodoResult three = pageOf(3, 0);
        loader.handleResult(three);
        QTRY_VERIFY(!m_scene->shown(QStringLiteral("viewMoreButton")));
        QVERIFY(!m_scene->shown(QStringLiteral("upComingTodoHeader")));
        QVERIFY(m_scene->shown(QStringLiteral("overdueCard2")));
    }

    // Scrolled through, the upcoming list (only the cards in view are made) moves with the scrolling
    // without a binding that feeds itself: cards of different heights change the list's estimated
    // length while it moves.
    void upcomingListScrollsWithoutABindingLoop()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Binding loop detected")));
        TodoListingViewModel loader(ToDoTypes::all);
        TodoResult page = pageOf(2, 0);
        QList<TodoData> next;
        for (int i = 0; i < 120; ++i) {
            // A title of one, two or four lines; every third card with a learning-path chip.
            TodoData todo = screenTodo(300 + i, i % 2 ? ToDoTypes::event : ToDoTypes::activity,
                                       QStringLiteral("Upcoming %1 ").arg(i).repeated(1 + (i % 3) * 6));
            if (i % 3 == 0) {
                todo.learningPathId = 51;
                todo.learningPathName = QStringLiteral("New starter path");
            }
            next.append(todo);
        }
        page.upcoming = next;
        loader.handleResult(page);
        FilterSearchViewModel filter;
        m_scene = std::make_unique<ShellScene>();
        // The screen goes before the objects it shows.
        const auto closeScene = qScopeGuard([this] { m_scene.reset(); });
        QQuickItem *list = m_scene->show(QStringLiteral("TodoAllView"),
                                         {{"allViewModel", QVariant::fromValue(&loader)},
                                          {"filterSearchViewModel", QVariant::fromValue(&filter)}});
        QVERIFY(list);
        list->setHeight(m_scene->window().height());
        QVERIFY(QTest::qWaitForWindowExposed(&m_scene->window()));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("upcomingCard0")));
        QQuickItem *flick =
            ShellScene::find(m_scene->find(QStringLiteral("todoScroll")), QStringLiteral("flickable"));
        QVERIFY(flick);
        // Down to the end a little at a time, then back up.
        for (int step = 0; step < 400 && !flick->property("atYEnd").toBool(); ++step) {
            flick->setProperty("contentY", flick->property("contentY").toReal() + 97);
            QCoreApplication::processEvents();
        }
        QTRY_VERIFY(flick->property("atYEnd").toBool());
        QTRY_VERIFY(m_scene->shown(QStringLiteral("upcomingCard119")));
        // The last card is read whole at the end of the scroll.
        const auto sceneRect = [](QQuickItem *item) {
            return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        };
        const QRectF view = sceneRect(flick);
        QTRY_VERIFY(view.contains(sceneRect(m_scene->find(QStringLiteral("upcomingCard119")))));
        for (int step = 0; step < 400 && flick->property("contentY").toReal() > 0; ++step) {
            flick->setProperty("contentY", std::max<qreal>(0, flick->property("contentY").toReal() - 97));
            QCoreApplication::processEvents();
        }
        QTRY_VERIFY(m_scene->shown(QStringLiteral("upcomingCard0")));
        // Back at the top, the first card sits under the section's header, not over it.
        QTRY_VERIFY(sceneRect(m_scene->find(QStringLiteral("upcomingCard0"))).top() >=
                    sceneRect(m_scene->find(QStringLiteral("upComingTodoHeader"))).bottom());
    }

    // A tap keeps the to-do it was made on and asks for its screen.
    void tapOpensTheTappedTodo()
    {
        TodoListingViewModel loader(ToDoTypes::all);
        loader.handleResult(pageOf(1, 1));
        m_scene = std::make_unique<ShellScene>();
        // The screen goes before the objects it shows.
        const auto closeScene = qScopeGuard([this] { m_scene.reset(); });
        QQuickItem *list =
            m_scene->show(QStringLiteral("TodoAllView"), {{"allViewModel", QVariant::fromValue(&loader)}});
        list->setHeight(m_scene->window().height());
        QVERIFY(QTest::qWaitForWindowExposed(&m_scene->window()));
        QSignalSpy asked(list, SIGNAL(screenRequested(int, QVariant)));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("upcomingCard0")));
        click(*m_scene,
              ShellScene::find(m_scene->find(QStringLiteral("upcomingCard0")), QStringLiteral("marker")));
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.at(0).at(0).toInt(), int(ScreenKind::todoEventDetailMain));
        const QVariantMap arguments = asked.at(0).at(1).toMap();
        QCOMPARE(arguments.value("todoData").value<TodoData>().id, std::optional<qint64>(300));
        QObject *memory = list->property("toDoViewModel").value<QObject *>();
        QCOMPARE(memory->property("tappedItemIndexType").toLongLong(), 1);
        QCOMPARE(memory->property("tappedItemIndex").toLongLong(), 0);
        // A tap on the title opens it too: the title's text takes no press of its own.
        click(*m_scene,
              ShellScene::find(m_scene->find(QStringLiteral("upcomingCard0")), QStringLiteral("title")));
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked.at(1).at(0).toInt(), int(ScreenKind::todoEventDetailMain));
        asked.removeLast();

        // A course to-do that names no course opens nothing and says so.
        TodoResult page = pageOf(0, 0);
        TodoData course = screenTodo(1049, ToDoTypes::course, QStringLiteral("Pick a course"));
        page.upcoming = QList<TodoData>{course};
        loader.handleResult(page);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("upcomingCard0")));
        click(*m_scene,
              ShellScene::find(m_scene->find(QStringLiteral("upcomingCard0")), QStringLiteral("marker")));
        QCOMPARE(asked.size(), 1);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("routeErrorToast")));
        QCOMPARE(shownText(ShellScene::find(m_scene->find(QStringLiteral("routeErrorToast")),
                                            QStringLiteral("toastText"))),
                 qtTrId("todoCourseUnavailable"));
    }

    void tabStates()
    {
        TodoListingViewModel loader(ToDoTypes::all);
        FilterSearchViewModel filter;
        m_scene = std::make_unique<ShellScene>();
        // The screen goes before the objects it shows.
        const auto closeScene = qScopeGuard([this] { m_scene.reset(); });
        QVERIFY(showAllTab(loader, filter));
        QVERIFY(m_scene->shown(QStringLiteral("todoLoading")));
        TodoResult empty = pageOf(0, 0);
        loader.handleResult(empty);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("todoEmpty")));
        QCOMPARE(shownText(
                     ShellScene::find(m_scene->find(QStringLiteral("todoEmpty")), QStringLiteral("heading"))),
                 QStringLiteral("No to-dos found"));
        // A failed load: the error screen, whose retry asks again.
        loader.retry();
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("todoError")), 10000);
        QQuickItem *error = m_scene->find(QStringLiteral("todoError"));
        QCOMPARE(shownText(ShellScene::find(error, QStringLiteral("message"))), qtTrId("retyLater"));
        QVERIFY(ShellScene::find(error, QStringLiteral("retryButton"))->isVisible());
        loader.handleResult(pageOf(1, 1));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("todoAllView")));
        QVERIFY(!m_scene->shown(QStringLiteral("todoError")));
    }

    // The All tab's list, made when its reply comes, makes the upcoming cards that fill the view with
    // it, before the window lays anything out: the first frame only draws them.
    void allTabMakesTheCardsInViewWithItsList()
    {
        TodoListingViewModel loader(ToDoTypes::all);
        FilterSearchViewModel filter;
        m_scene = std::make_unique<ShellScene>();
        // The screen goes before the objects it shows.
        const auto closeScene = qScopeGuard([this] { m_scene.reset(); });
        QVERIFY(showAllTab(loader, filter));
        loader.handleResult(pageOf(3, 30));
        // The loop has not run since the reply: no layout pass, no frame.
        int made = 0;
        qreal lowestTop = -1;
        qreal lowestBottom = -1;
        for (int i = 0; i < 30; ++i) {
            if (QQuickItem *card = m_scene->find(QStringLiteral("upcomingCard%1").arg(i))) {
                ++made;
                lowestTop = std::max(lowestTop, card->mapToScene(QPointF(0, 0)).y());
                lowestBottom = std::max(lowestBottom, card->mapToScene(QPointF(0, card->height())).y());
            }
        }
        QVERIFY2(made > 1 && lowestTop < 844 && lowestBottom >= 844,
                 qPrintable(QStringLiteral("%1 upcoming cards made with the list, from %2 down to %3 points")
                                .arg(made)
                                .arg(lowestTop)
                                .arg(lowestBottom)));
    }

    // The screen: seven kinds in the strip, the add overlay that a tap or Escape closes, and a toast
    // per success.
    void mainScreen()
    {
        MainScreenObjects objects;
        // The screen goes before the objects it shows.
        const auto closeScene = qScopeGuard([this] { m_scene.reset(); });
        QQuickItem *screen = showMainScreen(objects);
        QVERIFY(screen);
        QVERIFY(QTest::qWaitForWindowExposed(&m_scene->window()));
        QQuickItem *strip = m_scene->find(QStringLiteral("kindStrip"));
        QVERIFY(ShellScene::find(strip, QStringLiteral("tab6")));
        QVERIFY(m_scene->shown(QStringLiteral("toDoAllMainView")));
        strip->forceActiveFocus();
        QTest::keyClick(&m_scene->window(), Qt::Key_Right);
        QCOMPARE(screen->property("selectedKind").toString(), QStringLiteral("activity"));
        QTest::keyClick(&m_scene->window(), Qt::Key_Left);
        QCOMPARE(screen->property("selectedKind").toString(), QStringLiteral("all"));

        click(*m_scene, m_scene->find(QStringLiteral("plainAddButton")));
        QVERIFY(screen->property("showPopUp").toBool());
        QVERIFY(m_scene->shown(QStringLiteral("addOverlay")));
        QTest::keyClick(&m_scene->window(), Qt::Key_Escape);
        QVERIFY(!screen->property("showPopUp").toBool());
        click(*m_scene, m_scene->find(QStringLiteral("plainAddButton")));
        click(*m_scene, m_scene->find(QStringLiteral("kindStrip")));
        QVERIFY(!screen->property("showPopUp").toBool());

        emit objects.deletion.showActivityDeleteToast(true);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("showActivityDeleteToast")));
        QCOMPARE(shownText(ShellScene::find(m_scene->find(QStringLiteral("showActivityDeleteToast")),
                                            QStringLiteral("toastText"))),
                 QStringLiteral("Activity to-do deleted"));
        QVERIFY(!m_scene->shown(QStringLiteral("showDeleteToast")));
        m_scene.reset();
    }

    // The error page of a tab: the retry button is whole and clear of the round add button floating
    // over the screen's corner, so both can be read and pressed.
    void errorPageKeepsRetryClearOfTheAddButton_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("all") << "all";
        QTest::newRow("a kind tab") << "course";
    }

    void errorPageKeepsRetryClearOfTheAddButton()
    {
        QFETCH(QString, kind);
        MainScreenObjects objects;
        // The screen goes before the objects it shows.
        const auto closeScene = qScopeGuard([this] { m_scene.reset(); });
        QQuickItem *screen = showMainScreen(objects);
        QVERIFY(screen);
        QVERIFY(QTest::qWaitForWindowExposed(&m_scene->window()));
        ToDoMainViewModel *todoMain = screen->property("todoMainViewModel").value<ToDoMainViewModel *>();
        QVERIFY(todoMain);
        todoMain->setSelectedMyToDoTypeRaw(kind);
        todoMain->loaderFor(kind)->showForPreview(TodoListingViewModel::ListViewState::failure(
            ServiceError::knownRefusal(QString(), "somethingWentWrong")));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("todoError")));
        QQuickItem *retry =
            ShellScene::find(m_scene->find(QStringLiteral("todoError")), QStringLiteral("retryButton"));
        QQuickItem *add = m_scene->find(QStringLiteral("plainAddButton"));
        QVERIFY(retry && retry->isVisible() && add && add->isVisible());
        const auto sceneRect = [](QQuickItem *item) {
            return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        };
        const QRectF retryRect = sceneRect(retry);
        const QRectF addRect = sceneRect(add);
        QVERIFY2(!retryRect.intersects(addRect),
                 qPrintable(QStringLiteral("retry %1,%2 %3x%4 under the add button %5,%6 %7x%8")
                                .arg(retryRect.x())
                                .arg(retryRect.y())
                                .arg(retryRect.width())
                                .arg(retryRect.height())
                                .arg(addRect.x())
                                .arg(addRect.y())
                                .arg(addRect.width())
                                .arg(addRect.height())));
        // Still a full-width button inside the window, its title read whole.
        QVERIFY(QRectF(0, 0, 390, 844).contains(retryRect));
        QVERIFY(retryRect.width() > 300);
        // A press on the retry's right end reaches the retry, not the add button.
        QSignalSpy retried(todoMain->loaderFor(kind), &TodoListingViewModel::isLoadingChanged);
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {},
                          QPoint(int(retryRect.right() - 8), int(retryRect.center().y())));
        QVERIFY(!screen->property("showPopUp").toBool());
        QVERIFY(!retried.isEmpty());
    }

    void noteToggle()
    {
        ++m_toggles;
        m_pathAtToggle = m_filter ? m_filter->learningPathId() : -1;
    }

private:
    FilterSearchViewModel *m_filter = nullptr;
    int m_toggles = 0;
    qint64 m_pathAtToggle = -1;
};

VELMORA_TEST_MAIN(tst_TodoScreens)
#include "tst_TodoScreens.moc"
