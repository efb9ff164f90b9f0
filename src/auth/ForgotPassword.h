#pragma once

#include "kit/JSONCoding.h"

#include <QString>

#include <optional>

// The reply of the password-reset call, read without an envelope.
struct ForgotPassword {
    bool success = false;
    std::optional<QString> data;
    std::optional<QString> message;
    std::optional<QString> result;

    static constexpr auto jsonFields()
    {
        return std::tuple{
            JSONField("success", &ForgotPassword::success), JSONField("data", &ForgotPassword::data),
            JSONField("message", &ForgotPassword::message), JSONField("result", &ForgotPassword::result)};
    }
};
