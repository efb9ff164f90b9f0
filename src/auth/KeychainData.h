#pragma once

#include <QString>

// One account the partner program handed over.
struct KeychainData {
    QString email;
    QString token;
    QString baseUrl;

    bool operator==(const KeychainData &) const = default;
};
