#include "course/SelfPacedMainViewModel.h"

#include "course/CourseItemViewModel.h"

SelfPacedMainViewModel::SelfPacedMainViewModel(QObject *parent)
    : QObject(parent), m_viewModel(new CourseDetailViewModel(Course::sample(), this))
{
    connect(m_viewModel, &CourseDetailViewModel::viewStateChanged, this,
            &SelfPacedMainViewModel::updateContent);
}

SelfPacedMainViewModel::Content
SelfPacedMainViewModel::contentFor(const CourseDetailViewModel::DetailState &state)
{
    using Case = ViewStateCase::Case;
    switch (state.kind()) {
    case Case::loading:
        return Content::loading;
    case Case::success:
    case Case::loadingMore: {
        const CourseDetail *detail = state.model();
        return detail && detail->isEnrolled.value_or(false) ? Content::enrolled : Content::notEnrolled;
    }
    case Case::failure:
        return Content::failure;
    case Case::noData:
        return Content::noData;
    case Case::failureWithStatusCode:
        // Every code gets a page with a way back: 404 restricted, 400 archived, anything else (the
        // not-found outcome of an id that names no course included) deleted.
        switch (state.statusCode().value_or(0)) {
        case 404:
            return Content::restricted;
        case 400:
            return Content::archived;
        default:
            return Content::deleted;
        }
    }
    return Content::loading;
}

bool SelfPacedMainViewModel::isNoConnection(const CourseDetailViewModel::DetailState &state)
{
    const ServiceError *error = state.error();
    return error && error->kind() == ServiceError::Kind::noInternetConnection;
}

std::optional<ScreenOpen> SelfPacedMainViewModel::handOverFor(const CourseDetailViewModel::DetailState &state,
                                                              bool handsOverByKind)
{
    const CourseDetail *detail = state.model();
    if (!handsOverByKind || !detail || detail->type != CourseType::instructorLed ||
        (state.kind() != ViewStateCase::success && state.kind() != ViewStateCase::loadingMore))
        return std::nullopt;
    // As the course lists open an instructor-led course: its entry on the course known by id and name.
    return CourseItemViewModel::openFor(
        Course::knownById(detail->id, detail->name, CourseType::instructorLed));
}

void SelfPacedMainViewModel::setHandsOverByKind(bool handsOver)
{
    if (m_handsOverByKind == handsOver)
        return;
    m_handsOverByKind = handsOver;
    emit selfPacedCourseChanged();
    updateContent();
}

void SelfPacedMainViewModel::setSelfPacedCourse(const QVariant &course)
{
    const bool refused = course.isValid() && course.metaType() != QMetaType::fromType<Course>();
    if (refused)
        qCWarning(lcScreenArguments) << "refused to open screen selfPacedMain : argument selfPacedCourse:"
                                     << course.metaType().name() << ", not Course";
    m_refused = refused;
    m_course = course.metaType() == QMetaType::fromType<Course>() ? course.value<Course>() : Course::sample();
    emit selfPacedCourseChanged();
    updateContent();
}

void SelfPacedMainViewModel::appeared()
{
    if (!m_refused && !m_handOver)
        m_viewModel->retry(m_course.id);
}

void SelfPacedMainViewModel::retry()
{
    if (!m_refused && !m_handOver)
        m_viewModel->retry(m_course.id);
}

void SelfPacedMainViewModel::updateContent()
{
    if (!m_handOver && !m_refused)
        m_handOver = handOverFor(m_viewModel->viewState(), m_handsOverByKind);
    const Content content = m_refused    ? Content::deleted
                            : m_handOver ? Content::instructorLed
                                         : contentFor(m_viewModel->viewState());
    // A reload that ends where it was still tells the screen: the status code may differ.
    m_content = content;
    emit contentChanged();
}
