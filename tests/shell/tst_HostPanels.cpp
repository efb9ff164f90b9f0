#include "../controls/PlatformShareDouble.h"
#include "CountingRebuilder.h"
#include "SharedOverride.h"
#include "TestMain.h"
#include "app/MainViewModel.h"
#include "base/Auth.h"
#include "base/Clock.h"
#include "base/RootRebuilder.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "course/Course.h"
#include "course/CourseDetailViewModel.h"
#include "shell/HostPanels.h"
#include "shell/HostState.h"
#include "state/AppState.h"
#include "todo/DeleteTodoViewModel.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The host's objects the panels act on.
struct Host {
    HostState state{800};
    MainViewModel main;
    CourseDetailViewModel course{Course::sample()};
    DeleteTodoViewModel deletes;
    HostPanels panels{state, main, course, deletes};
};

} // namespace

// What the host's panel actions, its tap, its alert and the alert's buttons do to its state, and when
// the result toasts come and go.
class TestHostPanels : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    ManualClock m_clock;
    HostResults m_results;

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        SettingsStore::standard().setFolder(m_folder.path());
        m_clock.setNow(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        Clock::setShared(&m_clock);
        HostResults::setShared(&m_results);
    }
    void cleanupTestCase()
    {
        Clock::setShared(nullptr);
        HostResults::setShared(nullptr);
    }

    // Each action, from a state where the item is of every kind and every panel is open, leaves these
    // flags set ("+") or cleared ("-"); flags not named keep their values.
    void panelActions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("courseToDo");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("report") << "report" << false << QStringList{"+showReport", "-showOptions"};
        QTest::newRow("assign, every kind") << "assign" << false
                                            << QStringList{"+showAssignSnippetView", "+showAssignCourseView",
                                                           "+showAssignEventView", "-showOptions"};
        QTest::newRow("edit a course to-do") << "edit" << true
                                             << QStringList{"+isSheetPresented", "-showTodoMoreOpton",
                                                            "+showEditCourseView", "-showEditActivityView"};
        QTest::newRow("edit an activity to-do")
            << "edit" << false
            << QStringList{"+isSheetPresented", "-showTodoMoreOpton", "-showEditCourseView",
                           "+showEditActivityView"};
        QTest::newRow("delete") << "delete" << false << QStringList{"+showDeleteAlert", "-showTodoMoreOpton"};
        QTest::newRow("tap on the host") << "tap" << true << QStringList{"-showSortView",
                                                                         "-showReport",
                                                                         "-showOptions",
                                                                         "-showTodoCourseOption",
                                                                         "-showTodoActivityOptions",
                                                                         "+showTodoMoreOpton",
                                                                         "+showFilterSheet"};
    }
    void panelActions()
    {
        QFETCH(QString, action);
        QFETCH(bool, courseToDo);
        QFETCH(QStringList, after);
        Host host;
        HostState &state = host.state;
        for (const char *flag : {"isSnippet", "isCourse", "isEvent", "showOptions", "showReport",
                                 "showSortView", "showTodoMoreOpton", "showTodoActivityOptions",
                                 "showFilterSheet", "showEditCourseView", "showEditActivityView"})
            state.setProperty(flag, true);
        state.setShowTodoCourseOption(courseToDo);
        if (action == QLatin1String("report"))
            host.panels.reportTapped();
        else if (action == QLatin1String("assign"))
            host.panels.assignTodoTapped();
        else if (action == QLatin1String("edit"))
            host.panels.editTapped();
        else if (action == QLatin1String("delete"))
            host.panels.deleteTapped();
        else
            host.panels.tapOnHost();
        for (const QString &expected : after)
            QVERIFY2(state.property(qPrintable(expected.mid(1))).toBool() ==
                         expected.startsWith(QLatin1Char('+')),
                     qPrintable(expected));
    }

    void assignOpensOnlyTheSheetOfTheItemsKind()
    {
        Host host;
        host.state.setShowOptions(true);
        host.state.setIsEvent(true);
        host.panels.assignTodoTapped();
        QVERIFY(host.state.showAssignEventView());
        QVERIFY(!host.state.showAssignSnippetView());
        QVERIFY(!host.state.showAssignCourseView());
        QVERIFY(!host.state.showOptions());
        // An item of no kind opens nothing and leaves the panel open.
        Host none;
        none.state.setShowOptions(true);
        none.panels.assignTodoTapped();
        QVERIFY(none.state.showOptions());
    }

    void optionPanelFollowsEitherFlag()
    {
        Host host;
        QSignalSpy changed(&host.panels, &HostPanels::optionPanelShownChanged);
        QVERIFY(!host.panels.optionPanelShown());
        host.main.setShowOptions(true);
        QVERIFY(host.panels.optionPanelShown());
        host.main.setShowOptions(false);
        host.state.setShowOptions(true);
        QVERIFY(host.panels.optionPanelShown());
        QCOMPARE(changed.count(), 3);
    }

    // The copy-link row as the sheet calls it (copy, then the toast): what reaches the clipboard,
    // whether the refusal shows instead of the copy toast, and the panel closed in every case.
    void copyLink_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("canCopy");
        QTest::addColumn<QStringList>("copied");
        QTest::addColumn<bool>("refused");
        const QString site = QStringLiteral("https://learn.fjordline.example");
        const QString link = site + QStringLiteral("/home/events/browse?event=12");
        QTest::newRow("a share kind") << site << "event" << true << QStringList{link} << false;
        QTest::newRow("no web site stored") << QString() << "event" << true << QStringList() << true;
        QTest::newRow("a kind outside the table") << site << "preview" << true << QStringList() << true;
        QTest::newRow("no clipboard") << site << "event" << false << QStringList{link} << true;
    }
    void copyLink()
    {
        QFETCH(QString, site);
        QFETCH(QString, type);
        QFETCH(bool, canCopy);
        QFETCH(QStringList, copied);
        QFETCH(bool, refused);
        if (site.isEmpty())
            SettingsStore::standard().remove(StoredKeys::baseUrl());
        else
            SettingsStore::standard().setValue(StoredKeys::baseUrl(), site);
        RecordingPlatformShare share;
        share.available = canCopy;
        SharedOverride<PlatformShare> sharedShare(share);
        Host host;
        QSignalSpy refusalChanged(&host.panels, &HostPanels::copyRefusalChanged);
        host.state.setShowOptions(true);
        host.state.setSnipID(12);
        host.state.setType(type);

        const QString refusal = host.panels.copyLinkTapped();
        host.panels.showCopyToast();
        QCOMPARE(share.copied, copied);
        QVERIFY(!host.state.showOptions());
        QCOMPARE(!refusal.isEmpty(), refused);
        QCOMPARE(host.panels.copyRefusal(), refusal);
        QCOMPARE(refusalChanged.count(), refused ? 1 : 0);
        QCOMPARE(host.state.showCopyToast(), !refused);
        // Either toast goes after its time.
        m_clock.advance(HostPanels::toastShownMs);
        QVERIFY(!host.state.showCopyToast());
        QCOMPARE(host.panels.copyRefusal(), QString());
        SettingsStore::standard().remove(StoredKeys::baseUrl());
    }

    // The copy toast is raised, never lowered, by a copy; a copy while it shows gives it its whole
    // time again.
    void aCopyRaisesTheCopyToastAndRestartsItsTime()
    {
        SettingsStore::standard().setValue(StoredKeys::baseUrl(),
                                           QStringLiteral("https://learn.fjordline.example"));
        RecordingPlatformShare share;
        SharedOverride<PlatformShare> sharedShare(share);
        Host host;
        host.state.setSnipID(12);
        host.state.setType(QStringLiteral("snippet"));
        QSignalSpy changed(&host.state, &HostState::showCopyToastChanged);
        (void)host.panels.copyLinkTapped();
        host.panels.showCopyToast();
        QVERIFY(host.state.showCopyToast());
        m_clock.advance(HostPanels::toastShownMs - 500);
        (void)host.panels.copyLinkTapped();
        host.panels.showCopyToast();
        QVERIFY(host.state.showCopyToast());
        m_clock.advance(HostPanels::toastShownMs - 1);
        QVERIFY(host.state.showCopyToast());
        QCOMPARE(changed.count(), 1);
        m_clock.advance(1);
        QVERIFY(!host.state.showCopyToast());
        QCOMPARE(changed.count(), 2);
        SettingsStore::standard().remove(StoredKeys::baseUrl());
    }

    // Which alert opens: two flags, the copy-link mark, the course view model's alert and the
    // learner's permission list.
    void alertContent_data()
    {
        QTest::addColumn<bool>("deleteAlert");
        QTest::addColumn<bool>("fromCopyLink");
        QTest::addColumn<CurrentAlert>("current");
        QTest::addColumn<std::optional<QStringList>>("permissions");
        QTest::addColumn<HostPanels::AlertContent>("content");
        const std::optional<QStringList> allowed = QStringList{"self_enroll_courses"};
        const std::optional<QStringList> lacking = QStringList{"browse_courses_all"};
        const std::optional<QStringList> none;
        QTest::newRow("delete wins over everything")
            << true << true << CurrentAlert::second << allowed << HostPanels::DeleteConfirmation;
        QTest::newRow("delete without a copy link")
            << true << false << CurrentAlert::first << lacking << HostPanels::DeleteConfirmation;
        QTest::newRow("not from a copy link, first")
            << false << false << CurrentAlert::first << allowed << HostPanels::NoPermissionNotice;
        QTest::newRow("not from a copy link, second")
            << false << false << CurrentAlert::second << allowed << HostPanels::NoPermissionNotice;
        QTest::newRow("first, allowed")
            << false << true << CurrentAlert::first << allowed << HostPanels::UnenrolConfirmation;
        QTest::newRow("first, list lacks the permission")
            << false << true << CurrentAlert::first << lacking << HostPanels::NoPermissionNotice;
        QTest::newRow("first, no list allows")
            << false << true << CurrentAlert::first << none << HostPanels::UnenrolConfirmation;
        QTest::newRow("first, empty list refuses")
            << false << true << CurrentAlert::first << std::optional<QStringList>(QStringList{})
            << HostPanels::NoPermissionNotice;
        QTest::newRow("second") << false << true << CurrentAlert::second << lacking
                                << HostPanels::UnenrolledNotice;
        QTest::newRow("third") << false << true << CurrentAlert::third << allowed
                               << HostPanels::NoPermissionNotice;
    }
    void alertContent()
    {
        QFETCH(bool, deleteAlert);
        QFETCH(bool, fromCopyLink);
        QFETCH(CurrentAlert, current);
        QFETCH(std::optional<QStringList>, permissions);
        QFETCH(HostPanels::AlertContent, content);
        QCOMPARE(HostPanels::alertFor(deleteAlert, fromCopyLink, current, permissions), content);
    }

    // The content is chosen when the alert opens, from the stored learner; closing clears both flags.
    void alertIsChosenWhenItOpensAndClosingClearsBothFlags()
    {
        User user;
        user.email = QStringLiteral("noor.haddad@fjordline.example");
        user.permissions = QStringList{QStringLiteral("view_profile_own")};
        Auth::setUser(user);
        AppState::shared().setFromCopyLink(true);
        Host host;
        host.course.setIsAlertPresented(true);
        host.course.setCurrentAlert(CurrentAlert::first);
        QTRY_VERIFY(host.panels.alertPresented());
        QCOMPARE(host.panels.alertContent(), HostPanels::NoPermissionNotice);
        host.state.setShowDeleteAlert(true);
        host.panels.alertDismissed();
        QVERIFY(!host.state.showDeleteAlert());
        QVERIFY(!host.course.isAlertPresented());
        QTRY_VERIFY(!host.panels.alertPresented());
        user.permissions = std::nullopt;
        Auth::setUser(user);
        // The view model raises the alert first and names it in the same turn.
        host.course.setCurrentAlert(CurrentAlert::third);
        host.course.setIsAlertPresented(true);
        host.course.setCurrentAlert(CurrentAlert::first);
        QTRY_VERIFY(host.panels.alertPresented());
        QCOMPARE(host.panels.alertContent(), HostPanels::UnenrolConfirmation);
        // Answered, and the reply raises the notice before the closing was seen: the notice shows.
        host.panels.alertDismissed();
        host.course.setIsAlertPresented(true);
        host.course.setCurrentAlert(CurrentAlert::second);
        QTRY_COMPARE(host.panels.alertContent(), HostPanels::UnenrolledNotice);
        QVERIFY(host.panels.alertPresented());
        AppState::shared().setFromCopyLink(false);
        Auth::setUser(std::nullopt);
    }

    void filterSheetHeight_data()
    {
        QTest::addColumn<double>("available");
        QTest::addColumn<double>("sheetHeight");
        QTest::addColumn<double>("height");
        QTest::newRow("shorter screen") << 600.0 << 700.0 << 570.0;
        QTest::newRow("taller screen") << 900.0 << 700.0 << 700.0;
        QTest::newRow("exactly the sheet") << 700.0 << 700.0 << 700.0;
    }
    void filterSheetHeight()
    {
        QFETCH(double, available);
        QFETCH(double, sheetHeight);
        QFETCH(double, height);
        QCOMPARE(HostPanels::filterSheetHeight(available, sheetHeight), height);
    }

    // A delete that names neither kind of to-do sends nothing, still keeps the tab on the next
    // appearance and clears the to-do option flag 2.0 s later on the clock.
    void deleteClearsTheOptionFlagAfterTwoSeconds()
    {
        SettingsStore::standard().setValue(StoredKeys::disableCourseListReload(), false);
        Host host;
        host.state.setShowTodoCourseOption(true);
        host.panels.confirmDelete();
        QCOMPARE(SettingsStore::standard().value(StoredKeys::disableCourseListReload()), QVariant(true));
        m_clock.advance(1999);
        QVERIFY(host.state.showTodoCourseOption());
        m_clock.advance(1);
        QVERIFY(!host.state.showTodoCourseOption());
    }

    void timersEndWithTheHost()
    {
        {
            Host host;
            host.panels.confirmDelete();
            m_results.assignEventApiSuccess(true);
        }
        // The host's timers come due after it is gone: they do nothing.
        m_clock.advance(5000);
        QCOMPARE(m_clock.pendingTimers(), 0);
    }

    // Without a loaded course nothing is sent and the alert closes.
    void unenrolWithoutALoadedCourseSendsNothing()
    {
        Host host;
        QSignalSpy loading(&host.course, &CourseDetailViewModel::isLoadingEnrollChanged);
        host.course.setIsAlertPresented(true);
        QTRY_VERIFY(host.panels.alertPresented());
        host.panels.confirmUnenrol();
        QVERIFY(!host.course.isAlertPresented());
        QTRY_VERIFY(!host.panels.alertPresented());
        QCOMPARE(loading.count(), 0);
    }

    void leaveRebuildsTheRoot()
    {
        CountingRebuilder rebuilder;
        RootRebuilder::setShared(&rebuilder);
        AppState &appState = AppState::shared();
        Course course = Course::sample();
        course.id = 42;
        appState.setCourse(course);
        appState.setFromPush(QStringLiteral("course_assigned"));
        const bool loginChanged = appState.loginChanged();
        Host host;
        host.course.setIsAlertPresented(true);
        host.panels.leave();
        QCOMPARE(rebuilder.rebuilds, 1);
        QCOMPARE(appState.loginChanged(), !loginChanged);
        QVERIFY(!appState.course());
        QVERIFY(!appState.fromPush());
        QVERIFY(!host.course.isAlertPresented());
        QCOMPARE(SettingsStore::standard().value(QStringLiteral("disableSplash")), QVariant(true));
        QCOMPARE(SettingsStore::standard().value(StoredKeys::disableCourseListReload()), QVariant(true));
        RootRebuilder::setShared(nullptr);
    }

    // A result raises its toast 1.0 s later; the toast stays 2.0 s; a false result raises nothing.
    void resultToasts_data()
    {
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("toast");
        QTest::newRow("snippet assigned") << "assignSnippetApiSuccess"
                                          << "showAssignedSnippetToast";
        QTest::newRow("event assigned") << "assignEventApiSuccess"
                                        << "showAssignedEventToast";
        QTest::newRow("course assigned") << "assignCourseApiSuccess"
                                         << "showAssignedCourseToast";
        QTest::newRow("reported") << "dismissPage"
                                  << "showReportToast";
    }
    void resultToasts()
    {
        QFETCH(QString, result);
        QFETCH(QString, toast);
        Host host;
        const QByteArray signal = result.toLatin1();
        QMetaObject::invokeMethod(&m_results, signal.constData(), Q_ARG(bool, false));
        m_clock.advance(5000);
        QVERIFY(!host.state.property(qPrintable(toast)).toBool());
        QMetaObject::invokeMethod(&m_results, signal.constData(), Q_ARG(bool, true));
        m_clock.advance(999);
        QVERIFY(!host.state.property(qPrintable(toast)).toBool());
        m_clock.advance(1);
        QVERIFY(host.state.property(qPrintable(toast)).toBool());
        m_clock.advance(1999);
        QVERIFY(host.state.property(qPrintable(toast)).toBool());
        m_clock.advance(1);
        QVERIFY(!host.state.property(qPrintable(toast)).toBool());
    }
};

VELMORA_TEST_MAIN(TestHostPanels)
#include "tst_HostPanels.moc"
