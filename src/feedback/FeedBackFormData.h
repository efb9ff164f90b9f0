#pragma once

#include "kit/JSONCoding.h"

#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <optional>

// How a feedback question is answered. The raw values must match exactly, case included: a question
// of any other type makes the whole form undecodable.
namespace FeedbackKinds {
Q_NAMESPACE

enum class QuestionType { freeText, multipleSingle, feedbackFormRatingScale };
Q_ENUM_NS(QuestionType)

constexpr auto jsonRawValues(QuestionType)
{
    return std::array{JSONRawValue{QuestionType::freeText, "free_text"},
                      JSONRawValue{QuestionType::multipleSingle, "multiple_single"},
                      JSONRawValue{QuestionType::feedbackFormRatingScale, "feedback_form_rating_scale"}};
}

// The confirmation the question page shows: sharing the answers, or leaving the form. Never coded.
enum class FeedBackAlertType { feedbackShare, feedbackDiscard };
Q_ENUM_NS(FeedBackAlertType)

constexpr int id(FeedBackAlertType type)
{
    return type == FeedBackAlertType::feedbackShare ? 1 : 2;
}
} // namespace FeedbackKinds

using FeedbackKinds::FeedBackAlertType;
using FeedbackKinds::QuestionType;

// The raw value a question type goes back to the server with.
QString rawValue(QuestionType type);
// The type of an exact raw value; none for any other text.
std::optional<QuestionType> questionType(const QString &rawValue);

// A group the form is restricted to.
struct RestrictedGroup {
    qint64 id = 0;
    QString name;

    bool operator==(const RestrictedGroup &) const = default;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &RestrictedGroup::id), JSONField("name", &RestrictedGroup::name)};
    }
};

// One answer option of a single-choice question; `option` is its label.
struct FeedBackOption {
    qint64 id = 0;
    QString option;
    std::optional<QString> answerText;

    bool operator==(const FeedBackOption &) const = default;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &FeedBackOption::id), JSONField("option", &FeedBackOption::option),
                          JSONField("answerText", &FeedBackOption::answerText)};
    }
};

// One point of a rating scale; `name` is its label.
struct FeedbackFormRatingOption {
    qint64 id = 0;
    QString name;
    qint64 value = 0;
    std::optional<QString> answerText;

    bool operator==(const FeedbackFormRatingOption &) const = default;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &FeedbackFormRatingOption::id),
                          JSONField("name", &FeedbackFormRatingOption::name),
                          JSONField("value", &FeedbackFormRatingOption::value),
                          JSONField("answerText", &FeedbackFormRatingOption::answerText)};
    }
};

// The rating scale of a question.
struct FeedbackFormRating {
    qint64 id = 0;
    QString name;
    QList<FeedbackFormRatingOption> options;

    bool operator==(const FeedbackFormRating &) const = default;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &FeedbackFormRating::id),
                          JSONField("name", &FeedbackFormRating::name),
                          JSONField("options", &FeedbackFormRating::options)};
    }
};

// One question of a form. A question with a rating scale is answered on the scale, whatever its type
// says; otherwise a choice is one of its options.
struct FeedBackQuestion {
    qint64 id = 0;
    QString question;
    QuestionType type = QuestionType::freeText;
    bool isMandatory = false;
    QList<FeedBackOption> options;
    std::optional<FeedbackFormRating> feedbackFormRating;

    bool operator==(const FeedBackQuestion &) const = default;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &FeedBackQuestion::id),
                          JSONField("question", &FeedBackQuestion::question),
                          JSONField("type", &FeedBackQuestion::type),
                          JSONField("isMandatory", &FeedBackQuestion::isMandatory),
                          JSONField("options", &FeedBackQuestion::options),
                          JSONField("feedbackFormRating", &FeedBackQuestion::feedbackFormRating)};
    }
};
VELMORA_JSON_CODING_DECLARED(FeedBackQuestion);

// A course's whole feedback form, loaded in one request. Any error anywhere in it (a missing key, a
// null, a wrong type, an unknown question type) makes the whole reply undecodable: no partial form.
struct FeedBackFormData {
    qint64 id = 0;
    QString name;
    QString description;
    QString createdUser;
    QString updatedUser;
    QList<RestrictedGroup> restrictedGroup;
    QList<FeedBackQuestion> questions;

    bool operator==(const FeedBackFormData &) const = default;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &FeedBackFormData::id),
                          JSONField("name", &FeedBackFormData::name),
                          JSONField("description", &FeedBackFormData::description),
                          JSONField("createdUser", &FeedBackFormData::createdUser),
                          JSONField("updatedUser", &FeedBackFormData::updatedUser),
                          JSONField("restrictedGroup", &FeedBackFormData::restrictedGroup),
                          JSONField("questions", &FeedBackFormData::questions)};
    }
};
VELMORA_JSON_CODING_DECLARED(FeedBackFormData);
