#include "DemoAppFixture.h"
#include "EventWait.h"
#include "TestMain.h"

#include "auth/ArchiveObserver.h"
#include "base/Auth.h"
#include "base/Clock.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "base/ZvUserDefault.h"
#include "course/CourseItemViewModel.h"
#include "course/CoursesViewModel.h"
#include "course/CoursesViewRules.h"
#include "ilt/ILTCourses.h"
#include "state/AppState.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

using Tap = CourseItemViewModel::Tap;

// How the stored user holds the preview permission.
enum class UserPermissions { with, lacking, empty, absent, noUser };

void storeUser(UserPermissions permissions)
{
    if (permissions == UserPermissions::noUser) {
        Auth::setUser(std::nullopt);
        return;
    }
    User user;
    user.firstName = QStringLiteral("Ana");
    if (permissions == UserPermissions::with)
        user.permissions =
            QStringList{QStringLiteral("browse_courses_all"), QStringLiteral("preview_courses_all")};
    else if (permissions == UserPermissions::lacking)
        user.permissions = QStringList{QStringLiteral("browse_courses_all")};
    else if (permissions == UserPermissions::empty)
        user.permissions = QStringList{};
    Auth::setUser(user);
}

Course course(qint64 id, bool archived = false, CourseType type = CourseType::selfPaced)
{
    Course made;
    made.id = id;
    made.name = QStringLiteral("Course %1").arg(id);
    made.type = type;
    if (archived)
        made.isArchived = true;
    return made;
}

QStringList queriesOf(DemoServerProcess &server, const QString &route)
{
    QStringList queries;
    for (const LoggedRequest &request : server.requests())
        if (request.route == route)
            queries.append(request.query);
    return queries;
}

} // namespace

Q_DECLARE_METATYPE(UserPermissions)
Q_DECLARE_METATYPE(MainTabBarItem)
Q_DECLARE_METATYPE(MyCoursesCategory)
Q_DECLARE_METATYPE(AppType)

// The course card's and the course list's rules: the tap gate, the bottom row and status element,
// the credit badge, the option values, the empty text, the list's state table, coming on screen, the
// reloads, and the search bars' submit, clear, back and caption.
class TestCourseListRules : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;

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
        ArchiveObserver::sharedInstance().setShowAlert(false);
    }

    void cleanup() { m_app.endTest(); }

    void tapRulesDecideForBodyAndArrow_data()
    {
        QTest::addColumn<bool>("archived");
        QTest::addColumn<MainTabBarItem>("tab");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<UserPermissions>("permissions");
        QTest::addColumn<Tap>("outcome");

        const struct {
            const char *name;
            UserPermissions permissions;
        } lists[] = {{"with", UserPermissions::with},
                     {"lacking", UserPermissions::lacking},
                     {"empty", UserPermissions::empty},
                     {"absent", UserPermissions::absent},
                     {"no user", UserPermissions::noUser}};
        const struct {
            const char *name;
            MainTabBarItem tab;
        } tabs[] = {{"browse", MainTabBarItem::browse},
                    {"mytodos", MainTabBarItem::mytodos},
                    {"home", MainTabBarItem::home}};
        for (const bool archived : {false, true}) {
            for (const auto &tab : tabs) {
                for (const qint64 id : {qint64(-1), qint64(0), qint64(5)}) {
                    for (const auto &list : lists) {
                        const bool lacks = list.permissions == UserPermissions::lacking ||
                                           list.permissions == UserPermissions::empty;
                        Tap outcome = Tap::open;
                        if (archived && tab.tab == MainTabBarItem::browse)
                            outcome = Tap::archivedToast;
                        else if (id <= 0)
                            outcome = Tap::nothing;
                        else if (!archived && tab.tab != MainTabBarItem::mytodos && lacks)
                            outcome = Tap::noPermissionAlert;
                        QTest::addRow("%s %s id %lld, list %s", archived ? "archived" : "open", tab.name,
                                      qlonglong(id), list.name)
                            << archived << tab.tab << id << list.permissions << outcome;
                    }
                }
            }
        }
    }

    void tapRulesDecideForBodyAndArrow()
    {
        QFETCH(bool, archived);
        QFETCH(MainTabBarItem, tab);
        QFETCH(qint64, id);
        QFETCH(UserPermissions, permissions);
        QFETCH(Tap, outcome);
        storeUser(permissions);

        // The body and the arrow call the same tap(); what it does shows on the card and the observer.
        CourseItemViewModel card(course(id, archived), tab);
        QSignalSpy opened(&card, &CourseItemViewModel::openRequested);
        QCOMPARE(Tap(card.tap()), outcome);
        QCOMPARE(opened.size(), outcome == Tap::open ? 1 : 0);
        QCOMPARE(card.isDetailActive(), outcome == Tap::open);
        QCOMPARE(card.showAlert(), outcome == Tap::noPermissionAlert);
        QCOMPARE(ArchiveObserver::sharedInstance().showAlert(), outcome == Tap::archivedToast);
    }

    void openingChoosesTheScreenOfTheCourseType()
    {
        storeUser(UserPermissions::with);
        CourseItemViewModel selfPaced(course(5), MainTabBarItem::browse);
        QSignalSpy first(&selfPaced, &CourseItemViewModel::openRequested);
        selfPaced.tap();
        QCOMPARE(first.at(0).at(0).toInt(), int(ScreenKind::selfPacedMain));
        QCOMPARE(first.at(0).at(1).toMap().value("selfPacedCourse").value<Course>().id, qint64(5));

        CourseItemViewModel led(course(7, false, CourseType::instructorLed), MainTabBarItem::browse);
        QSignalSpy second(&led, &CourseItemViewModel::openRequested);
        led.tap();
        QCOMPARE(second.at(0).at(0).toInt(), int(ScreenKind::iltMain));
        const ILTCourses opened = second.at(0).at(1).toMap().value("iltCourse").value<ILTCourses>();
        QCOMPARE(opened.id, qint64(7));
        QCOMPARE(opened.name, std::optional<QString>(QStringLiteral("Course 7")));
    }

    void bottomRowAndStatusElement_data()
    {
        QTest::addColumn<MainTabBarItem>("tab");
        QTest::addColumn<std::optional<qint64>>("status");
        QTest::addColumn<bool>("newStatus");
        QTest::addColumn<bool>("overdue");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("asset");
        QTest::addColumn<QString>("textColor");

        using O = std::optional<qint64>;
        const auto browse = MainTabBarItem::browse;
        QTest::newRow("yet to start") << browse << O(0) << false << false << "browse"
                                      << "chip"
                                      << "yetToStart"
                                      << "priorityHigh";
        QTest::newRow("ongoing, new as well") << browse << O(1) << true << false << "browse"
                                              << "chip"
                                              << "inProgress"
                                              << "priorityMedium";
        QTest::newRow("completed") << browse << O(2) << false << false << "browse"
                                   << "chip"
                                   << "completedStatus"
                                   << "success";
        QTest::newRow("unknown status") << browse << O(7) << true << false << "browse"
                                        << "none"
                                        << ""
                                        << "";
        QTest::newRow("no status, new") << browse << O() << true << false << "browse"
                                        << "new"
                                        << ""
                                        << "";
        QTest::newRow("no status, not new") << browse << O() << false << false << "browse"
                                            << "none"
                                            << ""
                                            << "";
        QTest::newRow("overdue wins over the status") << browse << O(1) << true << true << "browse"
                                                      << "overdue"
                                                      << "inProgress"
                                                      << "priorityMedium";
        QTest::newRow("to-do tab") << MainTabBarItem::mytodos << O(1) << false << true << "todo"
                                   << "overdue"
                                   << "inProgress"
                                   << "priorityMedium";
        QTest::newRow("new only in browse") << MainTabBarItem::home << O() << true << false << "none"
                                            << "none"
                                            << ""
                                            << "";
        QTest::newRow("journal") << MainTabBarItem::myJournal << O(0) << false << false << "none"
                                 << "chip"
                                 << "yetToStart"
                                 << "priorityHigh";
    }

    void bottomRowAndStatusElement()
    {
        QFETCH(MainTabBarItem, tab);
        QFETCH(std::optional<qint64>, status);
        QFETCH(bool, newStatus);
        QFETCH(bool, overdue);
        QFETCH(QString, row);
        QFETCH(QString, element);
        QFETCH(QString, asset);
        QFETCH(QString, textColor);
        Course shown = course(5);
        shown.status = status;
        shown.newStatus = newStatus;
        if (overdue)
            shown.isOverdueCourse = true;
        CourseItemViewModel card(shown, tab);
        QCOMPARE(card.bottomRow(), row);
        QCOMPARE(card.statusElement(), element);
        QCOMPARE(card.statusAsset(), asset);
        QCOMPARE(card.statusTextColor(), textColor);
        QCOMPARE(card.showsOptions(), tab != MainTabBarItem::mytodos);
        QCOMPARE(card.isOverdue(), overdue);
    }

    void creditBadge_data()
    {
        QTest::addColumn<std::optional<QString>>("credit");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<double>("value");
        using O = std::optional<QString>;
        QTest::newRow("0") << O(QStringLiteral("0")) << false << 0.0;
        QTest::newRow("0.0") << O(QStringLiteral("0.0")) << false << 0.0;
        QTest::newRow("absent") << O() << false << 0.0;
        QTest::newRow("abc") << O(QStringLiteral("abc")) << false << 0.0;
        QTest::newRow("2.5") << O(QStringLiteral("2.5")) << true << 2.5;
    }

    void creditBadge()
    {
        QFETCH(std::optional<QString>, credit);
        QFETCH(bool, shown);
        QFETCH(double, value);
        Course credited = course(5);
        credited.creditScore = credit;
        CourseItemViewModel card(credited, MainTabBarItem::browse);
        QCOMPARE(card.showsCreditBadge(), shown);
        QCOMPARE(card.creditValue(), value);
    }

    void optionValuesFillTheSheet()
    {
        Course shown = course(42);
        shown.imageUrl = QUrl(QStringLiteral("https://example.invalid/cover.png"));
        const QVariantMap values = CourseItemViewModel(shown, MainTabBarItem::browse).optionValues();
        QCOMPARE(values.value("snipID").toLongLong(), qint64(42));
        QCOMPARE(values.value("type").toString(), QStringLiteral("course"));
        QCOMPARE(values.value("hideReport").toBool(), true);
        QCOMPARE(values.value("hideAssignAsTodo").toBool(), false);
        QCOMPARE(values.value("isCourse").toBool(), true);
        QCOMPARE(values.value("imageUrl").toString(), QStringLiteral("https://example.invalid/cover.png"));
        QCOMPARE(values.value("courseName").toString(), QStringLiteral("Course 42"));
        // Without a picture the address is empty.
        QCOMPARE(CourseItemViewModel(course(1), MainTabBarItem::browse).optionValues().value("imageUrl"),
                 QVariant(QString()));
    }

    void emptyTextByTabSearchAndCategory_data()
    {
        QTest::addColumn<MainTabBarItem>("tab");
        QTest::addColumn<QString>("search");
        QTest::addColumn<MyCoursesCategory>("category");
        QTest::addColumn<QString>("key");
        using C = MyCoursesCategory;
        QTest::newRow("browse") << MainTabBarItem::browse << "" << C::Course << "noCoursesFound";
        QTest::newRow("home, searched") << MainTabBarItem::home << "ware" << C::All << "noCoursesFound";
        QTest::newRow("to-do, searched") << MainTabBarItem::mytodos << "ware" << C::Event << "noCoursesFound";
        QTest::newRow("to-do all") << MainTabBarItem::mytodos << "" << C::All << "youDontHaveAnyTodo";
        QTest::newRow("to-do activity")
            << MainTabBarItem::mytodos << "" << C::Activity << "dontHaveNyActivitty";
        QTest::newRow("to-do course") << MainTabBarItem::mytodos << "" << C::Course << "dontHaveAnyCouersess";
        QTest::newRow("to-do snippet")
            << MainTabBarItem::mytodos << "" << C::Snippet << "dontHaveAnySnippetss";
        QTest::newRow("to-do event") << MainTabBarItem::mytodos << "" << C::Event << "dontHaveAnyEventss";
        QTest::newRow("to-do session")
            << MainTabBarItem::mytodos << "" << C::Session << "dontHaveAnysessioss";
        QTest::newRow("to-do assignment")
            << MainTabBarItem::mytodos << "" << C::Assignement << "dontHaveAnyassignmentss";
    }

    void emptyTextByTabSearchAndCategory()
    {
        QFETCH(MainTabBarItem, tab);
        QFETCH(QString, search);
        QFETCH(MyCoursesCategory, category);
        QFETCH(QString, key);
        QCOMPARE(CoursesViewRules::emptyTextKey(tab, search, category), key);
    }

    void stateTable_data()
    {
        QTest::addColumn<ViewStateCase::Case>("state");
        QTest::addColumn<bool>("rows");
        QTest::addColumn<QString>("content");
        QTest::newRow("loading") << ViewStateCase::loading << false << "loading";
        QTest::newRow("success") << ViewStateCase::success << true << "list";
        QTest::newRow("loading more") << ViewStateCase::loadingMore << true << "list";
        QTest::newRow("no data") << ViewStateCase::noData << false << "empty";
        QTest::newRow("first page failed") << ViewStateCase::failure << false << "error";
        QTest::newRow("later page failed") << ViewStateCase::failure << true << "list";
        QTest::newRow("status code") << ViewStateCase::failureWithStatusCode << false << "error";
    }

    void stateTable()
    {
        QFETCH(ViewStateCase::Case, state);
        QFETCH(bool, rows);
        QFETCH(QString, content);
        QCOMPARE(PagedListBase::pageFor(state, rows), content);
    }

    void comingOnScreenRemovesExactlyTheFourteenKeys()
    {
        SettingsStore store(m_app.settingsFolder() + QStringLiteral("/keys.conf"));
        const QStringList kept{QStringLiteral("selectedEventOnlineOrOffLine"),
                               QStringLiteral("selectedCourseTags"), QStringLiteral("selectedCourseCategory"),
                               QStringLiteral("selectedCourselevel"), QStringLiteral("isILTFilterApplied")};
        for (const QString &key : CoursesViewRules::otherBrowseFilterKeys() + kept)
            store.setValue(key, QStringLiteral("x"));
        store.setValue(CoursesViewRules::filterAppliedKey(), true);
        QCOMPARE(CoursesViewRules::otherBrowseFilterKeys().size(), 14);

        ManualClock clock;
        CoursesViewModel list(CourseStatus::all);
        CoursesViewRules rules(AppType::velmoraRelease, &store, &clock);
        rules.setViewModel(&list);
        rules.appear();
        for (const QString &key : CoursesViewRules::otherBrowseFilterKeys())
            QVERIFY2(!store.value(key).isValid(), qPrintable(key));
        for (const QString &key : kept)
            QVERIFY2(store.value(key).isValid(), qPrintable(key));
        QVERIFY(store.value(CoursesViewRules::filterAppliedKey()).toBool());
        // The applied flag is copied before the reload, which comes after this screen update.
        QVERIFY(list.isfilter());
        QVERIFY(list.fromMainView());
        QCOMPARE(list.viewStateCase(), ViewStateCase::loading);
    }

    void accountSwitchReloadsInTwoEditions_data()
    {
        QTest::addColumn<AppType>("edition");
        QTest::addColumn<int>("loads");
        QTest::newRow("quorvex") << AppType::quorvex << 2;
        QTest::newRow("release") << AppType::release << 2;
        QTest::newRow("velmoraDemo") << AppType::velmoraDemo << 1;
        QTest::newRow("velmoraDev") << AppType::velmoraDev << 1;
        QTest::newRow("velmoraRelease") << AppType::velmoraRelease << 1;
    }

    void accountSwitchReloadsInTwoEditions()
    {
        QFETCH(AppType, edition);
        QFETCH(int, loads);
        QVERIFY(m_app.signInLearner());
        ManualClock clock;
        CoursesViewModel list(CourseStatus::all);
        {
            CoursesViewRules rules(edition, nullptr, &clock);
            rules.setViewModel(&list);
            rules.appear();
            QTRY_COMPARE_WITH_TIMEOUT(list.viewStateCase(), ViewStateCase::success, replyTimeoutMs);
            clock.advance(999);
            QCOMPARE(list.viewStateCase(), ViewStateCase::success);
            clock.advance(1);
            QTRY_COMPARE_WITH_TIMEOUT(list.viewStateCase(), ViewStateCase::success, replyTimeoutMs);
            QTRY_COMPARE_WITH_TIMEOUT(m_app.server.requestsTo(QStringLiteral("getCourses")).size(), loads,
                                      replyTimeoutMs);

            // A switch while the list is on screen reloads again a second later, in those editions.
            AppState::shared().toggleAccountSwitched();
            clock.advance(1000);
            QTRY_COMPARE_WITH_TIMEOUT(list.viewStateCase(), ViewStateCase::success, replyTimeoutMs);
            QTRY_COMPARE_WITH_TIMEOUT(m_app.server.requestsTo(QStringLiteral("getCourses")).size(),
                                      loads == 2 ? 3 : 1, replyTimeoutMs);
            // Gone from the screen: a switch reloads nothing.
            rules.disappear();
            AppState::shared().toggleAccountSwitched();
            // The wait ends with the list: a wait planned now is dropped with the rules.
            rules.appear();
        }
        const int before = m_app.server.requestsTo(QStringLiteral("getCourses")).size();
        clock.advance(1000);
        QTest::qWait(0);
        QTRY_COMPARE_WITH_TIMEOUT(list.viewStateCase(), ViewStateCase::success, replyTimeoutMs);
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("getCourses")).size(), before);
    }

    void reloadSignalReloadsUnfiltered()
    {
        QVERIFY(m_app.signInLearner());
        ZvUserDefault<bool>(false, CoursesViewRules::filterAppliedKey()).setWrappedValue(true);
        CoursesViewModel list(CourseStatus::all);
        CoursesViewRules rules(AppType::velmoraRelease, nullptr, nullptr);
        rules.setViewModel(&list);
        list.setIsfilter(true);
        rules.reloadSignal();
        QVERIFY(!list.isfilter());
        QTRY_COMPARE_WITH_TIMEOUT(list.viewStateCase(), ViewStateCase::success, replyTimeoutMs);
        QVERIFY(ZvUserDefault<bool>(false, CoursesViewRules::filterAppliedKey()).wrappedValue());
        const QStringList queries = queriesOf(m_app.server, QStringLiteral("getCourses"));
        QCOMPARE(queries.size(), 1);
        QVERIFY2(!queries.first().contains(QLatin1String("filters")), qPrintable(queries.first()));
    }

    void nextPageOnlyFromTheLastRowAndNotWhileLoading()
    {
        QVERIFY(m_app.signInLearner());
        CoursesViewModel list(CourseStatus::all);
        CoursesViewRules rules(AppType::velmoraRelease, nullptr, nullptr);
        rules.setViewModel(&list);
        list.fetchCourses();
        // While the first page loads the last row asks for nothing.
        rules.rowShown(-1);
        QTRY_COMPARE_WITH_TIMEOUT(list.viewStateCase(), ViewStateCase::success, replyTimeoutMs);
        QCOMPARE(list.courses().size(), 16);
        rules.rowShown(14);
        QCOMPARE(list.viewStateCase(), ViewStateCase::success);
        rules.rowShown(15);
        QCOMPARE(list.viewStateCase(), ViewStateCase::loadingMore);
        QTRY_COMPARE_WITH_TIMEOUT(list.courses().size(), 32, replyTimeoutMs);
        rules.rowShown(31);
        QTRY_COMPARE_WITH_TIMEOUT(list.courses().size(), 38, replyTimeoutMs);
        // The last page came: no request follows.
        rules.rowShown(37);
        QCOMPARE(list.viewStateCase(), ViewStateCase::success);
        QCOMPARE(m_app.server.requestsTo(QStringLiteral("getCourses")).size(), 3);
    }

    void searchBarSubmitClearAndBackByTab_data()
    {
        QTest::addColumn<MainTabBarItem>("tab");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("flag");
        QTest::newRow("to-do tab: my courses") << MainTabBarItem::mytodos << "completed"
                                               << "isMySearchShown";
        QTest::newRow("home: all courses") << MainTabBarItem::home << "all"
                                           << "isAllSearchShown";
        QTest::newRow("browse: all courses") << MainTabBarItem::browse << "all"
                                             << "isAllSearchShown";
        QTest::newRow("journal: all courses") << MainTabBarItem::myJournal << "all"
                                              << "isAllSearchShown";
    }

    void searchBarSubmitClearAndBackByTab()
    {
        QFETCH(MainTabBarItem, tab);
        QFETCH(QString, status);
        QFETCH(QString, flag);
        QVERIFY(m_app.signInLearner());
        CoursesViewModel list(CourseStatus::completed);
        CoursesSearchBarRules bar;
        bar.setViewModel(&list);
        bar.setMainTabBarItemIndex(int(tab));

        // The text goes as typed, spaces and all.
        list.setSearchText(QStringLiteral("Legacy "));
        bar.submit();
        QTRY_COMPARE_WITH_TIMEOUT(list.viewStateCase() != ViewStateCase::loading, true, replyTimeoutMs);
        QStringList queries = queriesOf(m_app.server, QStringLiteral("getCourses"));
        QCOMPARE(queries.size(), 1);
        QVERIFY2(queries.last().contains(QStringLiteral("status=") + status), qPrintable(queries.last()));
        QVERIFY2(queries.last().contains(QLatin1String("search=Legacy%20")), qPrintable(queries.last()));

        // Clear: no text, a reload; the screen stays (no flag).
        bar.clear();
        QCOMPARE(list.searchText(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(queriesOf(m_app.server, QStringLiteral("getCourses")).size(), 2,
                                  replyTimeoutMs);
        const QString expectedClear = tab == MainTabBarItem::mytodos ? QStringLiteral("status=completed")
                                                                     : QStringLiteral("status=recent");
        queries = queriesOf(m_app.server, QStringLiteral("getCourses"));
        QVERIFY2(queries.last().contains(expectedClear), qPrintable(queries.last()));
        QVERIFY(!queries.last().contains(QLatin1String("search=")));

        // Back: the stored flag first, then the same reload, and the flag of this presentation.
        list.setSearchText(QStringLiteral("x"));
        QCOMPARE(bar.back(), flag);
        QVERIFY(ZvUserDefault<bool>(false, StoredKeys::disableCourseListReload()).wrappedValue());
        QCOMPARE(list.searchText(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(queriesOf(m_app.server, QStringLiteral("getCourses")).size(), 3,
                                  replyTimeoutMs);
    }

    void emptySubmitSearchesToo()
    {
        QVERIFY(m_app.signInLearner());
        CoursesViewModel list(CourseStatus::all);
        CoursesSearchBarRules bar;
        bar.setViewModel(&list);
        bar.setMainTabBarItemIndex(int(MainTabBarItem::home));
        bar.submit();
        QTRY_COMPARE_WITH_TIMEOUT(queriesOf(m_app.server, QStringLiteral("getCourses")).size(), 1,
                                  replyTimeoutMs);
        QVERIFY(queriesOf(m_app.server, QStringLiteral("getCourses"))
                    .first()
                    .contains(QLatin1String("status=recent")));
    }

    // The commit calls exactly one search, chosen by the tab the bar was last given (an earlier tab
    // counts for nothing), an empty text too.
    void commitByTheLastTabWithAnEmptyText_data()
    {
        QTest::addColumn<MainTabBarItem>("earlier");
        QTest::addColumn<MainTabBarItem>("tab");
        QTest::addColumn<QString>("status");
        QTest::newRow("mytodos: my courses")
            << MainTabBarItem::home << MainTabBarItem::mytodos << "completed";
        QTest::newRow("home: all courses, the recent ones")
            << MainTabBarItem::mytodos << MainTabBarItem::home << "recent";
        QTest::newRow("browse: all courses, the recent ones")
            << MainTabBarItem::mytodos << MainTabBarItem::browse << "recent";
        QTest::newRow("myJournal: all courses, the recent ones")
            << MainTabBarItem::mytodos << MainTabBarItem::myJournal << "recent";
    }
    void commitByTheLastTabWithAnEmptyText()
    {
        QFETCH(MainTabBarItem, earlier);
        QFETCH(MainTabBarItem, tab);
        QFETCH(QString, status);
        QVERIFY(m_app.signInLearner());
        CoursesViewModel list(CourseStatus::completed);
        CoursesSearchBarRules bar;
        bar.setViewModel(&list);
        bar.setMainTabBarItemIndex(int(earlier));
        bar.setMainTabBarItemIndex(int(tab));
        bar.submit();
        QVERIFY(waitUntilRequestsEnd());
        const QStringList queries = queriesOf(m_app.server, QStringLiteral("getCourses"));
        QCOMPARE(queries.size(), 1);
        QVERIFY2(queries.first().contains(QStringLiteral("status=") + status), qPrintable(queries.first()));
        QCOMPARE(list.searchText(), QString());
        QVERIFY(!ZvUserDefault<bool>(false, StoredKeys::disableCourseListReload()).wrappedValue());
    }

    void caption_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QString>("key");
        QTest::newRow("no text") << "" << false << "Recent search";
        QTest::newRow("text, nothing found") << "zzz" << true << "Recent search";
        QTest::newRow("text and courses") << "ware" << false << "Search result";
        QTest::newRow("no text, no courses") << "" << true << "Recent search";
    }

    void caption()
    {
        QFETCH(QString, text);
        QFETCH(bool, empty);
        QFETCH(QString, key);
        QCOMPARE(CoursesSearchBarRules::captionKey(text, empty), key);
    }
};

VELMORA_TEST_GUILESS_MAIN(TestCourseListRules)
#include "tst_CourseListRules.moc"
