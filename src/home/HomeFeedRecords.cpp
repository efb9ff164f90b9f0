#include "home/HomeFeedRecords.h"
#include "home/Materials.h"

#include "base/LocalizationManager.h"
#include "course/RecordTexts.h"

QString titleKey(RecommandationSubTypes subtype)
{
    switch (subtype) {
    case RecommandationSubTypes::course_wise:
    case RecommandationSubTypes::personalized_recommendations:
        return QStringLiteral("similarCourse");
    case RecommandationSubTypes::tag_weightage_wise:
    case RecommandationSubTypes::jobdept_wise:
    case RecommandationSubTypes::knowledge_wise:
    case RecommandationSubTypes::journal_wise:
        return QStringLiteral("similarInterest");
    case RecommandationSubTypes::snippet_personalized_recommendations:
    case RecommandationSubTypes::snippet_knowledge_wise:
    case RecommandationSubTypes::snippet_journal_entry_wise:
        return QStringLiteral("smilarityType");
    case RecommandationSubTypes::unknown:
        break;
    }
    return QString();
}

QString title(RecommandationSubTypes subtype)
{
    const QString key = titleKey(subtype);
    return key.isEmpty() ? QString() : localized(key);
}

float DataClass::convertCreditScoreToFloat() const
{
    return RecordTexts::creditScoreValue(creditScore);
}

void JSONCoding<PrevPage>::decode(const JSONValue &value, PrevPage &, JSONDecodingContext &context)
{
    if (value.isNull())
        return;
    throw JSONCodingDetail::DecodingFailure{DecodingError::typeMismatch(
        QStringLiteral("PrevPage"),
        CodingErrorContext{context.codingPath(), QStringLiteral("Wrong type for JSONNull"), AnyError()})};
}

// The codings of the records named in their headers as compiled once, here.
VELMORA_JSON_CODING_DEFINED(VideoDuration)
VELMORA_JSON_CODING_DEFINED(HomeMaterial)
VELMORA_JSON_CODING_DEFINED(DataClass)
VELMORA_JSON_CODING_DEFINED(FeedData)
VELMORA_JSON_CODING_DEFINED(Materials)
VELMORA_JSON_CODING_DEFINED(HomeData)
