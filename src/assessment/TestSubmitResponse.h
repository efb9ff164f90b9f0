#pragma once

#include "course/CourseCompletion.h"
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

// A certificate the submission earned: the same record as a course completion's certificate.
using CertificateElement = CertificateData;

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
