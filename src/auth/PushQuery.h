#pragma once

#include "kit/JSONCoding.h"

#include <QString>

// The partner hand-off validation body; its route writes the keys in snake case.
struct PushQuery {
    QString deviceToken;
    QString devicePlatform;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("deviceToken", &PushQuery::deviceToken),
                          JSONField("devicePlatform", &PushQuery::devicePlatform)};
    }
};
