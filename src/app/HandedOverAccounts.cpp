#include "app/HandedOverAccounts.h"

#include "api/HostAndPort.h"
#include "auth/AuthViewModel.h"

namespace {
HandedOverAccounts *installedAccounts = nullptr;
}

HandedOverAccounts &HandedOverAccounts::shared()
{
    static HandedOverAccounts none;
    return installedAccounts ? *installedAccounts : none;
}

void HandedOverAccounts::setShared(HandedOverAccounts *accounts)
{
    installedAccounts = accounts;
}

void HandedOverAccounts::switchTo(const Account &account, std::function<void()> success,
                                  std::function<void()> failure)
{
    const std::optional<HostAndPort> target = HostAndPort::parse(account.baseUrl);
    if (!target) {
        if (failure)
            failure();
        return;
    }
    // The hand-off moves the endpoint, the stored host and the partner token to the account's server
    // and puts them back when the account does not sign in; its one completion ends the switch.
    auto *model = new AuthViewModel;
    model->handOver(target->toString(), account.token,
                    [model, success, failure](const AuthViewModel::HandOffResult &result) {
                        model->deleteLater();
                        if (result.signedIn) {
                            if (success)
                                success();
                        } else if (failure) {
                            failure();
                        }
                    });
}
