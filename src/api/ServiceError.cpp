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

ServiceError ServiceError::knownRefusal(QString message, const char *textKey)
{
    ServiceError error(Kind::serverError, AnyError(), std::move(message));
    error.m_textKey = textKey;
    return error;
}

ServiceError ServiceError::withServerMessage(QString message) const
{
    ServiceError error = *this;
    error.m_serverMessage = std::move(message);
    return error;
}

std::optional<QString> ServiceError::errorDescription() const
{
    if (m_kind == Kind::noInternetConnection)
        return localized(QStringLiteral("noNetwork"));
    if (m_error)
        return m_error.localizedDescription();
    if (m_textKey)
        return localized(QString::fromLatin1(m_textKey));
    return m_message;
}

QString ServiceError::localizedDescription() const
{
    return errorDescription().value_or(QString());
}
