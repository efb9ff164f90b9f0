#pragma once

#include "kit/JSONCoding.h"

#include <QList>
#include <QString>

#include <optional>

// One option of a question in an attempt.
struct TestInfoOption {
    qint64 id = 0;
    // HTML.
    QString option;
    bool isSelected = false;
    // Given for guided tests only, where the answer is shown as the learner goes.
    std::optional<bool> isCorrect;

    bool operator==(const TestInfoOption &) const = default;
    static constexpr auto jsonFields()
    {
        using O = TestInfoOption;
        return std::tuple{JSONField("id", &O::id), JSONField("option", &O::option),
                          JSONField("isSelected", &O::isSelected), JSONField("isCorrect", &O::isCorrect)};
    }
};

// One question of an attempt, with its options in the order they are shown.
struct TestInfoQuestion {
    qint64 id = 0;
    // HTML.
    QString question;
    std::optional<QString> hint;
    QList<TestInfoOption> options;

    bool operator==(const TestInfoQuestion &) const = default;
    static constexpr auto jsonFields()
    {
        using Q = TestInfoQuestion;
        return std::tuple{JSONField("id", &Q::id), JSONField("question", &Q::question),
                          JSONField("hint", &Q::hint), JSONField("options", &Q::options)};
    }
};

// An attempt as the server hands it out when it is continued: the test, the attempt, the time spent
// so far ("HH:MM:SS") and the questions with the learner's answers as the server last saw them.
struct TestInfo {
    qint64 testId = 0;
    qint64 attemptId = 0;
    std::optional<QString> timeSpent;
    QList<TestInfoQuestion> questions;

    // A made-up attempt for previews; never a starting value of a screen.
    static TestInfo sample();

    bool operator==(const TestInfo &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{
            JSONField("testId", &TestInfo::testId), JSONField("attemptId", &TestInfo::attemptId),
            JSONField("timeSpent", &TestInfo::timeSpent), JSONField("questions", &TestInfo::questions)};
    }
};
