#include "assignment/AssignmentSamples.h"

MaterialsArray AssignmentSamples::attachment(const QString &name, const QString &address,
                                             const QString &description)
{
    MaterialsArray material;
    material.name = name;
    material.fileName = address;
    if (!description.isEmpty())
        material.description = description;
    return material;
}

MenteeAssignments AssignmentSamples::submission(MenteeStatus status)
{
    MenteeAssignments entry;
    entry.status = status;
    entry.note = QStringLiteral("<p>I described the call with the late delivery and what I would say next "
                                "time.</p>");
    entry.submittedOn = QStringLiteral("2026-03-03T16:00:00.000Z");
    entry.material = QList<MaterialsArray>{attachment(
        QStringLiteral("call-review.pdf"), QStringLiteral("https://files.example/call-review.pdf"))};
    if (status == MenteeStatus::completed || status == MenteeStatus::resubmit) {
        entry.reviewedBy = QStringLiteral("Ingrid Solberg");
        entry.feedback = QStringLiteral("Clear and honest; add what you would say next time.");
    }
    if (status == MenteeStatus::completed)
        entry.score = QStringLiteral("A");
    if (status == MenteeStatus::resubmit)
        entry.resubmitDate = QStringLiteral("2026-03-10T12:00:00.000Z");
    if (status == MenteeStatus::saved)
        entry.submittedOn.reset();
    return entry;
}

Secondary AssignmentSamples::item(Kind kind)
{
    Secondary secondary;
    secondary.structureSecondaryId = 4701;
    secondary.type = SecondaryType::assignment;
    SecondaryAssignment assignment;
    assignment.assignmentId = 4701;
    assignment.name = QStringLiteral("Review one of your calls");
    assignment.isOpen = true;
    assignment.isPublished = true;
    assignment.description = QStringLiteral("<p>Write up one difficult call and what you learned.</p>");
    assignment.submitBefore = QStringLiteral("2026-04-15");
    assignment.materials = QList<MaterialsArray>{
        attachment(QStringLiteral("Template"), QStringLiteral("https://files.example/template.pdf"),
                   QStringLiteral("<p>Fill this in.</p>")),
        attachment(QStringLiteral("Example review"), QStringLiteral("https://files.example/example.png"))};
    switch (kind) {
    case Kind::noSubmission:
        break;
    case Kind::attachmentWithoutFile:
        assignment.materials->first().fileName = QString();
        break;
    case Kind::longDescription: {
        QString text;
        for (int i = 0; i < 8; ++i)
            text +=
                QStringLiteral("<p>Pick a call that did not go as planned. Say what the caller needed, what "
                               "you said, and what you would say next time.</p>");
        assignment.description = text;
        break;
    }
    case Kind::completed:
        assignment.menteeAssignments = {submission(MenteeStatus::completed)};
        break;
    case Kind::resubmit:
        assignment.menteeAssignments = {submission(MenteeStatus::resubmit)};
        break;
    case Kind::pending:
        assignment.menteeAssignments = {submission(MenteeStatus::pending)};
        break;
    case Kind::saved:
        assignment.menteeAssignments = {submission(MenteeStatus::saved)};
        break;
    case Kind::mixed:
        assignment.menteeAssignments = {submission(MenteeStatus::saved), submission(MenteeStatus::saved),
                                        submission(MenteeStatus::resubmit)};
        break;
    }
    secondary.assignment = assignment;
    return secondary;
}

Secondary AssignmentSamples::withSubmissions(int count, const QString &note)
{
    Secondary item = AssignmentSamples::item(Kind::noSubmission);
    const MenteeStatus statuses[] = {MenteeStatus::completed, MenteeStatus::resubmit, MenteeStatus::pending,
                                     MenteeStatus::saved};
    for (int i = 0; i < count; ++i) {
        MenteeAssignments submission = AssignmentSamples::submission(statuses[i % 4]);
        submission.note = note;
        item.assignment->menteeAssignments.append(submission);
    }
    return item;
}
