#pragma once

#include "app/HandedOverAccounts.h"

#include <QMetaObject>

class AppIntake;
class KeychainViewModel;

// The partner's accounts, read where the sign-in screens keep them: the base URLs and tokens of the
// keychain account list at matching positions, as they are at the moment of asking.
class KeychainHandedOverAccounts : public HandedOverAccounts {
public:
    explicit KeychainHandedOverAccounts(const KeychainViewModel &keychain) : m_keychain(keychain) {}

    QList<Account> accounts() const override;

private:
    const KeychainViewModel &m_keychain;
};

// Joins the intake to the partner's account list for as long as it lives: an opening URL of the partner
// goes to the list, and pushes and links for a handed-over account's server find that account there.
class PartnerHandOver {
public:
    PartnerHandOver(AppIntake &intake, KeychainViewModel &keychain);
    ~PartnerHandOver();

    PartnerHandOver(const PartnerHandOver &) = delete;
    PartnerHandOver &operator=(const PartnerHandOver &) = delete;

private:
    KeychainHandedOverAccounts m_accounts;
    QMetaObject::Connection m_openings;
};
