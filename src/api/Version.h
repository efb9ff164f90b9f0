#pragma once

#include "base/DevicePlatform.h"
#include "kit/JSONCoding.h"

#include <QString>

// The client's version, for the update check.
struct Version {
    QString platform = devicePlatform();
    // The application's build number.
    QString version_code;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("platform", &Version::platform),
                          JSONField("version_code", &Version::version_code)};
    }
};
