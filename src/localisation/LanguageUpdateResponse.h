#pragma once

#include "kit/JSONCoding.h"

#include <QString>

#include <optional>

// The reply to a language change, read without the envelope. A reply without "success" is no reply
// of this kind.
struct LanguageUpdateResponse {
    bool success = false;
    std::optional<QString> message;
    std::optional<QString> result;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("success", &LanguageUpdateResponse::success),
                          JSONField("message", &LanguageUpdateResponse::message),
                          JSONField("result", &LanguageUpdateResponse::result)};
    }
};
