#pragma once

#include "course/Secondary.h"

// Assignment items for the tour and the screens' tests: an assignment without submissions (a short or
// a long description), one with a submission of each status, and one with three submissions, two of
// them saved, and one whose first attachment has no address.
namespace AssignmentSamples {

enum class Kind {
    noSubmission,
    longDescription,
    completed,
    resubmit,
    pending,
    saved,
    mixed,
    attachmentWithoutFile
};

Secondary item(Kind kind);
MenteeAssignments submission(MenteeStatus status);
MaterialsArray attachment(const QString &name, const QString &address,
                          const QString &description = QString());
// The assignment without submissions given `count` submissions, completed, sent back, pending and
// saved in turn, each with `note`.
Secondary withSubmissions(int count, const QString &note);

} // namespace AssignmentSamples
