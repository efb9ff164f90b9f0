#pragma once

#include "base/SecureStore.h"

#include <QString>

// The keyring item through which the partner program hands over its accounts: one text item under
// service "myService", account "myAccount". The partner writes it; this app reads it afresh on every
// load. write() is for tests and the demo, which play the partner.
class PartnerAccountItem {
public:
    PartnerAccountItem() = delete;

    static QString serviceName() { return QStringLiteral("myService"); }
    static QString accountName() { return QStringLiteral("myAccount"); }

    // Writes the text as the item's value, through the given store (the process-wide one by default).
    static void write(const QString &text, SecureStore::ItemCompletion completion = {},
                      SecureStore *store = nullptr);
};
