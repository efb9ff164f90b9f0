// The rules of the instructor-led course entry and of the detail before enrolment, as tables: the
// entry's content by the detail's state, the list item's flags, the enrol button's look and action,
// the back control, the hand-off after an enrolment, and the cards' texts in three time zones.

#include "CountingRebuilder.h"
#include "EventWait.h"
#include "SharedOverride.h"
#include "TestMain.h"

#include "base/Auth.h"
#include "base/Clock.h"
#include "base/RootRebuilder.h"
#include "base/SettingsStore.h"
#include "base/StoredKeys.h"
#include "base/User.h"
#include "course/CourseDetailViewModel.h"
#include "ilt/ILTCardTexts.h"
#include "ilt/ILTCourseDetailsEnrollController.h"
#include "ilt/ILTEnrolledDetailRules.h"
#include "ilt/ILTMainController.h"
#include "state/AppState.h"

#include <QSignalSpy>
#include <QtTest>

#include <time.h>

Q_DECLARE_METATYPE(ILTMainController::Content)
Q_DECLARE_METATYPE(ILTCourseDetailsEnrollController::EnrolAction)
Q_DECLARE_METATYPE(ILTEnrolledDetailRules::Content)
Q_DECLARE_METATYPE(CourseDetailViewModel::DetailState)

namespace {

void useTimeZone(const QByteArray &zone)
{
    qputenv("TZ", zone);
    tzset();
}

std::optional<QString> text(const char *value)
{
    return value ? std::optional<QString>(QString::fromUtf8(value)) : std::nullopt;
}

std::optional<bool> flag(int value)
{
    return value < 0 ? std::nullopt : std::optional<bool>(value == 1);
}

CourseDetail detailWith(std::optional<bool> enrolled)
{
    CourseDetail detail;
    detail.id = 150;
    detail.name = QStringLiteral("Walk-through");
    detail.isEnrolled = enrolled;
    return detail;
}

} // namespace

class tst_ILTRules : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        useTimeZone("UTC");
        AppState::shared().setFromPush(std::nullopt);
        AppState::shared().setFromCopyLink(false);
    }

    // The list item says whether registration has closed and the seats are gone: the exact text and
    // the flag only.
    void listItemFlags_data()
    {
        QTest::addColumn<std::optional<QString>>("confirmation");
        QTest::addColumn<std::optional<bool>>("limit");
        QTest::addColumn<bool>("cantEnrolle");
        QTest::addColumn<bool>("seatNotAvailable");
        QTest::newRow("closed, full") << text("REGISTRATION_CLOSE") << flag(1) << true << true;
        QTest::newRow("lower case, not full") << text("registration_close") << flag(0) << false << false;
        QTest::newRow("seats text only, flag absent") << text("ATTENDEE_LIMIT") << flag(-1) << false << false;
        QTest::newRow("nothing") << text(nullptr) << flag(-1) << false << false;
    }
    void listItemFlags()
    {
        QFETCH(std::optional<QString>, confirmation);
        QFETCH(std::optional<bool>, limit);
        ILTCourses course = ILTCourses::placeholder(7);
        course.enrollmentConfirmation = confirmation;
        course.isAttendeeLimitExceeded = limit;
        QTEST(ILTMainController::cantEnrolleFor(course), "cantEnrolle");
        QTEST(ILTMainController::isSeatNotAvailableFor(course), "seatNotAvailable");
    }

    // What the entry shows for each state of the detail, `isEnrolled` absent included, and after the
    // detail before enrolment handed over.
    void entryContent_data()
    {
        using C = ILTMainController::Content;
        using S = CourseDetailViewModel::DetailState;
        QTest::addColumn<int>("state");
        QTest::addColumn<std::optional<bool>>("enrolled");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("handedOff");
        QTest::addColumn<C>("content");
        Q_UNUSED(S());
        QTest::newRow("loading") << 0 << flag(-1) << 0 << false << C::loading;
        QTest::newRow("enrolled") << 1 << flag(1) << 0 << false << C::enrolled;
        QTest::newRow("not enrolled") << 1 << flag(0) << 0 << false << C::notEnrolled;
        QTest::newRow("enrolment absent") << 1 << flag(-1) << 0 << false << C::notEnrolled;
        QTest::newRow("more loading, enrolled") << 2 << flag(1) << 0 << false << C::enrolled;
        QTest::newRow("handed off before the reload") << 1 << flag(0) << 0 << true << C::enrolled;
        QTest::newRow("failure") << 3 << flag(-1) << 0 << false << C::failure;
        QTest::newRow("no data") << 4 << flag(-1) << 0 << false << C::noData;
        QTest::newRow("400 completed") << 5 << flag(-1) << 400 << false << C::completed;
        QTest::newRow("404 deleted") << 5 << flag(-1) << 404 << false << C::deleted;
        QTest::newRow("410 not found") << 5 << flag(-1) << 410 << false << C::deleted;
        QTest::newRow("422 any other code") << 5 << flag(-1) << 422 << false << C::deleted;
    }
    void entryContent()
    {
        using S = CourseDetailViewModel::DetailState;
        QFETCH(int, state);
        QFETCH(std::optional<bool>, enrolled);
        QFETCH(int, status);
        QFETCH(bool, handedOff);
        const S states[] = {S::loading(),
                            S::success(detailWith(enrolled)),
                            S::loadingMore(detailWith(enrolled)),
                            S::failure(ServiceError::serverError(AnyError(), QString())),
                            S::noData(QStringLiteral("whatever the state says")),
                            S::failureWithStatusCode(status)};
        QTEST(ILTMainController::contentFor(states[state], handedOff), "content");
    }

    // An id that names no course sends nothing and shows the deleted notice.
    void entryWithoutCourseShowsTheDeletedNotice()
    {
        ILTMainController entry;
        entry.setIltCourse(QVariant::fromValue(ILTCourses::placeholder(0)));
        entry.appeared();
        QCOMPARE(entry.content(), ILTMainController::Content::deleted);
    }

    // The button's grey look and the press read different flags; the server decides on a greyed press.
    void enrolButton_data()
    {
        using A = ILTCourseDetailsEnrollController::EnrolAction;
        QTest::addColumn<std::optional<QString>>("confirmation");
        QTest::addColumn<bool>("available");
        QTest::addColumn<bool>("seatFlag");
        QTest::addColumn<bool>("greyed");
        QTest::addColumn<A>("action");
        QTest::addColumn<bool>("seatsBanner");
        QTest::addColumn<bool>("closedBanner");
        QTest::newRow("open") << text(nullptr) << true << false << false << A::send << false << false;
        QTest::newRow("seats full") << text("ATTENDEE_LIMIT") << true << false << true << A::send << true
                                    << false;
        QTest::newRow("closed") << text("REGISTRATION_CLOSE") << true << false << true << A::send << false
                                << true;
        QTest::newRow("prerequisite")
            << text("PREREQUISITE") << true << false << false << A::prerequisitesNotice << false << false;
        QTest::newRow("seat flag of the list item")
            << text(nullptr) << true << true << true << A::send << false << false;
        QTest::newRow("prerequisite, seat flag")
            << text("PREREQUISITE") << true << true << true << A::prerequisitesNotice << false << false;
        QTest::newRow("unavailable") << text(nullptr) << false << false << true << A::disabledToast << false
                                     << false;
        QTest::newRow("unavailable, prerequisite")
            << text("PREREQUISITE") << false << false << true << A::disabledToast << false << false;
        QTest::newRow("unavailable, closed")
            << text("REGISTRATION_CLOSE") << false << true << true << A::disabledToast << false << true;
        QTest::newRow("lower-case seats text")
            << text("attendee_limit") << true << false << false << A::send << false << false;
    }
    void enrolButton()
    {
        QFETCH(std::optional<QString>, confirmation);
        QFETCH(bool, available);
        QFETCH(bool, seatFlag);
        QFETCH(bool, greyed);
        CourseDetail detail = detailWith(false);
        detail.enrollmentConfirmation = confirmation;
        detail.isAvailable = available;
        ILTCourseDetailsEnrollController rules;
        rules.setCourseDetails(QVariant::fromValue(detail));
        rules.setIsSeatNotAvailable(seatFlag);
        QCOMPARE(ILTCourseDetailsEnrollController::isOverlayVisibleFor(detail, seatFlag), greyed);
        QCOMPARE(rules.isOverlayVisible(), greyed);
        QTEST(ILTCourseDetailsEnrollController::enrolActionFor(detail), "action");
        QTEST(rules.showNoSeatsBanner(), "seatsBanner");
        QTEST(rules.showRegistrationClosedBanner(), "closedBanner");
        QCOMPARE(rules.buttonBackgroundColour(),
                 greyed ? QStringLiteral("neutrals200") : QStringLiteral("primary"));
        QCOMPARE(rules.buttonTextColour(),
                 greyed ? QStringLiteral("neutrals500") : QStringLiteral("neutralsBase0"));
    }

    // A press does what the table says: the toast flag, the notice, or nothing sent for id 0.
    void enrolPressShowsToastOrNotice()
    {
        CourseDetailViewModel viewModel;
        ILTCourseDetailsEnrollController rules;
        rules.setViewModel(&viewModel);
        CourseDetail detail = detailWith(false);
        detail.isAvailable = false;
        detail.enrollmentConfirmation = QStringLiteral("PREREQUISITE");
        rules.setCourseDetails(QVariant::fromValue(detail));
        rules.enrol();
        QVERIFY(viewModel.isDisabledEnrollToast());
        QVERIFY(!rules.prerequisitesToast());

        viewModel.setIsDisabledEnrollToast(false);
        detail.isAvailable = true;
        rules.setCourseDetails(QVariant::fromValue(detail));
        rules.enrol();
        QVERIFY(rules.prerequisitesToast());
        QVERIFY(!viewModel.isDisabledEnrollToast());
        QVERIFY(!viewModel.isLoading());
    }

    // Back rebuilds the root after a course-assignment push or a copied link, and only closes the
    // screen otherwise; both keep the course list from reloading, and only the rebuilt root skips its
    // splash (written on every back, the next start skipped it too).
    void backRule_data()
    {
        QTest::addColumn<std::optional<QString>>("fromPush");
        QTest::addColumn<bool>("fromCopyLink");
        QTest::addColumn<bool>("rebuilds");
        QTest::newRow("plain") << text(nullptr) << false << false;
        QTest::newRow("course assigned") << text("course_assigned") << false << true;
        QTest::newRow("copy link") << text(nullptr) << true << true;
        QTest::newRow("both") << text("course_assigned") << true << true;
        QTest::newRow("another push") << text("nudge_course_reminder") << false << false;
    }
    void backRule()
    {
        QFETCH(std::optional<QString>, fromPush);
        QFETCH(bool, fromCopyLink);
        QFETCH(bool, rebuilds);
        SettingsStore &store = SettingsStore::standard();
        store.remove(StoredKeys::disableSplash());
        store.remove(StoredKeys::disableCourseListReload());
        CountingRebuilder rebuilder;
        SharedOverride<RootRebuilder> installed(rebuilder);
        AppState &state = AppState::shared();
        state.setFromPush(fromPush);
        state.setFromCopyLink(fromCopyLink);
        ILTCourseDetailsEnrollController rules;
        QSignalSpy closed(&rules, &ILTCourseDetailsEnrollController::dismissRequested);
        rules.back();
        QCOMPARE(closed.size(), 1);
        QCOMPARE(rebuilder.rebuilds, rebuilds ? 1 : 0);
        QCOMPARE(state.fromPush().has_value(), !rebuilds && fromPush.has_value());
        QVERIFY(!state.fromCopyLink());
        QCOMPARE(store.value(StoredKeys::disableSplash()).toBool(), rebuilds);
        QCOMPARE(store.value(StoredKeys::disableCourseListReload()), QVariant(true));
    }

    // The enrolled detail opened from here was left: this screen closes too; false does nothing.
    void backBoolClosesTheScreen()
    {
        ILTCourseDetailsEnrollController rules;
        QSignalSpy closed(&rules, &ILTCourseDetailsEnrollController::dismissRequested);
        rules.setBackBool(false);
        QCOMPARE(closed.size(), 0);
        rules.setBackBool(true);
        QCOMPARE(closed.size(), 1);
    }

    // Credits: the whole text as a POSIX number, "0.0" for none, no number as 0 (no badge).
    void titleCredit_data()
    {
        QTest::addColumn<std::optional<QString>>("score");
        QTest::addColumn<float>("value");
        QTest::newRow("absent") << text(nullptr) << 0.0f;
        QTest::newRow("half") << text("0.5") << 0.5f;
        QTest::newRow("comma") << text("2,5") << 0.0f;
        QTest::newRow("trailing text") << text("2.5x") << 0.0f;
        QTest::newRow("leading blank") << text(" 2.5") << 0.0f;
        QTest::newRow("zero") << text("0") << 0.0f;
        QTest::newRow("three") << text("3") << 3.0f;
    }
    void titleCredit()
    {
        QFETCH(std::optional<QString>, score);
        QTEST(ILTCardTexts::titleCreditScore(score), "value");
    }

    // A session's day and times are one UTC instant shown in local time; without a start time the
    // day is a calendar day.
    void sessionTexts_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<std::optional<QString>>("start");
        QTest::addColumn<std::optional<QString>>("end");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("time");
        QTest::newRow("UTC") << QByteArray("UTC") << text("02:00") << text("03:00") << "10 Feb 2021"
                             << "02:00 AM -03:00 AM";
        QTest::newRow("UTC-5") << QByteArray("America/New_York") << text("02:00") << text("03:00")
                               << "09 Feb 2021"
                               << "09:00 PM -10:00 PM";
        QTest::newRow("UTC+5:30") << QByteArray("Asia/Kolkata") << text("02:00") << text("03:00")
                                  << "10 Feb 2021"
                                  << "07:30 AM -08:30 AM";
        QTest::newRow("no times, west of UTC")
            << QByteArray("America/New_York") << text(nullptr) << text(nullptr) << "10 Feb 2021"
            << " -";
        QTest::newRow("start only") << QByteArray("UTC") << text("14:30") << text(nullptr) << "10 Feb 2021"
                                    << "02:30 PM -";
    }
    void sessionTexts()
    {
        QFETCH(QByteArray, zone);
        QFETCH(std::optional<QString>, start);
        QFETCH(std::optional<QString>, end);
        useTimeZone(zone);
        ILTSession session{QStringLiteral("Live"),
                           QStringLiteral("2021-02-10"),
                           start,
                           end,
                           std::nullopt,
                           std::nullopt,
                           std::nullopt,
                           std::nullopt,
                           std::nullopt};
        const QVariantMap fields = ILTCardTexts::sessionFields(session);
        QTEST(fields.value(QStringLiteral("day")).toString(), "day");
        QTEST(fields.value(QStringLiteral("time")).toString(), "time");
        QCOMPARE(fields.value(QStringLiteral("location")).toString(), QString());
        QCOMPARE(fields.value(QStringLiteral("name")).toString(), QStringLiteral("Live"));
    }

    // The server marks an online session with the exact word "Online": the card says it in the
    // learner's language, as the course's session card does; a venue, even one named "online" in lower
    // case, shows as it comes.
    void anOnlineSessionReadsInTheLearnersLanguage_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("shown");
        QTest::newRow("online, Spanish") << "Online"
                                         << "es"
                                         << "En línea";
        QTest::newRow("online, Hindi") << "Online"
                                       << "hi"
                                       << "ऑनलाइन";
        QTest::newRow("online, English") << "Online"
                                         << "en"
                                         << "Online";
        QTest::newRow("a venue named so in lower case") << "online"
                                                        << "es"
                                                        << "online";
        QTest::newRow("a venue") << "Oslo Training Centre"
                                 << "es"
                                 << "Oslo Training Centre";
    }
    void anOnlineSessionReadsInTheLearnersLanguage()
    {
        QFETCH(QString, location);
        QFETCH(QString, language);
        QFETCH(QString, shown);
        LocalizationManager &localization = LocalizationManager::shared();
        localization.setLanguage(*SelectedLanguageType::fromRawValue(language));
        ILTSession session{QStringLiteral("Live"),
                           QStringLiteral("2021-02-10"),
                           std::nullopt,
                           std::nullopt,
                           std::nullopt,
                           std::nullopt,
                           location,
                           std::nullopt,
                           std::nullopt};
        const QString place =
            ILTCardTexts::sessionFields(session).value(QStringLiteral("location")).toString();
        localization.setLanguage(SelectedLanguage::english);
        QCOMPARE(place, shown);
    }

    // The status chip from the three exact texts; other letter cases and none show no chip.
    void prerequisiteStatusChip_data()
    {
        QTest::addColumn<std::optional<QString>>("status");
        QTest::addColumn<QString>("asset");
        QTest::addColumn<QString>("colour");
        QTest::newRow("yet to start") << text("Yet to start") << "yetToStart"
                                      << "priorityHigh";
        QTest::newRow("in progress") << text("In Progress") << "inProgress"
                                     << "priorityMedium";
        QTest::newRow("completed") << text("Completed") << "completedStatus"
                                   << "success";
        QTest::newRow("in progress, lower case") << text("In progress") << ""
                                                 << "";
        QTest::newRow("completed, lower case") << text("completed") << ""
                                               << "";
        QTest::newRow("absent") << text(nullptr) << ""
                                << "";
    }
    void prerequisiteStatusChip()
    {
        QFETCH(std::optional<QString>, status);
        QFETCH(QString, asset);
        QFETCH(QString, colour);
        Prerequisite prerequisite;
        prerequisite.status = status;
        prerequisite.isMandatory = asset.isEmpty();
        const QVariantMap fields = ILTCardTexts::prerequisiteFields(prerequisite);
        QCOMPARE(fields.value(QStringLiteral("hasStatus")).toBool(), !asset.isEmpty());
        QCOMPARE(fields.value(QStringLiteral("statusAsset")).toString(), asset);
        QCOMPARE(fields.value(QStringLiteral("statusColour")).toString(), colour);
        QCOMPARE(fields.value(QStringLiteral("requirementColour")).toString(),
                 asset.isEmpty() ? QStringLiteral("error") : QStringLiteral("success"));
        QCOMPARE(fields.value(QStringLiteral("requirementBackground")).toString(),
                 asset.isEmpty() ? QStringLiteral("priorityHigh100") : QStringLiteral("success100"));
    }

    // The header grows by the pull and stays at the top; at rest and scrolled it is 225 in place.
    void stretchyHeader_data()
    {
        QTest::addColumn<qreal>("top");
        QTest::addColumn<qreal>("height");
        QTest::addColumn<qreal>("offset");
        QTest::newRow("pulled 40") << qreal(40) << qreal(265) << qreal(-40);
        QTest::newRow("at rest") << qreal(0) << qreal(225) << qreal(0);
        QTest::newRow("scrolled up") << qreal(-120) << qreal(225) << qreal(0);
    }
    void stretchyHeader()
    {
        QFETCH(qreal, top);
        QTEST(ILTCardTexts::headerImageHeight(top), "height");
        QTEST(ILTCardTexts::headerImageOffset(top), "offset");
    }

    // What the enrolled class shows under its bar for the detail's state; a status the screen has
    // no page for, and the not-found outcome, show the deleted page, which leads back.
    void enrolledContentByState_data()
    {
        using State = CourseDetailViewModel::DetailState;
        using Content = ILTEnrolledDetailRules::Content;
        QTest::addColumn<State>("state");
        QTest::addColumn<Content>("content");
        QTest::newRow("success") << State::success(CourseDetail::sample()) << Content::course;
        QTest::newRow("loading more") << State::loadingMore(CourseDetail::sample()) << Content::course;
        QTest::newRow("loading") << State::loading() << Content::loading;
        QTest::newRow("failure") << State::failure(ServiceError::serverError({}, QString()))
                                 << Content::failure;
        QTest::newRow("no data") << State::noData(QStringLiteral("Nothing here")) << Content::noData;
        QTest::newRow("400") << State::failureWithStatusCode(400) << Content::archived;
        QTest::newRow("404") << State::failureWithStatusCode(404) << Content::deleted;
        QTest::newRow("422") << State::failureWithStatusCode(422) << Content::restricted;
        QTest::newRow("410") << State::failureWithStatusCode(410) << Content::deleted;
        QTest::newRow("500") << State::failureWithStatusCode(500) << Content::deleted;
    }
    void enrolledContentByState()
    {
        QFETCH(CourseDetailViewModel::DetailState, state);
        CourseDetailViewModel viewModel(Course::sample());
        viewModel.showForPreview(state);
        QTEST(ILTEnrolledDetailRules::contentFor(viewModel), "content");
    }

    // The un-enrol question is refused without "self_enroll_courses" in a stored list; "no" sends
    // nothing, and closing a notice that is not the un-enrolled one keeps the screen.
    void enrolledAlertAsksOrRefuses()
    {
        CourseDetailViewModel viewModel(Course::sample());
        ILTEnrolledDetailRules rules;
        rules.setViewModel(&viewModel);
        CourseDetail detail = CourseDetail::sample();
        detail.id = 156;
        rules.setCourseDetails(QVariant::fromValue(detail));
        QCOMPARE(rules.courseId(), 156);
        QSignalSpy closed(&rules, &ILTEnrolledDetailRules::dismissRequested);

        User learner;
        learner.permissions = QStringList{QStringLiteral("view_trainings")};
        Auth::setUser(learner);
        viewModel.setCurrentAlert(CurrentAlert::first);
        viewModel.setIsAlertPresented(true);
        QVERIFY(!rules.alertAsks());
        QCOMPARE(rules.alertMessageKey(), QStringLiteral("noPermissionMessage"));
        rules.alertDismissed();
        QVERIFY(!viewModel.isAlertPresented());
        QCOMPARE(closed.count(), 0);

        learner.permissions = std::nullopt;
        Auth::setUser(learner);
        viewModel.setIsAlertPresented(true);
        QVERIFY(rules.alertAsks());
        QCOMPARE(rules.alertTitleKey(), QStringLiteral("unenrollCourse"));
        rules.alertDismissed();
        QVERIFY(!viewModel.isLoadingEnroll());
        QCOMPARE(closed.count(), 0);
        Auth::setUser(std::nullopt);
    }
};

VELMORA_TEST_GUILESS_MAIN(tst_ILTRules)
#include "tst_ILTRules.moc"
