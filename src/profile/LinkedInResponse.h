#pragma once

#include "kit/JSONCoding.h"

#include <QString>

// The platform's answer to a LinkedIn share; the app does not read it.
struct LinkedInResponse {
    QString accessToken;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("accessToken", &LinkedInResponse::accessToken)};
    }
};
