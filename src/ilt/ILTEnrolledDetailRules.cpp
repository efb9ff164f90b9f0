#include "ilt/ILTEnrolledDetailRules.h"

#include "base/StoredKeys.h"
#include "base/User.h"
#include "base/ZvUserDefault.h"
#include "course/CourseBack.h"
#include "state/AppState.h"

ILTEnrolledDetailRules::ILTEnrolledDetailRules(QObject *parent) : QObject(parent) {}

ILTEnrolledDetailRules::Content ILTEnrolledDetailRules::contentFor(const CourseDetailViewModel &viewModel)
{
    switch (viewModel.viewStateCase()) {
    case ViewStateCase::success:
    case ViewStateCase::loadingMore:
        return Content::course;
    case ViewStateCase::loading:
        return Content::loading;
    case ViewStateCase::failure:
        return Content::failure;
    case ViewStateCase::noData:
        return Content::noData;
    case ViewStateCase::failureWithStatusCode:
        switch (viewModel.viewStateStatusCode()) {
        case 400:
            return Content::archived;
        case 404:
            return Content::deleted;
        case 422:
            return Content::restricted;
        default:
            return Content::none;
        }
    }
    return Content::none;
}

void ILTEnrolledDetailRules::setViewModel(CourseDetailViewModel *viewModel)
{
    if (viewModel == m_viewModel)
        return;
    if (m_viewModel)
        disconnect(m_viewModel, nullptr, this, nullptr);
    m_viewModel = viewModel;
    if (viewModel) {
        connect(viewModel, &CourseDetailViewModel::viewStateChanged, this,
                &ILTEnrolledDetailRules::contentChanged);
        connect(viewModel, &CourseDetailViewModel::currentAlertChanged, this,
                &ILTEnrolledDetailRules::alertChanged);
        connect(viewModel, &CourseDetailViewModel::isAlertPresentedChanged, this,
                &ILTEnrolledDetailRules::alertChanged);
    }
    emit viewModelChanged();
    emit contentChanged();
    emit alertChanged();
}

void ILTEnrolledDetailRules::setCourseDetails(const QVariant &courseDetails)
{
    m_courseDetails = courseDetails;
    emit courseDetailsChanged();
}

QString ILTEnrolledDetailRules::title() const
{
    return m_courseDetails.canConvert<CourseDetail>() ? m_courseDetails.value<CourseDetail>().name
                                                      : QString();
}

qint64 ILTEnrolledDetailRules::courseId() const
{
    return m_courseDetails.canConvert<CourseDetail>() ? m_courseDetails.value<CourseDetail>().id : 0;
}

ILTEnrolledDetailRules::Content ILTEnrolledDetailRules::content() const
{
    return m_viewModel ? contentFor(*m_viewModel) : Content::loading;
}

MyCourseDetailViewModel::AlertContent ILTEnrolledDetailRules::alert() const
{
    return MyCourseDetailViewModel::alertFor(m_viewModel ? m_viewModel->currentAlert() : CurrentAlert::first,
                                             Permission::currentList(), ProfileKinds::ShareAlert::success);
}

QString ILTEnrolledDetailRules::alertTitleKey() const
{
    return alertAsks() ? QStringLiteral("unenrollCourse") : QString();
}

QString ILTEnrolledDetailRules::alertMessageKey() const
{
    switch (alert()) {
    case MyCourseDetailViewModel::noPermission:
        return QStringLiteral("noPermissionMessage");
    case MyCourseDetailViewModel::unenrolConfirmation:
        return QStringLiteral("areYouSureYouWantToUnenrollFromThisCourse");
    case MyCourseDetailViewModel::unenrolled:
        return QStringLiteral("unenrolledFromThisCourse");
    case MyCourseDetailViewModel::shareSucceeded:
        return QStringLiteral("linkedInShareSuccessMessage");
    case MyCourseDetailViewModel::shareFailed:
        return QStringLiteral("linkedInShareFailureMessage");
    }
    return {};
}

void ILTEnrolledDetailRules::retry()
{
    if (m_viewModel)
        m_viewModel->retry1(courseId());
}

void ILTEnrolledDetailRules::alertConfirmed()
{
    if (!m_viewModel)
        return;
    const bool leaves = alert() == MyCourseDetailViewModel::unenrolConfirmation;
    m_viewModel->setIsAlertPresented(false);
    if (leaves)
        m_viewModel->unenrollFromILTCourse(courseId());
}

void ILTEnrolledDetailRules::alertDismissed()
{
    if (!m_viewModel)
        return;
    const bool left = m_viewModel->isAlertPresented() && alert() == MyCourseDetailViewModel::unenrolled;
    m_viewModel->setIsAlertPresented(false);
    if (!left)
        return;
    // The learner left the course: the lists below reload their own way, the screen closes.
    AppState::shared().toggleLoginChanged();
    ZvUserDefault<bool>(false, StoredKeys::disableCourseListReload()).setWrappedValue(true);
    emit dismissRequested();
}

void ILTEnrolledDetailRules::back()
{
    CourseBack::goBack(AppState::shared());
    emit dismissRequested();
}
