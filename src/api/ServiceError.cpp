#include "api/ServiceError.h"

#include "base/LocalizationManager.h"

ServiceError ServiceError::serverError(AnyError error, QString message)
{
    return ServiceError(Kind::serverError, std::move(error), std::move(message));
}

ServiceError ServiceError::noInternetConnection(AnyError error, QString message)
{
    return ServiceError(Kind::noInternetConnection, std::move(error), std::move(message));
}

std::optional<QString> ServiceError::errorDescription() const
{
    if (m_kind == Kind::noInternetConnection)
        return localized(QStringLiteral("noNetwork"));
    if (m_error)
        return m_error.localizedDescription();
    return m_message;
}

QString ServiceError::localizedDescription() const
{
    return errorDescription().value_or(QString());
}
