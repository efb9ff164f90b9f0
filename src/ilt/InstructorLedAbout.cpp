#include "ilt/InstructorLedAbout.h"

#include "base/LocalizationManager.h"
#include "course/MyCourseDetailAbout.h"
#include "course/RecordTexts.h"
#include "ilt/ILTCardTexts.h"
#include "ui/TextHelpers.h"

InstructorLedAbout::InstructorLedAbout(QObject *parent) : QObject(parent) {}

void InstructorLedAbout::setViewModel(CourseDetailViewModel *viewModel)
{
    if (m_viewModel == viewModel)
        return;
    if (m_viewModel)
        disconnect(m_viewModel, nullptr, this, nullptr);
    m_viewModel = viewModel;
    if (viewModel)
        connect(viewModel, &CourseDetailViewModel::courseDetailChanged, this, &InstructorLedAbout::reload);
    emit viewModelChanged();
    reload();
}

QVariant InstructorLedAbout::courseDetailValue() const
{
    return m_ownDetail ? QVariant::fromValue(m_detail) : QVariant();
}

void InstructorLedAbout::setCourseDetailValue(const QVariant &detail)
{
    if (!detail.canConvert<CourseDetail>()) {
        m_ownDetail = false;
        reload();
        return;
    }
    setCourseDetail(detail.value<CourseDetail>());
}

void InstructorLedAbout::setCourseDetail(CourseDetail detail)
{
    m_ownDetail = true;
    m_detail = std::move(detail);
    emit courseDetailChanged();
}

void InstructorLedAbout::reload()
{
    if (m_ownDetail)
        return;
    m_detail =
        m_viewModel && m_viewModel->courseDetail() ? *m_viewModel->courseDetail() : CourseDetail::sample();
    emit courseDetailChanged();
}

QString InstructorLedAbout::authorsText() const
{
    if (!m_detail.contributors)
        return QString();
    return localized(QStringLiteral("authors")) + QLatin1Char(' ') + *m_detail.contributors;
}

bool InstructorLedAbout::isInstructorLed() const
{
    const bool loaded = m_ownDetail || (m_viewModel && m_viewModel->courseDetail());
    return loaded && m_detail.type == CourseType::instructorLed;
}

bool InstructorLedAbout::showCredit() const
{
    return MyCourseDetailAbout::creditScore(m_detail).has_value();
}

float InstructorLedAbout::creditValue() const
{
    return MyCourseDetailAbout::creditScore(m_detail).value_or(0);
}

QVariantList InstructorLedAbout::prerequisites() const
{
    QVariantList cards;
    if (!showPrerequisites())
        return cards;
    for (const Prerequisite &item : m_detail.prerequisites.value_or(QList<Prerequisite>())) {
        if (item.isPublished)
            cards.append(ILTCardTexts::prerequisiteFields(item));
    }
    return cards;
}

QVariantList InstructorLedAbout::sessions() const
{
    QVariantList cards;
    for (const ILTSession &session : m_detail.batchSessionSummary)
        cards.append(ILTCardTexts::sessionFields(session));
    return cards;
}

QVariantList InstructorLedAbout::rows() const
{
    QVariantList rows;
    for (const QVariant &fields : prerequisites())
        rows.append(QVariantMap{{QStringLiteral("kind"), QStringLiteral("prerequisite")},
                                {QStringLiteral("fields"), fields}});
    const QVariantList cards = sessions();
    if (!cards.isEmpty())
        rows.append(QVariantMap{{QStringLiteral("kind"), QStringLiteral("sessionsHeading")}});
    for (const QVariant &fields : cards)
        rows.append(QVariantMap{{QStringLiteral("kind"), QStringLiteral("session")},
                                {QStringLiteral("fields"), fields}});
    return rows;
}

QString InstructorLedAbout::datesText(const std::optional<QString> &startDate,
                                      const std::optional<QString> &endDate)
{
    const QString start = RecordTexts::calendarDay(startDate.value_or(QString()));
    const QString end = RecordTexts::calendarDay(endDate.value_or(QString()));
    // A lone dash says nothing: a course without run days shows no date row.
    if (start.isEmpty() && end.isEmpty())
        return QString();
    return start + QStringLiteral(" - ") + end;
}

QString InstructorLedAbout::categoryText(const QString &categoryName,
                                         const std::optional<QString> &subcategory)
{
    // An arrow pointing at nothing reads as a cut text: without a subcategory, the category alone.
    return categoryPath(categoryName, subcategory.value_or(QString()));
}

QString InstructorLedAbout::learnersText(qint64 enrolledStudents)
{
    return QString::number(enrolledStudents) + QLatin1Char(' ') +
           localized(enrolledStudents == 1 ? QStringLiteral("learner") : QStringLiteral("learners")) +
           localized(QStringLiteral("enrolled"));
}

bool InstructorLedAbout::showUnenroll(const CourseDetail &detail)
{
    return MyCourseDetailAbout::showUnenroll(detail);
}

void InstructorLedAbout::unenrollTapped()
{
    if (!m_viewModel)
        return;
    // The alert's kind before the flag, so a host that presents on the flag never reads a stale kind.
    m_viewModel->setCurrentAlert(CurrentAlert::first);
    m_viewModel->setIsAlertPresented(true);
}
