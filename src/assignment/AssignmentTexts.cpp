#include "assignment/AssignmentTexts.h"

#include "common/TextCharacters.h"
#include "course/RecordTexts.h"

QString AssignmentTexts::dueDate(const std::optional<SecondaryAssignment> &assignment)
{
    return assignment ? assignment->submitBeforeFormated() : QString();
}

int AssignmentTexts::orderIndex(qsizetype count, qsizetype position)
{
    return int(count - position);
}

QString AssignmentTexts::submissionTitle(std::optional<int> orderIndex)
{
    //% "Submission"
    return qtTrId("submission") + QLatin1Char(' ') + QString::number(orderIndex.value_or(0));
}

QString AssignmentTexts::savedSubmissionTitle(std::optional<int> orderIndex)
{
    // The number is looked up as a key of its own; a number without an entry shows as itself. A space
    // sets it apart from the word, as on the other cards ("Submission 3", never "Submission3").
    const QByteArray number = QByteArray::number(orderIndex.value_or(0));
    return qtTrId("submission") + QLatin1Char(' ') + qtTrId(number.constData());
}

qsizetype AssignmentTexts::characterLength(const std::optional<QString> &text)
{
    return text ? characterCount(*text) : 0;
}
