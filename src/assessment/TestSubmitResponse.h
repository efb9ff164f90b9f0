#pragma once

#include "kit/JSONCoding.h"

#include <QList>
#include <QString>

#include <optional>

// The course a submitted test belongs to, as the submission reply gives it.
struct TestCourse {
    qint64 id = 0;
    std::optional<bool> isCompleted;

    bool operator==(const TestCourse &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &TestCourse::id),
                          JSONField("isCompleted", &TestCourse::isCompleted)};
    }
};

// A certificate the submission earned.
struct CertificateElement {
    std::optional<qint64> certificateId;
    std::optional<QString> certificateType;
    std::optional<QString> certificateUrl;
    std::optional<QString> certificateDownloadUrl;
    std::optional<QString> certificateImageUrl;
    std::optional<QString> certificateImageDownloadUrl;

    bool operator==(const CertificateElement &) const = default;
    static constexpr auto jsonFields()
    {
        using C = CertificateElement;
        return std::tuple{JSONField("certificateId", &C::certificateId),
                          JSONField("certificateType", &C::certificateType),
                          JSONField("certificateUrl", &C::certificateUrl),
                          JSONField("certificateDownloadUrl", &C::certificateDownloadUrl),
                          JSONField("certificateImageUrl", &C::certificateImageUrl),
                          JSONField("certificateImageDownloadUrl", &C::certificateImageDownloadUrl)};
    }
};

// The reply to a submission (final or saved for later).
struct TestSubmitResponse {
    std::optional<bool> isPassed;
    std::optional<qint64> totalScore;
    std::optional<qint64> correctAnswerCount;
    std::optional<qint64> wrongAnswerCount;
    std::optional<qint64> unattemptedCount;
    std::optional<QString> timeSpent;
    std::optional<TestCourse> course;
    std::optional<QList<CertificateElement>> certificates;

    // A made-up reply for previews; never a starting value of a screen.
    static TestSubmitResponse sample();

    bool operator==(const TestSubmitResponse &) const = default;
    static constexpr auto jsonFields()
    {
        using R = TestSubmitResponse;
        return std::tuple{JSONField("isPassed", &R::isPassed),
                          JSONField("totalScore", &R::totalScore),
                          JSONField("correctAnswerCount", &R::correctAnswerCount),
                          JSONField("wrongAnswerCount", &R::wrongAnswerCount),
                          JSONField("unattemptedCount", &R::unattemptedCount),
                          JSONField("timeSpent", &R::timeSpent),
                          JSONField("course", &R::course),
                          JSONField("certificates", &R::certificates)};
    }
};
