#include "app/HandedOverAccounts.h"

#include "api/AppSettings.h"
#include "api/HostAndPort.h"
#include "auth/AuthViewModel.h"
#include "state/AppState.h"

#include <QPointer>
#include <QTimer>

#include <memory>

namespace {
HandedOverAccounts *installed = nullptr;
}

HandedOverAccounts &HandedOverAccounts::shared()
{
    static HandedOverAccounts none;
    return installed ? *installed : none;
}

void HandedOverAccounts::setShared(HandedOverAccounts *accounts)
{
    installed = accounts;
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
    AppSettings &settings = AppSettings::shared();
    AppState &state = AppState::shared();
    // What is in use now comes back if the account does not sign in.
    const std::optional<QString> previousHost = settings.host();
    const QString previousToken = settings.getToken();
    const QString previousBase = state.baseURL();
    const std::optional<int> previousPort = state.apiPort();

    // The partner token goes to its own account's server only.
    settings.setHost(target->toString());
    settings.setToken(account.token);
    state.setBaseURL(target->host);
    state.setApiPort(target->port == 443 ? std::nullopt : std::optional<int>(target->port));

    auto *model = new AuthViewModel;
    auto succeeded = std::make_shared<bool>(false);
    auto restore = [=, &settings, &state] {
        settings.setHost(previousHost);
        settings.setToken(previousToken);
        state.setBaseURL(previousBase);
        state.setApiPort(previousPort);
    };
    // The sign-in ends with its loading flag cleared; whatever it did not report as success failed.
    QObject::connect(model, &AuthViewModel::isLoadingAnimationPresentedChanged, model, [=] {
        if (model->isLoadingAnimationPresented())
            return;
        QTimer::singleShot(0, model, [=] {
            if (!*succeeded) {
                restore();
                if (failure)
                    failure();
            }
            model->deleteLater();
        });
    });
    model->quorvexLogin(
        [=] {
            *succeeded = true;
            if (success)
                success();
        },
        {});
}
