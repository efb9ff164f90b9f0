#include "feedback/CourseFeedbackEntry.h"

#include "course/CourseDetail.h"
#include "course/CourseDetailViewModel.h"
#include "feedback/FeedBackPageRules.h"

bool CourseFeedbackEntry::offersCard(const CourseDetail &detail)
{
    return detail.isCourseCompleted && detail.hasFeedback && !detail.hasFeedbackBeenSubmitted;
}

bool CourseFeedbackEntry::offersCard(const QVariant &courseDetails)
{
    return courseDetails.metaType() == QMetaType::fromType<CourseDetail>() &&
           offersCard(courseDetails.value<CourseDetail>());
}

void CourseFeedbackEntry::setViewModel(CourseDetailViewModel *viewModel)
{
    if (m_viewModel == viewModel)
        return;
    disconnect(m_detailConnection);
    m_viewModel = viewModel;
    if (viewModel)
        m_detailConnection = connect(viewModel, &CourseDetailViewModel::courseDetailChanged, this,
                                     &CourseFeedbackEntry::courseDetailsChanged);
    emit viewModelChanged();
    emit courseDetailsChanged();
}

void CourseFeedbackEntry::setIsFromFeedBack(bool value)
{
    if (m_isFromFeedBack == value)
        return;
    m_isFromFeedBack = value;
    emit isFromFeedBackChanged();
}

const CourseDetail *CourseFeedbackEntry::detail() const
{
    if (!m_viewModel || !m_viewModel->courseDetail())
        return nullptr;
    return &*m_viewModel->courseDetail();
}

QVariant CourseFeedbackEntry::courseDetails() const
{
    return FeedBackPageRules::courseDetailsOf(m_viewModel);
}

bool CourseFeedbackEntry::cardShown() const
{
    const CourseDetail *course = detail();
    return course && offersCard(*course);
}

void CourseFeedbackEntry::setShowFeedBack(bool value)
{
    if (m_showFeedBack == value)
        return;
    m_showFeedBack = value;
    emit showFeedBackChanged();
}

void CourseFeedbackEntry::setFeedbackAlredySubmittedToast(bool value)
{
    if (m_alreadySubmittedToast == value)
        return;
    m_alreadySubmittedToast = value;
    emit feedbackAlredySubmittedToastChanged();
}

void CourseFeedbackEntry::setNoFeedBack(bool value)
{
    if (m_noFeedBack == value)
        return;
    m_noFeedBack = value;
    emit noFeedBackChanged();
}

void CourseFeedbackEntry::appeared()
{
    appearedWith(detail());
}

void CourseFeedbackEntry::appearedWith(const CourseDetail *course)
{
    if (m_isFromFeedBack && course) {
        if (course->hasFeedbackBeenSubmitted)
            setFeedbackAlredySubmittedToast(true);
        if (!course->hasFeedback)
            setNoFeedBack(true);
    }
    // Only once the course is there does the first appearance count: a link opens the form once.
    if (m_hasLoadedOnce || !course)
        return;
    m_hasLoadedOnce = true;
    if (m_isFromFeedBack && course->hasFeedback && !course->hasFeedbackBeenSubmitted)
        setShowFeedBack(true);
}
