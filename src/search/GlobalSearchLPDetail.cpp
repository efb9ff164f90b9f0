#include "search/GlobalSearchLPDetail.h"

using Content = LearningPathPreviewDetailViewModel::Content;

GlobalSearchLPDetailsGetting::GlobalSearchLPDetailsGetting(QObject *parent) : QObject(parent)
{
    connect(&m_viewModel, &LearningPathPreviewDetailViewModel::viewStateChanged, this,
            &GlobalSearchLPDetailsGetting::stateChanged);
    connect(&m_viewModel, &LearningPathPreviewDetailViewModel::learningPathPreviewDataChanged, this,
            &GlobalSearchLPDetailsGetting::stateChanged);
}

void GlobalSearchLPDetailsGetting::setLearningPathIdValue(double id)
{
    const qint64 value = qint64(id);
    if (value == m_learningPathId)
        return;
    m_learningPathId = value;
    emit learningPathIdChanged();
}

bool GlobalSearchLPDetailsGetting::showsDetail() const
{
    return m_viewModel.content() == Content::page;
}

bool GlobalSearchLPDetailsGetting::startsEnrolled() const
{
    const std::optional<LearningPathData> &path = m_viewModel.learningPathPreviewData();
    return path && path->isEnrolled.value_or(false);
}

void GlobalSearchLPDetailsGetting::appear()
{
    m_viewModel.getLPPreviewDetails(m_learningPathId);
}

void GlobalSearchLPDetailsGetting::retry()
{
    m_viewModel.retry(m_learningPathId);
}

GlobalSearchLPEnrolledDetail::GlobalSearchLPEnrolledDetail(QObject *parent) : QObject(parent) {}

void GlobalSearchLPEnrolledDetail::setViewModel(LearningPathPreviewDetailViewModel *viewModel)
{
    if (m_viewModel == viewModel)
        return;
    disconnect(m_stateWatch);
    disconnect(m_selfEnrolledWatch);
    disconnect(m_unEnrolledWatch);
    m_viewModel = viewModel;
    if (viewModel) {
        m_stateWatch = connect(viewModel, &LearningPathPreviewDetailViewModel::viewStateChanged, this,
                               &GlobalSearchLPEnrolledDetail::pageChanged);
        m_selfEnrolledWatch = connect(viewModel, &LearningPathPreviewDetailViewModel::passSelfEnrolled, this,
                                      [this](bool value) { subjectSpoke(Subject::selfEnrolled, value); });
        m_unEnrolledWatch = connect(viewModel, &LearningPathPreviewDetailViewModel::passUnEnrolled, this,
                                    [this](bool value) { subjectSpoke(Subject::unEnrolled, value); });
    }
    emit viewModelChanged();
    emit pageChanged();
}

void GlobalSearchLPEnrolledDetail::setLearningPathIdValue(double id)
{
    const qint64 value = qint64(id);
    if (value == m_learningPathId)
        return;
    m_learningPathId = value;
    emit learningPathIdChanged();
}

void GlobalSearchLPEnrolledDetail::setIsEnrolled(bool enrolled)
{
    if (enrolled == m_isEnrolled)
        return;
    m_isEnrolled = enrolled;
    emit isEnrolledChanged();
    emit pageChanged();
}

QString GlobalSearchLPEnrolledDetail::pageOf(Content content, bool isEnrolled)
{
    switch (content) {
    case Content::loading:
        return QStringLiteral("loading");
    case Content::page:
        return isEnrolled ? QStringLiteral("enrolled") : QStringLiteral("preview");
    case Content::failure:
        return QStringLiteral("failure");
    case Content::archived:
        return QStringLiteral("archived");
    case Content::restricted:
        return QStringLiteral("restricted");
    case Content::deleted:
        break;
    }
    return QStringLiteral("deleted");
}

QString GlobalSearchLPEnrolledDetail::page() const
{
    return pageOf(m_viewModel ? m_viewModel->content() : Content::loading, m_isEnrolled);
}

bool GlobalSearchLPEnrolledDetail::enrolledAfter(Subject subject, bool value, bool isEnrolled)
{
    if (!value)
        return isEnrolled;
    return subject == Subject::selfEnrolled;
}

void GlobalSearchLPEnrolledDetail::appear()
{
    if (m_viewModel)
        m_viewModel->retry(m_learningPathId);
    if (!m_initHasRun) {
        m_initHasRun = true;
        emit initHasRunChanged();
    }
}

void GlobalSearchLPEnrolledDetail::retry()
{
    if (m_viewModel)
        m_viewModel->getLPPreviewDetails(m_learningPathId);
}

void GlobalSearchLPEnrolledDetail::subjectSpoke(Subject subject, bool value)
{
    if (!value)
        return;
    retry();
    setIsEnrolled(enrolledAfter(subject, value, m_isEnrolled));
}
