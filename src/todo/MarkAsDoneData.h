#pragma once

#include "kit/JSONCoding.h"

#include <QString>

#include <optional>

// A certificate earned on a learning path; every field is required, held as the server sends it.
struct learningPathCertificate {
    QString certificateUrl;
    QString certificateImageUrl;
    QString certificateDownloadUrl;
    qint64 certificateId = 0;
    QString createdAt;
    QString certificateImageDownloadUrl;
    QString earnedOn;

    bool operator==(const learningPathCertificate &) const = default;
    static constexpr auto jsonFields()
    {
        using T = learningPathCertificate;
        return std::tuple{JSONField("certificateUrl", &T::certificateUrl),
                          JSONField("certificateImageUrl", &T::certificateImageUrl),
                          JSONField("certificateDownloadUrl", &T::certificateDownloadUrl),
                          JSONField("certificateId", &T::certificateId),
                          JSONField("createdAt", &T::createdAt),
                          JSONField("certificateImageDownloadUrl", &T::certificateImageDownloadUrl),
                          JSONField("earnedOn", &T::earnedOn)};
    }
};

// The item a mark-as-done reply marked.
struct MarkAsDoneData {
    std::optional<qint64> id;
    std::optional<QString> name;
    std::optional<bool> isCompleted;
    std::optional<learningPathCertificate> certificate;
    // "yyyy-MM-dd".
    std::optional<QString> completedOn;

    bool operator==(const MarkAsDoneData &) const = default;
    static constexpr auto jsonFields()
    {
        using T = MarkAsDoneData;
        return std::tuple{
            JSONField("id", &T::id), JSONField("name", &T::name), JSONField("isCompleted", &T::isCompleted),
            JSONField("certificate", &T::certificate), JSONField("completedOn", &T::completedOn)};
    }
};

// The whole mark-as-done reply with its envelope fields.
struct TodoMarkAsCompleteModel {
    std::optional<bool> success;
    std::optional<QString> message;
    std::optional<MarkAsDoneData> result;

    bool operator==(const TodoMarkAsCompleteModel &) const = default;
    static constexpr auto jsonFields()
    {
        using T = TodoMarkAsCompleteModel;
        return std::tuple{JSONField("success", &T::success), JSONField("message", &T::message),
                          JSONField("result", &T::result)};
    }
};
