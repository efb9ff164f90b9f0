#pragma once

#include <QString>

// The platform name every request that names one sends. The server knows the mobile clients by it,
// so the desktop build sends the same value.
inline QString devicePlatform()
{
    return QStringLiteral("ios");
}
