#include "feedback/FeedBackFormData.h"

QString rawValue(QuestionType type)
{
    for (const auto &entry : jsonRawValues(type))
        if (entry.value == type)
            return QString::fromLatin1(entry.rawValue);
    return QString();
}

std::optional<QuestionType> questionType(const QString &text)
{
    return jsonEnumValue<QuestionType>(text);
}

// The codings of the records named in their headers as compiled once, here.
VELMORA_JSON_CODING_DEFINED(FeedBackQuestion)
VELMORA_JSON_CODING_DEFINED(FeedBackFormData)
