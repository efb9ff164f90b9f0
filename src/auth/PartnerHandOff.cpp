#include "auth/PartnerHandOff.h"

#include "api/API.h"
#include "api/ApiEndpoint.h"
#include "api/AppSettings.h"
#include "api/HostAndPort.h"
#include "api/ServiceCalls.h"
#include "auth/PushQuery.h"
#include "base/Auth.h"
#include "base/DevicePlatform.h"
#include "base/PushTokenSource.h"
#include "kit/Console.h"

#include <memory>

PartnerHandOff::FailureOutcome PartnerHandOff::failureOutcome(std::optional<int> status, bool keepsSession)
{
    FailureOutcome outcome;
    if (!status)
        return outcome;
    if (*status == 0) {
        // No answer at all: the current session stays. The learner is told on the sign-in screen
        // and, as a switch from the account card or a push comes while another screen is up, by the
        // session alert too.
        outcome.showsLoginAlert = true;
        outcome.alerts = {ActiveAlert::loginFailed};
        return outcome;
    }
    if (*status == 401) {
        outcome.callsFailure = true;
        outcome.logsUnauthorized = true;
        outcome.clearsUser = !keepsSession;
        outcome.alerts = {keepsSession ? ActiveAlert::loginFailed : ActiveAlert::userNotAuthorized};
        return outcome;
    }
    const bool serverFault = *status > 499 || *status == 200;
    outcome.callsFailure = serverFault;
    outcome.clearsUser = !keepsSession;
    outcome.marksSignedOut = !keepsSession;
    outcome.showsLoginAlert = true;
    // A server fault ending a session is announced once for the failure and once for the session.
    if (serverFault && !keepsSession)
        outcome.alerts.append(ActiveAlert::loginFailed);
    outcome.alerts.append(ActiveAlert::loginFailed);
    return outcome;
}

QString PartnerHandOff::hostOf(const QString &baseUrl)
{
    return baseUrl.endsWith(QLatin1Char('/')) ? baseUrl.chopped(1) : baseUrl;
}

void PartnerHandOff::run(Completion completion)
{
    send({}, false, std::move(completion));
}

void PartnerHandOff::run(const Account &account, Completion completion)
{
    const std::optional<HostAndPort> server = HostAndPort::parse(hostOf(account.baseUrl));
    if (!server) {
        // Nothing names a server to take the token to: nothing is sent and nothing changes.
        Console::print(lcAuth, QStringLiteral("hand-off refused: the account's base URL names no server"));
        Reply reply;
        reply.error = ServiceError::serverError(AnyError(), QString());
        if (completion)
            completion(reply);
        return;
    }
    AppSettings &settings = AppSettings::shared();
    ApiEndpoint &endpoint = ApiEndpoint::shared();
    const std::optional<QString> previousHost = settings.host();
    const QString previousToken = settings.getToken();
    const QString previousEndpointHost = endpoint.host();
    const std::optional<int> previousEndpointPort = endpoint.port();
    // A session validated with the very token being tried again is the one refused: it is not kept.
    const std::optional<User> session = Auth::user();
    const bool keepsSession = session && session->token != std::optional<QString>(account.token);

    settings.setHost(hostOf(account.baseUrl));
    settings.setToken(account.token);
    endpoint.moveTo(server->host, server->port == 443 ? std::nullopt : std::optional<int>(server->port));

    auto restore = [previousHost, previousToken, previousEndpointHost, previousEndpointPort] {
        AppSettings::shared().setHost(previousHost);
        AppSettings::shared().setToken(previousToken);
        ApiEndpoint::shared().moveTo(previousEndpointHost, previousEndpointPort);
    };
    send(std::move(restore), keepsSession, std::move(completion));
}

void PartnerHandOff::send(std::function<void()> restore, bool keepsSession, Completion completion)
{
    PushQuery query;
    query.deviceToken = PushTokenSource::shared().currentToken();
    query.devicePlatform = devicePlatform();
    // The partner token the request is validated with, taken before any reply can change the settings.
    const QString partnerToken = AppSettings::shared().getToken();
    auto answered = std::make_shared<bool>(false);
    Service::urlResult<User>(API::quorvexLogin(query), true,
                             [=](Result<User, ServiceError> result, std::optional<int> status) {
                                 if (std::exchange(*answered, true))
                                     return;
                                 Reply reply;
                                 reply.status = status;
                                 reply.partnerToken = partnerToken;
                                 reply.attemptedHost = AppSettings::shared().getHost();
                                 if (result.isSuccess()) {
                                     User user = result.value();
                                     // The session keeps the token it was validated with, whatever the reply
                                     // carries.
                                     user.token = partnerToken;
                                     reply.user = std::move(user);
                                 } else {
                                     reply.error = result.error();
                                     // A hand-off the server did not accept leaves the app pointing where it
                                     // pointed before.
                                     if (restore)
                                         restore();
                                     reply.outcome = failureOutcome(status, keepsSession && status != 0);
                                 }
                                 if (completion)
                                     completion(reply);
                             });
}
