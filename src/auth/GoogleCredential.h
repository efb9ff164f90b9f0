#pragma once

#include "base/DevicePlatform.h"
#include "kit/JSONCoding.h"

#include <QString>

// The body of the Google sign-in. The sign-in view model keeps one and sets both tokens before each
// call.
struct GoogleCredential {
    QString id_token;
    QString device = devicePlatform();
    // The push-messaging token; empty when none is known.
    QString device_token;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("id_token", &GoogleCredential::id_token),
                          JSONField("device", &GoogleCredential::device),
                          JSONField("device_token", &GoogleCredential::device_token)};
    }
};
