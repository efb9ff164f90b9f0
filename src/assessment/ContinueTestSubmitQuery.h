#pragma once

#include "assessment/QuestionQuery.h"
#include "kit/JSONCoding.h"

#include <QList>
#include <QString>

#include <optional>

// A submission that saves the attempt for later.
struct ContinueTestSubmitQuery {
    std::optional<QString> timeSpent;
    bool isSubmitted = false;
    // Absent for a new attempt.
    std::optional<qint64> attempt_id;
    QList<QuestionQuery> questions;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("timeSpent", &ContinueTestSubmitQuery::timeSpent),
                          JSONField("isSubmitted", &ContinueTestSubmitQuery::isSubmitted),
                          JSONField("attempt_id", &ContinueTestSubmitQuery::attempt_id),
                          JSONField("questions", &ContinueTestSubmitQuery::questions)};
    }
};
