#pragma once

#include <QList>
#include <QString>

#include <functional>

// The accounts the partner program handed over (its shared account list), as a push for another host
// needs them: the account whose base URL names the push's host is signed in before the push is routed.
// The sign-in screens' account list installs itself here; until then there are none.
class HandedOverAccounts {
public:
    struct Account {
        QString baseUrl;
        QString token;
        bool operator==(const Account &) const = default;
    };

    virtual ~HandedOverAccounts() = default;

    // In the partner's order.
    virtual QList<Account> accounts() const { return {}; }
    // Signs the account in with its partner token and calls exactly one of the two. The default does
    // it through the partner hand-off sign-in; the host, port and token in use come back on failure.
    virtual void switchTo(const Account &account, std::function<void()> success,
                          std::function<void()> failure);

    static HandedOverAccounts &shared();
    // The caller keeps ownership; nullptr goes back to the built-in one (no accounts).
    static void setShared(HandedOverAccounts *accounts);
};
