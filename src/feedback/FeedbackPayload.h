#pragma once

#include "feedback/FeedBackAnswers.h"
#include "kit/JSONCoding.h"

#include <QList>

// The answers of a submitted feedback form.
struct FeedbackPayload {
    QList<FeedBackAnswers> answers;

    static constexpr auto jsonFields() { return std::tuple{JSONField("answers", &FeedbackPayload::answers)}; }
};
