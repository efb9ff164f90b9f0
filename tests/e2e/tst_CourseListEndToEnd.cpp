#include "../shell/ShellScene.h"
#include "DemoAppFixture.h"
#include "EventWait.h"
#include "ImportVelmoraPlugin.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "app/MainViewModel.h"
#include "auth/ArchiveObserver.h"
#include "auth/Perm.h"
#include "base/Auth.h"
#include "base/MainTabBarItem.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "base/User.h"
#include "base/ZvUserDefault.h"
#include "course/Course.h"
#include "course/CoursesViewModel.h"
#include "course/CoursesViewRules.h"
#include "course/MyCoursesCategory.h"
#include "ilt/ILTCourses.h"
#include "shell/HostState.h"
#include "shell/ScreenRegistry.h"

#include <QQuickItem>
#include <QtTest>

#include <TestPaths.h>
#include <memory>

namespace {

QUrl doubleFile(const QString &file)
{
    return QUrl::fromLocalFile(VELMORA_TEST_DATA("/") + file);
}

} // namespace

// The course list and the course search end to end against the demo server, through the real QML: the
// learner searches, pages to the end of the list, taps a card and the course screen of its type opens;
// a failed first page shows the error page whose retry loads, a failed later page keeps the cards with
// a retry below them; a learner without the preview right gets the alert in browse.
class TestCourseListEndToEnd : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    std::unique_ptr<ScreenRegistry> m_registry;
    std::unique_ptr<SharedOverride<ScreenRegistry>> m_sharedRegistry;
    std::unique_ptr<MainViewModel> m_main;
    std::unique_ptr<CoursesViewModel> m_courses;
    std::unique_ptr<ShellScene> m_scene;
    HostState m_host{844};

    // The course search screen over the "all" courses of the browse tab, loading as it comes on screen.
    QQuickItem *showSearch(MainTabBarItem tab = MainTabBarItem::browse)
    {
        m_main = std::make_unique<MainViewModel>();
        m_main->setSelectedMainTabBarItem(tab);
        m_courses = std::make_unique<CoursesViewModel>(CourseStatus::all);
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *screen =
            m_scene->show(QStringLiteral("AllCoursesSearchView"),
                          {{QStringLiteral("coursesViewModel"), QVariant::fromValue(m_courses.get())},
                           {QStringLiteral("viewModel"), QVariant::fromValue(m_main.get())}});
        if (screen)
            screen->setHeight(m_scene->window().height());
        return screen;
    }

    // The course list alone, over the learner's courses of `status`, on a tab and to-do category.
    QQuickItem *showList(CourseStatus status, MainTabBarItem tab,
                         MyCoursesCategory category = MyCoursesCategory::All)
    {
        m_main = std::make_unique<MainViewModel>();
        m_main->setSelectedMainTabBarItem(tab);
        m_main->setSelectedMyCoursesCategory(category);
        m_courses = std::make_unique<CoursesViewModel>(status);
        m_scene = std::make_unique<ShellScene>();
        QQuickItem *list =
            m_scene->show(QStringLiteral("CoursesView"),
                          {{QStringLiteral("viewModel"), QVariant::fromValue(m_courses.get())},
                           {QStringLiteral("mainViewModel"), QVariant::fromValue(m_main.get())},
                           {QStringLiteral("hostState"), QVariant::fromValue(&m_host)}});
        if (list)
            list->setHeight(m_scene->window().height());
        return list;
    }

    // Mei, who lacks "preview_courses_all", signed in as the sign-in screen leaves her.
    bool signInMei()
    {
        User mei;
        mei.firstName = QStringLiteral("Mei");
        mei.email = QStringLiteral("mei.chen@fjordline.example");
        const QString token = m_app.server.signIn(mei.email);
        if (token.isEmpty())
            return false;
        mei.token = token;
        mei.permissions =
            QStringList{QStringLiteral("browse_courses_all"), QStringLiteral("view_profile_own")};
        Auth::setUser(mei);
        return true;
    }

    QQuickItem *rows() const { return m_scene->find(QStringLiteral("courseRows")); }

    // Scrolls the list to its last card, as a learner's swipe would.
    void scrollToEnd() { QMetaObject::invokeMethod(rows(), "positionViewAtEnd"); }

    QStringList queriesOf(const QString &route)
    {
        QStringList queries;
        for (const LoggedRequest &request : m_app.server.requests())
            if (request.route == route)
                queries.append(request.query);
        return queries;
    }

    // The shown card of this course name, or null.
    QQuickItem *cardNamed(const QString &name) const
    {
        for (int i = 0; i < m_courses->courses().size(); ++i) {
            QQuickItem *card = m_scene->find(QStringLiteral("courseItem%1").arg(i));
            QQuickItem *title = card ? ShellScene::find(card, QStringLiteral("courseName")) : nullptr;
            if (title && card->isVisible() && title->property("text").toString() == name)
                return card;
        }
        return nullptr;
    }

    // Types `text` into the focused item, key by key.
    void type(const QString &text)
    {
        for (const QChar c : text)
            QTest::keyClick(&m_scene->window(), c.toLatin1());
    }

    void click(QQuickItem *item)
    {
        QVERIFY(item && item->isVisible());
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, centre.toPoint());
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
    }

    void init()
    {
        QString error;
        QVERIFY2(m_app.server.reset(&error), qPrintable(error));
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        m_registry = std::make_unique<ScreenRegistry>();
        m_sharedRegistry = std::make_unique<SharedOverride<ScreenRegistry>>(*m_registry);
        m_registry->registerKind(
            ScreenKind::selfPacedMain, doubleFile(QStringLiteral("SelfPacedMainDouble.qml")),
            QStringList{QStringLiteral("selfPacedCourse"), QStringLiteral("isFromFeedBack")});
        m_registry->registerKind(ScreenKind::iltMain, doubleFile(QStringLiteral("ILTMainDouble.qml")),
                                 QStringList{QStringLiteral("iltCourse"), QStringLiteral("isFromFeedBack")});
    }

    void cleanup()
    {
        m_scene.reset();
        m_courses.reset();
        m_main.reset();
        m_sharedRegistry.reset();
        m_registry.reset();
        QString error;
        m_app.server.clearFaults(&error);
        m_app.endTest();
    }

    // The list pages to its last card and asks for no page past the last; the learner searches with
    // the keyboard, and the search's cards open the course screen of their type.
    void searchPageAndOpenByType()
    {
        QVERIFY(m_app.signInLearner());
        QVERIFY(showSearch());
        QVERIFY(QTest::qWaitForWindowExposed(&m_scene->window()));
        QTRY_COMPARE_WITH_TIMEOUT(m_courses->courses().size(), 16, replyTimeoutMs);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("courseItem0")));
        QVERIFY(!m_scene->shown(QStringLiteral("coursesLoading")));

        // Paging: each scroll to the end asks for the next page, until the last.
        scrollToEnd();
        QTRY_COMPARE_WITH_TIMEOUT(m_courses->courses().size(), 32, replyTimeoutMs);
        scrollToEnd();
        QTRY_COMPARE_WITH_TIMEOUT(m_courses->courses().size(), 38, replyTimeoutMs);
        scrollToEnd();
        QTRY_VERIFY(m_scene->shown(QStringLiteral("courseItem37")));
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("getCourses")).size(), 3);

        // The search: typed into the field, sent with Enter.
        QQuickItem *field = m_scene->find(QStringLiteral("searchField"));
        QVERIFY(field);
        field->forceActiveFocus();
        type(QStringLiteral("forklift"));
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(cardNamed(QStringLiteral("Forklift certification, classroom")),
                                 replyTimeoutMs);
        QVERIFY(
            queriesOf(QStringLiteral("getCourses")).constLast().contains(QStringLiteral("search=forklift")));
        QTRY_COMPARE(m_scene->find(QStringLiteral("searchCaption"))->property("text").toString(),
                     qtTrId("Search result"));

        // An instructor-led card opens the instructor-led screen with its course.
        QQuickItem *led = nullptr;
        QTRY_VERIFY((led = cardNamed(QStringLiteral("Forklift certification, classroom"))));
        click(ShellScene::find(led, QStringLiteral("forwardButton")));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("iltMainDouble")));
        QCOMPARE(m_scene->find(QStringLiteral("iltMainDouble"))->property("iltCourse").value<ILTCourses>().id,
                 110);
        QVERIFY(!m_scene->find(QStringLiteral("selfPacedMainDouble")));
        QMetaObject::invokeMethod(m_scene->find(QStringLiteral("iltMainDouble")), "dismissRequested");
        QTRY_VERIFY(!m_scene->shown(QStringLiteral("iltMainDouble")));

        // A self-paced card, tapped on its body, opens the self-paced screen.
        field->forceActiveFocus();
        QTest::keyClick(&m_scene->window(), Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("phone etiquette"));
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QQuickItem *paced = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((paced = cardNamed(QStringLiteral("Phone etiquette"))), replyTimeoutMs);
        click(ShellScene::find(paced, QStringLiteral("courseCategory")));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("selfPacedMainDouble")));
        QCOMPARE(m_scene->find(QStringLiteral("selfPacedMainDouble"))
                     ->property("selfPacedCourse")
                     .value<Course>()
                     .id,
                 115);
        // The keys go with the screen that covers the list: Tab moves inside the cover, never to the
        // cards beneath it.
        QObject *cover = m_scene->item()->findChild<QObject *>(QStringLiteral("courseCover"));
        QVERIFY(cover);
        // The popup's own item, which holds its content.
        QQuickItem *coverItem = cover->property("contentItem").value<QQuickItem *>()->parentItem();
        QVERIFY(coverItem);
        const auto keysInCover = [this, coverItem] {
            for (QQuickItem *at = m_scene->window().activeFocusItem(); at; at = at->parentItem())
                if (at == coverItem)
                    return true;
            return false;
        };
        QTRY_VERIFY(keysInCover());
        QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
        QVERIFY(keysInCover());
        // Closed, the cover gives the keys back to the card that opened it.
        QMetaObject::invokeMethod(m_scene->find(QStringLiteral("selfPacedMainDouble")), "dismissRequested");
        QTRY_VERIFY(!m_scene->shown(QStringLiteral("selfPacedMainDouble")));
        QTRY_VERIFY(paced->hasActiveFocus());
    }

    // A first page the server fails shows the error page; its retry loads the cards.
    void failedFirstPageShowsErrorAndRetryLoads()
    {
        QVERIFY(m_app.signInLearner());
        QString error;
        QVERIFY2(m_app.server.addFault(DemoFault::forcedStatus(QStringLiteral("getCourses"), 500), &error),
                 qPrintable(error));
        QVERIFY(showSearch());
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("coursesError")), replyTimeoutMs);
        QQuickItem *page = m_scene->find(QStringLiteral("coursesError"));
        QCOMPARE(ShellScene::find(page, QStringLiteral("message"))->property("text").toString(),
                 qtTrId("retyLater"));
        QVERIFY(!m_scene->shown(QStringLiteral("courseItem0")));

        QVERIFY2(m_app.server.clearFaults(&error), qPrintable(error));
        click(ShellScene::find(page, QStringLiteral("retryButton")));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("courseItem0")), replyTimeoutMs);
        QVERIFY(!m_scene->shown(QStringLiteral("coursesError")));
        QCOMPARE(m_courses->courses().size(), 16);
    }

    // A later page the server fails keeps the cards already shown, with a retry below the last of them
    // and no error page; the retry asks for that page again and adds its cards.
    void listShowsCardsAndKeepsThemWhenALaterPageFails()
    {
        QVERIFY(m_app.signInLearner());
        QVERIFY(showSearch());
        QTRY_COMPARE_WITH_TIMEOUT(m_courses->courses().size(), 16, replyTimeoutMs);
        QTRY_VERIFY(m_scene->shown(QStringLiteral("courseItem0")));
        QVERIFY(!m_scene->shown(QStringLiteral("pageRetry")));

        QString error;
        QVERIFY2(m_app.server.addFault(DemoFault::forcedStatus(QStringLiteral("getCourses"), 500), &error),
                 qPrintable(error));
        scrollToEnd();
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("pageRetry")), replyTimeoutMs);
        QCOMPARE(m_courses->courses().size(), 16);
        QVERIFY(!m_scene->shown(QStringLiteral("coursesError")));
        QQuickItem *last = m_scene->find(QStringLiteral("courseItem15"));
        QVERIFY(last && last->isVisible());
        QQuickItem *retry = m_scene->find(QStringLiteral("pageRetry"));
        QVERIFY(retry->mapToScene(QPointF(0, 0)).y() >= last->mapToScene(QPointF(0, last->height())).y());

        QVERIFY2(m_app.server.clearFaults(&error), qPrintable(error));
        // The retry sits below the last card: the learner scrolls down to it.
        scrollToEnd();
        QTRY_VERIFY(retry->mapToScene(QPointF(0, retry->height())).y() <= m_scene->window().height());
        const int before = m_app.server.requestsTo(QStringLiteral("getCourses")).size();
        click(retry);
        QTRY_COMPARE_WITH_TIMEOUT(m_courses->courses().size(), 32, replyTimeoutMs);
        QVERIFY(queriesOf(QStringLiteral("getCourses")).constLast().contains(QStringLiteral("page=2")));
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("getCourses")).size(), before + 1);
        QTRY_VERIFY(!m_scene->shown(QStringLiteral("pageRetry")));
    }

    // Mei lacks "preview_courses_all": in browse a card gives the alert and opens nothing; her own
    // department's cards show the credit badge for "2.5"-like values only ("0" and "abc" show none).
    void learnerWithoutPreviewGetsTheAlertInBrowse()
    {
        QVERIFY(signInMei());
        QVERIFY(showSearch());
        QVERIFY(QTest::qWaitForWindowExposed(&m_scene->window()));
        // Coming on screen fetched her permissions: the list now lives apart from the stored user.
        QTRY_VERIFY_WITH_TIMEOUT(Perm::permission().has_value(), replyTimeoutMs);
        QVERIFY(waitUntilRequestsEnd());
        QQuickItem *field = m_scene->find(QStringLiteral("searchField"));
        QVERIFY(field);
        field->forceActiveFocus();
        type(QStringLiteral("wellbeing"));
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QQuickItem *card = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((card = cardNamed(QStringLiteral("Wellbeing conversations"))),
                                 replyTimeoutMs);
        QQuickItem *badge = ShellScene::find(card, QStringLiteral("browseCourseLearningCredit"));
        QVERIFY(badge && !badge->isVisible());
        click(ShellScene::find(card, QStringLiteral("forwardButton")));
        QObject *gate = card->property("card").value<QObject *>();
        QVERIFY(gate);
        QTRY_VERIFY(gate->property("showAlert").toBool());
        QVERIFY(!m_scene->find(QStringLiteral("selfPacedMainDouble")));
    }

    // From the to-do tab the preview right is not asked: Mei opens the course she was given.
    void learnerWithoutPreviewOpensFromTheTodoTab()
    {
        QVERIFY(signInMei());
        QVERIFY(showList(CourseStatus::yetToStart, MainTabBarItem::mytodos, MyCoursesCategory::Course));
        QVERIFY(QTest::qWaitForWindowExposed(&m_scene->window()));
        QTRY_VERIFY_WITH_TIMEOUT(Perm::permission().has_value(), replyTimeoutMs);
        QQuickItem *card = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((card = cardNamed(QStringLiteral("Inclusive hiring basics"))),
                                 replyTimeoutMs);
        QVERIFY(ShellScene::find(card, QStringLiteral("todoRow"))->isVisible());
        click(ShellScene::find(card, QStringLiteral("courseName")));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("selfPacedMainDouble")));
        QCOMPARE(m_scene->find(QStringLiteral("selfPacedMainDouble"))
                     ->property("selfPacedCourse")
                     .value<Course>()
                     .id,
                 141);
        QVERIFY(!card->property("card").value<QObject *>()->property("showAlert").toBool());
    }

    // A to-do list without courses shows the empty text of its category.
    void emptyTodoListShowsTheTextOfItsCategory_data()
    {
        QTest::addColumn<int>("category");
        QTest::newRow("all") << int(MyCoursesCategory::All);
        QTest::newRow("activity") << int(MyCoursesCategory::Activity);
        QTest::newRow("course") << int(MyCoursesCategory::Course);
        QTest::newRow("snippet") << int(MyCoursesCategory::Snippet);
        QTest::newRow("event") << int(MyCoursesCategory::Event);
        QTest::newRow("session") << int(MyCoursesCategory::Session);
        QTest::newRow("assignment") << int(MyCoursesCategory::Assignement);
    }

    void emptyTodoListShowsTheTextOfItsCategory()
    {
        QFETCH(int, category);
        QVERIFY(signInMei());
        QVERIFY(showList(CourseStatus::completed, MainTabBarItem::mytodos, MyCoursesCategory(category)));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("coursesEmpty")), replyTimeoutMs);
        const QString key =
            CoursesViewRules::emptyTextKey(MainTabBarItem::mytodos, QString(), MyCoursesCategory(category));
        QCOMPARE(ShellScene::find(m_scene->find(QStringLiteral("coursesEmpty")), QStringLiteral("heading"))
                     ->property("text")
                     .toString(),
                 qtTrId(key.toUtf8().constData()));
        QVERIFY(!m_scene->shown(QStringLiteral("coursesError")));
    }

    // The options button of a card fills the host's option sheet with the course and raises it.
    void optionsButtonFillsTheSheet()
    {
        QVERIFY(m_app.signInLearner());
        QVERIFY(showList(CourseStatus::all, MainTabBarItem::browse));
        QVERIFY(QTest::qWaitForWindowExposed(&m_scene->window()));
        QQuickItem *card = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((card = m_scene->find(QStringLiteral("courseItem0"))) && card->isVisible(),
                                 replyTimeoutMs);
        const Course first = m_courses->courses().constFirst();
        click(ShellScene::find(card, QStringLiteral("optionsButton")));
        QTRY_VERIFY(m_main->showOptions());
        QCOMPARE(m_host.type(), QStringLiteral("course"));
        QVERIFY(m_host.hideReport());
        QCOMPARE(qint64(m_host.snipID()), first.id);
        QCOMPARE(m_host.property("courseName").toString(), first.name);
    }

    // The keys go from card to card: Tab lands on a card itself (ringed), never on the list's row
    // around it, and walks its controls; the arrow keys move to the next or previous card.
    void theKeysGoFromCardToCard()
    {
        QVERIFY(m_app.signInLearner());
        QVERIFY(showList(CourseStatus::all, MainTabBarItem::browse));
        m_scene->window().requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&m_scene->window()));
        QQuickItem *first = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((first = m_scene->find(QStringLiteral("courseItem0"))) && first->isVisible(),
                                 replyTimeoutMs);
        const auto focused = [this] { return m_scene->window().activeFocusItem(); };
        for (int press = 0; press < 12 && focused() != first; ++press) {
            QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
            QQuickItem *at = focused();
            // Every stop on the way is a control with its ring, not a row of the list.
            QVERIFY2(at && ShellScene::find(at, QStringLiteral("focusRing")),
                     at ? qPrintable(at->objectName() + QLatin1Char(' ') + at->metaObject()->className())
                        : "nothing");
        }
        QCOMPARE(focused(), first);
        QVERIFY(ShellScene::find(first, QStringLiteral("focusRing"))->isVisible());
        QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
        QQuickItem *options = ShellScene::find(first, QStringLiteral("optionsButton"));
        QCOMPARE(focused(), options);
        // One ring at a time: the card's own goes while its options button has the keys.
        QVERIFY(ShellScene::find(options, QStringLiteral("focusRing"))->isVisible());
        for (QQuickItem *child : first->childItems())
            if (child->objectName() == QLatin1String("focusRing"))
                QVERIFY(!child->isVisible());

        QTest::keyClick(&m_scene->window(), Qt::Key_Down);
        QTRY_COMPARE(focused(), m_scene->find(QStringLiteral("courseItem1")));
        QVERIFY(ShellScene::find(focused(), QStringLiteral("focusRing"))->isVisible());
        QTest::keyClick(&m_scene->window(), Qt::Key_Down);
        QTRY_COMPARE(focused(), m_scene->find(QStringLiteral("courseItem2")));
        QTest::keyClick(&m_scene->window(), Qt::Key_Up);
        QTRY_COMPARE(focused(), m_scene->find(QStringLiteral("courseItem1")));
    }

    // Enter sends the search; Escape clears a text, and on an empty field goes back: the flag of the
    // search screen falls and "disableCourseListReload" is stored.
    void keyboardDrivesTheSearchBar()
    {
        QVERIFY(m_app.signInLearner());
        QQuickItem *screen = showSearch(MainTabBarItem::home);
        QVERIFY(screen);
        m_main->setIsAllSearchShown(true);
        QSignalSpy dismissed(screen, SIGNAL(dismissRequested()));
        QVERIFY(QTest::qWaitForWindowExposed(&m_scene->window()));
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("courseItem0")), replyTimeoutMs);
        QVERIFY(waitUntilRequestsEnd());
        QQuickItem *field = m_scene->find(QStringLiteral("searchField"));
        field->forceActiveFocus();
        type(QStringLiteral("forklift"));
        QTest::keyClick(&m_scene->window(), Qt::Key_Enter);
        QTRY_VERIFY_WITH_TIMEOUT(cardNamed(QStringLiteral("Forklift certification, classroom")),
                                 replyTimeoutMs);
        QVERIFY(
            queriesOf(QStringLiteral("getCourses")).constLast().contains(QStringLiteral("search=forklift")));

        // Tab: the field, then its clear button.
        QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
        QTRY_VERIFY(m_scene->find(QStringLiteral("searchClearButton"))->hasActiveFocus());
        QTest::keyClick(&m_scene->window(), Qt::Key_Tab);
        QTRY_VERIFY(m_scene->find(QStringLiteral("searchBackButton"))->hasActiveFocus());

        field->forceActiveFocus();
        QTest::keyClick(&m_scene->window(), Qt::Key_Escape);
        QTRY_COMPARE(m_courses->searchText(), QString());
        QCOMPARE(dismissed.count(), 0);
        QVERIFY(m_main->isAllSearchShown());
        QVERIFY(!ZvUserDefault<bool>(false, StoredKeys::disableCourseListReload()).wrappedValue());

        QTest::keyClick(&m_scene->window(), Qt::Key_Escape);
        QTRY_COMPARE(dismissed.count(), 1);
        QVERIFY(!m_main->isAllSearchShown());
        QVERIFY(ZvUserDefault<bool>(false, StoredKeys::disableCourseListReload()).wrappedValue());
    }

    // The back button on the to-do tab lowers the my-courses search flag, not the home one.
    void backOnTheTodoTabLowersItsFlag()
    {
        QVERIFY(m_app.signInLearner());
        QQuickItem *screen = showSearch(MainTabBarItem::mytodos);
        QVERIFY(screen);
        m_main->setIsMySearchShown(true);
        m_main->setIsAllSearchShown(true);
        QSignalSpy dismissed(screen, SIGNAL(dismissRequested()));
        QVERIFY(QTest::qWaitForWindowExposed(&m_scene->window()));
        click(m_scene->find(QStringLiteral("searchBackButton")));
        QTRY_COMPARE(dismissed.count(), 1);
        QVERIFY(!m_main->isMySearchShown());
        QVERIFY(m_main->isAllSearchShown());
        QVERIFY(ZvUserDefault<bool>(false, StoredKeys::disableCourseListReload()).wrappedValue());
    }

    // On a filtered list, coming on screen removes exactly the other lists' saved choices and loads the
    // filtered first page; pulling the cards down past the mark sends the filtered request again.
    void pullToRefreshOnAFilteredListSendsTheFilteredRequest()
    {
        QVERIFY(m_app.signInLearner());
        SettingsStore &store = SettingsStore::standard();
        for (const QString &key : CoursesViewRules::otherBrowseFilterKeys())
            store.setValue(key, QStringLiteral("x"));
        ZvUserDefault<bool>(false, CoursesViewRules::filterAppliedKey()).setWrappedValue(true);
        ZvOptionalUserDefault<QList<qint64>>(CoursesViewModel::selectedCategoryKey())
            .setWrappedValue(QList<qint64>{2});
        QVERIFY(showList(CourseStatus::all, MainTabBarItem::browse));
        QVERIFY(QTest::qWaitForWindowExposed(&m_scene->window()));
        for (const QString &key : CoursesViewRules::otherBrowseFilterKeys())
            QVERIFY2(!store.value(key).isValid(), qPrintable(key));
        QVERIFY(store.value(CoursesViewModel::selectedCategoryKey()).isValid());
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("courseItem0")), replyTimeoutMs);
        QVERIFY(waitUntilRequestsEnd());
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("getCourses")).size(), 1);
        QVERIFY(queriesOf(QStringLiteral("getCourses")).constFirst().contains(QStringLiteral("filters")));

        // The learner drags the cards down well past the mark and lets go.
        QQuickItem *list = rows();
        QPoint at = list->mapToScene(QPointF(list->width() / 2, 120)).toPoint();
        QTest::mousePress(&m_scene->window(), Qt::LeftButton, {}, at);
        for (int step = 0; step < 20; ++step) {
            at.ry() += 15;
            QTest::mouseMove(&m_scene->window(), at, 16);
        }
        QTest::mouseRelease(&m_scene->window(), Qt::LeftButton, {}, at, 16);
        QTRY_COMPARE_WITH_TIMEOUT(m_app.server.requestsTo(QStringLiteral("getCourses")).size(), 2,
                                  replyTimeoutMs);
        const QString refreshed = queriesOf(QStringLiteral("getCourses")).constLast();
        QVERIFY2(refreshed.contains(QStringLiteral("filters")), qPrintable(refreshed));
        QTRY_VERIFY_WITH_TIMEOUT(!m_scene->shown(QStringLiteral("refreshSpinner")), replyTimeoutMs);
        // The refreshed page's cards are made once its rows are in, which may be a turn after the
        // spinner goes.
        QTRY_VERIFY_WITH_TIMEOUT(m_scene->shown(QStringLiteral("courseItem0")), replyTimeoutMs);
    }

    // An archived course the learner was given shows its archived tag on the to-do tab and opens there
    // (the archived toast is browse's alone).
    void archivedCourseOpensFromTheTodoTab()
    {
        QVERIFY(m_app.signInLearner());
        QVERIFY(showList(CourseStatus::completed, MainTabBarItem::mytodos, MyCoursesCategory::Course));
        QVERIFY(QTest::qWaitForWindowExposed(&m_scene->window()));
        QQuickItem *card = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((card = cardNamed(QStringLiteral("Legacy ticketing system"))),
                                 replyTimeoutMs);
        QVERIFY(ShellScene::find(card, QStringLiteral("archivedTag"))->isVisible());
        click(ShellScene::find(card, QStringLiteral("courseName")));
        QTRY_VERIFY(m_scene->shown(QStringLiteral("selfPacedMainDouble")));
        QCOMPARE(m_scene->find(QStringLiteral("selfPacedMainDouble"))
                     ->property("selfPacedCourse")
                     .value<Course>()
                     .id,
                 105);
        QVERIFY(!ArchiveObserver::sharedInstance().showAlert());
    }
};

VELMORA_TEST_MAIN(TestCourseListEndToEnd)
#include "tst_CourseListEndToEnd.moc"
