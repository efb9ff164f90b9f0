#pragma once

#include "kit/JSONCoding.h"

#include <QList>
#include <QString>

#include <optional>

// One certificate earned in a course.
struct CertificateData {
    std::optional<qint64> certificateId;
    std::optional<QString> certificateType;
    std::optional<QString> certificateUrl;
    std::optional<QString> certificateDownloadUrl;
    std::optional<QString> certificateImageUrl;
    std::optional<QString> certificateImageDownloadUrl;

    // Id 0 and five empty texts.
    static CertificateData certificateSample();

    bool operator==(const CertificateData &) const = default;
    static constexpr auto jsonFields()
    {
        using C = CertificateData;
        return std::tuple{JSONField("certificateId", &C::certificateId),
                          JSONField("certificateType", &C::certificateType),
                          JSONField("certificateUrl", &C::certificateUrl),
                          JSONField("certificateDownloadUrl", &C::certificateDownloadUrl),
                          JSONField("certificateImageUrl", &C::certificateImageUrl),
                          JSONField("certificateImageDownloadUrl", &C::certificateImageDownloadUrl)};
    }
};

// Where a course stands after a visit or completion report.
struct CourseCompletion {
    std::optional<qint64> courseId;
    std::optional<bool> isCompleted;
    std::optional<bool> isUnitCompleted;
    std::optional<QString> certificateName;
    std::optional<bool> isCompletionConfirmationRequired;
    std::optional<QList<CertificateData>> certificates;
    std::optional<qint64> courseProgress;

    static CourseCompletion sample();

    bool operator==(const CourseCompletion &) const = default;
    static constexpr auto jsonFields()
    {
        using C = CourseCompletion;
        return std::tuple{JSONField("courseId", &C::courseId),
                          JSONField("isCompleted", &C::isCompleted),
                          JSONField("isUnitCompleted", &C::isUnitCompleted),
                          JSONField("certificateName", &C::certificateName),
                          JSONField("isCompletionConfirmationRequired", &C::isCompletionConfirmationRequired),
                          JSONField("certificates", &C::certificates),
                          JSONField("courseProgress", &C::courseProgress)};
    }
};
