#pragma once

#include "auth/Messages.h"
#include "kit/JSONCoding.h"

#include <QString>

#include <optional>

// The payload of the sign-out reply.
struct UserLogout {
    std::optional<bool> success;
    std::optional<QString> message;
    std::optional<Messages> result;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("success", &UserLogout::success),
                          JSONField("message", &UserLogout::message),
                          JSONField("result", &UserLogout::result)};
    }
};
