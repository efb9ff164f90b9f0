#pragma once

#include "kit/JSONCoding.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

// The status of one submission of an assignment.
enum class MenteeStatus { completed, resubmit, pending, saved };

constexpr auto jsonRawValues(MenteeStatus)
{
    return std::array{
        JSONRawValue{MenteeStatus::completed, "completed"}, JSONRawValue{MenteeStatus::resubmit, "resubmit"},
        JSONRawValue{MenteeStatus::pending, "pending"}, JSONRawValue{MenteeStatus::saved, "saved"}};
}

// One attachment of an assignment or of a submission.
struct MaterialsArray {
    std::optional<QString> description;
    std::optional<qint64> materialId;
    std::optional<QString> name;
    std::optional<QString> fileName;

    bool operator==(const MaterialsArray &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("description", &MaterialsArray::description),
                          JSONField("materialId", &MaterialsArray::materialId),
                          JSONField("name", &MaterialsArray::name),
                          JSONField("fileName", &MaterialsArray::fileName)};
    }
};
VELMORA_JSON_CODING_DECLARED(MaterialsArray);

// One submission of the learner. Its "declaration" is a flag, unlike the assignment's text.
struct MenteeAssignments {
    std::optional<qint64> id;
    std::optional<qint64> menteeId;
    std::optional<qint64> assignmentId;
    std::optional<QString> note;
    std::optional<QString> submittedOn;
    std::optional<QString> reviewedBy;
    std::optional<QString> reviewedOn;
    std::optional<QString> feedback;
    std::optional<QString> resubmitDate;
    std::optional<QString> score;
    std::optional<bool> isSubmitted;
    std::optional<MenteeStatus> status;
    std::optional<bool> declaration;
    std::optional<QList<MaterialsArray>> material;

    // The server times (UTC) as local "dd MMM yyyy"; empty when absent or not in the server's form.
    QString submittedOnFormatted() const;
    QString reviewedOnFormatted() const;
    QString resubmitDateFormatted() const;

    static MenteeAssignments sample();

    bool operator==(const MenteeAssignments &) const = default;
    static constexpr auto jsonFields()
    {
        using M = MenteeAssignments;
        return std::tuple{JSONField("id", &M::id),
                          JSONField("menteeId", &M::menteeId),
                          JSONField("assignmentId", &M::assignmentId),
                          JSONField("note", &M::note),
                          JSONField("submittedOn", &M::submittedOn),
                          JSONField("reviewedBy", &M::reviewedBy),
                          JSONField("reviewedOn", &M::reviewedOn),
                          JSONField("feedback", &M::feedback),
                          JSONField("resubmitDate", &M::resubmitDate),
                          JSONField("score", &M::score),
                          JSONField("isSubmitted", &M::isSubmitted),
                          JSONField("status", &M::status),
                          JSONField("declaration", &M::declaration),
                          JSONField("material", &M::material)};
    }
};
VELMORA_JSON_CODING_DECLARED(MenteeAssignments);

// An assignment learn item with its attachments and the learner's submissions.
struct SecondaryAssignment {
    qint64 assignmentId = 0;
    qint64 daysToSubmit = 0;
    std::optional<QString> name;
    std::optional<QString> declaration;
    std::optional<QString> publishDate;
    bool isCompleted = false;
    bool isPublished = false;
    std::optional<bool> isOpen;
    std::optional<QString> description;
    std::optional<QString> submitBefore;
    std::optional<QString> date;
    QList<MenteeAssignments> menteeAssignments;
    std::optional<QList<MaterialsArray>> materials;

    // The due day ("yyyy-MM-dd") as "dd MMM yyyy", the same day in every time zone; empty when absent
    // or not such a day.
    QString submitBeforeFormated() const;

    static SecondaryAssignment sample();

    bool operator==(const SecondaryAssignment &) const = default;
    static constexpr auto jsonFields()
    {
        using S = SecondaryAssignment;
        return std::tuple{JSONField("assignmentId", &S::assignmentId),
                          JSONField("daysToSubmit", &S::daysToSubmit),
                          JSONField("name", &S::name),
                          JSONField("declaration", &S::declaration),
                          JSONField("publishDate", &S::publishDate),
                          JSONField("isCompleted", &S::isCompleted),
                          JSONField("isPublished", &S::isPublished),
                          JSONField("isOpen", &S::isOpen),
                          JSONField("description", &S::description),
                          JSONField("submitBefore", &S::submitBefore),
                          JSONField("date", &S::date),
                          JSONField("menteeAssignments", &S::menteeAssignments),
                          JSONField("materials", &S::materials)};
    }
};
VELMORA_JSON_CODING_DECLARED(SecondaryAssignment);
