#include "course/MyCourseDetailAbout.h"

#include "base/LocalizationManager.h"
#include "course/CourseDetailViewModel.h"
#include "course/RecordTexts.h"
#include "ilt/PrerequisiteCard.h"
#include "ilt/SessionCard.h"
#include "ui/TextHelpers.h"

#include <cmath>

MyCourseDetailAbout::MyCourseDetailAbout(QObject *parent) : QObject(parent) {}

void MyCourseDetailAbout::setViewModel(CourseDetailViewModel *viewModel)
{
    if (m_viewModel == viewModel)
        return;
    if (m_viewModel)
        disconnect(m_viewModel, nullptr, this, nullptr);
    m_viewModel = viewModel;
    if (viewModel)
        connect(viewModel, &CourseDetailViewModel::courseDetailChanged, this, &MyCourseDetailAbout::reload);
    emit viewModelChanged();
    reload();
}

void MyCourseDetailAbout::setCourseDetail(CourseDetail detail)
{
    m_ownDetail = true;
    m_detail = std::move(detail);
    emit courseDetailChanged();
}

void MyCourseDetailAbout::reload()
{
    if (m_ownDetail)
        return;
    m_detail =
        m_viewModel && m_viewModel->courseDetail() ? *m_viewModel->courseDetail() : CourseDetail::sample();
    emit courseDetailChanged();
}

QString MyCourseDetailAbout::authorsText() const
{
    if (!m_detail.contributors)
        return QString();
    return localized(QStringLiteral("authorsLine")).arg(*m_detail.contributors);
}

QString MyCourseDetailAbout::datesText() const
{
    if (!m_detail.startDate)
        return QString();
    return RecordTexts::calendarDay(*m_detail.startDate) + QStringLiteral(" - ") +
           RecordTexts::calendarDay(m_detail.endDate.value_or(QString()));
}

QString MyCourseDetailAbout::categoryText() const
{
    return categoryPath(m_detail.categoryName, m_detail.subcategory.value_or(QString()));
}

QString MyCourseDetailAbout::learnersText() const
{
    return learnersText(m_detail.enrolledStudents);
}

QString MyCourseDetailAbout::learnersText(qint64 enrolledStudents)
{
    // One sentence per number form, so each language words it whole; the singular for exactly one.
    const QString sentence = localized(enrolledStudents == 1 ? QStringLiteral("learnerEnrolledCount")
                                                             : QStringLiteral("learnersEnrolledCount"));
    return sentence.arg(currentLocale().toString(enrolledStudents));
}

std::optional<float> MyCourseDetailAbout::creditScore(const CourseDetail &detail)
{
    const float value = RecordTexts::creditScoreValue(detail.creditScore);
    if (value == 0 || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool MyCourseDetailAbout::showUnenroll(const CourseDetail &detail)
{
    return detail.enrollmentType == QStringLiteral("self") && detail.status != 2 && !detail.hasManyTodos &&
           !detail.isLearningPathCourse.value_or(false);
}

QString MyCourseDetailAbout::prerequisiteDescription() const
{
    return m_detail.prerequisiteDescription.value_or(QStringLiteral(" "));
}

QVariantList MyCourseDetailAbout::prerequisites() const
{
    QVariantList cards;
    for (const Prerequisite &prerequisite : m_detail.prerequisites.value_or(QList<Prerequisite>())) {
        if (prerequisite.isPublished)
            cards.append(PrerequisiteCard::fields(prerequisite));
    }
    return cards;
}

QVariantList MyCourseDetailAbout::sessions() const
{
    QVariantList cards;
    for (const SecondarySession &session : m_detail.session)
        cards.append(SessionCard::fields(session));
    return cards;
}

void MyCourseDetailAbout::unenrollTapped()
{
    if (!m_viewModel)
        return;
    // The alert's kind first, so whoever presents it on the flag sees the right one.
    m_viewModel->setCurrentAlert(CurrentAlert::first);
    m_viewModel->setIsAlertPresented(true);
}
