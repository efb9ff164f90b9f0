#pragma once

#include "kit/JSONCoding.h"

#include <QtGlobal>

// The type of page fields the server always sends as null: it decodes from a JSON null only (any other
// value is a type mismatch) and encodes as null. All values are alike.
struct JSONNull {
    bool operator==(const JSONNull &) const = default;
};

inline size_t qHash(const JSONNull &, size_t = 0) noexcept
{
    return 0;
}

template <> struct JSONCoding<JSONNull> {
    static void decode(const JSONValue &value, JSONNull &, JSONDecodingContext &context)
    {
        if (!value.isNull())
            context.failExpected("NSNull", value);
    }
    static JSONValue encode(const JSONNull &, JSONEncodingContext &) { return JSONValue(QJsonValue::Null); }
};
