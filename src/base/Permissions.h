#pragma once

#include "kit/JSONCoding.h"

#include <QHashFunctions>
#include <QString>
#include <QStringList>

#include <optional>

// Whether protected screens are guarded against capture and copying.
struct ContentProtection {
    std::optional<bool> preventScreenshotScreenrecord;
    std::optional<bool> preventCopyPaste;

    bool operator==(const ContentProtection &) const = default;

    static constexpr auto jsonFields()
    {
        return std::tuple{
            JSONField("preventScreenshotScreenrecord", &ContentProtection::preventScreenshotScreenrecord),
            JSONField("preventCopyPaste", &ContentProtection::preventCopyPaste)};
    }
};

inline size_t qHash(const ContentProtection &protection, size_t seed = 0)
{
    // An absent flag hashes apart from both false and true.
    const auto code = [](const std::optional<bool> &flag) { return flag ? (*flag ? 2 : 1) : 0; };
    return qHashMulti(seed, code(protection.preventScreenshotScreenrecord),
                      code(protection.preventCopyPaste));
}

// What the server grants the signed-in user. Every field may be missing; a value of the wrong type
// fails the whole record. Kept by Perm::permission().
struct Permissions {
    std::optional<QStringList> permissions;
    // The video service's access token.
    std::optional<QString> vimeoAccessToken;
    // Menu-level codes; "mentor" marks a mentor.
    std::optional<QStringList> menuPermissions;
    std::optional<bool> courseTimeTrackingEnabled;
    std::optional<ContentProtection> contentProtection;

    bool operator==(const Permissions &) const = default;

    static constexpr auto jsonFields()
    {
        return std::tuple{JSONField("permissions", &Permissions::permissions),
                          JSONField("vimeoAccessToken", &Permissions::vimeoAccessToken),
                          JSONField("menuPermissions", &Permissions::menuPermissions),
                          JSONField("courseTimeTrackingEnabled", &Permissions::courseTimeTrackingEnabled),
                          JSONField("contentProtection", &Permissions::contentProtection)};
    }
};
VELMORA_JSON_CODING_DECLARED(Permissions);
