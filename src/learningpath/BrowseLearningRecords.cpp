#include "learningpath/BrowseLearningRecords.h"

namespace {

template <class Enum>
void decodeKnownOrAbsent(const JSONValue &value, std::optional<Enum> &out, JSONDecodingContext &context)
{
    out.reset();
    if (value.isNull() || value.isUndefined())
        return;
    if (!value.isString())
        context.failExpected("String", value);
    out = jsonEnumValue<Enum>(value.toString());
}

template <class Enum>
JSONValue encodeIfPresent(const std::optional<Enum> &value, JSONEncodingContext &context)
{
    return value ? JSONCoding<Enum>::encode(*value, context) : JSONValue(QJsonValue::Null);
}

} // namespace

void JSONCoding<std::optional<LearningPathLevel::Name>>::decode(const JSONValue &value,
                                                                std::optional<LearningPathLevel::Name> &out,
                                                                JSONDecodingContext &context)
{
    decodeKnownOrAbsent(value, out, context);
}

JSONValue JSONCoding<std::optional<LearningPathLevel::Name>>::encode(
    const std::optional<LearningPathLevel::Name> &value, JSONEncodingContext &context)
{
    return encodeIfPresent(value, context);
}

void JSONCoding<std::optional<LearningAccessRight>>::decode(const JSONValue &value,
                                                            std::optional<LearningAccessRight> &out,
                                                            JSONDecodingContext &context)
{
    decodeKnownOrAbsent(value, out, context);
}

JSONValue
JSONCoding<std::optional<LearningAccessRight>>::encode(const std::optional<LearningAccessRight> &value,
                                                       JSONEncodingContext &context)
{
    return encodeIfPresent(value, context);
}

VELMORA_JSON_CODING_DEFINED(BrowseLearningData)
VELMORA_JSON_CODING_DEFINED(LearningResult)
