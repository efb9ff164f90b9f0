#include "DemoAppFixture.h"
#include "EventWait.h"
#include "PermissionGates.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "app/MainViewModel.h"
#include "app/PermissionsViewModel.h"
#include "auth/Perm.h"
#include "auth/SwitchAccountViewModel.h"
#include "base/Auth.h"
#include "base/Clock.h"
#include "base/User.h"
#include "browse/BrowseCourseCategorySelecterModel.h"
#include "controls/CopyLinkSheet.h"
#include "course/Course.h"
#include "course/CourseDetailViewModel.h"
#include "course/MyCourseDetailViewModel.h"
#include "ilt/ILTEnrolledDetailRules.h"
#include "kit/Console.h"
#include "shell/CourseListNavigationBarModel.h"
#include "shell/HostPanels.h"
#include "shell/HostState.h"
#include "shell/MainTabBarModel.h"
#include "state/AppState.h"
#include "todo/DeleteTodoViewModel.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>

namespace {

const QString restrictedLearner = QStringLiteral("mei.chen@fjordline.example");

// Whether the browse strip offers the category.
bool stripOffers(BrowseCourseCategory category)
{
    BrowseCourseCategorySelecterModel strip;
    for (const auto &entry : strip.categories()->entries()) {
        if (entry.id.toString() == rawName(category))
            return true;
    }
    return false;
}

// Whether the host's alert, raised by the course view model on a copy link, asks to un-enrol (the
// learner may) rather than telling that the learner may not.
bool hostAlertAsksToUnenrol()
{
    HostState state(800);
    MainViewModel main;
    CourseDetailViewModel course(Course::sample());
    DeleteTodoViewModel deletes;
    HostPanels panels(state, main, course, deletes);
    AppState::shared().setFromCopyLink(true);
    course.setCurrentAlert(CurrentAlert::first);
    course.setIsAlertPresented(true);
    const bool presented = waitUntil([&] { return panels.alertPresented(); }, 5000);
    AppState::shared().setFromCopyLink(false);
    return presented && panels.alertContent() == HostPanels::UnenrolConfirmation;
}

bool copyLinkOffersAssigning()
{
    CopyLinkSheet sheet;
    for (const SheetRow &row : sheet.rows()) {
        if (row.id == QLatin1String("assignTodo"))
            return true;
    }
    return false;
}

// Every gate of the app that asks the permission list, as "may the learner": the gates themselves
// and the screens' own questions.
const QMap<QString, std::function<bool()>> &gates()
{
    static const QMap<QString, std::function<bool()>> all = [] {
        QMap<QString, std::function<bool()>> screens{
            {"standalone allowSnippet", &VelmoraStandalonePermission::allowSnippet},
            {"standalone allowBrowseILT", &VelmoraStandalonePermission::allowBrowseILT},
            {"standalone allowViewSnippet", &VelmoraStandalonePermission::allowViewSnippet},
            {"standalone allowBrowseEvents", &VelmoraStandalonePermission::allowBrowseEvents},
            {"standalone allowViewLearningPaths", &VelmoraStandalonePermission::allowViewLearningPaths},
            {"standalone allowViewBooks", &VelmoraStandalonePermission::allowViewBooks},
            {"standalone isMentor", &VelmoraStandalonePermission::isMentor},
            {"standalone addTodoPermissionOwn", &VelmoraStandalonePermission::addTodoPermissionOwn},
            {"standalone addTodoPermissionGroupOwn", &VelmoraStandalonePermission::addTodoPermissionGroupOwn},
            {"browse tab",
             [] {
                 return !MainTabBarModel::tapOutcome(MainTabBarItem::browse, MainTabBarItem::mytodos,
                                                     Auth::user())
                             .showAlert;
             }},
            {"profile picture",
             [] {
                 return CourseListNavigationBarModel::profileTap(AppType::velmoraDemo, Auth::user()) ==
                        CourseListNavigationBarModel::ProfileTap::navigate;
             }},
            {"account switcher's profile",
             [] {
                 SwitchAccountViewModel switcher;
                 switcher.viewProfile();
                 return switcher.navigate() && !switcher.showAlert();
             }},
            {"browse strip's courses", [] { return stripOffers(BrowseCourseCategory::courses); }},
            {"browse strip's instructor-led courses",
             [] { return stripOffers(BrowseCourseCategory::instructorLedCourses); }},
            {"browse strip's events", [] { return stripOffers(BrowseCourseCategory::events); }},
            {"copy link's assign row", &copyLinkOffersAssigning},
            {"host's un-enrol alert", &hostAlertAsksToUnenrol},
            {"enrolled course's un-enrol alert",
             [] {
                 return MyCourseDetailViewModel().alert() == MyCourseDetailViewModel::unenrolConfirmation;
             }},
            {"instructor-led course's un-enrol alert",
             [] { return ILTEnrolledDetailRules().alert() == MyCourseDetailViewModel::unenrolConfirmation; }},
        };
        for (const auto &[name, gate] : permissionGates())
            screens.insert(QString::fromLatin1(name), gate);
        return screens;
    }();
    return all;
}

} // namespace

// One permission answer: the seeded restricted role ("browse_courses_all" and "view_profile_own"
// only) signs in through the login route and every gate answers for it alike from the list it signed
// in with, and again once the host's fetch has moved the list out of the stored user into Perm.
class TestPermissionAnswers : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;
    ManualClock m_clock;
    SharedOverride<Clock> m_sharedClock{m_clock};
    HostResults m_results;
    SharedOverride<HostResults> m_sharedResults{m_results};

    // Fetches as the host does on its first appearance; true once the reply was stored.
    bool fetchAsTheHostDoes()
    {
        PermissionsViewModel model;
        QSignalSpy stored(&model, &PermissionsViewModel::permissionsStored);
        QSignalSpy failed(&model, &PermissionsViewModel::permissionsFailed);
        model.getPermissions();
        return waitUntil([&] { return stored.size() + failed.size() > 0; }, 20000) && stored.size() == 1 &&
               waitUntilRequestsEnd();
    }

private slots:
    void initTestCase()
    {
        Console::setSink([](const QString &) {});
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
        m_clock.setNow(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
    }

    void init()
    {
        QString error;
        QVERIFY2(m_app.beginTest(&error), qPrintable(error));
        Auth::setUser(std::nullopt);
        Perm::setPermission(std::nullopt);
    }

    void cleanup()
    {
        Auth::setUser(std::nullopt);
        Perm::setPermission(std::nullopt);
        m_app.endTest();
    }

    void everyGateAnswersTheRestrictedRoleAlike_data()
    {
        QTest::addColumn<QString>("gate");
        QTest::addColumn<bool>("allowed");
        const QStringList allowed{
            "allowBrowseCourses", "allowViewProfile",           "browse tab",
            "profile picture",    "account switcher's profile", "browse strip's courses"};
        for (auto it = gates().cbegin(); it != gates().cend(); ++it)
            QTest::newRow(qPrintable(it.key())) << it.key() << allowed.contains(it.key());
    }

    void everyGateAnswersTheRestrictedRoleAlike()
    {
        QFETCH(QString, gate);
        QFETCH(bool, allowed);
        const std::function<bool()> asks = gates().value(gate);
        QVERIFY(asks);

        QVERIFY(m_app.signInByLogin(restrictedLearner));
        QVERIFY(Auth::user()->permissions);
        QVERIFY(!Perm::permission());
        QCOMPARE(asks(), allowed);

        QVERIFY(fetchAsTheHostDoes());
        // The list has moved: the stored user holds none now, the fetched record holds the role's.
        QVERIFY(!Auth::user()->permissions);
        QCOMPARE(Perm::permission()->permissions,
                 std::optional<QStringList>(QStringList{"browse_courses_all", "view_profile_own"}));
        QCOMPARE(asks(), allowed);
    }
};

VELMORA_TEST_MAIN(TestPermissionAnswers)
#include "tst_PermissionAnswers.moc"
