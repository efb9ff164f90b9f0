#include "course/AllCoursesDetailViewModel.h"

#include "base/LocalizationManager.h"
#include "base/User.h"
#include "course/CourseBack.h"
#include "state/AppState.h"

AllCoursesDetailViewModel::AllCoursesDetailViewModel(QObject *parent) : QObject(parent) {}

void AllCoursesDetailViewModel::setViewModel(CourseDetailViewModel *viewModel)
{
    if (viewModel == m_viewModel)
        return;
    if (m_viewModel)
        disconnect(m_viewModel, nullptr, this, nullptr);
    m_viewModel = viewModel;
    if (m_viewModel) {
        connect(m_viewModel, &CourseDetailViewModel::passSelfPacedEnrolled, this,
                &AllCoursesDetailViewModel::selfPacedEnrolled);
        connect(m_viewModel, &CourseDetailViewModel::showEnrollChanged, this,
                &AllCoursesDetailViewModel::buttonChanged);
        connect(m_viewModel, &CourseDetailViewModel::courseDetailChanged, this,
                &AllCoursesDetailViewModel::buttonChanged);
        connect(m_viewModel, &CourseDetailViewModel::permissionBasedAlertChanged, this,
                &AllCoursesDetailViewModel::alertChanged);
        connect(m_viewModel, &CourseDetailViewModel::enrolmentRefusalChanged, this,
                &AllCoursesDetailViewModel::alertChanged);
    }
    emit viewModelChanged();
    emit buttonChanged();
    emit alertChanged();
}

QStringList AllCoursesDetailViewModel::textKeys()
{
    return {QStringLiteral("noPermissionMessage"), QStringLiteral("EnrolledToTheCourse")};
}

bool AllCoursesDetailViewModel::showsEnrollButton(bool showEnroll, const std::optional<CourseDetail> &detail)
{
    return showEnroll && detail && !detail->status;
}

bool AllCoursesDetailViewModel::showsEnrollButton() const
{
    return m_viewModel && showsEnrollButton(m_viewModel->showEnroll(), m_viewModel->courseDetail());
}

bool AllCoursesDetailViewModel::isAvailable() const
{
    return m_viewModel && m_viewModel->courseDetail() && m_viewModel->courseDetail()->isAvailable;
}

QString AllCoursesDetailViewModel::enrollTextColor() const
{
    return isAvailable() ? QStringLiteral("neutralsBase0") : QStringLiteral("neutrals500");
}

QString AllCoursesDetailViewModel::enrollBackgroundColor() const
{
    return isAvailable() ? QStringLiteral("primary") : QStringLiteral("neutrals200");
}

QString AllCoursesDetailViewModel::alertMessageKey() const
{
    if (m_viewModel && m_viewModel->permissionBasedAlert() == PermissionBasedAlert::blockSelfEnroll)
        return QStringLiteral("noPermissionMessage");
    return QStringLiteral("EnrolledToTheCourse");
}

QString AllCoursesDetailViewModel::alertMessage() const
{
    if (m_viewModel && !m_viewModel->enrolmentRefusal().isEmpty())
        return m_viewModel->enrolmentRefusal();
    return localized(alertMessageKey());
}

void AllCoursesDetailViewModel::shown()
{
    if (m_viewModel)
        m_viewModel->setFromMyCourse(false);
}

void AllCoursesDetailViewModel::enrollTapped()
{
    if (!m_viewModel || !m_viewModel->courseDetail())
        return;
    // The server decides access: only a stored list without the permission refuses here.
    if (!Permission::allowSelfEnroll() || !isAvailable()) {
        m_viewModel->setIsDisabledEnrollToast(true);
        return;
    }
    m_viewModel->selfEnrollCourse(m_viewModel->courseDetail()->id);
}

void AllCoursesDetailViewModel::alertButtonTapped()
{
    if (!m_viewModel)
        return;
    m_viewModel->setIsAlertPresented(false);
    m_viewModel->clearEnrolmentRefusal();
}

void AllCoursesDetailViewModel::disabledEnrollToastDismissed()
{
    if (m_viewModel)
        m_viewModel->setIsDisabledEnrollToast(false);
}

void AllCoursesDetailViewModel::contentLockToastDismissed()
{
    if (m_viewModel)
        m_viewModel->setShowContentLockToast(false);
}

void AllCoursesDetailViewModel::backTapped()
{
    CourseBack::goBack(m_appState ? *m_appState : AppState::shared(), m_store);
    emit dismissRequested();
}

void AllCoursesDetailViewModel::selfPacedEnrolled(bool enrolled)
{
    if (!enrolled || !m_viewModel || !m_viewModel->courseDetail())
        return;
    m_viewModel->retry(m_viewModel->courseDetail()->id);
}
