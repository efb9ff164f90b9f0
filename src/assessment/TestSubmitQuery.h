#pragma once

#include "assessment/QuestionQuery.h"
#include "kit/JSONCoding.h"

#include <QList>
#include <QString>

#include <optional>

// The final submission of a test attempt.
struct TestSubmitQuery {
    // As the test engine stored it.
    std::optional<QString> timeSpent;
    bool isSubmitted = false;
    QList<QuestionQuery> questions;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("timeSpent", &TestSubmitQuery::timeSpent),
                          JSONField("isSubmitted", &TestSubmitQuery::isSubmitted),
                          JSONField("questions", &TestSubmitQuery::questions)};
    }
};
