#pragma once

#include "base/DevicePlatform.h"
#include "base/PushTokenSource.h"
#include "kit/JSONCoding.h"

#include <QString>

// The request for an e-mail sign-in code. The platform is always devicePlatform().
struct OTPCredential {
    QString email;
    QString device = devicePlatform();
    QString device_token;

    OTPCredential(QString email_ = {}, QString device_token_ = PushTokenSource::shared().currentToken())
        : email(std::move(email_)), device_token(std::move(device_token_))
    {
    }

    bool isValid() const;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("email", &OTPCredential::email),
                          JSONField("device", &OTPCredential::device),
                          JSONField("device_token", &OTPCredential::device_token)};
    }
};
