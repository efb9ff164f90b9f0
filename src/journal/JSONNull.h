#pragma once

#include "kit/JSONCoding.h"

#include <QtGlobal>

// The type of page fields the server always sends as null: it decodes from a JSON null only (any
// other value, false, 0 and "" included, is a type mismatch, "Wrong type for JSONNull", at the
// decoder's path) and encodes as one null. All values are alike; the hash is 0.
struct JSONNull {
    bool operator==(const JSONNull &) const = default;
};

inline size_t qHash(const JSONNull &, size_t = 0) noexcept
{
    return 0;
}

template <> struct JSONCoding<JSONNull> {
    static void decode(const JSONValue &value, JSONNull &, JSONDecodingContext &context);
    static JSONValue encode(const JSONNull &, JSONEncodingContext &) { return JSONValue(QJsonValue::Null); }
};
