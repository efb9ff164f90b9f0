#pragma once

#include "course/AssignmentRecords.h"

#include <QString>

#include <optional>

// The texts of the assignment page that come from its records, in the learner's language.
namespace AssignmentTexts {

// The due day as "dd MMM yyyy": a calendar day, the same day in every time zone; empty when the
// assignment or its day is absent or not a "yyyy-MM-dd" day.
QString dueDate(const std::optional<SecondaryAssignment> &assignment);

// The number of a submission card: n − p for the entry at position p of n, whatever its status.
int orderIndex(qsizetype count, qsizetype position);

// A card's title: the text of "submission", a space and the number (0 when absent). The pending,
// completed and resubmission cards compose it so; the saved card puts the number's text directly
// after the text of "submission", as its design has it.
QString submissionTitle(std::optional<int> orderIndex);
QString savedSubmissionTitle(std::optional<int> orderIndex);

// The length of an attachment description as the reader counts characters (grapheme clusters); 0
// when absent.
qsizetype characterLength(const std::optional<QString> &text);

} // namespace AssignmentTexts
