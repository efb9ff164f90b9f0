#include "app/PartnerHandOver.h"

#include "app/AppIntake.h"
#include "auth/KeychainViewModel.h"

#include <algorithm>

QList<HandedOverAccounts::Account> KeychainHandedOverAccounts::accounts() const
{
    const QStringList baseUrls = m_keychain.baseUrls();
    const QStringList tokens = m_keychain.tokens();
    QList<Account> accounts;
    const qsizetype count = std::min(baseUrls.size(), tokens.size());
    accounts.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        accounts.append(Account{baseUrls.at(i), tokens.at(i)});
    return accounts;
}

PartnerHandOver::PartnerHandOver(AppIntake &intake, KeychainViewModel &keychain) : m_accounts(keychain)
{
    m_openings = QObject::connect(&intake, &AppIntake::openingUrlReceived, &keychain,
                                  [&keychain](const QUrl &url) { keychain.openFromPartner({url}); });
    HandedOverAccounts::setShared(&m_accounts);
}

PartnerHandOver::~PartnerHandOver()
{
    QObject::disconnect(m_openings);
    if (&HandedOverAccounts::shared() == &m_accounts)
        HandedOverAccounts::setShared(nullptr);
}
