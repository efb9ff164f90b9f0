#pragma once

#include "base/DevicePlatform.h"
#include "base/PushTokenSource.h"
#include "kit/JSONCoding.h"

#include <QString>

// The sign-in code the learner typed.
struct VerifyOTPCredential {
    QString email;
    QString code;
    QString device_token;
    QString device_platform;

    VerifyOTPCredential(QString email_ = {}, QString code_ = {},
                        QString device_token_ = PushTokenSource::shared().currentToken(),
                        QString device_platform_ = devicePlatform())
        : email(std::move(email_)), code(std::move(code_)), device_token(std::move(device_token_)),
          device_platform(std::move(device_platform_))
    {
    }

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("email", &VerifyOTPCredential::email),
                          JSONField("code", &VerifyOTPCredential::code),
                          JSONField("device_token", &VerifyOTPCredential::device_token),
                          JSONField("device_platform", &VerifyOTPCredential::device_platform)};
    }
};
