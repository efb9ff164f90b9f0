#pragma once

#include "kit/JSONCoding.h"

#include <QString>

// The body of the Microsoft sign-in; the keys stay in camel case on the wire.
struct MicrosoftAuthTokens {
    QString accessToken;
    QString idToken;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("accessToken", &MicrosoftAuthTokens::accessToken),
                          JSONField("idToken", &MicrosoftAuthTokens::idToken)};
    }
};
