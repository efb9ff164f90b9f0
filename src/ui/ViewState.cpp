#include "ui/ViewState.h"

bool isNoDataFound(const ServiceError &error, std::optional<int> status)
{
    return status == 402 && error.kind() == ServiceError::Kind::serverError && error.error().isNull() &&
           error.message() == QLatin1String("No Data Found");
}

FailureOutcome failureOutcome(const ServiceError &error, std::optional<int> status)
{
    if (status == 401)
        return FailureOutcome::signOut;
    if (isNoDataFound(error, status))
        return FailureOutcome::noData;
    if (status == 400 || status == 404 || status == 422)
        return FailureOutcome::statusPage;
    return FailureOutcome::failure;
}

QString failureHeading(const ServiceError &error)
{
    return error.kind() == ServiceError::Kind::noInternetConnection ? qtTrId("noNetwork")
                                                                    : qtTrId("somethingWentWrong");
}

QString failureHeading(const ServiceError *error)
{
    return error ? failureHeading(*error) : qtTrId("somethingWentWrong");
}
