#pragma once

#include <QString>

// The analytics identity of the signed-in learner.
class FirebaseService {
public:
    FirebaseService() = delete;

    // The analytics user id: SHA-256 over the stored host, the stored user's first and last name
    // (empty without a user) and the vendor identifier, joined without separators, as 64 lower-case
    // hexadecimal digits. It stays the same while those do and holds nothing readable.
    static QString createUUID();

    // What the last createUUID() read (nothing else uses them).
    static QString userDomain();
    static QString firstName();
    static QString lastName();
    static QString deviceID();
};
