#pragma once

#include "assessment/OptionQuery.h"
#include "kit/JSONCoding.h"

#include <QList>

// One question's answer inside a submission.
struct QuestionQuery {
    qint64 id = 0;
    // Empty when no answer was selected; still sent.
    QList<OptionQuery> options;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &QuestionQuery::id), JSONField("options", &QuestionQuery::options)};
    }
};
