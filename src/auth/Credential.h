#pragma once

#include "base/DevicePlatform.h"
#include "base/PushTokenSource.h"
#include "kit/JSONCoding.h"

#include <QString>

// The password sign-in body. Created without arguments it holds the push token of that moment.
struct Credential {
    QString email;
    QString password;
    QString device_token;
    QString device_platform;

    Credential(QString email_ = {}, QString password_ = {},
               QString device_token_ = PushTokenSource::shared().currentToken(),
               QString device_platform_ = devicePlatform())
        : email(std::move(email_)), password(std::move(password_)), device_token(std::move(device_token_)),
          device_platform(std::move(device_platform_))
    {
    }

    bool isValid() const;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("email", &Credential::email),
                          JSONField("password", &Credential::password),
                          JSONField("device_token", &Credential::device_token),
                          JSONField("device_platform", &Credential::device_platform)};
    }
};
