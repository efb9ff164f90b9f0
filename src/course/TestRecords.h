#pragma once

#include "kit/JSONCoding.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

// A guided test (answers shown as the learner goes) or a graded one.
enum class TestType { guided, graded };

constexpr auto jsonRawValues(TestType)
{
    return std::array{JSONRawValue{TestType::guided, "guided"}, JSONRawValue{TestType::graded, "graded"}};
}

// One attempt at a test.
struct AttemptedTest {
    std::optional<QString> totalScore;
    std::optional<qint64> unattemptedCount;
    qint64 menteeId = 0;
    qint64 id = 0;
    std::optional<QString> timeSpent;
    std::optional<qint64> correctAnswerCount;
    std::optional<qint64> wrongAnswerCount;
    bool isSubmitted = false;
    QString submittedOn;
    bool isPassed = false;
    qint64 testId = 0;

    // `submittedOn` (UTC) in local time as "dd/MM/yyyy h:mm AM"; empty when it is not in the server's
    // form.
    QString submittedDate() const;

    bool operator==(const AttemptedTest &) const = default;
    static constexpr auto jsonFields()
    {
        using A = AttemptedTest;
        return std::tuple{JSONField("totalScore", &A::totalScore),
                          JSONField("unattemptedCount", &A::unattemptedCount),
                          JSONField("menteeId", &A::menteeId),
                          JSONField("id", &A::id),
                          JSONField("timeSpent", &A::timeSpent),
                          JSONField("correctAnswerCount", &A::correctAnswerCount),
                          JSONField("wrongAnswerCount", &A::wrongAnswerCount),
                          JSONField("isSubmitted", &A::isSubmitted),
                          JSONField("submittedOn", &A::submittedOn),
                          JSONField("isPassed", &A::isPassed),
                          JSONField("testId", &A::testId)};
    }
};
VELMORA_JSON_CODING_DECLARED(AttemptedTest);

// A test learn item with its limits and the learner's attempts.
struct Test {
    std::optional<QString> description;
    std::optional<bool> isCompleted;
    std::optional<bool> isOpen;
    std::optional<TestType> testType;
    std::optional<bool> hasPassCriteria;
    std::optional<qint64> attemptRemaining;
    std::optional<bool> isTimed;
    std::optional<qint64> testId;
    QList<AttemptedTest> attempts;
    std::optional<qint64> passQuestionCount;
    std::optional<QString> duration;
    std::optional<qint64> questionCount;
    std::optional<qint64> attemptCount;
    std::optional<QString> name;
    std::optional<qint64> remainingAttempts;

    // The time limit ("01:30:00") in seconds; 0 when absent or malformed.
    qint64 timeInSeconds() const;
    // The question screen's timer after `spentSeconds` of an attempt: the seconds left of a timed
    // test (never below 0), the seconds spent of an untimed one.
    qint64 timerValue(qint64 spentSeconds) const;

    bool operator==(const Test &) const = default;
    static constexpr auto jsonFields()
    {
        using T = Test;
        return std::tuple{JSONField("description", &T::description),
                          JSONField("isCompleted", &T::isCompleted),
                          JSONField("isOpen", &T::isOpen),
                          JSONField("testType", &T::testType),
                          JSONField("hasPassCriteria", &T::hasPassCriteria),
                          JSONField("attemptRemaining", &T::attemptRemaining),
                          JSONField("isTimed", &T::isTimed),
                          JSONField("testId", &T::testId),
                          JSONField("attempts", &T::attempts),
                          JSONField("passQuestionCount", &T::passQuestionCount),
                          JSONField("duration", &T::duration),
                          JSONField("questionCount", &T::questionCount),
                          JSONField("attemptCount", &T::attemptCount),
                          JSONField("name", &T::name),
                          JSONField("remainingAttempts", &T::remainingAttempts)};
    }
};
VELMORA_JSON_CODING_DECLARED(Test);
