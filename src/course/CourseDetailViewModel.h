#pragma once

#include "api/ServiceError.h"
#include "course/Course.h"
#include "course/CourseDetail.h"
#include "course/Secondary.h"
#include "kit/Result.h"
#include "ui/Alerts.h"
#include "ui/ViewState.h"

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

// The state of one opened course, self-paced or instructor-led, shared by every screen of that
// course: its detail with the content-dripping rule applied, the selected unit's items, enrolment and
// un-enrolment, and the flags the screens of the course set and read through it.
//
// Replies follow the reply contract and stateForFailure(): a 401 that survived the token refresh signs
// the learner out (even when this object is already gone) and leaves the states as they are; a reply
// without payload is the empty state, never a sign-out. An id that cannot name a course sends nothing
// and ends in the not-found outcome. A detail reply to a request that a later one superseded, and a
// unit reply for a unit that is no longer the one asked for, are dropped; one unit request is out at a
// time, and the unit last asked for follows when it returns.
//
// Enrolment is an acknowledgement call. A transport error, a time-out or a 5xx is tried again on the
// same route, at most twice, after 1 s and 2 s on the shared clock, with the detail loading meanwhile;
// the last failed attempt puts the detail in the failure state with that error. A 4xx is the server
// refusing the learner (a closed or full course): the loaded detail stays on screen and the page's
// alert says why, in the server's words or, without them, in ours. Without a loaded detail there is
// no page to keep, and a 4xx is the failure state too.
class CourseDetailViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen that opens a course makes its view model")

    Q_PROPERTY(ViewStateCase::Case viewState READ viewStateCase NOTIFY viewStateChanged)
    // The status of failureWithStatusCode (400 archived, 404 restricted, 410 not found); 0 otherwise.
    Q_PROPERTY(int viewStateStatusCode READ viewStateStatusCode NOTIFY viewStateChanged)
    // The empty state's text, or the failure's text; empty in the other states.
    Q_PROPERTY(QString viewStateMessage READ viewStateMessage NOTIFY viewStateChanged)
    Q_PROPERTY(ViewStateCase::Case viewState1 READ viewState1Case NOTIFY viewState1Changed)
    Q_PROPERTY(QString viewState1Message READ viewState1Message NOTIFY viewState1Changed)
    // The raw value of the enrolled course's tab ("learn", "about", "instructors", "myAchievements").
    Q_PROPERTY(QString selectedMyCourseDetailCategory READ selectedMyCourseDetailCategoryText WRITE
                   setSelectedMyCourseDetailCategoryText NOTIFY selectedMyCourseDetailCategoryChanged)
    Q_PROPERTY(AlertSelectors::CurrentAlert currentAlert READ currentAlert WRITE setCurrentAlert NOTIFY
                   currentAlertChanged)
    Q_PROPERTY(AlertSelectors::PermissionBasedAlert permissionBasedAlert READ permissionBasedAlert WRITE
                   setPermissionBasedAlert NOTIFY permissionBasedAlertChanged)
    // Whether a detail has loaded; until then the screens have no course detail to show.
    Q_PROPERTY(bool hasCourseDetail READ hasCourseDetail NOTIFY courseDetailChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // Why the server refused the last enrolment, for the page's alert; empty when it did not.
    Q_PROPERTY(QString enrolmentRefusal READ enrolmentRefusal NOTIFY enrolmentRefusalChanged)
    // What a failed un-enrolment tells the learner (the server's words, or why no answer came); empty
    // while there is nothing to tell. The learner stays enrolled and may try again.
    Q_PROPERTY(QString unenrolmentFailure READ unenrolmentFailure WRITE setUnenrolmentFailure NOTIFY
                   unenrolmentFailureChanged)
    Q_PROPERTY(bool isLoadingEnroll READ isLoadingEnroll NOTIFY isLoadingEnrollChanged)
    Q_PROPERTY(
        bool isAlertPresented READ isAlertPresented WRITE setIsAlertPresented NOTIFY isAlertPresentedChanged)
    Q_PROPERTY(bool showEnroll READ showEnroll WRITE setShowEnroll NOTIFY showEnrollChanged)
    Q_PROPERTY(bool showSelfPacedEnroll READ showSelfPacedEnroll WRITE setShowSelfPacedEnroll NOTIFY
                   showSelfPacedEnrollChanged)
    Q_PROPERTY(bool unitLockToast READ unitLockToast WRITE setUnitLockToast NOTIFY unitLockToastChanged)
    Q_PROPERTY(
        bool showEnrollToast READ showEnrollToast WRITE setShowEnrollToast NOTIFY showEnrollToastChanged)
    Q_PROPERTY(bool showUnEnrollToast READ showUnEnrollToast WRITE setShowUnEnrollToast NOTIFY
                   showUnEnrollToastChanged)
    Q_PROPERTY(
        bool iltCourseDetailsFetched READ iltCourseDetailsFetched NOTIFY iltCourseDetailsFetchedChanged)
    Q_PROPERTY(
        bool selfPacedDetailsFetched READ selfPacedDetailsFetched NOTIFY selfPacedDetailsFetchedChanged)
    Q_PROPERTY(bool showCourseEnrollAnimation READ showCourseEnrollAnimation WRITE
                   setShowCourseEnrollAnimation NOTIFY showCourseEnrollAnimationChanged)
    Q_PROPERTY(bool isDisabledEnrollToast READ isDisabledEnrollToast WRITE setIsDisabledEnrollToast NOTIFY
                   isDisabledEnrollToastChanged)
    Q_PROPERTY(bool fromMyCourse READ fromMyCourse WRITE setFromMyCourse NOTIFY fromMyCourseChanged)
    Q_PROPERTY(bool chnageColor READ chnageColor WRITE setChnageColor NOTIFY chnageColorChanged)
    Q_PROPERTY(bool showContentLockToast READ showContentLockToast WRITE setShowContentLockToast NOTIFY
                   showContentLockToastChanged)
    Q_PROPERTY(bool isScreenshotBlocked READ isScreenshotBlocked WRITE setIsScreenshotBlocked NOTIFY
                   isScreenshotBlockedChanged)
    Q_PROPERTY(bool isContentCopyBlocked READ isContentCopyBlocked WRITE setIsContentCopyBlocked NOTIFY
                   isContentCopyBlockedChanged)
    Q_PROPERTY(int selectedPrimaryIndex READ selectedPrimaryIndex WRITE setSelectedPrimaryIndex NOTIFY
                   selectedPrimaryIndexChanged)
    Q_PROPERTY(qint64 selectedSecondaryId READ selectedSecondaryId WRITE setSelectedSecondaryId NOTIFY
                   selectedSecondaryIdChanged)
    Q_PROPERTY(int leastOpenPrimaryIndex READ leastOpenPrimaryIndex WRITE setLeastOpenPrimaryIndex NOTIFY
                   leastOpenPrimaryIndexChanged)
    Q_PROPERTY(qint64 leastOpenPrimaryId READ leastOpenPrimaryId WRITE setLeastOpenPrimaryId NOTIFY
                   leastOpenPrimaryIdChanged)
    Q_PROPERTY(int leastOpenSecondaryIndex READ leastOpenSecondaryIndex WRITE setLeastOpenSecondaryIndex
                   NOTIFY leastOpenSecondaryIndexChanged)

public:
    using DetailState = ViewState<CourseDetail>;
    using PrimaryState = ViewState<PrimaryDetail>;

    // How often a failed enrolment is sent again, and the pause before each further attempt.
    static constexpr int enrolmentRetries = 2;
    static constexpr int enrolmentRetryDelayMs[enrolmentRetries] = {1000, 2000};

    // Sends nothing until a screen asks.
    explicit CourseDetailViewModel(Course course = Course::sample(), QObject *parent = nullptr);

    const Course &course() const { return m_course; }
    const DetailState &viewState() const { return m_viewState; }
    ViewStateCase::Case viewStateCase() const { return m_viewState.kind(); }
    int viewStateStatusCode() const { return m_viewState.statusCode().value_or(0); }
    QString viewStateMessage() const;
    const PrimaryState &viewState1() const { return m_viewState1; }
    ViewStateCase::Case viewState1Case() const { return m_viewState1.kind(); }
    QString viewState1Message() const;
    MyCourseDetailCategory selectedMyCourseDetailCategory() const { return m_selectedMyCourseDetailCategory; }
    void setSelectedMyCourseDetailCategory(MyCourseDetailCategory category);
    QString selectedMyCourseDetailCategoryText() const;
    void setSelectedMyCourseDetailCategoryText(const QString &rawValue);
    CurrentAlert currentAlert() const { return m_currentAlert; }
    void setCurrentAlert(CurrentAlert alert);
    PermissionBasedAlert permissionBasedAlert() const { return m_permissionBasedAlert; }
    void setPermissionBasedAlert(PermissionBasedAlert alert);
    bool isLoading() const { return m_isLoading; }
    const QString &enrolmentRefusal() const { return m_enrolmentRefusal; }
    const QString &unenrolmentFailure() const { return m_unenrolmentFailure; }
    void setUnenrolmentFailure(const QString &text);
    // The page's alert that showed the refusal was answered.
    Q_INVOKABLE void clearEnrolmentRefusal();
    bool isLoadingEnroll() const { return m_isLoadingEnroll; }
    bool isAlertPresented() const { return m_isAlertPresented; }
    bool showEnroll() const { return m_showEnroll; }
    bool showSelfPacedEnroll() const { return m_showSelfPacedEnroll; }
    bool unitLockToast() const { return m_unitLockToast; }
    bool showEnrollToast() const { return m_showEnrollToast; }
    bool showUnEnrollToast() const { return m_showUnEnrollToast; }
    bool iltCourseDetailsFetched() const { return m_iltCourseDetailsFetched; }
    bool selfPacedDetailsFetched() const { return m_selfPacedDetailsFetched; }
    bool showCourseEnrollAnimation() const { return m_showCourseEnrollAnimation; }
    bool isDisabledEnrollToast() const { return m_isDisabledEnrollToast; }
    bool fromMyCourse() const { return m_fromMyCourse; }
    bool chnageColor() const { return m_chnageColor; }
    bool showContentLockToast() const { return m_showContentLockToast; }
    bool isScreenshotBlocked() const { return m_isScreenshotBlocked; }
    bool isContentCopyBlocked() const { return m_isContentCopyBlocked; }
    int selectedPrimaryIndex() const { return m_selectedPrimaryIndex; }
    qint64 selectedSecondaryId() const { return m_selectedSecondaryId; }
    int leastOpenPrimaryIndex() const { return m_leastOpenPrimaryIndex; }
    qint64 leastOpenPrimaryId() const { return m_leastOpenPrimaryId; }
    int leastOpenSecondaryIndex() const { return m_leastOpenSecondaryIndex; }
    void setIsAlertPresented(bool value);
    void setShowEnroll(bool value);
    void setShowSelfPacedEnroll(bool value);
    void setUnitLockToast(bool value);
    void setShowEnrollToast(bool value);
    void setShowUnEnrollToast(bool value);
    void setShowCourseEnrollAnimation(bool value);
    void setIsDisabledEnrollToast(bool value);
    void setFromMyCourse(bool value);
    void setChnageColor(bool value);
    void setShowContentLockToast(bool value);
    void setIsScreenshotBlocked(bool value);
    void setIsContentCopyBlocked(bool value);
    void setSelectedPrimaryIndex(int value);
    void setSelectedSecondaryId(qint64 value);
    void setLeastOpenPrimaryIndex(int value);
    void setLeastOpenPrimaryId(qint64 value);
    void setLeastOpenSecondaryIndex(int value);

    // The last detail that loaded, with the dripping rule applied; absent until one has.
    const std::optional<CourseDetail> &courseDetail() const { return m_courseDetail; }
    bool hasCourseDetail() const { return m_courseDetail.has_value(); }
    // The unit that loaded last, with the detail's open flags; absent until one has.
    const std::optional<PrimaryDetail> &primaryDetail() const { return m_primaryDetail; }

    // Shows a state without asking the server, for the tour and screen tests: a state that carries a
    // detail also makes it the loaded detail (as it is, without the dripping rule).
    void showForPreview(DetailState state);
    // The same for the selected unit's state: a state that carries a unit also publishes it.
    void showUnitForPreview(PrimaryState state);

    // Loads the detail of course `id`; on success applies the dripping rule and reloads the selected
    // unit. The instructor-led form raises its own fetched flag.
    Q_INVOKABLE void fetchCourseDetail(qint64 id);
    Q_INVOKABLE void fetchILTCourseDetail(qint64 id);
    // Loads the items of the unit at `selectedPrimaryIndex` (the property; the argument only says
    // whether a unit is selected at all: -1 is none). An index outside the detail's units does nothing.
    Q_INVOKABLE void loadPrimaryDetail(int selectedPrimaryIndex, qint64 id);
    Q_INVOKABLE void loadILTPrimaryDetail(int selectedPrimaryIndex, qint64 id);
    // Loads unit `primaryId` of course `courseId` and gives it the detail's open flags.
    Q_INVOKABLE void fetchPrimaryDetail(qint64 courseId, qint64 primaryId);
    Q_INVOKABLE void retry(qint64 id) { fetchCourseDetail(id); }
    Q_INVOKABLE void retry1(qint64 id) { fetchILTCourseDetail(id); }

    Q_INVOKABLE void selfEnrollCourse(qint64 id);
    Q_INVOKABLE void selfEnrollILTCourse(qint64 id);
    Q_INVOKABLE void unenrollFromCourse(qint64 id);
    Q_INVOKABLE void unenrollFromILTCourse(qint64 id);
    // A new self-paced enrolment from the screen, with the detail loading meanwhile.
    Q_INVOKABLE void retryEnroll(qint64 id);

signals:
    void viewStateChanged();
    void viewState1Changed();
    void selectedMyCourseDetailCategoryChanged();
    void currentAlertChanged();
    void permissionBasedAlertChanged();
    void courseDetailChanged();
    // Each unit that loads, once.
    void primaryDetailChanged();
    // An instructor-led enrolment succeeded.
    void passSelfEnrolled(bool enrolled);
    // A self-paced enrolment succeeded.
    void passSelfPacedEnrolled(bool enrolled);
    void isLoadingChanged();
    void enrolmentRefusalChanged();
    void unenrolmentFailureChanged();
    void isLoadingEnrollChanged();
    void isAlertPresentedChanged();
    void showEnrollChanged();
    void showSelfPacedEnrollChanged();
    void unitLockToastChanged();
    void showEnrollToastChanged();
    void showUnEnrollToastChanged();
    void iltCourseDetailsFetchedChanged();
    void selfPacedDetailsFetchedChanged();
    void showCourseEnrollAnimationChanged();
    void isDisabledEnrollToastChanged();
    void fromMyCourseChanged();
    void chnageColorChanged();
    void showContentLockToastChanged();
    void isScreenshotBlockedChanged();
    void isContentCopyBlockedChanged();
    void selectedPrimaryIndexChanged();
    void selectedSecondaryIdChanged();
    void leastOpenPrimaryIndexChanged();
    void leastOpenPrimaryIdChanged();
    void leastOpenSecondaryIndexChanged();

private:
    enum class CourseKind { selfPaced, instructorLed };

    void fetchDetail(qint64 id, CourseKind kind);
    void answerDetail(quint64 request, qint64 id, CourseKind kind, Result<CourseDetail, ServiceError> result,
                      std::optional<int> status);
    void loadPrimary(int selectedPrimaryIndex, qint64 id);
    void sendPrimary(qint64 courseId, qint64 primaryId);
    void answerPrimary(qint64 courseId, qint64 primaryId, const Result<PrimaryDetail, ServiceError> &result,
                       std::optional<int> status);
    void enrol(qint64 id, CourseKind kind, int attempt);
    void answerEnrolment(qint64 id, CourseKind kind, int attempt,
                         const Result<std::optional<bool>, ServiceError> &result, std::optional<int> status);
    void unenrol(qint64 id, CourseKind kind);
    void answerUnenrolment(CourseKind kind, const Result<std::optional<bool>, ServiceError> &result,
                           std::optional<int> status);
    void setViewState(DetailState state);
    void setViewState1(PrimaryState state);
    void setIsLoading(bool value);
    void setEnrolmentRefusal(const QString &text);
    void refuseEnrolment(const ServiceError &error);
    void setIsLoadingEnroll(bool value);
    void setIltCourseDetailsFetched(bool value);
    void setSelfPacedDetailsFetched(bool value);

    struct UnitRequest {
        qint64 courseId = 0;
        qint64 primaryId = 0;
        bool operator==(const UnitRequest &) const = default;
    };

    Course m_course;
    DetailState m_viewState;
    PrimaryState m_viewState1;
    MyCourseDetailCategory m_selectedMyCourseDetailCategory = MyCourseDetailCategory::learn;
    CurrentAlert m_currentAlert = CurrentAlert::first;
    PermissionBasedAlert m_permissionBasedAlert = PermissionBasedAlert::allowSelfEnroll;
    bool m_isLoading = false;
    QString m_enrolmentRefusal;
    QString m_unenrolmentFailure;
    bool m_isLoadingEnroll = false;
    bool m_isAlertPresented = false;
    bool m_showEnroll = true;
    bool m_showSelfPacedEnroll = false;
    bool m_unitLockToast = false;
    bool m_showEnrollToast = false;
    bool m_showUnEnrollToast = false;
    bool m_iltCourseDetailsFetched = false;
    bool m_selfPacedDetailsFetched = false;
    bool m_showCourseEnrollAnimation = false;
    bool m_isDisabledEnrollToast = false;
    bool m_fromMyCourse = false;
    bool m_chnageColor = false;
    bool m_showContentLockToast = false;
    bool m_isScreenshotBlocked = false;
    bool m_isContentCopyBlocked = false;
    int m_selectedPrimaryIndex = -1;
    qint64 m_selectedSecondaryId = 0;
    int m_leastOpenPrimaryIndex = 0;
    qint64 m_leastOpenPrimaryId = 0;
    int m_leastOpenSecondaryIndex = 0;
    std::optional<CourseDetail> m_courseDetail;
    std::optional<PrimaryDetail> m_primaryDetail;
    // The newest detail request; replies to older ones are dropped.
    quint64 m_detailRequest = 0;
    // The unit on its way, and the unit last asked for.
    std::optional<UnitRequest> m_unitInFlight;
    std::optional<UnitRequest> m_wantedUnit;
};
