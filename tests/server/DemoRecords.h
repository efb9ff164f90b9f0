#pragma once

// A reply record the client has no type for yet, declared here for the demo server's end-to-end
// tests so that they read the server through the client's JSON layer.

#include "kit/JSONCoding.h"

#include <QString>

#include <optional>

// One entry of the language list.
struct DemoLanguage {
    std::optional<qint64> id;
    std::optional<QString> code;
    std::optional<QString> name;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id", &DemoLanguage::id), JSONField("code", &DemoLanguage::code),
                          JSONField("name", &DemoLanguage::name)};
    }
};
