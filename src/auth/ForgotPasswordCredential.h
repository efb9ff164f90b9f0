#pragma once

#include "base/DevicePlatform.h"
#include "base/PushTokenSource.h"
#include "kit/JSONCoding.h"

#include <QString>

// The password-reset request.
struct ForgotPasswordCredential {
    QString email;
    QString device_token;
    QString device_platform;

    ForgotPasswordCredential(QString email_ = {},
                             QString device_token_ = PushTokenSource::shared().currentToken(),
                             QString device_platform_ = devicePlatform())
        : email(std::move(email_)), device_token(std::move(device_token_)),
          device_platform(std::move(device_platform_))
    {
    }

    bool isValid() const;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("email", &ForgotPasswordCredential::email),
                          JSONField("device_token", &ForgotPasswordCredential::device_token),
                          JSONField("device_platform", &ForgotPasswordCredential::device_platform)};
    }
};
