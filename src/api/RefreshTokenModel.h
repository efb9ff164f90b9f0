#pragma once

#include "kit/JSONCoding.h"

#include <QString>

#include <optional>

// The body of the token refresh: {"token": the current token}. Keys as written.
struct RefreshTokenModel {
    std::optional<QString> token;

    static constexpr auto jsonFields() { return std::tuple{JSONField("token", &RefreshTokenModel::token)}; }
};

struct TokenResult {
    std::optional<QString> token;

    static constexpr auto jsonFields() { return std::tuple{JSONField("token", &TokenResult::token)}; }
};

// The reply of the token refresh, decoded with keys as written.
struct RefreshTokenResponse {
    std::optional<bool> success;
    std::optional<QString> message;
    std::optional<TokenResult> result;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("success", &RefreshTokenResponse::success),
                          JSONField("message", &RefreshTokenResponse::message),
                          JSONField("result", &RefreshTokenResponse::result)};
    }
};
