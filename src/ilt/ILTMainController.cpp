#include "ilt/ILTMainController.h"

#include "base/LocalizationManager.h"

ILTMainController::ILTMainController(QObject *parent) : QObject(parent)
{
    m_ownViewModel = new CourseDetailViewModel(Course::sample(), this);
    setViewModel(m_ownViewModel);
}

bool ILTMainController::cantEnrolleFor(const ILTCourses &course)
{
    return course.enrollmentConfirmation == QStringLiteral("REGISTRATION_CLOSE");
}

bool ILTMainController::isSeatNotAvailableFor(const ILTCourses &course)
{
    return course.isAttendeeLimitExceeded.value_or(false);
}

ILTMainController::Content ILTMainController::contentFor(const CourseDetailViewModel::DetailState &state,
                                                         bool handedOff)
{
    switch (state.kind()) {
    case ViewStateCase::loading:
        return Content::loading;
    case ViewStateCase::success:
    case ViewStateCase::loadingMore:
        return handedOff || state.model()->isEnrolled.value_or(false) ? Content::enrolled
                                                                      : Content::notEnrolled;
    case ViewStateCase::failure:
        return Content::failure;
    case ViewStateCase::noData:
        return Content::noData;
    case ViewStateCase::failureWithStatusCode:
        return state.statusCode() == 400 ? Content::completed : Content::deleted;
    }
    return Content::loading;
}

void ILTMainController::setIltCourse(const QVariant &course)
{
    ILTCourses given =
        course.canConvert<ILTCourses>() ? course.value<ILTCourses>() : ILTCourses::placeholder(0);
    if (given == m_course)
        return;
    m_course = std::move(given);
    m_handedOff = false;
    emit iltCourseChanged();
    updateContent();
}

void ILTMainController::setViewModel(CourseDetailViewModel *viewModel)
{
    if (!viewModel)
        viewModel = m_ownViewModel;
    if (viewModel == m_viewModel)
        return;
    if (m_viewModel) {
        disconnect(m_stateConnection);
        disconnect(m_refusalConnection);
    }
    m_viewModel = viewModel;
    m_stateConnection =
        connect(viewModel, &CourseDetailViewModel::viewStateChanged, this, &ILTMainController::updateContent);
    m_refusalConnection = connect(viewModel, &CourseDetailViewModel::enrolmentRefusalChanged, this,
                                  &ILTMainController::updateContent);
    emit viewModelChanged();
    updateContent();
}

QString ILTMainController::failureMessage() const
{
    if (m_viewModel && !m_viewModel->enrolmentRefusal().isEmpty())
        return m_viewModel->enrolmentRefusal();
    return localized(QStringLiteral("retyLater"));
}

QVariant ILTMainController::courseDetails() const
{
    if (!m_viewModel)
        return QVariant();
    const CourseDetail *detail = m_viewModel->viewState().model();
    return detail ? QVariant::fromValue(*detail) : QVariant();
}

void ILTMainController::appeared()
{
    if (m_viewModel)
        m_viewModel->retry1(m_course.id);
}

void ILTMainController::retry()
{
    if (!m_viewModel)
        return;
    m_viewModel->clearEnrolmentRefusal();
    m_viewModel->retry1(m_course.id);
}

void ILTMainController::handOff()
{
    if (m_handedOff)
        return;
    m_handedOff = true;
    updateContent();
}

void ILTMainController::updateContent()
{
    Content content = Content::loading;
    if (m_viewModel) {
        content = contentFor(m_viewModel->viewState(), m_handedOff);
        // A refused enrolment is told on the error page with its retry, not over the detail.
        if (!m_viewModel->enrolmentRefusal().isEmpty() && content == Content::notEnrolled)
            content = Content::failure;
    }
    const QString message = failureMessage();
    const CourseDetail *detail = m_viewModel ? m_viewModel->viewState().model() : nullptr;
    const qint64 detailId = detail ? detail->id : 0;
    if (content == m_content && message == m_failureMessage && detailId == m_detailId)
        return;
    m_content = content;
    m_failureMessage = message;
    m_detailId = detailId;
    emit contentChanged();
}
