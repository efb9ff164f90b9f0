#pragma once

#include "kit/JSONCoding.h"

#include <QString>

#include <optional>

// The envelope around almost every reply; the payload sits under "result" or "data" (the server's
// choice per call, both may come). Decoded with snake-case key conversion; a missing key and a null
// both leave a field absent, a value of the wrong type fails the whole envelope.
template <class T> struct SuccessResponse {
    std::optional<bool> success;
    std::optional<QString> message;
    std::optional<T> result;
    std::optional<T> data;
    std::optional<qint64> code;

    static constexpr auto jsonFields()
    {
        return std::tuple{
            JSONField("success", &SuccessResponse::success), JSONField("message", &SuccessResponse::message),
            JSONField("result", &SuccessResponse::result), JSONField("data", &SuccessResponse::data),
            JSONField("code", &SuccessResponse::code)};
    }
};

// The smaller envelope a failed typed reply falls back to; decoded with keys as written, both keys
// required.
struct FailureResponse {
    bool success = false;
    QString message;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("success", &FailureResponse::success),
                          JSONField("message", &FailureResponse::message)};
    }
};
