#include "CountingRebuilder.h"
#include "DemoAppFixture.h"
#include "SimulatedCaptureGuard.h"
#include "TestMain.h"
#include "TestMetaTypes.h"

#include "base/Auth.h"
#include "base/RootRebuilder.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "base/ZvUserDefault.h"
#include "course/AllCoursesDetailViewModel.h"
#include "course/CourseBack.h"
#include "course/CourseScreenSamples.h"
#include "course/MyCourseDetailViewModel.h"
#include "course/ScreenCaptureProtection.h"
#include "course/SelfPacedMainViewModel.h"
#include "ilt/IltRoutes.h"
#include "shell/ScreenKinds.h"
#include "state/AppState.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

using State = CourseDetailViewModel::DetailState;
using Content = SelfPacedMainViewModel::Content;

CourseDetail detailWith(std::optional<bool> isEnrolled, std::optional<bool> isStudentEnrolled = std::nullopt)
{
    CourseDetail detail = CourseScreenSamples::detail(false, true);
    detail.isEnrolled = isEnrolled;
    detail.isStudentEnrolled = isStudentEnrolled;
    return detail;
}

// The detail state of a case (a ViewStateCase::Case): the detail for a success, a 500 for a failure.
State stateOf(int kind, const CourseDetail &detail, int statusCode)
{
    using C = ViewStateCase::Case;
    switch (C(kind)) {
    case C::success:
        return State::success(detail);
    case C::loadingMore:
        return State::loadingMore(detail);
    case C::failure:
        return State::failure(ServiceError::serverError(AnyError(), QStringLiteral("Internal Server Error")));
    case C::noData:
        return State::noData(QStringLiteral("No Data Found"));
    case C::failureWithStatusCode:
        return State::failureWithStatusCode(statusCode);
    case C::loading:
        break;
    }
    return State();
}

bool stored(const QString &key)
{
    return ZvUserDefault<bool>(false, key).wrappedValue();
}

} // namespace

// The rules of the self-paced course entry and of the course before and after enrolment: what the entry
// shows for each state, when the enrol button shows, how it looks and what a tap sends, the back
// control, the enrolled view's alert, and the capture protector's states.
class TestCourseEntryRules : public QObject {
    Q_OBJECT

    DemoAppFixture m_app;

    // A detail view model holding `detail` as if it had loaded.
    static std::unique_ptr<CourseDetailViewModel> holding(const CourseDetail &detail)
    {
        auto viewModel = std::make_unique<CourseDetailViewModel>();
        viewModel->showForPreview(State::success(detail));
        return viewModel;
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
        AppState::shared().setCourse(std::nullopt);
        AppState::shared().setFromPush(std::nullopt);
        AppState::shared().setFromCopyLink(false);
    }

    void cleanup() { m_app.endTest(); }

    // The entry's content by the detail's state and `isEnrolled`; every status code has a page.
    void entryContent_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("statusCode");
        QTest::addColumn<std::optional<bool>>("isEnrolled");
        QTest::addColumn<std::optional<bool>>("isStudentEnrolled");
        QTest::addColumn<int>("content");
        using C = ViewStateCase::Case;
        const std::optional<bool> absent;
        QTest::newRow("loading") << int(C::loading) << 0 << absent << absent << int(Content::loading);
        QTest::newRow("enrolled") << int(C::success) << 0 << std::optional(true) << absent
                                  << int(Content::enrolled);
        QTest::newRow("enrolled, more loading")
            << int(C::loadingMore) << 0 << std::optional(true) << absent << int(Content::enrolled);
        QTest::newRow("not enrolled")
            << int(C::success) << 0 << std::optional(false) << absent << int(Content::notEnrolled);
        QTest::newRow("isEnrolled absent, student flag true")
            << int(C::success) << 0 << absent << std::optional(true) << int(Content::notEnrolled);
        QTest::newRow("not enrolled, more loading")
            << int(C::loadingMore) << 0 << std::optional(false) << absent << int(Content::notEnrolled);
        QTest::newRow("failure (a 500)") << int(C::failure) << 0 << absent << absent << int(Content::failure);
        QTest::newRow("no data") << int(C::noData) << 0 << absent << absent << int(Content::noData);
        QTest::newRow("404 restricted")
            << int(C::failureWithStatusCode) << 404 << absent << absent << int(Content::restricted);
        QTest::newRow("400 archived")
            << int(C::failureWithStatusCode) << 400 << absent << absent << int(Content::archived);
        QTest::newRow("410 not found")
            << int(C::failureWithStatusCode) << 410 << absent << absent << int(Content::deleted);
        QTest::newRow("422 any other code")
            << int(C::failureWithStatusCode) << 422 << absent << absent << int(Content::deleted);
    }

    void entryContent()
    {
        QFETCH(int, kind);
        QFETCH(int, statusCode);
        QFETCH(std::optional<bool>, isEnrolled);
        QFETCH(std::optional<bool>, isStudentEnrolled);
        QFETCH(int, content);
        const State state = stateOf(kind, detailWith(isEnrolled, isStudentEnrolled), statusCode);
        QCOMPARE(int(SelfPacedMainViewModel::contentFor(state)), content);

        // The entry follows its view model's state.
        SelfPacedMainViewModel entry;
        entry.viewModel()->showForPreview(state);
        QCOMPARE(int(entry.content()), content);
    }

    // An opener that did not know the kind (a search hit) has an instructor-led detail hand the entry
    // over to the instructor-led entry on the same course; a self-paced detail, any other state, or an
    // opener that knew the kind keeps the entry's own content.
    void anInstructorLedDetailHandsOverWhenAsked_data()
    {
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("instructorLed");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("handsOver");
        using C = ViewStateCase::Case;
        QTest::newRow("asked, instructor-led") << true << true << int(C::success) << true;
        QTest::newRow("asked, instructor-led, more loading") << true << true << int(C::loadingMore) << true;
        QTest::newRow("asked, self-paced") << true << false << int(C::success) << false;
        QTest::newRow("asked, a failure") << true << true << int(C::failure) << false;
        QTest::newRow("asked, a status code") << true << true << int(C::failureWithStatusCode) << false;
        QTest::newRow("asked, loading") << true << true << int(C::loading) << false;
        QTest::newRow("not asked, instructor-led") << false << true << int(C::success) << false;
    }

    void anInstructorLedDetailHandsOverWhenAsked()
    {
        QFETCH(bool, asked);
        QFETCH(bool, instructorLed);
        QFETCH(int, kind);
        QFETCH(bool, handsOver);
        using C = ViewStateCase::Case;
        CourseDetail detail = detailWith(false);
        detail.id = 112;
        detail.name = QStringLiteral("Cold chain masterclass");
        detail.type = instructorLed ? CourseType::instructorLed : CourseType::selfPaced;
        const State state = stateOf(kind, detail, 404);
        const std::optional<ScreenOpen> open = SelfPacedMainViewModel::handOverFor(state, asked);
        QCOMPARE(open.has_value(), handsOver);

        SelfPacedMainViewModel entry;
        entry.setHandsOverByKind(asked);
        entry.viewModel()->showForPreview(state);
        QCOMPARE(entry.content() == Content::instructorLed, handsOver);
        if (!handsOver) {
            QCOMPARE(entry.handOverKind(), -1);
            return;
        }
        // The instructor-led entry on the course known by its id and name, as the course lists open it.
        QCOMPARE(entry.handOverKind(), int(ScreenKind::iltMain));
        const ILTCourses course =
            entry.handOverArguments().value(IltRoutes::EntryName::course).value<ILTCourses>();
        QCOMPARE(course.id, qint64(112));
        QCOMPARE(course.name, std::optional<QString>(QStringLiteral("Cold chain masterclass")));
        // Handed over for good: a later state changes nothing, and an appearance asks nothing.
        entry.viewModel()->showForPreview(State::loading());
        QCOMPARE(entry.content(), Content::instructorLed);
        entry.appeared();
        entry.retry();
        QCOMPARE(entry.viewModel()->viewState().kind(), C::loading);
    }

    // The failure page names the connection as the reason only when no answer came at all.
    void failurePageNamesTheConnection_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("noConnection");
        QTest::newRow("no answer") << 0 << true;
        QTest::newRow("a server error") << 1 << false;
        QTest::newRow("a status page") << 2 << false;
        QTest::newRow("the course") << 3 << false;
    }

    void failurePageNamesTheConnection()
    {
        QFETCH(int, row);
        QFETCH(bool, noConnection);
        const State states[] = {
            State::failure(ServiceError::noInternetConnection(AnyError(), QString())),
            State::failure(ServiceError::serverError(AnyError(), QStringLiteral("Internal Server Error"))),
            State::failureWithStatusCode(404), State::success(detailWith(false))};
        const State &state = states[row];
        QCOMPARE(SelfPacedMainViewModel::isNoConnection(state), noConnection);
        SelfPacedMainViewModel entry;
        QSignalSpy changed(&entry, &SelfPacedMainViewModel::contentChanged);
        entry.viewModel()->showForPreview(state);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(entry.failureIsNoConnection(), noConnection);
    }

    // The view model is made once; each appearance asks for the same course again, and the content
    // follows the replies in place.
    void entryReloadsOnEachAppearance()
    {
        QVERIFY(m_app.signInLearner());
        SelfPacedMainViewModel entry;
        CourseDetailViewModel *const viewModel = entry.viewModel();
        Course course = Course::sample();
        course.id = 116;
        entry.setSelfPacedCourse(QVariant::fromValue(course));
        QCOMPARE(entry.content(), Content::loading);

        entry.appeared();
        QTRY_COMPARE_WITH_TIMEOUT(entry.content(), Content::notEnrolled, 20000);
        entry.appeared();
        QTRY_COMPARE_WITH_TIMEOUT(m_app.server.requestsTo(QStringLiteral("getCourseDetail")).size(), 2,
                                  20000);
        QCOMPARE(entry.viewModel(), viewModel);
        for (const LoggedRequest &request : m_app.server.requestsTo(QStringLiteral("getCourseDetail")))
            QVERIFY2(request.path.endsWith(QStringLiteral("/courses/116")), qPrintable(request.path));
    }

    // A course that cannot be named (the sample, id -1) asks nothing and shows the deleted page.
    void entryWithoutCourseShowsDeletedPage()
    {
        SelfPacedMainViewModel entry;
        entry.setSelfPacedCourse(QVariant());
        entry.appeared();
        QCOMPARE(entry.content(), Content::deleted);
        QCOMPARE(entry.statusCode(), 410);
        QVERIFY(m_app.server.requests().isEmpty());
    }

    // The enrol button shows for `showEnroll` and a detail without `status`; its colours follow
    // `isAvailable`.
    void enrollButton_data()
    {
        QTest::addColumn<bool>("showEnroll");
        QTest::addColumn<std::optional<qint64>>("status");
        QTest::addColumn<bool>("isAvailable");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("background");
        const std::optional<qint64> none;
        QTest::newRow("available") << true << none << true << true << "neutralsBase0"
                                   << "primary";
        QTest::newRow("unavailable") << true << none << false << true << "neutrals500"
                                     << "neutrals200";
        QTest::newRow("with a status") << true << std::optional<qint64>(1) << true << false << "neutralsBase0"
                                       << "primary";
        QTest::newRow("status 0 is still a status")
            << true << std::optional<qint64>(0) << false << false << "neutrals500"
            << "neutrals200";
        QTest::newRow("showEnroll false") << false << none << true << false << "neutralsBase0"
                                          << "primary";
    }

    void enrollButton()
    {
        QFETCH(bool, showEnroll);
        QFETCH(std::optional<qint64>, status);
        QFETCH(bool, isAvailable);
        QFETCH(bool, shown);
        QFETCH(QString, text);
        QFETCH(QString, background);
        CourseDetail detail = CourseScreenSamples::detail(false, isAvailable);
        detail.status = status;
        const auto viewModel = holding(detail);
        viewModel->setShowEnroll(showEnroll);
        AllCoursesDetailViewModel rules;
        rules.setViewModel(viewModel.get());
        QCOMPARE(rules.showsEnrollButton(), shown);
        QCOMPARE(rules.enrollTextColor(), text);
        QCOMPARE(rules.enrollBackgroundColor(), background);
        // Nothing loaded yet: no button.
        QVERIFY(!AllCoursesDetailViewModel::showsEnrollButton(true, std::nullopt));
    }

    // A tap enrols only an available course, and only when the stored list (if any) grants it;
    // otherwise the enrolment-disabled toast and no request.
    void enrollTap_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<std::optional<QStringList>>("permissions");
        QTest::addColumn<bool>("isAvailable");
        QTest::addColumn<bool>("sends");
        const QStringList granted{QStringLiteral("browse_courses_all"),
                                  QStringLiteral("self_enroll_courses")};
        const QStringList lacking{QStringLiteral("browse_courses_all")};
        QTest::newRow("granted, available") << true << std::optional(granted) << true << true;
        QTest::newRow("granted, unavailable") << true << std::optional(granted) << false << false;
        QTest::newRow("lacking, available") << true << std::optional(lacking) << true << false;
        QTest::newRow("empty list, available") << true << std::optional(QStringList()) << true << false;
        QTest::newRow("no list, available") << true << std::optional<QStringList>() << true << true;
        QTest::newRow("no list, unavailable") << true << std::optional<QStringList>() << false << false;
    }

    void enrollTap()
    {
        QFETCH(bool, signedIn);
        QFETCH(std::optional<QStringList>, permissions);
        QFETCH(bool, isAvailable);
        QFETCH(bool, sends);
        User learner = DemoAppFixture::learner();
        learner.permissions = permissions;
        if (signedIn)
            QVERIFY(m_app.signInLearner(learner));
        CourseDetail detail = CourseScreenSamples::detail(false, isAvailable);
        detail.id = 116;
        const auto viewModel = holding(detail);
        AllCoursesDetailViewModel rules;
        rules.setViewModel(viewModel.get());

        rules.enrollTapped();
        QCOMPARE(viewModel->isDisabledEnrollToast(), !sends);
        if (sends) {
            QTRY_COMPARE_WITH_TIMEOUT(m_app.server.requestsTo(QStringLiteral("selfEnroll")).size(), 1, 20000);
            QTRY_VERIFY_WITH_TIMEOUT(!viewModel->isLoading(), 20000);
        } else {
            QVERIFY(!viewModel->isLoading());
            QVERIFY(m_app.server.requestsTo(QStringLiteral("selfEnroll")).isEmpty());
            // The toast went: the flag is lowered.
            rules.disabledEnrollToastDismissed();
            QVERIFY(!viewModel->isDisabledEnrollToast());
        }
    }

    // After a successful self-enrolment the detail loads again; a false signal changes nothing.
    void enrolmentReloads()
    {
        const auto viewModel = holding(CourseScreenSamples::detail(false, true));
        AllCoursesDetailViewModel rules;
        rules.setViewModel(viewModel.get());
        QVERIFY(m_app.signInLearner());
        emit viewModel->passSelfPacedEnrolled(false);
        QTest::qWait(0);
        QVERIFY(m_app.server.requestsTo(QStringLiteral("getCourseDetail")).isEmpty());
        emit viewModel->passSelfPacedEnrolled(true);
        QTRY_COMPARE_WITH_TIMEOUT(m_app.server.requestsTo(QStringLiteral("getCourseDetail")).size(), 1,
                                  20000);
        QVERIFY(m_app.server.requestsTo(QStringLiteral("getCourseDetail"))
                    .first()
                    .path.endsWith(QStringLiteral("/4101")));
    }

    // Shown: `fromMyCourse` false. The alert's message follows `permissionBasedAlert`; its button closes it.
    void shownAndAlert()
    {
        const auto viewModel = holding(CourseScreenSamples::detail(false, true));
        viewModel->setFromMyCourse(true);
        AllCoursesDetailViewModel rules;
        rules.setViewModel(viewModel.get());
        rules.shown();
        QVERIFY(!viewModel->fromMyCourse());
        QCOMPARE(rules.alertMessageKey(), QStringLiteral("EnrolledToTheCourse"));
        viewModel->setPermissionBasedAlert(PermissionBasedAlert::blockSelfEnroll);
        QCOMPARE(rules.alertMessageKey(), QStringLiteral("noPermissionMessage"));
        viewModel->setIsAlertPresented(true);
        rules.alertButtonTapped();
        QVERIFY(!viewModel->isAlertPresented());
        viewModel->setShowContentLockToast(true);
        rules.contentLockToastDismissed();
        QVERIFY(!viewModel->showContentLockToast());
    }

    // Back: the course list does not reload; a course from an assignment or reminder push or from a
    // copy link rebuilds the root (skipping the splash) with the target and the link mark cleared;
    // without a root to rebuild the screen only closes. The screen closes in every case.
    void back_data()
    {
        QTest::addColumn<std::optional<QString>>("fromPush");
        QTest::addColumn<bool>("fromCopyLink");
        QTest::addColumn<bool>("withRoot");
        QTest::addColumn<bool>("rebuilt");
        const std::optional<QString> none;
        QTest::newRow("from the feed") << none << false << true << false;
        QTest::newRow("other push") << std::optional<QString>(QStringLiteral("announcement")) << false << true
                                    << false;
        QTest::newRow("course_assigned")
            << std::optional<QString>(QStringLiteral("course_assigned")) << false << true << true;
        QTest::newRow("nudge_course_reminder")
            << std::optional<QString>(QStringLiteral("nudge_course_reminder")) << false << true << true;
        QTest::newRow("copy link") << none << true << true << true;
        QTest::newRow("copy link, no root") << none << true << false << false;
    }

    void back()
    {
        QFETCH(std::optional<QString>, fromPush);
        QFETCH(bool, fromCopyLink);
        QFETCH(bool, withRoot);
        QFETCH(bool, rebuilt);
        AppState &state = AppState::shared();
        Course course = Course::sample();
        course.id = 116;
        // Both course screens share the back control.
        for (int screen = 0; screen < 2; ++screen) {
            m_app.endTest();
            QString error;
            QVERIFY2(m_app.beginTest(&error), qPrintable(error));
            state.setCourse(course);
            state.setFromPush(fromPush);
            state.setFromCopyLink(fromCopyLink);
            std::optional<InstalledCountingRebuilder> rebuilder;
            if (withRoot)
                rebuilder.emplace();
            AllCoursesDetailViewModel before;
            MyCourseDetailViewModel enrolled;
            QSignalSpy dismissed(screen == 0 ? static_cast<QObject *>(&before) : &enrolled,
                                 SIGNAL(dismissRequested()));
            if (screen == 0)
                before.backTapped();
            else
                enrolled.backTapped();
            QCOMPARE(dismissed.size(), 1);
            QVERIFY(stored(StoredKeys::disableCourseListReload()));
            QCOMPARE(stored(QStringLiteral("disableSplash")), rebuilt);
            QCOMPARE(rebuilder ? rebuilder->rebuilds : 0, rebuilt ? 1 : 0);
            QCOMPARE(state.course().has_value(), !rebuilt);
            QCOMPARE(state.fromPush(), rebuilt ? std::nullopt : fromPush);
            QCOMPARE(state.fromCopyLink(), rebuilt ? false : fromCopyLink);
        }
    }

    // The enrolled view's alert: `first` asks (or refuses for a list without the permission),
    // `second` tells, `third` gives the share's result.
    void enrolledAlert_data()
    {
        QTest::addColumn<int>("currentAlert");
        QTest::addColumn<std::optional<QStringList>>("permissions");
        QTest::addColumn<int>("shareAlert");
        QTest::addColumn<int>("alert");
        QTest::addColumn<QString>("message");
        const auto granted = std::optional(QStringList{QStringLiteral("self_enroll_courses")});
        const auto lacking = std::optional(QStringList{QStringLiteral("browse_courses_all")});
        const std::optional<QStringList> absent;
        using A = MyCourseDetailViewModel;
        const int ok = int(ProfileKinds::ShareAlert::success);
        const int failed = int(ProfileKinds::ShareAlert::failed);
        QTest::newRow("first, granted")
            << int(CurrentAlert::first) << granted << ok << int(A::unenrolConfirmation)
            << "areYouSureYouWantToUnenrollFromThisCourse";
        QTest::newRow("first, no list")
            << int(CurrentAlert::first) << absent << ok << int(A::unenrolConfirmation)
            << "areYouSureYouWantToUnenrollFromThisCourse";
        QTest::newRow("first, lacking")
            << int(CurrentAlert::first) << lacking << ok << int(A::noPermission) << "noPermissionMessage";
        QTest::newRow("first, empty list") << int(CurrentAlert::first) << std::optional(QStringList()) << ok
                                           << int(A::noPermission) << "noPermissionMessage";
        QTest::newRow("second") << int(CurrentAlert::second) << lacking << ok << int(A::unenrolled)
                                << "unenrolledFromThisCourse";
        QTest::newRow("third, shared") << int(CurrentAlert::third) << absent << ok << int(A::shareSucceeded)
                                       << "linkedInShareSuccessMessage";
        QTest::newRow("third, failed") << int(CurrentAlert::third) << absent << failed << int(A::shareFailed)
                                       << "linkedInShareFailureMessage";
    }

    void enrolledAlert()
    {
        QFETCH(int, currentAlert);
        QFETCH(std::optional<QStringList>, permissions);
        QFETCH(int, shareAlert);
        QFETCH(int, alert);
        QFETCH(QString, message);
        QCOMPARE(int(MyCourseDetailViewModel::alertFor(CurrentAlert(currentAlert), permissions,
                                                       ProfileKinds::ShareAlert(shareAlert))),
                 alert);
        User learner = DemoAppFixture::learner();
        learner.permissions = permissions;
        QVERIFY(m_app.signInLearner(learner));
        const auto viewModel = holding(CourseScreenSamples::detail(true, true));
        viewModel->setCurrentAlert(CurrentAlert(currentAlert));
        MyCourseDetailViewModel rules;
        rules.setViewModel(viewModel.get());
        if (shareAlert == int(ProfileKinds::ShareAlert::success)) {
            QCOMPARE(int(rules.alert()), alert);
            QCOMPARE(rules.alertMessageKey(), message);
            QCOMPARE(rules.alertAsks(), alert == int(MyCourseDetailViewModel::unenrolConfirmation));
        }
    }

    // "yes" of the confirmation leaves the course; "no" only closes.
    void unenrolConfirmation()
    {
        QVERIFY(m_app.signInLearner());
        // A course the demo learner joined on their own.
        CourseDetail joined = CourseScreenSamples::detail(true, true);
        joined.id = 101;
        const auto viewModel = holding(joined);
        MyCourseDetailViewModel rules;
        rules.setViewModel(viewModel.get());
        viewModel->setCurrentAlert(CurrentAlert::first);
        viewModel->setIsAlertPresented(true);
        rules.alertDismissed();
        QVERIFY(!viewModel->isAlertPresented());
        QVERIFY(m_app.server.requestsTo(QStringLiteral("unEnroll")).isEmpty());
        viewModel->setIsAlertPresented(true);
        rules.alertConfirmed();
        QTRY_COMPARE_WITH_TIMEOUT(m_app.server.requestsTo(QStringLiteral("unEnroll")).size(), 1, 20000);
        QVERIFY(m_app.server.requestsTo(QStringLiteral("unEnroll"))
                    .first()
                    .path.endsWith(QStringLiteral("/101")));
        QTRY_VERIFY_WITH_TIMEOUT(viewModel->isAlertPresented(), 20000);
        QCOMPARE(rules.alert(), MyCourseDetailViewModel::unenrolled);
        // Closing the un-enrolled notice loads the detail again.
        QVERIFY(m_app.server.requestsTo(QStringLiteral("getCourseDetail")).isEmpty());
        rules.alertDismissed();
        QVERIFY(!viewModel->isAlertPresented());
        QTRY_COMPARE_WITH_TIMEOUT(m_app.server.requestsTo(QStringLiteral("getCourseDetail")).size(), 1,
                                  20000);
    }

    // The tabs of an enrolled self-paced course, in order; a tab choice is the view model's.
    void enrolledTabs()
    {
        const auto viewModel = holding(CourseScreenSamples::detail(true, true));
        MyCourseDetailViewModel rules;
        rules.setViewModel(viewModel.get());
        QCOMPARE(rules.tabs(), (QStringList{"learn", "about", "myAchievements"}));
        QCOMPARE(rules.tabTitles().size(), 3);
        QVERIFY(rules.seeInfo());
        QCOMPARE(rules.selectedTabIndex(), 0);
        rules.selectTab(2);
        QCOMPARE(viewModel->selectedMyCourseDetailCategory(), MyCourseDetailCategory::myAchievements);
        QCOMPARE(rules.selectedTabIndex(), 2);
        rules.selectTab(3);
        QCOMPARE(rules.selectedTabIndex(), 2);
    }

    // The protector: the cover while captured, the recording alert once per capture period (and again
    // for a new protector), the screenshot alert after every screenshot.
    void captureProtection()
    {
        SimulatedCaptureGuard guard;
        const int poll = 10;
        guard.setRecording(true);
        ScreenCaptureProtection protection(&guard, poll);
        QCOMPARE(protection.recordingOverlayText(), QStringLiteral("RECORDING ACTIVE\nContent Hidden"));
        QCOMPARE(protection.recordingOverlayText().size(), 31);

        // Shown while recording: cover and one alert.
        protection.shown();
        QVERIFY(protection.isRecording());
        QVERIFY(protection.showRecordingAlert());
        protection.setShowRecordingAlert(false);
        // Covered by another screen and shown again during the same recording: no second alert.
        protection.hidden();
        protection.shown();
        QVERIFY(protection.isRecording());
        QVERIFY(!protection.showRecordingAlert());
        // A screenshot during the recording: its alert as well; the cover stays.
        guard.takeScreenshot();
        QVERIFY(protection.showScreenshotAlert());
        QVERIFY(protection.isRecording());
        protection.setShowScreenshotAlert(false);

        // The recording stops: the cover goes without an alert.
        guard.setRecording(false);
        QTRY_VERIFY(!protection.isRecording());
        QVERIFY(!protection.showRecordingAlert());
        QVERIFY(!protection.recordingAlertShownThisSession());
        // It starts again while shown: cover and the alert again.
        guard.setRecording(true);
        QTRY_VERIFY(protection.isRecording());
        QVERIFY(protection.showRecordingAlert());

        // A new protector during the same recording announces it again.
        ScreenCaptureProtection another(&guard, poll);
        another.shown();
        QVERIFY(another.isRecording());
        QVERIFY(another.showRecordingAlert());
    }

    // Without any capture, only screenshots raise an alert, one per screenshot.
    void screenshotsWithoutCapture()
    {
        SimulatedCaptureGuard guard;
        ScreenCaptureProtection protection(&guard, 10);
        protection.shown();
        QVERIFY(!protection.isRecording());
        QSignalSpy raised(&protection, &ScreenCaptureProtection::showScreenshotAlertChanged);
        guard.takeScreenshot();
        QVERIFY(protection.showScreenshotAlert());
        protection.setShowScreenshotAlert(false);
        guard.takeScreenshot();
        QVERIFY(protection.showScreenshotAlert());
        QCOMPARE(raised.size(), 3);
        QVERIFY(!protection.showRecordingAlert());
        // Gone from the screen: screenshots are no longer watched.
        protection.setShowScreenshotAlert(false);
        protection.hidden();
        guard.takeScreenshot();
        QVERIFY(!protection.showScreenshotAlert());
    }
};

VELMORA_TEST_GUILESS_MAIN(TestCourseEntryRules)
#include "tst_CourseEntryRules.moc"
