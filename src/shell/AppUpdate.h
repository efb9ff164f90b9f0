#pragma once

#include "kit/JSONCoding.h"

#include <QString>

#include <optional>

// The server's answer to the update check: whether a newer build is offered for this platform and
// build number, whether it may be skipped, and the address that offers it. The client acts on
// `isUpdateAvailable`, `mandatoryUpdate` and `buildUrl`; the rest is kept as it came.
struct AppUpdate {
    std::optional<QString> buildUrl;
    bool isUpdateAvailable = false;
    std::optional<bool> mandatoryUpdate;
    std::optional<QString> platform;
    std::optional<QString> releaseNote;
    std::optional<QString> releasedOn;
    std::optional<qint64> versionCode;

    // A fixed answer for previews and tours; never a starting value.
    static AppUpdate sample();

    bool operator==(const AppUpdate &) const = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("buildUrl", &AppUpdate::buildUrl),
                          JSONField("isUpdateAvailable", &AppUpdate::isUpdateAvailable),
                          JSONField("mandatoryUpdate", &AppUpdate::mandatoryUpdate),
                          JSONField("platform", &AppUpdate::platform),
                          JSONField("releaseNote", &AppUpdate::releaseNote),
                          JSONField("releasedOn", &AppUpdate::releasedOn),
                          JSONField("versionCode", &AppUpdate::versionCode)};
    }
};
