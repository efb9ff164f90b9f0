// The rules of the enrolled detail of an instructor-led course, as tables: the page placed for each
// selected tab, the alert by the current alert, the permission list and the share's result, the
// appearance steps (the enrolled toast's clear on the clock, the feedback flags and the form a link
// opens once), and the back control and the step after an un-enrolment by how the course was reached.

#include "CountingRebuilder.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "base/Auth.h"
#include "base/Clock.h"
#include "base/RootRebuilder.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "base/User.h"
#include "course/CourseDetailViewModel.h"
#include "course/DocumentViewModel.h"
#include "feedback/CourseFeedbackEntry.h"
#include "ilt/ILTEnrolledDetailRules.h"
#include "state/AppState.h"

#include <QSignalSpy>
#include <QtTest>

Q_DECLARE_METATYPE(MyCourseDetailCategory)
Q_DECLARE_METATYPE(CurrentAlert)
Q_DECLARE_METATYPE(ProfileKinds::ShareAlert)

namespace {

// The permission lists a stored user may have, and no stored user at all.
enum class StoredPermissions { with, lacking, empty, absentList, noUser };

void storeLearnerWith(StoredPermissions permissions)
{
    if (permissions == StoredPermissions::noUser) {
        Auth::setUser(std::nullopt);
        return;
    }
    User learner;
    learner.email = QStringLiteral("jonas.berg@fjordline.example");
    switch (permissions) {
    case StoredPermissions::with:
        learner.permissions =
            QStringList{QStringLiteral("view_trainings"), QStringLiteral("self_enroll_courses")};
        break;
    case StoredPermissions::lacking:
        learner.permissions = QStringList{QStringLiteral("view_trainings")};
        break;
    case StoredPermissions::empty:
        learner.permissions = QStringList{};
        break;
    default:
        learner.permissions = std::nullopt;
        break;
    }
    Auth::setUser(learner);
}

std::optional<QString> pushKind(const char *value)
{
    return value ? std::optional<QString>(QString::fromUtf8(value)) : std::nullopt;
}

CourseDetail enrolledClassDetail(bool hasFeedback, bool submitted)
{
    CourseDetail detail = CourseDetail::sample();
    detail.id = 159;
    detail.name = QStringLiteral("Field class 6: pallet handling");
    detail.hasFeedback = hasFeedback;
    detail.hasFeedbackBeenSubmitted = submitted;
    return detail;
}

} // namespace

Q_DECLARE_METATYPE(StoredPermissions)

class tst_ILTEnrolledDetail : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        Auth::setUser(std::nullopt);
        AppState &state = AppState::shared();
        state.setFromPush(std::nullopt);
        state.setFromCopyLink(false);
        state.setIltCourses(std::nullopt);
        state.setCourse(std::nullopt);
    }

    // The selected page lies in place; the ones before it a width to the left, the ones after it a
    // width to the right, whichever tab is selected.
    void pagePlacedForEachTab_data()
    {
        QTest::addColumn<MyCourseDetailCategory>("selected");
        QTest::addColumn<QVariantList>("offsets");
        QTest::newRow("learn") << MyCourseDetailCategory::learn << QVariantList{0, 1, 1, 1};
        QTest::newRow("about") << MyCourseDetailCategory::about << QVariantList{-1, 0, 1, 1};
        QTest::newRow("instructors") << MyCourseDetailCategory::instructors << QVariantList{-1, -1, 0, 1};
        QTest::newRow("achievements")
            << MyCourseDetailCategory::myAchievements << QVariantList{-1, -1, -1, 0};
    }
    void pagePlacedForEachTab()
    {
        QFETCH(MyCourseDetailCategory, selected);
        QFETCH(QVariantList, offsets);
        CourseDetailViewModel viewModel(Course::sample());
        ILTEnrolledDetailRules rules;
        rules.setViewModel(&viewModel);
        QSignalSpy moved(&rules, &ILTEnrolledDetailRules::selectedTabChanged);
        viewModel.setSelectedMyCourseDetailCategory(selected);
        QCOMPARE(rules.pageOffsets(), offsets);
        QCOMPARE(rules.selectedTabIndex(), int(ILTEnrolledDetailRules::tabs().indexOf(selected)));
        QCOMPARE(rules.categories()->currentIndex(), rules.selectedTabIndex());
        if (selected != MyCourseDetailCategory::learn)
            QVERIFY(!moved.isEmpty());
    }

    // Four tabs, in order; Left and Right move the selection and stop at the ends; the strip's choice
    // reaches the view model.
    void tabsMoveByKeysAndTaps()
    {
        CourseDetailViewModel viewModel(Course::sample());
        ILTEnrolledDetailRules rules;
        rules.setViewModel(&viewModel);
        QCOMPARE(rules.categories()->rowCount(), 4);
        rules.moveTab(-1);
        QCOMPARE(viewModel.selectedMyCourseDetailCategory(), MyCourseDetailCategory::learn);
        rules.moveTab(1);
        QCOMPARE(viewModel.selectedMyCourseDetailCategory(), MyCourseDetailCategory::about);
        rules.moveTab(1);
        rules.moveTab(1);
        rules.moveTab(1);
        QCOMPARE(viewModel.selectedMyCourseDetailCategory(), MyCourseDetailCategory::myAchievements);
        rules.categories()->setCurrentIndex(2);
        QCOMPARE(viewModel.selectedMyCourseDetailCategory(), MyCourseDetailCategory::instructors);
    }

    // The alert by `currentAlert`: the un-enrol question is refused only by a stored list without the
    // permission (an empty list lacks it too); no user or no list asks. The share's result picks the
    // third alert's text, which the screen's document view model now gives.
    void alertByCurrentAlert_data()
    {
        QTest::addColumn<CurrentAlert>("current");
        QTest::addColumn<StoredPermissions>("permissions");
        QTest::addColumn<ProfileKinds::ShareAlert>("share");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("asks");
        using S = ProfileKinds::ShareAlert;
        const QString ask = QStringLiteral("areYouSureYouWantToUnenrollFromThisCourse");
        const QString refuse = QStringLiteral("noPermissionMessage");
        QTest::newRow("first, with") << CurrentAlert::first << StoredPermissions::with << S::success << ask
                                     << true;
        QTest::newRow("first, lacking")
            << CurrentAlert::first << StoredPermissions::lacking << S::success << refuse << false;
        QTest::newRow("first, empty")
            << CurrentAlert::first << StoredPermissions::empty << S::success << refuse << false;
        QTest::newRow("first, no list")
            << CurrentAlert::first << StoredPermissions::absentList << S::success << ask << true;
        QTest::newRow("first, no user")
            << CurrentAlert::first << StoredPermissions::noUser << S::success << ask << true;
        QTest::newRow("second") << CurrentAlert::second << StoredPermissions::lacking << S::success
                                << QStringLiteral("unenrolledFromThisCourse") << false;
        QTest::newRow("third, shared") << CurrentAlert::third << StoredPermissions::with << S::success
                                       << QStringLiteral("linkedInShareSuccessMessage") << false;
        QTest::newRow("third, failed") << CurrentAlert::third << StoredPermissions::with << S::failed
                                       << QStringLiteral("linkedInShareFailureMessage") << false;
    }
    void alertByCurrentAlert()
    {
        QFETCH(CurrentAlert, current);
        QFETCH(StoredPermissions, permissions);
        QFETCH(ProfileKinds::ShareAlert, share);
        QFETCH(QString, message);
        QFETCH(bool, asks);
        storeLearnerWith(permissions);
        CourseDetailViewModel viewModel(Course::sample());
        DocumentViewModel docVM;
        ILTEnrolledDetailRules rules;
        rules.setViewModel(&viewModel);
        rules.setDocVM(&docVM);
        QSignalSpy changed(&rules, &ILTEnrolledDetailRules::alertChanged);
        docVM.setShareAlert(share);
        viewModel.setCurrentAlert(current);
        viewModel.setIsAlertPresented(true);
        QCOMPARE(rules.alertMessageKey(), message);
        QCOMPARE(rules.alertAsks(), asks);
        QCOMPARE(rules.alertTitleKey(), asks ? QStringLiteral("unenrollCourse") : QString());
        QVERIFY(!changed.isEmpty());
    }

    // The refusal and the notices close with their button and send nothing.
    void aRefusalSendsNothing()
    {
        storeLearnerWith(StoredPermissions::lacking);
        CourseDetailViewModel viewModel(Course::sample());
        ILTEnrolledDetailRules rules;
        rules.setViewModel(&viewModel);
        rules.setCourseDetails(QVariant::fromValue(enrolledClassDetail(false, false)));
        QSignalSpy closed(&rules, &ILTEnrolledDetailRules::dismissRequested);
        viewModel.setCurrentAlert(CurrentAlert::first);
        viewModel.setIsAlertPresented(true);
        rules.alertConfirmed();
        QVERIFY(!viewModel.isAlertPresented());
        QVERIFY(!viewModel.isLoadingEnroll());
        QCOMPARE(closed.count(), 0);
    }

    // Steps 2 and 3 on every appearance of a screen opened for feedback, the form at most once, on the
    // first appearance; the enrolled toast goes 2 s after each appearance that finds it shown, on the
    // app's clock, and a screen gone by then leaves it.
    void appearanceSteps_data()
    {
        QTest::addColumn<bool>("fromFeedBack");
        QTest::addColumn<bool>("hasFeedback");
        QTest::addColumn<bool>("submitted");
        QTest::addColumn<bool>("alreadyToast");
        QTest::addColumn<bool>("noFeedbackToast");
        QTest::addColumn<bool>("formPushed");
        QTest::newRow("feedback to give") << true << true << false << false << false << true;
        QTest::newRow("given already") << true << true << true << true << false << false;
        QTest::newRow("no form") << true << false << false << false << true << false;
        QTest::newRow("no form, given") << true << false << true << true << true << false;
        QTest::newRow("not from feedback") << false << true << false << false << false << false;
    }
    void appearanceSteps()
    {
        QFETCH(bool, fromFeedBack);
        QFETCH(bool, hasFeedback);
        QFETCH(bool, submitted);
        QFETCH(bool, alreadyToast);
        QFETCH(bool, noFeedbackToast);
        QFETCH(bool, formPushed);
        CourseDetailViewModel viewModel(Course::sample());
        viewModel.showForPreview(
            CourseDetailViewModel::DetailState::success(enrolledClassDetail(hasFeedback, submitted)));
        CourseFeedbackEntry entry;
        entry.setViewModel(&viewModel);
        entry.setIsFromFeedBack(fromFeedBack);
        QSignalSpy pushed(&entry, &CourseFeedbackEntry::showFeedBackChanged);

        entry.appeared();
        QCOMPARE(entry.feedbackAlredySubmittedToast(), alreadyToast);
        QCOMPARE(entry.noFeedBack(), noFeedbackToast);
        QCOMPARE(entry.showFeedBack(), formPushed);

        // Back from the form (or another screen): the toasts again, never the form.
        entry.formClosed();
        entry.setFeedbackAlredySubmittedToast(false);
        entry.setNoFeedBack(false);
        pushed.clear();
        entry.appeared();
        QCOMPARE(entry.feedbackAlredySubmittedToast(), alreadyToast);
        QCOMPARE(entry.noFeedBack(), noFeedbackToast);
        QVERIFY(!entry.showFeedBack());
        QVERIFY(pushed.isEmpty());
    }

    void enrolledToastEndsTwoSecondsAfterAnAppearance()
    {
        ManualClock clock;
        SharedOverride<Clock> installed(clock);
        CourseDetailViewModel viewModel(Course::sample());
        {
            ILTEnrolledDetailRules rules;
            rules.setViewModel(&viewModel);
            rules.appeared();
            QCOMPARE(clock.pendingTimers(), 0);
            viewModel.setShowEnrollToast(true);
            rules.appeared();
            clock.advance(ILTEnrolledDetailRules::enrolToastClearMs - 1);
            QVERIFY(viewModel.showEnrollToast());
            clock.advance(1);
            QVERIFY(!viewModel.showEnrollToast());

            // Raised again and the screen goes before the time is up: the timer goes with it.
            viewModel.setShowEnrollToast(true);
            rules.appeared();
        }
        clock.advance(ILTEnrolledDetailRules::enrolToastClearMs);
        QVERIFY(viewModel.showEnrollToast());
    }

    // Back: the course list does not reload; after a course-assignment or reminder push or a copied
    // link the root is rebuilt with the pending course, push, instructor-led course and copy-link mark
    // cleared and the splash skipped; otherwise the screen only closes, the marks kept; the pages go
    // before the screen closes. After an un-enrolment the notice's button leaves the same way, but
    // only a course-assignment push rebuilds the root, and the lists are told the login changed.
    void leavingByArrival_data()
    {
        QTest::addColumn<bool>("unenrolled");
        QTest::addColumn<std::optional<QString>>("fromPush");
        QTest::addColumn<bool>("fromCopyLink");
        QTest::addColumn<bool>("rebuilds");
        QTest::newRow("back, plain") << false << pushKind(nullptr) << false << false;
        QTest::newRow("back, course assigned") << false << pushKind("course_assigned") << false << true;
        QTest::newRow("back, reminder") << false << pushKind("nudge_course_reminder") << false << true;
        QTest::newRow("back, copy link") << false << pushKind(nullptr) << true << true;
        QTest::newRow("back, copy link and push") << false << pushKind("course_assigned") << true << true;
        QTest::newRow("back, another push") << false << pushKind("announcement") << false << false;
        QTest::newRow("left, plain") << true << pushKind(nullptr) << false << false;
        QTest::newRow("left, course assigned") << true << pushKind("course_assigned") << false << true;
        QTest::newRow("left, reminder") << true << pushKind("nudge_course_reminder") << false << false;
        QTest::newRow("left, copy link") << true << pushKind(nullptr) << true << false;
    }
    void leavingByArrival()
    {
        QFETCH(bool, unenrolled);
        QFETCH(std::optional<QString>, fromPush);
        QFETCH(bool, fromCopyLink);
        QFETCH(bool, rebuilds);
        SettingsStore &settings = SettingsStore::standard();
        settings.remove(StoredKeys::disableSplash());
        settings.remove(StoredKeys::disableCourseListReload());
        CountingRebuilder rebuilder;
        SharedOverride<RootRebuilder> installed(rebuilder);
        AppState &state = AppState::shared();
        state.setFromPush(fromPush);
        state.setFromCopyLink(fromCopyLink);
        state.setIltCourses(ILTCourses::placeholder(159));
        const bool loginChanged = state.loginChanged();
        CourseDetailViewModel viewModel(Course::sample());
        ILTEnrolledDetailRules rules;
        rules.setViewModel(&viewModel);
        QVERIFY(rules.seeInfo());
        bool pagesWentFirst = false;
        connect(&rules, &ILTEnrolledDetailRules::dismissRequested, this,
                [&] { pagesWentFirst = !rules.seeInfo(); });
        QSignalSpy closed(&rules, &ILTEnrolledDetailRules::dismissRequested);
        if (unenrolled) {
            viewModel.setCurrentAlert(CurrentAlert::second);
            viewModel.setIsAlertPresented(true);
            rules.alertDismissed();
            QVERIFY(!viewModel.isAlertPresented());
        } else {
            rules.back();
        }
        QCOMPARE(closed.count(), 1);
        QCOMPARE(pagesWentFirst, !unenrolled);
        QCOMPARE(state.loginChanged(), unenrolled ? !loginChanged : loginChanged);
        QCOMPARE(rebuilder.rebuilds, rebuilds ? 1 : 0);
        QCOMPARE(state.fromPush(), rebuilds ? std::nullopt : fromPush);
        QCOMPARE(state.fromCopyLink(), rebuilds ? false : fromCopyLink);
        // The pending instructor-led course goes with a rebuild after the back control.
        QCOMPARE(state.iltCourses().has_value(), unenrolled || !rebuilds);
        QCOMPARE(settings.value(StoredKeys::disableSplash()).toBool(), rebuilds);
        QCOMPARE(settings.value(StoredKeys::disableCourseListReload()), QVariant(true));
    }

    // The instructors tab lists the loaded course's instructors in order; none, or no list, is empty.
    void instructorsOfTheLoadedCourse()
    {
        CourseDetail detail = enrolledClassDetail(false, false);
        detail.instructors = QList<Instructor>{
            Instructor{2, QStringLiteral("Kwame Asante"), QStringLiteral("https://x.example/k.png"),
                       QStringLiteral("Warehouse safety officer.")},
            Instructor{3, QStringLiteral("Priya Raman"), std::nullopt, std::nullopt}};
        const QVariantList two = ILTEnrolledDetailRules::instructorsOf(detail);
        QCOMPARE(two.size(), 2);
        QCOMPARE(two.at(0).toMap().value(QStringLiteral("name")).toString(), QStringLiteral("Kwame Asante"));
        QCOMPARE(two.at(1).toMap().value(QStringLiteral("about")).toString(), QString());
        detail.instructors = std::nullopt;
        QVERIFY(ILTEnrolledDetailRules::instructorsOf(detail).isEmpty());
        QVERIFY(ILTEnrolledDetailRules::instructorsOf(std::nullopt).isEmpty());
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_ILTEnrolledDetail)
#include "tst_ILTEnrolledDetail.moc"
