#include "assignment/AssignmentPageModel.h"

#include "assignment/AssignmentTexts.h"

AssignmentPageModel::AssignmentPageModel(QObject *parent) : QObject(parent) {}

void AssignmentPageModel::setSecondaryValue(const QVariant &value)
{
    m_given = value;
    if (value.metaType() == QMetaType::fromType<Secondary>())
        m_secondary = value.value<Secondary>();
    else if (value.metaType() == QMetaType::fromType<std::optional<Secondary>>())
        m_secondary = value.value<std::optional<Secondary>>();
    else
        m_secondary.reset();
    emit secondaryChanged();
}

void AssignmentPageModel::setSecondary(std::optional<Secondary> secondary)
{
    m_given = secondary ? QVariant::fromValue(*secondary) : QVariant();
    m_secondary = std::move(secondary);
    emit secondaryChanged();
}

QString AssignmentPageModel::title() const
{
    const SecondaryAssignment *item = assignment();
    return item ? item->name.value_or(QString()) : QString();
}

QString AssignmentPageModel::descriptionHtml() const
{
    const SecondaryAssignment *item = assignment();
    return item ? item->description.value_or(QString()) : QString();
}

QVariantList AssignmentPageModel::materials() const
{
    QVariantList rows;
    const SecondaryAssignment *item = assignment();
    if (item && item->materials)
        for (const MaterialsArray &material : *item->materials)
            rows.append(QVariant::fromValue(material));
    return rows;
}

QString AssignmentPageModel::submitBeforeText() const
{
    return m_secondary ? AssignmentTexts::dueDate(m_secondary->assignment) : QString();
}

bool AssignmentPageModel::hasSubmissions() const
{
    const SecondaryAssignment *item = assignment();
    return item && !item->menteeAssignments.isEmpty();
}

AssignmentPageModel::Banner AssignmentPageModel::bannerFor(const SecondaryAssignment *assignment)
{
    if (!assignment || assignment->menteeAssignments.isEmpty())
        return Banner::submit;
    const QList<MenteeAssignments> &submissions = assignment->menteeAssignments;
    if (!submissions.first().status)
        return Banner::none;
    switch (*submissions.first().status) {
    case MenteeStatus::completed:
    case MenteeStatus::pending:
        return Banner::none;
    case MenteeStatus::resubmit:
        return Banner::resubmit;
    case MenteeStatus::saved:
        // Saved and the only one: not handed in yet; saved after earlier ones: a new attempt.
        return submissions.size() == 1 ? Banner::submit : Banner::resubmit;
    }
    return Banner::none;
}

QString AssignmentPageModel::bannerText() const
{
    switch (banner()) {
    case Banner::none:
        return QString();
    case Banner::submit:
        //% "Submit this assignment from the web portal before the due date."
        return qtTrId("submitMessage");
    case Banner::resubmit:
        //% "Your reviewer asked for changes. Resubmit this assignment from the web portal."
        return qtTrId("resubmitMessage");
    }
    return QString();
}

QString AssignmentPageModel::statusName(const std::optional<MenteeStatus> &status)
{
    if (!status)
        return QString();
    switch (*status) {
    case MenteeStatus::completed:
        return QStringLiteral("completed");
    case MenteeStatus::resubmit:
        return QStringLiteral("resubmit");
    case MenteeStatus::pending:
        return QStringLiteral("pending");
    case MenteeStatus::saved:
        return QStringLiteral("saved");
    }
    return QString();
}

QVariantList AssignmentPageModel::cards() const
{
    QVariantList cards;
    const SecondaryAssignment *item = assignment();
    if (!item)
        return cards;
    const qsizetype count = item->menteeAssignments.size();
    for (qsizetype position = 0; position < count; ++position) {
        const MenteeAssignments &submission = item->menteeAssignments.at(position);
        cards.append(QVariantMap{{QStringLiteral("status"), statusName(submission.status)},
                                 {QStringLiteral("orderIndex"), AssignmentTexts::orderIndex(count, position)},
                                 {QStringLiteral("submission"), QVariant::fromValue(submission)}});
    }
    return cards;
}
