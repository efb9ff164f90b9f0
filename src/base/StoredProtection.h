#pragma once

#include "base/Permissions.h"
#include "base/ZvUserDefault.h"

#include <QString>

#include <optional>

// The content-protection switches as stored from the last permission fetch: the one place that reads
// them, for every screen (the permission fetch writes them; the app's ProtectionSettings builds on
// this). A switch that is absent, or not stored as a flag, is off.
struct StoredProtection {
    static QString preventScreenshotScreenrecordKey()
    {
        return QStringLiteral("preventScreenshotScreenrecord");
    }
    static QString preventCopyPasteKey() { return QStringLiteral("preventCopyPaste"); }

    static bool preventScreenshotScreenrecord()
    {
        return ZvUserDefault<bool>(false, preventScreenshotScreenrecordKey()).wrappedValue();
    }
    // Read at each call: a fetch while a screen is open changes what the next read sees.
    static bool preventCopyPaste()
    {
        return ZvUserDefault<bool>(false, preventCopyPasteKey()).wrappedValue();
    }

    // Writes both switches from a fetched record: a missing setting is false.
    static void store(const std::optional<ContentProtection> &protection)
    {
        ZvUserDefault<bool>(false, preventScreenshotScreenrecordKey())
            .setWrappedValue(protection && protection->preventScreenshotScreenrecord.value_or(false));
        ZvUserDefault<bool>(false, preventCopyPasteKey())
            .setWrappedValue(protection && protection->preventCopyPaste.value_or(false));
    }
};
