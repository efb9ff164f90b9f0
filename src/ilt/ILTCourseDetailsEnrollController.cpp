#include "ilt/ILTCourseDetailsEnrollController.h"

#include "base/Clock.h"
#include "course/RecordTexts.h"
#include "ilt/ILTCardTexts.h"
#include "kit/Console.h"
#include "state/AppState.h"
#include "state/AppStateBack.h"

namespace {

const QString attendeeLimit = QStringLiteral("ATTENDEE_LIMIT");
const QString registrationClose = QStringLiteral("REGISTRATION_CLOSE");
const QString prerequisite = QStringLiteral("PREREQUISITE");

} // namespace

ILTCourseDetailsEnrollController::ILTCourseDetailsEnrollController(QObject *parent) : QObject(parent) {}

bool ILTCourseDetailsEnrollController::isOverlayVisibleFor(const CourseDetail &detail,
                                                           bool isSeatNotAvailable)
{
    return isSeatNotAvailable || detail.enrollmentConfirmation == registrationClose ||
           detail.enrollmentConfirmation == attendeeLimit || !detail.isAvailable;
}

ILTCourseDetailsEnrollController::EnrolAction
ILTCourseDetailsEnrollController::enrolActionFor(const CourseDetail &detail)
{
    if (!detail.isAvailable)
        return EnrolAction::disabledToast;
    if (detail.enrollmentConfirmation == prerequisite)
        return EnrolAction::prerequisitesNotice;
    return EnrolAction::send;
}

const BackRule::Kind &ILTCourseDetailsEnrollController::backKind()
{
    static const BackRule::Kind ilt{.area = lcIlt,
                                    .screen = QStringLiteral("instructor-led course screen"),
                                    .rebuildingPushes = {QStringLiteral("course_assigned")},
                                    .copyLinkRebuilds = true,
                                    .clears = BackRule::Clears::whenDue};
    return ilt;
}

bool ILTCourseDetailsEnrollController::backRebuildsRoot(const AppState &state)
{
    return BackRule::rebuildsRoot(backKind(), AppStateBack::entryOf(state));
}

BackRule::Outcome ILTCourseDetailsEnrollController::goBack(AppState &state, SettingsStore *store)
{
    return AppStateBack::leave(backKind(), state, store);
}

void ILTCourseDetailsEnrollController::setViewModel(CourseDetailViewModel *viewModel)
{
    if (viewModel == m_viewModel)
        return;
    if (m_viewModel)
        disconnect(m_enrolledConnection);
    m_viewModel = viewModel;
    if (viewModel)
        m_enrolledConnection = connect(viewModel, &CourseDetailViewModel::passSelfEnrolled, this,
                                       &ILTCourseDetailsEnrollController::selfEnrolled);
    emit viewModelChanged();
}

void ILTCourseDetailsEnrollController::setCourseDetails(const QVariant &detail)
{
    m_detail = detail.canConvert<CourseDetail>() ? detail.value<CourseDetail>() : CourseDetail();
    emit courseDetailsChanged();
    emit detailChanged();
}

void ILTCourseDetailsEnrollController::setIltCourses(const QVariant &course)
{
    m_iltCourses = course.canConvert<ILTCourses>() ? course.value<ILTCourses>() : ILTCourses::placeholder(0);
    emit iltCoursesChanged();
}

void ILTCourseDetailsEnrollController::setIsSeatNotAvailable(bool value)
{
    if (m_isSeatNotAvailable == value)
        return;
    m_isSeatNotAvailable = value;
    emit flagsChanged();
    emit detailChanged();
}

void ILTCourseDetailsEnrollController::setCantEnrolle(bool value)
{
    if (m_cantEnrolle == value)
        return;
    m_cantEnrolle = value;
    emit flagsChanged();
}

void ILTCourseDetailsEnrollController::setLimitExeeded(bool value)
{
    if (m_limitExeeded == value)
        return;
    m_limitExeeded = value;
    emit flagsChanged();
}

void ILTCourseDetailsEnrollController::setBackBool(bool value)
{
    if (m_backBool == value)
        return;
    m_backBool = value;
    emit backBoolChanged();
    // The enrolled detail opened from here was left: this screen goes too.
    if (value)
        emit dismissRequested();
}

void ILTCourseDetailsEnrollController::setPrerequisitesToast(bool value)
{
    if (m_prerequisitesToast == value)
        return;
    m_prerequisitesToast = value;
    emit prerequisitesToastChanged();
}

bool ILTCourseDetailsEnrollController::showNoSeatsBanner() const
{
    return m_detail.enrollmentConfirmation == attendeeLimit;
}

bool ILTCourseDetailsEnrollController::showRegistrationClosedBanner() const
{
    return m_detail.enrollmentConfirmation == registrationClose;
}

QString ILTCourseDetailsEnrollController::buttonTextColour() const
{
    return isOverlayVisible() ? QStringLiteral("neutrals500") : QStringLiteral("neutralsBase0");
}

QString ILTCourseDetailsEnrollController::buttonBackgroundColour() const
{
    return isOverlayVisible() ? QStringLiteral("neutrals200") : QStringLiteral("primary");
}

QString ILTCourseDetailsEnrollController::startDate() const
{
    return RecordTexts::calendarDay(m_detail.startDate.value_or(QString()));
}

QString ILTCourseDetailsEnrollController::endDate() const
{
    return RecordTexts::calendarDay(m_detail.endDate.value_or(QString()));
}

float ILTCourseDetailsEnrollController::creditScore() const
{
    return ILTCardTexts::titleCreditScore(m_detail.creditScore);
}

QVariantList ILTCourseDetailsEnrollController::instructors() const
{
    QVariantList rows;
    for (const Instructor &instructor : m_detail.instructors.value_or(QList<Instructor>())) {
        QVariantMap row{{QStringLiteral("id"), instructor.id}, {QStringLiteral("name"), instructor.name}};
        if (instructor.image)
            row.insert(QStringLiteral("image"), *instructor.image);
        if (instructor.description)
            row.insert(QStringLiteral("description"), *instructor.description);
        rows.append(row);
    }
    return rows;
}

QVariantList ILTCourseDetailsEnrollController::prerequisites() const
{
    QVariantList rows;
    for (const Prerequisite &item : m_detail.prerequisites.value_or(QList<Prerequisite>()))
        rows.append(ILTCardTexts::prerequisiteFields(item));
    return rows;
}

QVariantList ILTCourseDetailsEnrollController::sessions() const
{
    QVariantList rows;
    for (const ILTSession &session : m_detail.batchSessionSummary)
        rows.append(ILTCardTexts::sessionFields(session));
    return rows;
}

QStringList ILTCourseDetailsEnrollController::unitNames() const
{
    QStringList names;
    for (const Primary &unit : m_detail.structurePrimaryList)
        names.append(unit.name);
    return names;
}

QString ILTCourseDetailsEnrollController::instructorLabel() const
{
    //% "Instructor"
    return ILTCardTexts::deviceText(QT_TRID_NOOP("Instructor"));
}

QString ILTCourseDetailsEnrollController::dateSeparator() const
{
    // The hyphen is looked up under its own key, which our catalogues leave without a text, so it
    // shows as it is in every language: a text of its own would make every other dash on a screen read
    // as that word.
    static constexpr char separatorKey[] = "-";
    return ILTCardTexts::deviceText(separatorKey);
}

QString ILTCourseDetailsEnrollController::unitCountText() const
{
    return ILTCardTexts::deviceUnitCount(unitCount());
}

void ILTCourseDetailsEnrollController::enrol()
{
    if (!m_viewModel)
        return;
    switch (enrolActionFor(m_detail)) {
    case EnrolAction::disabledToast:
        m_viewModel->setIsDisabledEnrollToast(true);
        return;
    case EnrolAction::prerequisitesNotice:
        setPrerequisitesToast(!m_prerequisitesToast);
        return;
    case EnrolAction::send:
        // A press while an enrolment is out does nothing (the view model keeps to one at a time).
        m_viewModel->selfEnrollILTCourse(m_detail.id);
        return;
    }
}

void ILTCourseDetailsEnrollController::back()
{
    goBack(AppState::shared());
    emit dismissRequested();
}

void ILTCourseDetailsEnrollController::selfEnrolled(bool enrolled)
{
    if (!enrolled || !m_viewModel)
        return;
    m_viewModel->retry1(m_detail.id);
    if (!m_viewModel->iltCourseDetailsFetched())
        return;
    // On the shared clock, and only while this screen lives.
    Clock::shared().singleShot(handOffDelayMs, this, [this] {
        if (m_navigateToMyCourse)
            return;
        m_navigateToMyCourse = true;
        emit navigateToMyCourseChanged();
    });
}
