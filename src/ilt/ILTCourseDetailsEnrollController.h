#pragma once

#include "base/BackRule.h"
#include "course/CourseDetail.h"
#include "course/CourseDetailViewModel.h"
#include "ilt/ILTCourses.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class AppState;
class SettingsStore;

// The rules of the detail of an instructor-led course before enrolment: which banners and sections
// show, how the enrol button looks and what a press does, the hand-off to the enrolled detail after an
// enrolment, and the back control. The screen lays out what it says.
//
// The enrol button is never disabled: its grey look (`isOverlayVisible`) and its action read different
// flags, and a greyed button on an available course still sends the enrolment, the server deciding.
// After an enrolment the detail loads again and, when it had loaded before, the hand-off follows 2.0 s
// later on the shared clock; the timer ends with this object.
class ILTCourseDetailsEnrollController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CourseDetailViewModel *viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    // The loaded course, a CourseDetail.
    Q_PROPERTY(
        QVariant courseDetails READ courseDetailsValue WRITE setCourseDetails NOTIFY courseDetailsChanged)
    // The list item the screen was opened from, an ILTCourses; held, not read.
    Q_PROPERTY(QVariant iltCourses READ iltCoursesValue WRITE setIltCourses NOTIFY iltCoursesChanged)
    Q_PROPERTY(
        bool isSeatNotAvailable READ isSeatNotAvailable WRITE setIsSeatNotAvailable NOTIFY flagsChanged)
    // Accepted and held; nothing on the screen depends on them.
    Q_PROPERTY(bool cantEnrolle READ cantEnrolle WRITE setCantEnrolle NOTIFY flagsChanged)
    Q_PROPERTY(bool limitExeeded READ limitExeeded WRITE setLimitExeeded NOTIFY flagsChanged)
    Q_PROPERTY(bool backBool READ backBool WRITE setBackBool NOTIFY backBoolChanged)
    Q_PROPERTY(bool prerequisitesToast READ prerequisitesToast WRITE setPrerequisitesToast NOTIFY
                   prerequisitesToastChanged)
    Q_PROPERTY(bool navigateToMyCourse READ navigateToMyCourse NOTIFY navigateToMyCourseChanged)

    Q_PROPERTY(bool isOverlayVisible READ isOverlayVisible NOTIFY detailChanged)
    Q_PROPERTY(bool showNoSeatsBanner READ showNoSeatsBanner NOTIFY detailChanged)
    Q_PROPERTY(bool showRegistrationClosedBanner READ showRegistrationClosedBanner NOTIFY detailChanged)
    // The enrol button's colour names.
    Q_PROPERTY(QString buttonTextColour READ buttonTextColour NOTIFY detailChanged)
    Q_PROPERTY(QString buttonBackgroundColour READ buttonBackgroundColour NOTIFY detailChanged)

    // The header, the title card and the description.
    Q_PROPERTY(QString imageUrl READ imageUrl NOTIFY detailChanged)
    Q_PROPERTY(QString name READ name NOTIFY detailChanged)
    Q_PROPERTY(QString startDate READ startDate NOTIFY detailChanged)
    Q_PROPERTY(QString endDate READ endDate NOTIFY detailChanged)
    Q_PROPERTY(QString author READ author NOTIFY detailChanged)
    Q_PROPERTY(int unitCount READ unitCount NOTIFY detailChanged)
    Q_PROPERTY(float creditScore READ creditScore NOTIFY detailChanged)
    Q_PROPERTY(QString description READ description NOTIFY detailChanged)
    // The sections: whether each shows, and its cards' fields.
    Q_PROPERTY(bool showInstructors READ showInstructors NOTIFY detailChanged)
    Q_PROPERTY(QVariantList instructors READ instructors NOTIFY detailChanged)
    Q_PROPERTY(QStringList tags READ tags NOTIFY detailChanged)
    Q_PROPERTY(bool showPrerequisites READ showPrerequisites NOTIFY detailChanged)
    Q_PROPERTY(QVariantList prerequisites READ prerequisites NOTIFY detailChanged)
    Q_PROPERTY(QVariantList sessions READ sessions NOTIFY detailChanged)
    // The units' names, in order, for the unit list.
    Q_PROPERTY(QStringList unitNames READ unitNames NOTIFY detailChanged)
    // The texts the device's language gives, whatever language the app is in.
    Q_PROPERTY(QString instructorLabel READ instructorLabel CONSTANT)
    Q_PROPERTY(QString dateSeparator READ dateSeparator CONSTANT)
    Q_PROPERTY(QString unitCountText READ unitCountText NOTIFY detailChanged)

public:
    // What a press of the enrol button does.
    enum class EnrolAction {
        // The enrolment-disabled toast: the course is not available.
        disabledToast,
        // The prerequisites notice.
        prerequisitesNotice,
        send,
    };
    Q_ENUM(EnrolAction)

    // The hand-off to the enrolled detail after an enrolment.
    static constexpr int handOffDelayMs = 2000;

    explicit ILTCourseDetailsEnrollController(QObject *parent = nullptr);

    static bool isOverlayVisibleFor(const CourseDetail &detail, bool isSeatNotAvailable);
    static EnrolAction enrolActionFor(const CourseDetail &detail);
    // The screen's back, as data: a course-assignment push or a copied link rebuilds the root, the
    // marks cleared as soon as the rebuild is due.
    static const BackRule::Kind &backKind();
    static bool backRebuildsRoot(const AppState &state);
    // The back control's steps on `state` and `store` (the process-wide settings when null).
    static BackRule::Outcome goBack(AppState &state, SettingsStore *store = nullptr);

    CourseDetailViewModel *viewModel() const { return m_viewModel; }
    void setViewModel(CourseDetailViewModel *viewModel);
    QVariant courseDetailsValue() const { return QVariant::fromValue(m_detail); }
    const CourseDetail &courseDetails() const { return m_detail; }
    void setCourseDetails(const QVariant &detail);
    QVariant iltCoursesValue() const { return QVariant::fromValue(m_iltCourses); }
    void setIltCourses(const QVariant &course);
    bool isSeatNotAvailable() const { return m_isSeatNotAvailable; }
    void setIsSeatNotAvailable(bool value);
    bool cantEnrolle() const { return m_cantEnrolle; }
    void setCantEnrolle(bool value);
    bool limitExeeded() const { return m_limitExeeded; }
    void setLimitExeeded(bool value);
    bool backBool() const { return m_backBool; }
    void setBackBool(bool value);
    bool prerequisitesToast() const { return m_prerequisitesToast; }
    void setPrerequisitesToast(bool value);
    bool navigateToMyCourse() const { return m_navigateToMyCourse; }

    bool isOverlayVisible() const { return isOverlayVisibleFor(m_detail, m_isSeatNotAvailable); }
    bool showNoSeatsBanner() const;
    bool showRegistrationClosedBanner() const;
    QString buttonTextColour() const;
    QString buttonBackgroundColour() const;
    QString imageUrl() const { return m_detail.imageUrl; }
    QString name() const { return m_detail.name; }
    QString startDate() const;
    QString endDate() const;
    QString author() const { return m_detail.contributors.value_or(QString()); }
    int unitCount() const { return int(m_detail.structurePrimaryList.size()); }
    float creditScore() const;
    QString description() const { return m_detail.description; }
    bool showInstructors() const { return m_detail.instructors.has_value(); }
    QVariantList instructors() const;
    QStringList tags() const { return m_detail.tags; }
    bool showPrerequisites() const { return m_detail.prerequisites.has_value(); }
    QVariantList prerequisites() const;
    QVariantList sessions() const;
    QStringList unitNames() const;
    QString instructorLabel() const;
    QString dateSeparator() const;
    QString unitCountText() const;

    // The enrol button: what `enrolActionFor` says, done.
    Q_INVOKABLE void enrol();
    // The back control's steps; the screen then closes (dismissRequested).
    Q_INVOKABLE void back();

signals:
    void viewModelChanged();
    void courseDetailsChanged();
    void iltCoursesChanged();
    void flagsChanged();
    void backBoolChanged();
    void prerequisitesToastChanged();
    void navigateToMyCourseChanged();
    void detailChanged();
    // The screen is to close: its back control, or the enrolled detail opened from it was left.
    void dismissRequested();

private:
    void selfEnrolled(bool enrolled);

    QPointer<CourseDetailViewModel> m_viewModel;
    QMetaObject::Connection m_enrolledConnection;
    CourseDetail m_detail;
    ILTCourses m_iltCourses = ILTCourses::placeholder(0);
    bool m_isSeatNotAvailable = false;
    bool m_cantEnrolle = false;
    bool m_limitExeeded = false;
    bool m_backBool = false;
    bool m_prerequisitesToast = false;
    bool m_navigateToMyCourse = false;
};
