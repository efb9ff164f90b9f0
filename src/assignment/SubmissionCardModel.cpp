#include "assignment/SubmissionCardModel.h"

#include "assignment/AssignmentTexts.h"

SubmissionCardModel::SubmissionCardModel(QObject *parent) : QObject(parent) {}

void SubmissionCardModel::setMenteeAssignmentValue(const QVariant &value)
{
    m_given = value;
    if (value.metaType() == QMetaType::fromType<MenteeAssignments>())
        m_submission = value.value<MenteeAssignments>();
    else
        m_submission.reset();
    emit changed();
}

void SubmissionCardModel::setMenteeAssignment(std::optional<MenteeAssignments> submission)
{
    m_given = submission ? QVariant::fromValue(*submission) : QVariant();
    m_submission = std::move(submission);
    emit changed();
}

void SubmissionCardModel::setOrderIndexValue(const QVariant &value)
{
    bool ok = false;
    const int number = value.toInt(&ok);
    m_orderIndex = value.isValid() && !value.isNull() && ok ? std::optional<int>(number) : std::nullopt;
    emit changed();
}

QString SubmissionCardModel::title() const
{
    return AssignmentTexts::submissionTitle(m_orderIndex);
}

QString SubmissionCardModel::savedTitle() const
{
    return AssignmentTexts::savedSubmissionTitle(m_orderIndex);
}

QString SubmissionCardModel::submittedOnText() const
{
    return m_submission ? m_submission->submittedOnFormatted() : QString();
}

QString SubmissionCardModel::resubmitDateText() const
{
    return m_submission ? m_submission->resubmitDateFormatted() : QString();
}

QString SubmissionCardModel::reviewedBy() const
{
    return m_submission ? m_submission->reviewedBy.value_or(QString()) : QString();
}

QString SubmissionCardModel::score() const
{
    return m_submission ? m_submission->score.value_or(QString()) : QString();
}

QString SubmissionCardModel::feedback() const
{
    return m_submission ? m_submission->feedback.value_or(QString()) : QString();
}

QString SubmissionCardModel::note() const
{
    return m_submission ? m_submission->note.value_or(QString()) : QString();
}

QVariantList SubmissionCardModel::materials() const
{
    QVariantList rows;
    if (m_submission && m_submission->material)
        for (const MaterialsArray &material : *m_submission->material)
            rows.append(QVariant::fromValue(material));
    return rows;
}

void SubmissionCardModel::setNoteHeight(double height)
{
    if (height == m_noteHeight)
        return;
    m_noteHeight = height;
    emit noteHeightChanged();
}
