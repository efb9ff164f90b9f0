#pragma once

#include "kit/JSONCoding.h"

#include <QJsonObject>

// A badge or certificate earned in a course. The course detail only carries it along, so the object
// is kept as it came; the achievements screens read their fields from it.
struct Achievement {
    QJsonObject object;

    bool operator==(const Achievement &) const = default;
};

template <> struct JSONCoding<Achievement> {
    static void decode(const JSONValue &value, Achievement &out, JSONDecodingContext &context)
    {
        if (!value.isObject())
            context.failExpectedContainer(true, value);
        out.object = value.toObject();
    }
    static JSONValue encode(const Achievement &value, JSONEncodingContext &) { return value.object; }
};
