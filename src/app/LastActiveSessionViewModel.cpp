#include "app/LastActiveSessionViewModel.h"

#include "api/API.h"
#include "api/ServiceCalls.h"
#include "auth/ForcedSignOut.h"
#include "kit/Console.h"

#include <QPointer>

LastActiveSessionViewModel::LastActiveSessionViewModel(QObject *parent) : QObject(parent) {}

void LastActiveSessionViewModel::updateLastActiveSession()
{
    QPointer<LastActiveSessionViewModel> self(this);
    Service::urlResultForgotPassword<lastActiveSessionModel>(
        API::updateLastActiveSession(), false,
        [self](Result<lastActiveSessionModel, ServiceError> result, std::optional<int> status) {
            if (!self)
                return;
            if (result.isSuccess()) {
                Console::print(lcApp, QStringLiteral("lastActiveSession updated_____________"));
                emit self->reported(true, status.value_or(0));
                return;
            }
            // A 402 is no sign-out: only a refusal the token refresh could not cure ends the session.
            if (status == 401)
                forcedSignOut(401);
            emit self->reported(false, status.value_or(0));
        });
}
