#pragma once

#include "kit/JSONCoding.h"

#include <QString>

#include <optional>

// The answer to one question of a feedback form.
struct FeedBackAnswers {
    qint64 question_id = 0;
    QString type;
    std::optional<qint64> option_id;
    QString answer_text;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("question_id", &FeedBackAnswers::question_id),
                          JSONField("type", &FeedBackAnswers::type),
                          JSONField("option_id", &FeedBackAnswers::option_id),
                          JSONField("answer_text", &FeedBackAnswers::answer_text)};
    }
};
