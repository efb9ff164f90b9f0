#pragma once

#include "base/Permissions.h"

#include <QString>

#include <functional>
#include <optional>

// The permission set the server grants, kept across launches as JSON under "permissions", with every
// field but the video service's token, which lives in the secure store and is put back on reading.
class Perm {
public:
    Perm() = delete;

    static QString permissionKey() { return QStringLiteral("permissions"); }

    // Absent when nothing is stored or the stored JSON no longer decodes.
    static std::optional<Permissions> permission();
    // Stores the record and its video token (a record without one removes it); absent removes both.
    static void setPermission(const std::optional<Permissions> &permission);
    // Reads once, lets `change` alter the record, stores it once; without a record nothing is changed
    // and absent is written back.
    static void modifyPermission(const std::function<void(Permissions &permission)> &change);
};
