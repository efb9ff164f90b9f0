#pragma once

#include <QString>

#include <optional>

class SecureStore;

// The keyring item this app shares with the partner program, as opaque UTF-8 text. Every call goes
// to the keyring and returns when it has answered; nothing is kept in memory. A store left out is the
// process-wide one. Nothing an item holds is ever written to the log.
class KeyChainService {
public:
    KeyChainService() = delete;

    // The status written to the log when a read finds no item, and when the keyring fails.
    static constexpr int itemNotFoundStatus = -25300;
    static constexpr int keyringFailedStatus = -25291;

    // Adds the item; an item that is already there is left as it was.
    static void savePassword(const QString &service, const QString &account, const QString &data,
                             SecureStore *store = nullptr);
    // The item's text; the empty text when there is no item or the keyring fails; absent when the
    // item holds no bytes or bytes that are not UTF-8.
    static std::optional<QString> loadPassword(const QString &service, const QString &account,
                                               SecureStore *store = nullptr);
    // Replaces the text of an existing item; without one, nothing is created.
    static void updatePassword(const QString &service, const QString &account, const QString &data,
                               SecureStore *store = nullptr);
    // Deletes the item; a missing item is no failure.
    static void removePassword(const QString &service, const QString &account, SecureStore *store = nullptr);
};
