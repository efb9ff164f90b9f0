#include "DemoAppFixture.h"
#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "app/MainViewModel.h"
#include "app/SignedInHost.h"
#include "auth/AuthViewModel.h"
#include "base/Clock.h"
#include "base/LocalizationManager.h"
#include "base/SettingsStore.h"
#include "browse/BrowsePages.h"
#include "course/Course.h"
#include "filter/FilterKeys.h"
#include "kit/Console.h"
#include "shell/HostPanels.h"
#include "shell/HostState.h"
#include "shell/LastCourseViewModel.h"
#include "shell/ScreenRegistry.h"
#include "state/AppState.h"
#include "todo/FilterSearchViewModel.h"
#include "todo/ToDoMainViewModel.h"
#include "todo/TodoListingViewModel.h"
#include "todo/TodoPages.h"

#include <QDeadlineTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrlQuery>
#include <QtTest>

#include <TestPaths.h>
#include <memory>

namespace {

// Types the text key by key into the window's focused item.
void typeInto(QWindow *window, const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

const QString listRoute = QStringLiteral("todoList");
const QString assignersRoute = QStringLiteral("todoFilterSearch");

QUrl todoDouble()
{
    return QUrl::fromLocalFile(VELMORA_TEST_DATA("/TodoScreenDouble.qml"));
}

// The decoded value of a query item of a logged request; null when it has none.
QString queryValue(const LoggedRequest &request, const QString &name)
{
    for (const auto &[key, value] : QUrlQuery(request.query).queryItems(QUrl::FullyDecoded))
        if (key == name)
            return value;
    return QString();
}

QQuickItem *findItem(QQuickItem *under, const QString &name)
{
    if (!under)
        return nullptr;
    if (under->objectName() == name)
        return under;
    for (QQuickItem *child : under->childItems())
        if (QQuickItem *found = findItem(child, name))
            return found;
    return nullptr;
}

} // namespace

// The to-do tab end to end against the demo server, in the real host view: the tab opens on All with
// the filter reset, view-more, a card of each kind opening its screen (the player once a session's
// course has loaded, the course-completed notice when it answers 400), the learning-path chip,
// deletion from the more-options panel, a search, a failed load with its retry, and the keyboard.
// The filters too: the filter sheet opened from the search bar's filter button and applied (its
// requests and the completed lists of every tab), the completed All list paged to its end, a
// completed card of each kind opening its screen, a refresh while a page is on its way, the sheet
// reopened, a search and its clear, the assigners' failure and retry, and the keyboard in the sheet.
class tst_TodoEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    ManualClock m_clock;
    std::unique_ptr<ScreenRegistry> m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;

    struct Shown {
        std::unique_ptr<MainViewModel> main = std::make_unique<MainViewModel>();
        std::unique_ptr<AuthViewModel> auth = std::make_unique<AuthViewModel>();
        std::unique_ptr<LastCourseViewModel> lastCourse = std::make_unique<LastCourseViewModel>();
        std::unique_ptr<SignedInHost> host;
        std::unique_ptr<QQmlEngine> engine = std::make_unique<QQmlEngine>();
        std::unique_ptr<QQuickWindow> window = std::make_unique<QQuickWindow>();
        std::unique_ptr<QObject> view;

        QQuickItem *root() const { return qobject_cast<QQuickItem *>(view.get()); }
        QQuickItem *find(const QString &name) const { return findItem(window->contentItem(), name); }
        bool shown(const QString &name) const
        {
            QQuickItem *item = find(name);
            return item && item->isVisible();
        }
        QQuickItem *screen() const { return find(QStringLiteral("myTodoMainView")); }
        ToDoMainViewModel *todoMain() const
        {
            return screen() ? screen()->property("todoMainViewModel").value<ToDoMainViewModel *>() : nullptr;
        }
        QObject *stack() const { return view->findChild<QObject *>(QStringLiteral("hostStack")); }
        int depth() const { return stack()->property("depth").toInt(); }
        QQuickItem *top() const { return stack()->property("currentItem").value<QQuickItem *>(); }
        // The card of this to-do, in either section.
        QQuickItem *card(qint64 id) const
        {
            for (const char *prefix : {"overdueCard", "upcomingCard"}) {
                for (int i = 0; i < 40; ++i) {
                    QQuickItem *found = find(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i));
                    if (!found)
                        break;
                    QObject *model = found->property("card").value<QObject *>();
                    if (model && model->property("todoId").toLongLong() == id)
                        return found;
                }
            }
            return nullptr;
        }
        // Scrolls the list until the card of this to-do is well inside the window; null if it never is.
        QQuickItem *reveal(qint64 id) const
        {
            QQuickItem *flick = findItem(find(QStringLiteral("todoScroll")), QStringLiteral("flickable"));
            if (!flick)
                return nullptr;
            flick->setProperty("contentY", 0);
            for (int step = 0; step < 40; ++step) {
                QCoreApplication::processEvents();
                QQuickItem *found = card(id);
                if (found && found->isVisible()) {
                    const qreal top = found->mapToScene(QPointF(0, 0)).y();
                    if (top > 120 && top + found->height() < 700)
                        return found;
                }
                flick->setProperty("contentY", flick->property("contentY").toReal() + 120);
                QTest::qWait(20);
            }
            return nullptr;
        }
        // The host's stack has finished its push or pop.
        bool settled() const { return !stack()->property("busy").toBool(); }
        // Clicks the item's centre once it stands still: a section opening or a list laying out the
        // rows around a revealed card moves it for a few frames.
        void click(QQuickItem *item) const
        {
            const auto centre = [item] {
                return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
            };
            QPointF last = centre();
            QDeadlineTimer settling(2000);
            while (!settling.hasExpired()) {
                QTest::qWait(20);
                const QPointF now = centre();
                if (now == last)
                    break;
                last = now;
            }
            QTest::mouseClick(window.get(), Qt::LeftButton, {}, last.toPoint());
        }
        HostState *state() const { return host->state(); }
        void key(Qt::Key key) const { QTest::keyClick(window.get(), key); }
        // The completed card of this to-do in the list on screen; null if it is not made.
        QQuickItem *completedCard(qint64 id) const
        {
            for (int i = 0; i < 100; ++i) {
                QQuickItem *found = find(QStringLiteral("completedCard%1").arg(i));
                if (!found)
                    continue;
                QObject *model = found->property("card").value<QObject *>();
                if (model && model->property("todoId").toLongLong() == id && found->isVisible())
                    return found;
            }
            return nullptr;
        }
        QObject *cards() const { return find(QStringLiteral("completedCards")); }
        // Scrolls the completed list until the card of this to-do is made; null if it never is.
        QQuickItem *revealCompleted(qint64 id) const
        {
            QObject *list = cards();
            if (!list)
                return nullptr;
            list->setProperty("contentY", list->property("originY").toReal());
            for (int step = 0; step < 80; ++step) {
                QCoreApplication::processEvents();
                if (QQuickItem *found = completedCard(id)) {
                    const qreal top = found->mapToScene(QPointF(0, 0)).y();
                    if (top > 150 && top + found->height() < 800)
                        return found;
                }
                list->setProperty("contentY", list->property("contentY").toReal() + 100);
                QTest::qWait(20);
            }
            return nullptr;
        }
    };

    // The host with the to-do tab selected; `before` runs on the host just before the tab is.
    std::unique_ptr<Shown> showTodoTab(const std::function<void(SignedInHost &)> &before = {})
    {
        auto shown = std::make_unique<Shown>();
        shown->host = std::make_unique<SignedInHost>(*shown->main, *shown->auth);
        shown->host->setHostChecks(nullptr, shown->lastCourse.get());
        shown->engine->addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(shown->engine.get(),
                                QUrl(QStringLiteral("qrc:/Velmora/SignedInHostView.qml")));
        shown->view.reset(component.createWithInitialProperties(
            {{QStringLiteral("host"), QVariant::fromValue(shown->host.get())},
             {QStringLiteral("runsStartUp"), false}}));
        QQuickItem *item = shown->root();
        if (!item) {
            qWarning() << component.errorString();
            return shown;
        }
        shown->window->resize(390, 844);
        item->setParentItem(shown->window->contentItem());
        item->setSize(QSizeF(390, 844));
        shown->window->show();
        if (before)
            before(*shown->host);
        shown->main->setSelectedMainTabBarItem(MainTabBarItem::mytodos);
        return shown;
    }

    // Opens the more panel of a card through its options mark.
    static void tapOptionsMark(const Shown &shown, QQuickItem *card)
    {
        QQuickItem *mark = findItem(card, QStringLiteral("optionsMark"));
        QVERIFY(mark && mark->isVisible());
        shown.click(mark);
    }

    // With the more panel open: forgets the requests so far, taps delete and answers yes.
    void deleteAndConfirm(const Shown &shown)
    {
        QObject *panel = nullptr;
        QTRY_VERIFY((panel = shown.view->findChild<QObject *>(QStringLiteral("todoMorePanel"))) != nullptr);
        QTRY_VERIFY(panel->property("item").value<QObject *>() != nullptr);
        QVERIFY(m_app.server.clearRequests());
        QVERIFY(QMetaObject::invokeMethod(panel->property("item").value<QObject *>(), "deleteTapped"));
        QObject *alert = shown.view->findChild<QObject *>(QStringLiteral("hostAlert"));
        QTRY_VERIFY(alert->property("visible").toBool());
        QVERIFY(QMetaObject::invokeMethod(alert, "answer", Q_ARG(QVariant, true)) ||
                QMetaObject::invokeMethod(alert, "answer", Q_ARG(bool, true)));
    }

    static QString toastText(const Shown &shown, const QString &toast)
    {
        return findItem(shown.find(toast), QStringLiteral("toastText"))->property("text").toString();
    }

    // The tab is on screen with its list of the demo learner's to-dos.
    static bool listShown(const Shown &shown)
    {
        return shown.shown(QStringLiteral("todoAllView")) && shown.card(1001);
    }

    // Opens the sheet with the search bar's filter button and waits for its assigners.
    static bool openSheet(const Shown &shown)
    {
        QQuickItem *button = shown.find(QStringLiteral("filterButton"));
        if (!button)
            return false;
        shown.click(button);
        if (!QTest::qWaitFor([&] { return shown.shown(QStringLiteral("todoFilterView")); }, 10000))
            return false;
        return QTest::qWaitFor([&] { return shown.shown(QStringLiteral("assignerRow0")); }, 15000);
    }

    // With the sheet open: chooses "Completed" in the drop-down, High and the first assigner, applies.
    static void applyCompletedHighAndFirstAssigner(const Shown &shown)
    {
        shown.click(shown.find(QStringLiteral("closedRow")));
        QTRY_VERIFY(shown.shown(QStringLiteral("offeredItem")));
        shown.click(shown.find(QStringLiteral("offeredItem")));
        QTRY_COMPARE(shown.state()->selectionTitle(), qtTrId("completed"));
        shown.click(shown.find(QStringLiteral("priorityRow0")));
        shown.click(shown.find(QStringLiteral("assignerRow0")));
        shown.click(shown.find(QStringLiteral("applyButton")));
    }

    // Applies the completed status alone, as the sheet does.
    static void applyCompleted(const Shown &shown)
    {
        FilterSearchViewModel &filter = *shown.host->todoFilterSearchVm();
        filter.setIsFiltering(true);
        filter.setTodoFilterStatus(QStringLiteral("completed"));
        filter.setIsCompleted(true);
        filter.sendSearchNowPass(true);
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
        m_clock.setNow(QDateTime::currentDateTimeUtc());
        Clock::setShared(&m_clock);
        LocalizationManager::shared().setLanguage(SelectedLanguage::english);
    }
    void cleanupTestCase() { Clock::setShared(nullptr); }

    void init()
    {
        QString error;
        QVERIFY2(m_app.server.reset(&error), qPrintable(error));
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        QVERIFY(m_app.signInLearner());
        QVERIFY(m_app.server.clearRequests());
        m_registry = std::make_unique<ScreenRegistry>();
        m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(*m_registry);
        TodoPages::registerMainScreen(*m_registry);
        TodoPages::registerFilterScreens(*m_registry);
        BrowsePages::registerSearchScreens(*m_registry);
        const QStringList taken{"todoActivityId", "todoActivityData", "todoData",          "showDetailView",
                                "showPopUp",      "fromLearningPath", "learningPathId",    "isEnrolled",
                                "backBool",       "copyLinkHost",     "primaryIndex",      "secondaryIndex",
                                "primaryDetail",  "coursDetail",      "feedBackViewModel", "selfPacedCourse",
                                "iltCourse",      "isFromFeedBack",   "todoSnippetDetail", "fromTodo",
                                "backBoolHome"};
        for (ScreenKind kind :
             {ScreenKind::todoActivityDetailMain, ScreenKind::todoEventDetailMain,
              ScreenKind::learningPathEnrolledMain, ScreenKind::learningPathData, ScreenKind::container,
              ScreenKind::selfPacedMain, ScreenKind::iltMain, ScreenKind::todoSnippetDetailMain})
            m_registry->registerKind(kind, todoDouble(), taken);
    }
    void cleanup()
    {
        m_sharedRegistry.reset();
        m_registry.reset();
        m_app.endTest();
    }

    void tabOpensOnAllWithTheFilterResetAndViewMoreShowsTheRest()
    {
        SettingsStore &store = SettingsStore::standard();
        store.setValue(QStringLiteral("selectedAssigne"), QStringLiteral("[2]"));
        store.setValue(QStringLiteral("selectedPriority"), QStringLiteral("[1]"));
        const std::unique_ptr<Shown> shown = showTodoTab([](SignedInHost &host) {
            FilterSearchViewModel &applied = *host.todoFilterSearchVm();
            applied.setTodoFilterStatus(QStringLiteral("completed"));
            applied.setIsCompleted(true);
            applied.setTodoFilterPriority({1});
        });
        FilterSearchViewModel &filter = *shown->host->todoFilterSearchVm();
        QTRY_VERIFY(shown->screen());
        QCOMPARE(shown->screen()->property("selectedKind").toString(), QStringLiteral("all"));
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        QVERIFY(!store.contains(QStringLiteral("selectedAssigne")));
        QVERIFY(!store.contains(QStringLiteral("selectedPriority")));
        QCOMPARE(filter.todoFilterStatus(), QStringLiteral("incomplete"));
        const QList<LoggedRequest> sent = m_app.server.requestsTo(listRoute);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(queryValue(sent.constFirst(), QStringLiteral("filters[status]")),
                 QStringLiteral("incomplete"));
        QVERIFY(queryValue(sent.constFirst(), QStringLiteral("filters[priority][0]")).isNull());

        // Six overdue to-dos: three cards and the control, which shows the other three.
        QCOMPARE(shown->find(QStringLiteral("count"))->property("text").toString(), QStringLiteral(" (6)"));
        QVERIFY(shown->shown(QStringLiteral("overdueCard2")));
        QVERIFY(!shown->shown(QStringLiteral("overdueCard3")));
        shown->click(shown->find(QStringLiteral("viewMoreButton")));
        QTRY_VERIFY(shown->shown(QStringLiteral("overdueCard5")));
    }

    void activityCardOpensItsDetail()
    {
        const std::unique_ptr<Shown> shown = showTodoTab();
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        QQuickItem *card = nullptr;
        QTRY_VERIFY((card = shown->reveal(1002)) != nullptr);
        shown->click(findItem(card, QStringLiteral("marker")));
        QTRY_COMPARE(shown->depth(), 2);
        QQuickItem *opened = shown->top();
        QCOMPARE(opened->property("kind").toInt(), int(ScreenKind::todoActivityDetailMain));
        QQuickItem *page = opened->property("screen").value<QQuickItem *>();
        QTRY_VERIFY(page != nullptr);
        QCOMPARE(page->property("todoActivityId").toLongLong(), 1002);
        // Its way back pops it, and the tab loads again.
        const int before = m_app.server.requestsTo(listRoute).size();
        QVERIFY(QMetaObject::invokeMethod(page, "dismissRequested"));
        QTRY_COMPARE(shown->depth(), 1);
        QTRY_COMPARE(m_app.server.requestsTo(listRoute).size(), before + 1);
    }

    void sessionCardLoadsItsCourseThenOpensThePlayer()
    {
        const std::unique_ptr<Shown> shown = showTodoTab();
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        QQuickItem *card = nullptr;
        QTRY_VERIFY((card = shown->reveal(1046)) != nullptr);
        shown->click(findItem(card, QStringLiteral("marker")));
        QTRY_COMPARE_WITH_TIMEOUT(shown->depth(), 2, 15000);
        QCOMPARE(shown->top()->property("kind").toInt(), int(ScreenKind::container));
        QQuickItem *player = shown->top()->property("screen").value<QQuickItem *>();
        QTRY_VERIFY(player != nullptr);
        // Unit 3012, its first item.
        QCOMPARE(player->property("primaryIndex").toInt(), 0);
        QCOMPARE(player->property("secondaryIndex").toInt(), 0);
        QVERIFY(QMetaObject::invokeMethod(player, "dismissRequested"));
        QTRY_COMPARE(shown->depth(), 1);
        QVERIFY(!shown->lastCourse->showContainerView());
    }

    // A card whose course does not open at its item says why on the tab and opens nothing: an item
    // its course no longer has, or a course that does not load.
    void cardWhoseCourseDoesNotOpenSaysWhy_data()
    {
        QTest::addColumn<qint64>("todo");
        QTest::addColumn<bool>("courseFails");
        QTest::addColumn<QString>("text");
        QTest::newRow("item gone") << qint64(1016) << false << qtTrId("itemNoLongerInCourse");
        QTest::newRow("course fails") << qint64(1047) << true << qtTrId("somethingWentWrong");
    }

    void cardWhoseCourseDoesNotOpenSaysWhy()
    {
        QFETCH(qint64, todo);
        QFETCH(bool, courseFails);
        QFETCH(QString, text);
        const std::unique_ptr<Shown> shown = showTodoTab();
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        if (courseFails)
            QVERIFY(m_app.server.addFault(DemoFault::forcedStatus(QStringLiteral("getCourseDetail"), 500)));
        QQuickItem *card = nullptr;
        QTRY_VERIFY((card = shown->reveal(todo)) != nullptr);
        shown->click(findItem(card, QStringLiteral("marker")));
        QTRY_VERIFY_WITH_TIMEOUT(shown->shown(QStringLiteral("routeErrorToast")), 15000);
        QCOMPARE(toastText(*shown, QStringLiteral("routeErrorToast")), text);
        QCOMPARE(shown->depth(), 1);
        QVERIFY(!shown->lastCourse->showContainerView());
        QVERIFY(m_app.server.clearFaults());
    }

    void sessionOfAnArchivedCourseShowsCourseCompletedOnce()
    {
        const std::unique_ptr<Shown> shown = showTodoTab();
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        QQuickItem *card = nullptr;
        QTRY_VERIFY((card = shown->reveal(1048)) != nullptr);
        shown->click(findItem(card, QStringLiteral("marker")));
        QTRY_VERIFY_WITH_TIMEOUT(shown->lastCourse->isCourseCompleted(), 15000);
        QTRY_VERIFY(shown->shown(QStringLiteral("courseCompletedToast")));
        QCOMPARE(findItem(shown->find(QStringLiteral("courseCompletedToast")), QStringLiteral("toastText"))
                     ->property("text")
                     .toString(),
                 QStringLiteral("You have already completed this course"));
        QCOMPARE(shown->depth(), 1);
        m_clock.advance(2000);
        QTRY_VERIFY(!shown->shown(QStringLiteral("courseCompletedToast")));
        QVERIFY(!shown->lastCourse->isCourseCompleted());
        QCOMPARE(shown->depth(), 1);
    }

    void learningPathChipOpensThePath()
    {
        const std::unique_ptr<Shown> shown = showTodoTab();
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        // The path's to-do is the fifth overdue one: behind the view-more control.
        shown->click(shown->find(QStringLiteral("viewMoreButton")));
        QQuickItem *card = nullptr;
        QTRY_VERIFY((card = shown->reveal(1001)) != nullptr);
        QQuickItem *chip = findItem(card, QStringLiteral("learningTodoButton"));
        QVERIFY(chip && chip->isVisible());
        shown->click(chip);
        QTRY_COMPARE(shown->depth(), 2);
        QCOMPARE(shown->top()->property("kind").toInt(), int(ScreenKind::learningPathEnrolledMain));
        QQuickItem *page = shown->top()->property("screen").value<QQuickItem *>();
        QTRY_VERIFY(page != nullptr);
        QCOMPARE(page->property("learningPathId").toLongLong(), 51);
        QCOMPARE(shown->host->todoFilterSearchVm()->learningPathId(), 51);
    }

    void deletingFromTheMorePanelReachesTheServerOnceAndReloads()
    {
        const std::unique_ptr<Shown> shown = showTodoTab();
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        QQuickItem *card = nullptr;
        QTRY_VERIFY((card = shown->reveal(1051)) != nullptr);
        tapOptionsMark(*shown, card);
        if (QTest::currentTestFailed())
            return;
        HostState &state = *shown->host->state();
        QVERIFY(state.showTodoMoreOpton() && state.fromHomeEditActivity());
        QCOMPARE(state.idForTodoCourse(), 1051);
        deleteAndConfirm(*shown);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY_WITH_TIMEOUT(shown->shown(QStringLiteral("showActivityDeleteToast")), 15000);
        QCOMPARE(toastText(*shown, QStringLiteral("showActivityDeleteToast")),
                 QStringLiteral("Activity to-do deleted"));
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("deleteTodo")).size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(m_app.server.requestsTo(listRoute).size(), 1, 15000);
        QCOMPARE(queryValue(m_app.server.requestsTo(listRoute).constFirst(), QStringLiteral("page")),
                 QStringLiteral("1"));
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        QVERIFY(!shown->card(1051));
    }

    void searchThroughTheFilterShowsOnlyTheNewRows()
    {
        const std::unique_ptr<Shown> shown = showTodoTab();
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        shown->todoMain()->allToDoViewModel()->setSearchText(QStringLiteral("Forklift"));
        shown->host->todoFilterSearchVm()->sendSearchNowPass(true);
        QTRY_VERIFY_WITH_TIMEOUT(shown->shown(QStringLiteral("todoAllView")) && shown->card(1046), 15000);
        QVERIFY(!shown->card(1001));
        QVERIFY(shown->card(1013));
        QCOMPARE(queryValue(m_app.server.requestsTo(listRoute).constLast(), QStringLiteral("search")),
                 QStringLiteral("Forklift"));
        // The false told after it reloads nothing.
        const int sent = m_app.server.requestsTo(listRoute).size();
        QTest::qWait(50);
        QCOMPARE(m_app.server.requestsTo(listRoute).size(), sent);
    }

    void failedLoadShowsTheErrorScreenAndRetryRecovers()
    {
        QString error;
        QVERIFY2(m_app.server.addFault(DemoFault::forcedStatus(listRoute, 500), &error), qPrintable(error));
        const std::unique_ptr<Shown> shown = showTodoTab();
        QTRY_VERIFY_WITH_TIMEOUT(shown->shown(QStringLiteral("todoError")), 15000);
        QVERIFY(!shown->shown(QStringLiteral("todoAllView")));
        QVERIFY2(m_app.server.clearFaults(&error), qPrintable(error));
        shown->click(findItem(shown->find(QStringLiteral("todoError")), QStringLiteral("retryButton")));
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
    }

    // Each kind tab asks for its own kind and shows the learner's overdue and upcoming to-dos of it.
    void eachKindTabLoadsItsKindOnly_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("wire");
        QTest::addColumn<QString>("list");
        QTest::newRow("activities") << "activity"
                                    << "todo_learning_activity"
                                    << "todoActivityListingView";
        QTest::newRow("courses") << "course"
                                 << "todo_course"
                                 << "toDoCourseListingView";
        QTest::newRow("events") << "event"
                                << "todo_event"
                                << "toDoEventListingView";
        QTest::newRow("snippets") << "snippet"
                                  << "todo_snippet"
                                  << "toDoSnippetListingView";
        QTest::newRow("sessions") << "session"
                                  << "structure_secondary_session"
                                  << "todoAllView";
        QTest::newRow("assignments") << "assignement"
                                     << "structure_secondary_assignment"
                                     << "todoAllView";
    }

    void eachKindTabLoadsItsKindOnly()
    {
        QFETCH(QString, kind);
        QFETCH(QString, wire);
        QFETCH(QString, list);
        const std::unique_ptr<Shown> shown = showTodoTab();
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        const int before = m_app.server.requestsTo(listRoute).size();
        shown->todoMain()->setSelectedMyToDoTypeRaw(kind);
        QTRY_VERIFY_WITH_TIMEOUT(shown->shown(list) && shown->shown(QStringLiteral("overdueCard0")) &&
                                     shown->shown(QStringLiteral("upcomingCard0")),
                                 15000);
        const QList<LoggedRequest> sent = m_app.server.requestsTo(listRoute).mid(before);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(queryValue(sent.constFirst(), QStringLiteral("filters[type][0]")), wire);
        QCOMPARE(shown->todoMain()->loaderFor(kind)->overdueModel()->count() > 0, true);
        for (const TodoData &todo : shown->todoMain()->loaderFor(kind)->todoData()->upcoming.value())
            QCOMPARE(typeText(todo.type), wire);
    }

    // A failure of one kind's list shows that tab's error screen, whose heading says the connection is
    // gone when no answer came and the general text for a server's failure; its retry recovers.
    void failingKindTabShowsItsErrorAndRetryRecovers_data()
    {
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<QString>("heading");
        QTest::newRow("server error") << false << qtTrId("somethingWentWrong");
        QTest::newRow("no answer") << true << qtTrId("noNetwork");
    }
    void failingKindTabShowsItsErrorAndRetryRecovers()
    {
        QFETCH(bool, dropped);
        QFETCH(QString, heading);
        QString error;
        DemoFault fault =
            dropped ? DemoFault::droppedConnection(listRoute) : DemoFault::forcedStatus(listRoute, 500);
        fault.query = QStringLiteral("type=todo_course");
        // A dropped request is asked again once before it fails.
        fault.times = dropped ? 2 : 1;
        QVERIFY2(m_app.server.addFault(fault, &error), qPrintable(error));
        const std::unique_ptr<Shown> shown = showTodoTab();
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        shown->todoMain()->setSelectedMyToDoTypeRaw(QStringLiteral("course"));
        QTRY_VERIFY_WITH_TIMEOUT(shown->shown(QStringLiteral("todoError")), 15000);
        QCOMPARE(findItem(shown->find(QStringLiteral("todoError")), QStringLiteral("heading"))
                     ->property("text")
                     .toString(),
                 heading);
        shown->click(findItem(shown->find(QStringLiteral("todoError")), QStringLiteral("retryButton")));
        QTRY_VERIFY_WITH_TIMEOUT(shown->shown(QStringLiteral("toDoCourseListingView")), 15000);
        QVERIFY(!shown->shown(QStringLiteral("todoError")));
    }

    // Leaving the Courses tab forgets its search; a filter applied on the Events tab reloads it once.
    void switchingClearsTheSearchAndAFilterReloadsOnce()
    {
        const std::unique_ptr<Shown> shown = showTodoTab();
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        ToDoMainViewModel &todoMain = *shown->todoMain();
        todoMain.setSelectedMyToDoTypeRaw(QStringLiteral("course"));
        QTRY_VERIFY_WITH_TIMEOUT(shown->shown(QStringLiteral("toDoCourseListingView")), 15000);
        todoMain.courseToDoViewModel()->setSearchText(QStringLiteral("Fire"));
        todoMain.setSelectedMyToDoTypeRaw(QStringLiteral("event"));
        QTRY_VERIFY_WITH_TIMEOUT(shown->shown(QStringLiteral("toDoEventListingView")), 15000);
        QCOMPARE(todoMain.courseToDoViewModel()->searchText(), QString());
        const int before = m_app.server.requestsTo(listRoute).size();
        shown->host->todoFilterSearchVm()->setTodoFilterPriority({2});
        shown->host->todoFilterSearchVm()->sendSearchNowPass(true);
        QTRY_VERIFY_WITH_TIMEOUT(m_app.server.requestsTo(listRoute).size() > before, 15000);
        // Never left on the loading animation (the echo of the filter sheet's true, if any, included).
        QTRY_VERIFY_WITH_TIMEOUT(!shown->shown(QStringLiteral("todoLoading")), 15000);
        QTest::qWait(50);
        const QList<LoggedRequest> sent = m_app.server.requestsTo(listRoute).mid(before);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(queryValue(sent.constFirst(), QStringLiteral("filters[priority][0]")), QStringLiteral("2"));
    }

    // A Courses card opens its course; a Snippets card asks for the snippet to-do's screen.
    void courseCardOpensItsCourse()
    {
        const std::unique_ptr<Shown> shown = showTodoTab();
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        shown->todoMain()->setSelectedMyToDoTypeRaw(QStringLiteral("course"));
        QTRY_VERIFY_WITH_TIMEOUT(shown->shown(QStringLiteral("upcomingCard0")), 15000);
        const int depth = shown->depth();
        shown->click(findItem(shown->find(QStringLiteral("upcomingCard0")), QStringLiteral("marker")));
        QTRY_VERIFY_WITH_TIMEOUT(shown->depth() == depth + 1 && shown->settled(), 15000);
    }

    // A card of the Activities, Events or Snippets tab asks the registry for its kind's detail screen,
    // with the tapped to-do.
    void kindTabCardOpensItsDetail_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("todoId");
        QTest::addColumn<int>("opens");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("wire");
        QTest::newRow("activities") << "activity" << qint64(1002) << int(ScreenKind::todoActivityDetailMain)
                                    << "todoActivityData"
                                    << "todo_learning_activity";
        QTest::newRow("events") << "event" << qint64(1011) << int(ScreenKind::todoEventDetailMain)
                                << "todoData"
                                << "todo_event";
        QTest::newRow("snippets") << "snippet" << qint64(1008) << int(ScreenKind::todoSnippetDetailMain)
                                  << "todoSnippetDetail"
                                  << "todo_snippet";
    }

    void kindTabCardOpensItsDetail()
    {
        QFETCH(QString, kind);
        QFETCH(qint64, todoId);
        QFETCH(int, opens);
        QFETCH(QString, argument);
        QFETCH(QString, wire);
        const std::unique_ptr<Shown> shown = showTodoTab();
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        shown->todoMain()->setSelectedMyToDoTypeRaw(kind);
        QQuickItem *card = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            !shown->shown(QStringLiteral("todoAllView")) && (card = shown->reveal(todoId)) != nullptr, 15000);
        shown->click(findItem(card, QStringLiteral("marker")));
        QTRY_COMPARE(shown->depth(), 2);
        QCOMPARE(shown->top()->property("kind").toInt(), opens);
        QQuickItem *page = shown->top()->property("screen").value<QQuickItem *>();
        QTRY_VERIFY(page != nullptr);
        QCOMPARE(page->property(qPrintable(argument)).value<TodoData>().id, std::optional<qint64>(todoId));
        if (kind == QStringLiteral("activity"))
            QCOMPARE(page->property("todoActivityId").toLongLong(), todoId);
        // Back from it, the tab loads again.
        const int before = m_app.server.requestsTo(listRoute).size();
        QVERIFY(QMetaObject::invokeMethod(page, "dismissRequested"));
        QTRY_COMPARE(shown->depth(), 1);
        QTRY_COMPARE(m_app.server.requestsTo(listRoute).size(), before + 1);
        QCOMPARE(
            queryValue(m_app.server.requestsTo(listRoute).constLast(), QStringLiteral("filters[type][0]")),
            wire);
    }

    // A Sessions card loads its course, then opens the player on the session's unit and item.
    void sessionsCardOpensThePlayerOnItsUnitAndItem()
    {
        const std::unique_ptr<Shown> shown = showTodoTab();
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        shown->todoMain()->setSelectedMyToDoTypeRaw(QStringLiteral("session"));
        QQuickItem *card = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(!shown->shown(QStringLiteral("toDoAllMainView")) &&
                                     (card = shown->reveal(1046)) != nullptr,
                                 15000);
        shown->click(findItem(card, QStringLiteral("marker")));
        QTRY_COMPARE_WITH_TIMEOUT(shown->depth(), 2, 15000);
        QCOMPARE(shown->top()->property("kind").toInt(), int(ScreenKind::container));
        QQuickItem *player = shown->top()->property("screen").value<QQuickItem *>();
        QTRY_VERIFY(player != nullptr);
        // Unit 3012, its first item.
        QCOMPARE(player->property("primaryIndex").toInt(), 0);
        QCOMPARE(player->property("secondaryIndex").toInt(), 0);
        QVERIFY(QMetaObject::invokeMethod(player, "dismissRequested"));
        QTRY_COMPARE(shown->depth(), 1);
        QVERIFY(!shown->lastCourse->showContainerView());
    }

    // Deleting one of the learner's own course to-dos from the Courses tab reaches the server once and
    // loads the Courses tab again from page 1, without the deleted to-do.
    void deletingACourseTodoReloadsTheCoursesTabFromPageOne()
    {
        const std::unique_ptr<Shown> shown = showTodoTab();
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        shown->todoMain()->setSelectedMyToDoTypeRaw(QStringLiteral("course"));
        QQuickItem *card = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(shown->shown(QStringLiteral("toDoCourseListingView")) &&
                                     (card = shown->reveal(1005)) != nullptr,
                                 15000);
        tapOptionsMark(*shown, card);
        if (QTest::currentTestFailed())
            return;
        HostState &state = *shown->host->state();
        QVERIFY(state.showTodoMoreOpton() && state.fromEditCourse());
        QCOMPARE(state.idForTodoCourse(), 1005);
        deleteAndConfirm(*shown);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY_WITH_TIMEOUT(shown->shown(QStringLiteral("showDeleteToast")), 15000);
        QCOMPARE(toastText(*shown, QStringLiteral("showDeleteToast")),
                 QStringLiteral("Course to-do deleted"));
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("deleteTodo")).size(), 1);
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("deleteTodo"))
                     .constFirst()
                     .path.endsWith(QLatin1String("/1005")),
                 true);
        QTRY_COMPARE_WITH_TIMEOUT(m_app.server.requestsTo(listRoute).size(), 1, 15000);
        const LoggedRequest reload = m_app.server.requestsTo(listRoute).constFirst();
        QCOMPARE(queryValue(reload, QStringLiteral("page")), QStringLiteral("1"));
        QCOMPARE(queryValue(reload, QStringLiteral("filters[type][0]")), QStringLiteral("todo_course"));
        QTRY_VERIFY_WITH_TIMEOUT(shown->shown(QStringLiteral("toDoCourseListingView")) && shown->card(1004),
                                 15000);
        QVERIFY(!shown->card(1005));
        QTest::qWait(50);
        QCOMPARE(m_app.server.requestsTo(listRoute).size(), 1);
    }

    // On the Courses tab, Tab reaches a course card and Enter opens its course.
    void tabThenEnterOnACoursesCardOpensTheCourse()
    {
        const std::unique_ptr<Shown> shown = showTodoTab();
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        shown->todoMain()->setSelectedMyToDoTypeRaw(QStringLiteral("course"));
        QTRY_VERIFY_WITH_TIMEOUT(shown->shown(QStringLiteral("toDoCourseListingView")) && shown->card(1004),
                                 15000);
        QVERIFY(QTest::qWaitForWindowExposed(shown->window.get()));
        shown->window->requestActivate();
        shown->screen()->forceActiveFocus();
        QQuickItem *focused = nullptr;
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(shown->window.get(), Qt::Key_Tab);
            focused = shown->window->activeFocusItem();
            if (focused && focused->objectName().startsWith(QLatin1String("overdueCard")))
                break;
        }
        QVERIFY(focused && focused == shown->card(1004));
        QTest::keyClick(shown->window.get(), Qt::Key_Return);
        QTRY_COMPARE(shown->depth(), 2);
        QCOMPARE(shown->top()->property("kind").toInt(), int(ScreenKind::selfPacedMain));
        QQuickItem *page = shown->top()->property("screen").value<QQuickItem *>();
        QTRY_VERIFY(page != nullptr);
        // To-do 1004 names course 102.
        QCOMPARE(page->property("selfPacedCourse").value<Course>().id, 102);
    }

    void keyboardReachesACardAndEscapeClosesTheAddOverlay()
    {
        const std::unique_ptr<Shown> shown = showTodoTab();
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        QVERIFY(QTest::qWaitForWindowExposed(shown->window.get()));
        shown->window->requestActivate();
        shown->screen()->forceActiveFocus();
        QQuickItem *focused = nullptr;
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(shown->window.get(), Qt::Key_Tab);
            focused = shown->window->activeFocusItem();
            if (focused && focused->objectName().startsWith(QLatin1String("overdueCard")))
                break;
        }
        QVERIFY(focused && focused->objectName().startsWith(QLatin1String("overdueCard")));
        QTest::keyClick(shown->window.get(), Qt::Key_Return);
        QTRY_COMPARE(shown->depth(), 2);
        QQuickItem *page = shown->top()->property("screen").value<QQuickItem *>();
        QTRY_VERIFY(page != nullptr);
        QVERIFY(QMetaObject::invokeMethod(page, "dismissRequested"));
        QTRY_COMPARE(shown->depth(), 1);
        QTRY_VERIFY(shown->settled());

        shown->click(shown->find(QStringLiteral("plainAddButton")));
        QVERIFY(shown->screen()->property("showPopUp").toBool());
        QTest::keyClick(shown->window.get(), Qt::Key_Escape);
        QVERIFY(!shown->screen()->property("showPopUp").toBool());
        QVERIFY(!shown->shown(QStringLiteral("addOverlay")));
    }

    // Apply with "Completed", High and one assigner: the request carries them, and every kind tab shows
    // its completed list.
    void applyShowsTheCompletedListOfEveryTab()
    {
        const std::unique_ptr<Shown> shown = showTodoTab();
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        QVERIFY(openSheet(*shown));
        QCOMPARE(m_app.server.requestsTo(assignersRoute).size(), 1);
        const int before = m_app.server.requestsTo(listRoute).size();
        applyCompletedHighAndFirstAssigner(*shown);
        QTRY_VERIFY(!shown->state()->showFilterSheet());
        QTRY_VERIFY_WITH_TIMEOUT(shown->shown(QStringLiteral("todoFilterAllView")) &&
                                     shown->shown(QStringLiteral("completedCard0")),
                                 15000);
        const QList<LoggedRequest> sent = m_app.server.requestsTo(listRoute).mid(before);
        QVERIFY(!sent.isEmpty());
        QCOMPARE(queryValue(sent.constFirst(), QStringLiteral("filters[status]")),
                 QStringLiteral("completed"));
        QCOMPARE(queryValue(sent.constFirst(), QStringLiteral("filters[priority][0]")), QStringLiteral("2"));
        QCOMPARE(queryValue(sent.constFirst(), QStringLiteral("filters[assigned_by][0]")),
                 QStringLiteral("1"));
        QCOMPARE(FilterSelections::ids(FilterKeys::selectedPriority()), QList<qint64>{2});
        for (const char *tab : {"activity", "course", "event", "snippet", "session", "assignement"}) {
            shown->todoMain()->setSelectedMyToDoTypeRaw(QString::fromLatin1(tab));
            QTRY_VERIFY_WITH_TIMEOUT(shown->shown(QStringLiteral("todoKindFilterView")) &&
                                         shown->shown(QStringLiteral("completedCard0")),
                                     15000);
            const LoggedRequest last = m_app.server.requestsTo(listRoute).constLast();
            QCOMPARE(queryValue(last, QStringLiteral("filters[status]")), QStringLiteral("completed"));
            QCOMPARE(queryValue(last, QStringLiteral("filters[priority][0]")), QStringLiteral("2"));
            QCOMPARE(queryValue(last, QStringLiteral("filters[assigned_by][0]")), QStringLiteral("1"));
        }
    }

    // The completed All list pages as its last card comes into view, and asks for nothing after the
    // last page.
    void completedAllListPagesToTheEnd()
    {
        const std::unique_ptr<Shown> shown = showTodoTab();
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        const int before = m_app.server.requestsTo(listRoute).size();
        applyCompleted(*shown);
        QTRY_VERIFY_WITH_TIMEOUT(shown->shown(QStringLiteral("completedCard0")), 15000);
        TodoListingViewModel *loader = shown->todoMain()->allToDoViewModel();
        QObject *list = shown->cards();
        QVERIFY(list);
        for (int step = 0; step < 400 && loader->todoFilterData().size() < loader->total(); ++step) {
            list->setProperty("contentY", list->property("contentY").toReal() + 150);
            QTest::qWait(20);
        }
        QCOMPARE(loader->todoFilterData().size(), 72);
        QTRY_VERIFY_WITH_TIMEOUT(!loader->isLoading(), 15000);
        const int sent = m_app.server.requestsTo(listRoute).size();
        for (int step = 0; step < 20; ++step) {
            list->setProperty("contentY", list->property("contentY").toReal() + 150);
            QTest::qWait(20);
        }
        QCOMPARE(m_app.server.requestsTo(listRoute).size(), sent);
        const QList<LoggedRequest> pages = m_app.server.requestsTo(listRoute).mid(before);
        QCOMPARE(pages.size(), 8);
        QCOMPARE(queryValue(pages.constLast(), QStringLiteral("page")), QStringLiteral("8"));
    }

    // A completed card opens its screen: an activity its detail, a session the player at its item, a
    // course of each type its screen, a learning-path control the path.
    void completedCardOpensItsScreen_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<qint64>("todoId");
        QTest::addColumn<int>("opens");
        QTest::addColumn<bool>("learningPath");
        QTest::newRow("activity") << "all" << qint64(1019) << int(ScreenKind::todoActivityDetailMain)
                                  << false;
        QTest::newRow("self-paced course")
            << "course" << qint64(1210) << int(ScreenKind::selfPacedMain) << false;
        QTest::newRow("instructor-led course")
            << "course" << qint64(1209) << int(ScreenKind::iltMain) << false;
        QTest::newRow("instructor-led course from All")
            << "all" << qint64(1209) << int(ScreenKind::iltMain) << false;
        QTest::newRow("session") << "session" << qint64(1023) << int(ScreenKind::container) << false;
        QTest::newRow("activity's path")
            << "activity" << qint64(1019) << int(ScreenKind::learningPathData) << true;
        QTest::newRow("session's path")
            << "session" << qint64(1233) << int(ScreenKind::learningPathData) << true;
    }
    void completedCardOpensItsScreen()
    {
        QFETCH(QString, tab);
        QFETCH(qint64, todoId);
        QFETCH(int, opens);
        QFETCH(bool, learningPath);
        const std::unique_ptr<Shown> shown = showTodoTab();
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        applyCompleted(*shown);
        QTRY_VERIFY_WITH_TIMEOUT(shown->shown(QStringLiteral("completedCard0")), 15000);
        if (tab != QLatin1String("all")) {
            shown->todoMain()->setSelectedMyToDoTypeRaw(tab);
            QTRY_VERIFY_WITH_TIMEOUT(shown->shown(QStringLiteral("todoKindFilterView")) &&
                                         shown->shown(QStringLiteral("completedCard0")),
                                     15000);
        }
        QQuickItem *card = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((card = shown->revealCompleted(todoId)) != nullptr, 15000);
        const int depth = shown->depth();
        shown->click(
            findItem(card, learningPath ? QStringLiteral("learningTodoButton") : QStringLiteral("marker")));
        QTRY_VERIFY_WITH_TIMEOUT(shown->depth() == depth + 1 && shown->settled(), 15000);
        QCOMPARE(shown->top()->property("kind").toInt(), opens);
        QQuickItem *page = shown->top()->property("screen").value<QQuickItem *>();
        QTRY_VERIFY(page != nullptr);
        if (opens == int(ScreenKind::todoActivityDetailMain))
            QCOMPARE(page->property("todoActivityId").toLongLong(), todoId);
        if (opens == int(ScreenKind::learningPathData)) {
            const QVariantMap arguments = shown->top()->property("arguments").toMap();
            QCOMPARE(arguments.value(QStringLiteral("learningPathId")).toLongLong(), 51);
            QCOMPARE(arguments.value(QStringLiteral("fromTodo")).toBool(), true);
            QCOMPARE(arguments.value(QStringLiteral("copyLinkHost")).toString(), QString());
        }
        if (opens == int(ScreenKind::container))
            QCOMPARE(shown->lastCourse->lastCourse()->id, std::optional<qint64>(110));
    }

    // A refresh while the next page is on its way drops that page's reply, and a tap after it opens
    // the tapped to-do.
    void refreshDropsTheHeldPageAndATapOpensTheTappedTodo()
    {
        const std::unique_ptr<Shown> shown = showTodoTab();
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        applyCompleted(*shown);
        QTRY_VERIFY_WITH_TIMEOUT(shown->shown(QStringLiteral("completedCard0")), 15000);
        TodoListingViewModel *loader = shown->todoMain()->allToDoViewModel();
        QTRY_VERIFY_WITH_TIMEOUT(!loader->isLoading(), 15000);
        QString error;
        // The next page asked for is held.
        DemoFault held = DemoFault::delay(listRoute, 1500);
        held.times = 1;
        QVERIFY2(m_app.server.addFault(held, &error), qPrintable(error));
        QObject *list = shown->cards();
        for (int step = 0; step < 40 && !loader->isLoading(); ++step) {
            list->setProperty("contentY", list->property("contentY").toReal() + 150);
            QTest::qWait(20);
        }
        QVERIFY(loader->isLoading());
        list->setProperty("contentY", list->property("originY").toReal());
        QObject *rules =
            shown->find(QStringLiteral("todoFilterAllView"))->property("rules").value<QObject *>();
        QVERIFY(QMetaObject::invokeMethod(rules, "refresh"));
        QTRY_VERIFY_WITH_TIMEOUT(!loader->todoFilterData().isEmpty(), 15000);
        const QList<TodoData> firstPage = loader->todoFilterData();
        qsizetype tapped = 0;
        while (tapped < firstPage.size() && firstPage.at(tapped).type != ToDoTypes::activity)
            ++tapped;
        QVERIFY(tapped < firstPage.size());
        QQuickItem *card = nullptr;
        QTRY_VERIFY((card = shown->revealCompleted(firstPage.at(tapped).id.value())) != nullptr);
        shown->click(findItem(card, QStringLiteral("marker")));
        QTRY_VERIFY_WITH_TIMEOUT(shown->depth() == 2 && shown->settled(), 15000);
        QCOMPARE(rules->property("tappedTodo").value<TodoData>(), firstPage.at(tapped));
        QCOMPARE(
            shown->top()->property("screen").value<QQuickItem *>()->property("todoActivityId").toLongLong(),
            firstPage.at(tapped).id.value());
        // The held page comes after the refresh: it is dropped.
        QTest::qWait(1800);
        const QList<TodoData> rows = loader->todoFilterData();
        QCOMPARE(rows.mid(0, firstPage.size()), firstPage);
        // Every page after the refresh's first is one it asked for itself, in order: no row twice.
        QSet<qint64> ids;
        for (const TodoData &row : rows)
            ids.insert(row.id.value_or(-1));
        QCOMPARE(ids.size(), rows.size());
    }

    // The sheet opened again shows the stored selection and the applied status.
    void reopeningShowsTheStoredSelection()
    {
        const std::unique_ptr<Shown> shown = showTodoTab();
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        QVERIFY(openSheet(*shown));
        applyCompletedHighAndFirstAssigner(*shown);
        QTRY_VERIFY(!shown->shown(QStringLiteral("todoFilterView")));
        QVERIFY(openSheet(*shown));
        QCOMPARE(findItem(shown->find(QStringLiteral("priorityRow0")), QStringLiteral("checkMark"))
                     ->property("name")
                     .toString(),
                 QStringLiteral("CheckMarked"));
        QCOMPARE(findItem(shown->find(QStringLiteral("assignerRow0")), QStringLiteral("checkMark"))
                     ->property("name")
                     .toString(),
                 QStringLiteral("CheckMarked"));
        QCOMPARE(shown->find(QStringLiteral("selectedCount"))->property("text").toString(),
                 QStringLiteral("2"));
        QCOMPARE(shown->find(QStringLiteral("selectionTitle"))->property("text").toString(),
                 qtTrId("completed"));
        // The sheet shows the assigners it kept at once; its own request may still be on its way.
        QTRY_COMPARE(m_app.server.requestsTo(assignersRoute).size(), 2);
    }

    // Enter searches with the text as typed ("&", "+" and "#" reach the server unchanged); Escape
    // clears it and loads again.
    void searchCommitAndClearReachTheServer()
    {
        const std::unique_ptr<Shown> shown = showTodoTab();
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        QQuickItem *input = shown->find(QStringLiteral("input"));
        QVERIFY(input);
        input->forceActiveFocus();
        const int before = m_app.server.requestsTo(listRoute).size();
        typeInto(shown->window.get(), QStringLiteral("Q&A + #"));
        QTest::qWait(50);
        QCOMPARE(m_app.server.requestsTo(listRoute).size(), before);
        shown->key(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(m_app.server.requestsTo(listRoute).size() > before, 15000);
        QCOMPARE(queryValue(m_app.server.requestsTo(listRoute).constLast(), QStringLiteral("search")),
                 QStringLiteral("Q&A + #"));
        QTRY_VERIFY_WITH_TIMEOUT(!shown->todoMain()->allToDoViewModel()->isLoading(), 15000);
        const int searched = m_app.server.requestsTo(listRoute).size();
        shown->key(Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(m_app.server.requestsTo(listRoute).size() > searched, 15000);
        QCOMPARE(queryValue(m_app.server.requestsTo(listRoute).constLast(), QStringLiteral("search")),
                 QString());
        QCOMPARE(shown->todoMain()->allToDoViewModel()->searchText(), QString());
    }

    // A failed assigner list shows the section's error; its retry loads the assigners.
    void assignerFailureAndRetry()
    {
        QString error;
        DemoFault fault = DemoFault::forcedStatus(assignersRoute, 500);
        fault.times = 1;
        QVERIFY2(m_app.server.addFault(fault, &error), qPrintable(error));
        const std::unique_ptr<Shown> shown = showTodoTab();
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        shown->click(shown->find(QStringLiteral("filterButton")));
        QTRY_VERIFY_WITH_TIMEOUT(shown->shown(QStringLiteral("assignerFailure")), 15000);
        QVERIFY(shown->shown(QStringLiteral("assignerSection")));
        QCOMPARE(shown->find(QStringLiteral("assignerError"))->property("text").toString(),
                 qtTrId("somethingWentWrong"));
        shown->click(shown->find(QStringLiteral("assignerRetry")));
        QTRY_VERIFY_WITH_TIMEOUT(shown->shown(QStringLiteral("assignerRow0")), 15000);
        QVERIFY(!shown->shown(QStringLiteral("assignerFailure")));
    }

    // A learner whose to-dos thirty people assigned: the sheet lists all thirty, herself first as
    // "Self", and stands at the host's cap of 95 % of its height, its rows scrolling beneath.
    void thirtyAssignersOpenTheSheetAtItsCap()
    {
        QVERIFY(m_app.signInByLogin(QStringLiteral("maja.lund@fjordline.example")));
        const std::unique_ptr<Shown> shown = showTodoTab();
        QTRY_VERIFY_WITH_TIMEOUT(shown->shown(QStringLiteral("todoAllView")) && shown->card(1248), 15000);
        QVERIFY(openSheet(*shown));
        const std::optional<FilterSearch> &assigners =
            shown->host->todoFilterSearchVm()->todoFilterSearchData();
        QVERIFY(assigners);
        QCOMPARE(assigners->assignedBy.size(), 30);
        QCOMPARE(assigners->assignedBy.constFirst().name, QStringLiteral("Self"));
        QCOMPARE(findItem(shown->find(QStringLiteral("assignerRow0")), QStringLiteral("title"))
                     ->property("text")
                     .toString(),
                 QStringLiteral("Self"));
        QQuickItem *layer = shown->find(QStringLiteral("filterSheet"));
        QVERIFY(layer);
        QObject *frame = layer->property("item").value<QObject *>();
        QVERIFY(frame);
        QVERIFY(shown->state()->sheetHeight() > layer->height());
        QTRY_COMPARE(frame->property("panelHeight").toReal(), HostPanels::filterSheetShare * layer->height());
        // The last assigner is reached by scrolling the sheet's list.
        QObject *list = shown->find(QStringLiteral("filterScroll"));
        QVERIFY(list);
        QVERIFY(!shown->find(QStringLiteral("assignerRow29")));
        QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtEnd"));
        QTRY_VERIFY(shown->shown(QStringLiteral("assignerRow29")));
    }

    // Tab, Space and Enter through the sheet; Escape cancels it.
    void keyboardThroughTheSheet()
    {
        const std::unique_ptr<Shown> shown = showTodoTab();
        QTRY_VERIFY_WITH_TIMEOUT(listShown(*shown), 15000);
        QVERIFY(openSheet(*shown));
        const auto tabTo = [&](const QString &name) {
            for (int i = 0; i < 40; ++i) {
                shown->key(Qt::Key_Tab);
                for (QQuickItem *at = shown->window->activeFocusItem(); at; at = at->parentItem())
                    if (at->objectName() == name)
                        return true;
            }
            return false;
        };
        QVERIFY(tabTo(QStringLiteral("priorityRow1")));
        shown->key(Qt::Key_Space);
        QTRY_COMPARE(shown->find(QStringLiteral("selectedCount"))->property("text").toString(),
                     QStringLiteral("1"));
        const int before = m_app.server.requestsTo(listRoute).size();
        QVERIFY(tabTo(QStringLiteral("applyButton")));
        shown->key(Qt::Key_Return);
        QTRY_VERIFY(!shown->state()->showFilterSheet());
        QTRY_VERIFY_WITH_TIMEOUT(m_app.server.requestsTo(listRoute).size() > before, 15000);
        QCOMPARE(queryValue(m_app.server.requestsTo(listRoute).constLast(),
                            QStringLiteral("filters[priority][0]")),
                 QStringLiteral("1"));
        QVERIFY(openSheet(*shown));
        QVERIFY(tabTo(QStringLiteral("priorityRow2")));
        shown->key(Qt::Key_Space);
        shown->key(Qt::Key_Escape);
        QTRY_VERIFY(!shown->state()->showFilterSheet());
        QCOMPARE(FilterSelections::ids(FilterKeys::selectedPriority()), QList<qint64>{1});
    }
};

VELMORA_TEST_MAIN(tst_TodoEndToEnd)
#include "tst_TodoEndToEnd.moc"
