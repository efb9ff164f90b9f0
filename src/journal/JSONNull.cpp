#include "journal/JSONNull.h"

#include "kit/JSONCodingDetail.h"

void JSONCoding<JSONNull>::decode(const JSONValue &value, JSONNull &, JSONDecodingContext &context)
{
    if (value.isNull())
        return;
    throw JSONCodingDetail::DecodingFailure{DecodingError::typeMismatch(
        QStringLiteral("JSONNull"),
        CodingErrorContext{context.codingPath(), QStringLiteral("Wrong type for JSONNull"), AnyError()})};
}
