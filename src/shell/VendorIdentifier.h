#pragma once

#include <QString>

// This installation's stand-in for the device's vendor identifier: a random UUID made on first use
// and kept in the settings store under "vendorIdentifier", in upper-case canonical form
// ("6F1C…-…", no braces).
struct VendorIdentifier {
    VendorIdentifier() = delete;

    static QString value();
    static QString key() { return QStringLiteral("vendorIdentifier"); }
};
